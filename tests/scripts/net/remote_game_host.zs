# A game of two seats: the computer at the host, Ann at another machine.
start
click 440 280
dialog D1 RadioButton1 click
dialog D1 Edit1 set Ann
dialog D1 Edit2 set Cpu
dialog D1 CB2 select Computer
dialog D1 OKBtn click
# The board's first frame, so that players join a settled board.
wait 100
# Rich enough never to be stuck in debt (a person is never made bankrupt),
# and a rate no clicking person reaches: every refusal would be a fault.
set Players[1].Money 20000
host 0 rate=1000
netwait joined 1 30000
hostrun 60 300000
expect Net.Differences 0
expect Net.Refused 0
dump host.json
quit
