# At the end of its turn a computer buys a mortgage back only when it keeps
# 200: the starport 5 (price 200) costs 100, so 299 is not enough and 300 is.
start
click 440 280
dialog D1 CB2 select Computer
dialog D1 OKBtn click
wait 100
set Squares[5].Owner 2
set Squares[5].Mortgaged true
set Players[2].Money 299
set CurrentPlayer 2
# 0 -> 10, a jail visit, then the end of the turn.
dice 5 5
wait 6000
expect Players[2].Position 10
expect ComputerAction 3
wait 2500
expect CurrentPlayer 1
expect Squares[5].Mortgaged true
expect Players[2].Money 299
dice 5 5
click 190 546
wait 3500
click 47 583
set Players[2].Position 0
set Players[2].Money 300
dice 5 5
wait 6000
expect ComputerAction 8
expect NeedMoney false
wait 2500
expect ScreenState 2
expect MortgageMode false
expect TradeOffer.Side[0].Squares [5,0,0,0,0,0,0,0,0,0]
expect TradeOffer.Side[0].Money 100
expect Timers.Timer_Mortgage.Enabled true
screenshot buy_back_list.png
wait 2100
expect ScreenState 1
expect Squares[5].Mortgaged false
expect Players[2].Money 200
wait 2500
expect CurrentPlayer 1
