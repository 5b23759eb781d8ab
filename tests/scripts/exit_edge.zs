# The exit hot spot is strict: the anchor column does not count, the next one does.
start
click 440 280
dialog D1 OKBtn click
wait 100
click 10 491
click 50 490
click 84 500
expect ScreenState 1
click 11 491
expect Dialog DLeave
dialog DLeave YesBtn click
# Not reached: leaving closed the game.
expect ScreenState 99
