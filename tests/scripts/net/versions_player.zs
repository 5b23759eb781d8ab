start
netversion 2
join 127.0.0.1:@PORT@ Ann moon
expect Net.Joined false
expect Net.Error this host speaks network protocol 1, the joining game speaks 2: both need the same version of Space Zelvoria
netversion 1 0.0.9
join 127.0.0.1:@PORT@ Ann moon
expect Net.Error this host runs Space Zelvoria 0.1, the joining game is 0.0.9: both need the same version
netversion 1
join 127.0.0.1:@PORT@ Ann sun
expect Net.Error wrong password
join 127.0.0.1:@PORT@ Ann moon
expect Net.Joined true
expect Net.Seat 1
quit
