start
join 127.0.0.1:@PORT@ Watcher2
expect Net.Joined true
expect Net.Seat 0
netwait closed 600000
expect Net.Gaps 0
quit
