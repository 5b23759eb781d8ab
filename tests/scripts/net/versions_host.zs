# A host with a password; only a game of its own version that knows it joins.
start
click 440 280
dialog D1 RadioButton1 click
dialog D1 Edit1 set Ann
dialog D1 OKBtn click
# The board's first frame, so that players join a settled board.
wait 100
host 0 password=moon
netwait joins 1 30000
hostrun 0 60000
expect Net.Refused 0
# Ann's seat is held for her: a click at the host's screen does not play it.
expect Net.Remote.1 true
click 190 546
expect Moving false
expect Die1 0
quit
