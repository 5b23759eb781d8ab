# A player at the program's headless host: a free seat is theirs.
start
join 127.0.0.1:@PORT@ Zed moon
expect Net.Seat 1
expect Players[1].Name Player 1
netwait turn 30000
click 190 546
netwait value Moving true 30000
quit
