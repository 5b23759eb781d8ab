# A jailed player may wait or pay; the dice do not answer in jail.
start
click 440 280
dialog D1 OKBtn click
wait 100
# Player 1: 0 -> 12 -> 24 -> 30 (go to jail); player 2: 0 -> 3 -> 5.
dice 6 6
click 190 546
wait 4000
click 47 583
dice 2 1
click 190 546
wait 4000
click 47 583
dice 6 6
click 190 546
wait 4000
click 47 583
dice 1 1
click 190 546
wait 4000
click 47 583
dice 3 3
click 190 546
wait 8000
expect Players[1].Position 10
expect Players[1].InJail true
expect Players[1].JailTurns 3
expect Players[1].Money 1500
click 47 583
dice 1 2
click 190 546
wait 4000
click 47 583
# First turn in jail: wait.
expect CurrentPlayer 1
expect BBWait.Visible true
expect BBPay.Visible true
expect BBKocka.Enabled false
wait 100
screenshot jail_choices.png
click 190 546
expect Moving false
click 123 583
expect Players[1].JailTurns 2
expect Players[1].InJail true
wait 100
click 47 583
dice 1 1
click 190 546
wait 4000
click 47 583
# Second turn in jail: pay 100 and throw.
expect CurrentPlayer 1
click 123 556
expect Players[1].InJail false
expect Players[1].Money 1400
expect BBKocka.Visible true
expect BBKocka.Enabled true
dice 1 2
click 190 546
wait 1200
expect Players[1].Position 13
