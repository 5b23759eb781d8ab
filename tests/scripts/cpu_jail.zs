# The jail choices of a computer: the card even with plenty of money, else
# pay with 100 or more, else wait (99). Each choice is made when player 1
# hands the turn over and is pressed 2.5 s later.
start
click 440 280
dialog D1 CB2 select Computer
dialog D1 OKBtn click
wait 100
set Players[2].Position 10
set Players[2].InJail true
set Players[2].HasJailCard true
dice 4 4
click 190 546
wait 3000
click 47 583
expect CurrentPlayer 2
expect BBCard.Visible true
expect BBPay.Visible true
expect BBWait.Visible true
expect ComputerAction 4
expect Timers.TimerComputer.Enabled true
wait 100
screenshot jail_card.png
wait 2300
expect Players[2].InJail true
wait 200
expect Players[2].InJail false
expect Players[2].HasJailCard false
expect Players[2].Money 1500
expect BBKocka.Visible true
expect ComputerAction 1
# Out of jail it throws in the same turn: 10 -> 13, bought for 140, then Next.
dice 1 2
wait 10000
expect Players[2].Position 13
expect Squares[13].Owner 2
expect CurrentPlayer 1
# Back in jail with exactly 100 and no card: pays.
set Players[2].Position 10
set Players[2].InJail true
set Players[2].Money 100
dice 4 4
click 190 546
wait 3000
click 47 583
expect CurrentPlayer 2
expect BBCard.Visible false
expect BBPay.Visible true
expect ComputerAction 5
wait 2600
expect Players[2].InJail false
expect Players[2].Money 0
expect ParkingPot 0
expect BBKocka.Visible true
# 10 -> 12, which it cannot pay for: it ends the turn.
dice 1 1
wait 10000
expect Players[2].Position 12
expect Squares[12].Owner 0
expect CurrentPlayer 1
# With 99 Pay is not offered: it waits, and stays in jail.
set Players[2].Position 10
set Players[2].InJail true
set Players[2].Money 99
dice 1 1
click 190 546
wait 3000
click 47 583
expect CurrentPlayer 2
expect BBPay.Visible false
expect BBWait.Visible true
expect ComputerAction 6
wait 2600
expect Players[2].InJail true
expect Players[2].JailTurns 2
expect Players[2].Money 99
expect Players[2].Position 10
expect ComputerAction 3
wait 2500
expect CurrentPlayer 1
expect Players[2].Position 10
