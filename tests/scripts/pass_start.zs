# A throw of 2 from square 38 pays 200 for passing Start and 200 for landing on it.
start
click 440 280
dialog D1 OKBtn click
wait 100
# Player 1: 0 -> 12 -> 24 -> 31 -> 38; player 2: 0 -> 3 -> 5 -> 8 -> 10.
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
dice 3 4
click 190 546
wait 4000
click 47 583
dice 1 2
click 190 546
wait 4000
click 47 583
dice 3 4
click 190 546
wait 4000
expect Players[1].Position 38
expect Players[1].Money 1425
click 47 583
dice 1 1
click 190 546
wait 4000
expect Players[2].Position 10
click 47 583
expect CurrentPlayer 1
dice 1 1
click 190 546
wait 1000
expect Players[1].Position 0
expect Players[1].Money 1825
