# A strong computer's offer to Ann, who plays seat 1 from another machine:
# as in cpu_strong_offer_person.zs, seat 2 (strong) wants the third street
# of its group from her. Only her answer settles it.
start
wait 100
click 440 280
dialog D1 Edit1 set Ann
dialog D1 CB2 select Strong
dialog D1 OKBtn click
wait 100
set Players[1].IsHuman false
set Squares[21].Owner 2
set Squares[23].Owner 2
set Squares[24].Owner 1
wait 10000
expect CurrentPlayer 2
set Players[1].IsHuman true
wait 30000
expect ScreenState 2
expect TradeOffer.Side[1].Player 1
host 0
netwait joined 1 30000
# The offer is Ann's: OK at the host's screen does not answer it.
click 400 466
expect ScreenState 2
expect Squares[24].Owner 1
hostrun 1 120000
expect Squares[24].Owner 2
expect Net.Refused 1
quit
