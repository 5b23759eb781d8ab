# Ann plays seat 1 from her own machine until the host ends the game.
start
join 127.0.0.1:@PORT@ Ann
expect Net.Seat 1
expect ScreenState 1
clientplay 300000
expect Net.Refusals 0
dump player.json
quit
