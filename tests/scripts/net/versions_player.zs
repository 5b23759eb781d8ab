start
netversion 4
join 127.0.0.1:@PORT@ Ann moon
expect Net.Joined false
expect Net.Error this host speaks network protocol 3, the joining game speaks 4: both need the same version of Space Zelvoria
netversion 3 0.0.9
join 127.0.0.1:@PORT@ Ann moon
expect Net.Error this host runs Space Zelvoria 0.1, the joining game is 0.0.9: both need the same version
# The same version built with other tables: named by both fingerprints.
netversion 3 0.1 0123456789abcdef
join 127.0.0.1:@PORT@ Ann moon
expect Net.Joined false
expect Net.Error this host plays by rules @SCHEMA@, the joining game by 01234567: both need the same version of Space Zelvoria
netversion 3
join 127.0.0.1:@PORT@ Ann sun
expect Net.Error wrong password
join 127.0.0.1:@PORT@ Ann moon
expect Net.Joined true
expect Net.Seat 1
quit
