# A full human turn: throw, walk, buy, next player; the next player pays rent.
start
click 440 280
dialog D1 OKBtn click
expect PlayerCount 2
wait 100
dice 1 2
click 190 546
expect Moving true
expect Die1 1
expect Die2 2
expect MoveTarget 3
expect BBKocka.Visible false
expect BBNext.Visible true
expect BBNext.Enabled false
expect Timers.DXTimer.Interval 30
wait 100
expect Timers.DXTimer.Interval 300
expect Players[1].Position 1
wait 900
expect Moving false
expect Players[1].Position 3
expect Timers.DXTimer.Interval 30
expect BBBuyLand.Visible true
expect BBBuyLand.Enabled true
screenshot landed.png
click 123 529
expect Squares[3].Owner 1
expect Squares[3].OwnerName Player 1
expect Players[1].Money 1440
wait 100
expect BBNext.Enabled true
screenshot bought.png
click 47 583
expect CurrentPlayer 2
expect BBKocka.Visible true
expect BBKocka.Enabled true
expect BBNext.Visible false
dice 2 1
click 190 546
wait 1200
expect Players[2].Position 3
expect Players[2].Money 1496
expect Players[1].Money 1444
expect BBBuyLand.Enabled false
wait 100
screenshot rent.png
