start
netversion 3
join 127.0.0.1:@PORT@ Ann moon
expect Net.Joined false
expect Net.Error this host speaks network protocol 2, the joining game speaks 3: both need the same version of Space Zelvoria
netversion 2 0.0.9
join 127.0.0.1:@PORT@ Ann moon
expect Net.Error this host runs Space Zelvoria 0.1, the joining game is 0.0.9: both need the same version
netversion 2
join 127.0.0.1:@PORT@ Ann sun
expect Net.Error wrong password
join 127.0.0.1:@PORT@ Ann moon
expect Net.Joined true
expect Net.Seat 1
quit
