start
join 127.0.0.1:@PORT@ Watcher1
expect Net.Joined true
expect Net.Seat 0
netwait closed 600000
expect Net.Gaps 0
dump watcher.json
quit
