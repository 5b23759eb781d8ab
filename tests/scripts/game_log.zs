# The game's log and statistics: a purchase and the rent it brings, told with
# names and amounts; both come back with a saved game.
start
click 440 280
dialog D1 OKBtn click
wait 100
dice 1 2
click 190 546
wait 1000
click 123 529
wait 100
click 47 583
dice 2 1
click 190 546
wait 1200
expect Log ["Player 1's turn","Player 1 throws 3","Player 1 moves to Ashfall","Player 1 buys Ashfall for 60","Player 2's turn","Player 2 throws 3","Player 2 moves to Ashfall","Player 2 pays Player 1 4 rent for Ashfall"]
expect Stats.Turns 2
expect Stats.Players[1].RentReceived 4
expect Stats.Players[1].BestSquare 3
expect Stats.Players[1].NetWorth 1504
expect Stats.Players[2].RentPaid 4
expect Stats.Samples [[0,1500,1500,1500,1500,1500,1500,1500,1500],[1,1500,1500,1500,1500,1500,1500,1500,1500],[2,1440,1500,1500,1500,1500,1500,1500,1500]]
click 123 502
dialog DOptions Edit1 set withlog
dialog DOptions BBSave click
expect Controls.FLB.Items ["withlog.sav"]
dialog DOptions BitBtn1 click
click 47 583
expect Log[8] Player 1's turn
expect Stats.Turns 3
click 123 502
dialog DOptions FLB select withlog.sav
dialog DOptions BBLoad click
dialog DLoad YesBtn click
wait 100
expect Log ["Player 1's turn","Player 1 throws 3","Player 1 moves to Ashfall","Player 1 buys Ashfall for 60","Player 2's turn","Player 2 throws 3","Player 2 moves to Ashfall","Player 2 pays Player 1 4 rent for Ashfall"]
expect Stats.Turns 2
expect Stats.Players[1].RentReceived 4
quit
