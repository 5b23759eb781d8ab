# Bob sees the throw Ann made at the host's screen.
start
join 127.0.0.1:@PORT@ Bob
expect Net.Seat 2
netwait value Moving true 30000
expect DiceTotal 3
expect Net.Applied 2
quit
