# A computer in debt: it mortgages a bare unmortgaged square before it sells a
# building; with only mortgaged bare squares it sells the group of its
# lowest-numbered built street; with nothing left it goes bankrupt and the
# turn passes at once. Player 2 is a computer and owns group 2 (6 8 9) with
# one house each, group 3 (11 13 14) with one house each, square 12 bare.
start
click 440 280
dialog D1 CB2 select Computer
dialog D1 OKBtn click
wait 100
set Squares[6].Owner 2
set Squares[8].Owner 2
set Squares[9].Owner 2
set Squares[11].Owner 2
set Squares[13].Owner 2
set Squares[14].Owner 2
set Squares[12].Owner 2
set Squares[6].Houses 1
set Squares[8].Houses 1
set Squares[9].Houses 1
set Squares[11].Houses 1
set Squares[13].Houses 1
set Squares[14].Houses 1
set Players[2].Money -50
set CurrentPlayer 2
wait 100
expect ComputerAction 8
expect NeedMoney true
expect ScreenState 1
wait 2500
# The trade screen in bank mode with square 12 listed for half its price.
expect ScreenState 2
expect MortgageMode true
expect PartnerIsComputer false
expect TradeOffer.Side[1].Player 0
expect TradeOffer.Side[0].Squares [12,0,0,0,0,0,0,0,0,0]
expect TradeOffer.Side[1].Money 75
expect Timers.Timer_Mortgage.Enabled true
expect Squares[12].Mortgaged false
screenshot mortgage_list.png
wait 1800
expect ScreenState 2
wait 300
expect ScreenState 1
expect Squares[12].Mortgaged true
expect Players[2].Money 25
expect Squares[6].Houses 1
expect Squares[11].Houses 1
# It goes on with its turn: throw 5 5 to the jail visit, then Next.
dice 5 5
wait 12000
expect CurrentPlayer 1
# Player 1's turn: the computer is put in debt again. Square 12 is mortgaged
# and every other square carries houses: group 2 (lowest built street 6) is sold.
set Players[2].Money -50
dice 5 5
click 190 546
wait 3500
click 47 583
expect CurrentPlayer 2
wait 100
expect ScreenState 3
expect BuildGroup 2
expect BuildLevel 0
expect ComputerAction 0
wait 6000
expect ScreenState 1
expect Squares[6].Houses 0
expect Squares[8].Houses 0
expect Squares[9].Houses 0
expect Squares[11].Houses 1
expect Players[2].Money 25
dice 5 5
wait 12000
expect CurrentPlayer 1
# Only mortgaged squares and no buildings: bankrupt, and player 1 moves at once.
set Squares[11].Owner 0
set Squares[13].Owner 0
set Squares[14].Owner 0
set Squares[6].Mortgaged true
set Squares[8].Mortgaged true
set Squares[9].Mortgaged true
set Players[2].Money -50
dice 4 4
click 190 546
wait 3000
click 47 583
expect CurrentPlayer 2
wait 100
expect CurrentPlayer 1
expect Players[2].Bankrupt true
expect Players[2].Money -50
expect Squares[6].Owner 0
expect Squares[12].Owner 0
expect Squares[12].Sold false
expect Squares[12].Mortgaged false
expect BBKocka.Visible true
expect BBKocka.Enabled true
expect ComputerAction 0
