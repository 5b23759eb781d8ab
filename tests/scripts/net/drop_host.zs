# Ann drops on the trade screen and comes back; the game is saved at each
# drop. When she is gone for longer than the grace, a computer plays on.
start
click 440 280
dialog D1 RadioButton1 click
dialog D1 Edit1 set Ann
dialog D1 Edit2 set Cpu
dialog D1 CB2 select Computer
dialog D1 OKBtn click
# The board's first frame, so that players join a settled board.
wait 100
host 0 grace=2000 computer
netwait joins 2 30000
hostrun 0 60000
expect Net.Autosaves 2
expect Players[1].IsHuman true
expect Net.Remote.1 true
hostrun 6 60000
expect Players[1].IsHuman false
expect Net.Remote.1 false
quit
