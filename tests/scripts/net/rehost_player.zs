start
join 127.0.0.1:@PORT@ Ann
expect Net.Seat 1
expect Players[2].Name Cpu
quit
