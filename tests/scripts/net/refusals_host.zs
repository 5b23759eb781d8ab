# Ann and Bob both play from other machines; the host only serves.
start
click 440 280
dialog D1 RadioButton1 click
dialog D1 Edit1 set Ann
dialog D1 Edit2 set Bob
dialog D1 OKBtn click
# The board's first frame, so that players join a settled board.
wait 100
host 0
netwait joins 2 30000
hostrun 0 120000
expect Net.Refused 5
expect CurrentPlayer 1
quit
