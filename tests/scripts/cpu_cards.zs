# A chest card on display wins over buying: the computer confirms it first and
# buys on its next step. With a Chance card on display it buys first. The card
# is put on display while the computer walks to the unsold square 3.
start
click 440 280
dialog D1 CB2 select Computer
dialog D1 OKBtn click
wait 100
set CurrentPlayer 2
dice 1 2
wait 2600
expect Moving true
set ChestDeck.Current 2
wait 700
expect Players[2].Position 3
expect BBBuyLand.Enabled true
expect ComputerAction 2
screenshot chest_and_buy.png
wait 2500
# Chest card 2 pays 100; buying comes next.
expect ChestDeck.Current 0
expect Players[2].Money 1600
expect Squares[3].Owner 0
expect ComputerAction 7
wait 2500
expect Squares[3].Owner 2
expect Players[2].Money 1540
wait 5000
expect CurrentPlayer 1
# The same with Chance card 10 (a fine of 15) on square 6.
dice 4 4
click 190 546
wait 3000
click 47 583
expect CurrentPlayer 2
dice 1 2
wait 2600
expect Moving true
set ChanceDeck.Current 10
wait 700
expect Players[2].Position 6
expect ComputerAction 7
wait 2500
expect Squares[6].Owner 2
expect Players[2].Money 1440
expect ChanceDeck.Current 10
expect ComputerAction 2
wait 2500
expect ChanceDeck.Current 0
expect Players[2].Money 1425
expect ParkingPot 15
