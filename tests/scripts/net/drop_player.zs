start
join 127.0.0.1:@PORT@ Ann
expect Net.Seat 1
netwait turn 30000
click 47 529
netwait screen 2 30000
netdrop
expect Net.Open false
join 127.0.0.1:@PORT@ Ann
expect Net.Seat 1
expect ScreenState 2
wait 100
screenshot trade.png
quit
