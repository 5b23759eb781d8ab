# Ann throws, and her second click on the same board is stale.
start
join 127.0.0.1:@PORT@ Ann
expect Net.Seat 1
netwait turn 30000
click 190 546
click 190 546
netwait refused 1 30000
expect Net.LastRefusalKind stale
netsend request 2 0 1 9 0 0
netwait refused 2 30000
expect Net.LastRefusal stale: request 2 came before
quit
