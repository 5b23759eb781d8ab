# Player 1 proposes trades to the computer player 2 on the trade screen. The
# computer owns group 2 (6 8 9), so giving up 6 is valued at Rent[4] = 400:
# 400 is accepted (a lit OK for 2 s, then the exchange); afterwards giving
# up 8 (two of three left, one with player 1) is valued 400 again, and 390
# is refused (a lit Cancel for 2 s, then nothing moves).
start
click 440 280
dialog D1 CB2 select Computer
dialog D1 OKBtn click
wait 100
set Squares[6].Owner 2
set Squares[8].Owner 2
set Squares[9].Owner 2
click 47 529
expect ScreenState 2
click 450 589
expect TradeOffer.Side[1].Player 2
expect PartnerIsComputer true
click 450 360
expect TradeOffer.Side[1].Squares [6,0,0,0,0,0,0,0,0,0]
expect TradeOffer.Side[1].Value 400
click 254 530
click 254 530
expect TradeOffer.Side[0].Money 400
wait 1000
screenshot propose_400.png
click 400 467
expect ComputerAccepts true
expect Notice Player 2 accepts Player 1's offer: it gets at least as much as it gives
expect Timers.Timer_Propose.Enabled true
wait 100
screenshot accepted_lit_ok.png
wait 1700
expect ScreenState 2
expect Squares[6].Owner 2
expect Players[1].Money 1500
wait 300
expect ScreenState 1
expect Squares[6].Owner 1
expect Squares[6].OwnerName Player 1
expect Players[1].Money 1100
expect Players[2].Money 1900
wait 100
expect Timers.Timer_Propose.Enabled false
# 390 = 200 + 100 + 50 + 4 x 10 for square 8.
click 47 529
click 450 589
expect PartnerIsComputer true
click 330 360
expect TradeOffer.Side[1].Squares [8,0,0,0,0,0,0,0,0,0]
expect TradeOffer.Side[1].Value 400
click 254 530
click 294 530
click 254 552
click 294 552
click 294 552
click 294 552
click 294 552
expect TradeOffer.Side[0].Money 390
click 400 467
expect ComputerAccepts false
expect Notice Player 2 declines Player 1's offer: Frostia is worth more to it than what Player 1 offers
expect Timers.Timer_Propose.Enabled true
wait 100
screenshot refused_lit_cancel.png
wait 1700
expect ScreenState 2
wait 300
expect ScreenState 1
expect Squares[8].Owner 2
expect Players[1].Money 1100
expect Players[2].Money 1900
