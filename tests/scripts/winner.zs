# The last seat standing: the computer cannot pay, goes bankrupt, and the
# winner's screen shows; a click on it closes it and the game goes on.
start
click 440 280
dialog D1 CB2 select Computer
dialog D1 OKBtn click
wait 100
set Players[2].Money -5000
dice 1 2
click 190 546
wait 1000
click 47 583
wait 8000
expect Players[2].Bankrupt true
expect CurrentPlayer 1
expect Stats.Winner 1
expect Record.Winner true
windowshot winner.png 1024 768
click 400 240
expect Record.Winner false
dice 2 2
click 190 546
wait 1500
expect Players[1].Position 7
quit
