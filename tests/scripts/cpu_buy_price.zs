# A computer buys the square it stands on with exactly its price, and not
# with one less. Player 2 is a computer; square 3 costs 60.
start
click 440 280
dialog D1 CB2 select Computer
dialog D1 OKBtn click
wait 100
expect Players[2].IsHuman false
set CurrentPlayer 2
set Players[2].Money 59
dice 1 2
# The throw is pressed 2.5 s after it was chosen; the walk takes three steps.
wait 3300
expect Players[2].Position 3
expect BBBuyLand.Enabled false
expect ComputerAction 3
wait 2500
expect Squares[3].Owner 0
expect Players[2].Money 59
expect CurrentPlayer 1
# Player 1 throws past it and hands the turn back.
dice 4 4
click 190 546
wait 3000
click 47 583
expect CurrentPlayer 2
set Players[2].Position 0
set Players[2].Money 60
dice 1 2
wait 3300
expect Players[2].Position 3
expect BBBuyLand.Enabled true
expect ComputerAction 7
wait 2200
expect Squares[3].Owner 0
screenshot about_to_buy.png
wait 300
expect Squares[3].Owner 2
expect Squares[3].Sold true
expect Squares[3].OwnerName Player 2
expect Players[2].Money 0
expect ComputerAction 3
