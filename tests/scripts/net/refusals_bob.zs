# Bob presses the dice while it is Ann's turn, and his board says whose turn
# it is; then he sends what no click makes, which his board does not show.
start
join 127.0.0.1:@PORT@ Bob
expect Net.Seat 2
expect CurrentPlayer 1
click 190 546
netwait refused 1 30000
expect Net.LastRefusal turn: It is Ann's turn
expect Notice It is Ann's turn
wait 100
screenshot not_your_turn.png
netsend request 2 0 1 11 77 0
netwait refused 2 30000
expect Net.LastRefusal malformed: control 11 with value 77 side 0
netsend request 3 0 1 99 0 0
netwait refused 3 30000
expect Net.LastRefusal malformed: a message this host cannot read
expect Notice It is Ann's turn
quit
