# A watched game: player 1 is a person who always throws, confirms a card,
# waits when jailed and ends the turn; players 2 to 4 are computers. Every
# throw and card is queued here, so the game is the same on every run. Player 1
# gets a large purse so that its debt never stalls the game. The dumps are
# checked by cpu_watched_check.cmake: consistent, and still moving.
start
click 440 280
dialog D1 RadioButton3 click
dialog D1 CB2 select Computer
dialog D1 CB3 select Computer
dialog D1 CB4 select Computer
dialog D1 OKBtn click
wait 100
expect PlayerCount 4
expect Players[4].IsHuman false
set Players[1].Money 50000
dice 5 3
dice 3 2
dice 3 6
dice 3 3
dice 1 2
dice 6 6
dice 3 5
dice 1 1
dice 4 3
dice 6 3
dice 6 5
dice 1 2
dice 1 1
dice 2 3
dice 1 2
dice 3 3
dice 4 4
dice 2 4
dice 5 6
dice 6 6
dice 3 4
dice 2 6
dice 1 6
dice 5 3
dice 3 3
dice 4 2
dice 2 5
dice 2 4
dice 6 1
dice 6 4
dice 1 3
dice 6 5
dice 4 3
dice 1 6
dice 4 6
dice 4 3
dice 1 1
dice 5 5
dice 2 6
dice 1 6
dice 6 3
dice 6 6
dice 3 6
dice 2 5
dice 1 3
dice 5 1
dice 2 2
dice 3 3
dice 5 6
dice 4 6
dice 1 5
dice 2 1
dice 6 3
dice 3 1
dice 5 6
dice 4 3
dice 5 5
dice 2 1
dice 2 3
dice 3 4
dice 4 4
dice 1 1
dice 3 2
dice 2 4
dice 5 6
dice 4 2
dice 2 3
dice 5 1
dice 6 5
dice 1 6
dice 4 3
dice 6 6
dice 1 4
dice 3 4
dice 1 6
dice 3 1
dice 3 6
dice 2 2
dice 2 3
dice 2 4
dice 6 5
dice 1 3
dice 5 3
dice 4 3
dice 1 5
dice 1 4
dice 5 4
dice 5 6
dice 6 3
dice 3 2
dice 4 6
dice 5 2
dice 1 3
dice 3 5
dice 2 2
dice 6 4
dice 4 3
dice 6 2
dice 4 6
dice 4 6
dice 1 2
dice 1 1
dice 3 5
dice 2 3
dice 5 3
dice 6 2
dice 5 4
dice 4 5
dice 1 5
dice 1 6
dice 5 5
dice 1 4
dice 2 5
dice 1 1
dice 5 3
dice 1 4
dice 6 3
dice 2 1
dice 6 6
dice 6 4
dice 3 2
dice 2 3
dice 4 1
dice 6 2
dice 5 1
dice 1 3
dice 2 3
dice 1 5
dice 3 4
dice 3 6
dice 3 3
dice 3 2
dice 2 4
dice 5 3
dice 6 2
dice 5 3
dice 1 4
dice 3 4
dice 1 6
dice 6 2
dice 6 4
dice 6 4
dice 3 3
dice 3 2
dice 4 5
dice 4 4
dice 5 3
dice 3 5
dice 6 6
dice 5 3
dice 1 6
dice 5 1
dice 1 1
dice 2 1
dice 6 5
dice 4 6
dice 1 3
dice 4 5
dice 2 5
dice 3 6
dice 3 1
dice 2 1
dice 6 1
dice 4 1
dice 1 3
dice 2 2
dice 6 5
dice 4 3
dice 6 5
dice 2 6
dice 1 4
dice 3 6
dice 1 4
dice 4 6
dice 5 5
dice 3 5
dice 4 1
dice 4 4
dice 3 4
dice 5 1
dice 5 5
dice 4 5
dice 1 3
dice 2 6
dice 4 3
dice 6 3
dice 3 6
dice 5 5
dice 3 2
dice 6 2
dice 4 4
dice 5 6
dice 2 4
dice 3 4
dice 2 6
dice 2 4
dice 2 2
dice 3 6
dice 1 6
dice 2 2
dice 6 5
dice 1 5
dice 6 6
dice 5 4
dice 1 4
dice 6 6
dice 1 6
dice 1 6
dice 6 2
dice 3 2
dice 1 6
dice 4 4
dice 1 3
dice 6 3
dice 6 5
dice 4 1
dice 6 2
dice 2 2
dice 1 5
dice 4 3
dice 3 5
dice 5 2
dice 4 3
dice 5 1
dice 2 5
dice 3 6
dice 2 5
dice 1 6
dice 3 3
dice 2 2
dice 4 3
dice 1 5
dice 1 4
dice 5 2
dice 4 3
dice 2 2
dice 3 4
dice 2 2
dice 1 2
dice 4 5
dice 4 3
dice 6 5
dice 4 3
dice 1 1
dice 1 4
dice 5 6
dice 1 4
dice 5 5
dice 6 1
dice 6 5
dice 4 6
dice 1 3
dice 1 4
dice 4 1
dice 6 1
dice 4 1
dice 4 2
dice 1 3
dice 2 5
dice 1 6
dice 2 3
dice 1 6
dice 2 4
dice 3 6
dice 1 4
dice 1 5
dice 3 3
dice 4 5
dice 1 1
dice 2 6
dice 4 6
dice 1 6
dice 6 1
dice 5 4
dice 6 4
dice 4 1
dice 3 3
dice 4 1
dice 3 3
dice 1 6
dice 6 5
dice 5 1
dice 1 2
dice 3 6
dice 2 5
dice 2 3
dice 3 6
dice 1 3
dice 4 4
dice 1 1
dice 3 6
dice 1 4
dice 4 3
dice 4 3
dice 2 2
dice 1 5
dice 6 5
dice 3 4
dice 4 6
dice 6 2
dice 2 3
dice 1 4
dice 5 5
dice 1 3
dice 2 1
dice 3 2
dice 3 6
dice 6 1
dice 6 6
dice 2 1
dice 3 1
dice 4 5
dice 6 5
dice 5 6
dice 1 6
dice 3 5
dice 3 4
dice 3 3
dice 5 3
dice 4 4
dice 3 4
dice 6 2
dice 2 4
dice 4 5
dice 1 3
dice 3 2
dice 2 3
dice 2 4
dice 1 4
dice 4 2
dice 3 6
dice 4 4
dice 4 3
dice 3 3
dice 2 6
dice 5 4
dice 4 1
dice 5 6
dice 6 6
dice 4 1
dice 6 6
dice 2 2
dice 2 3
dice 2 5
dice 3 3
dice 3 2
dice 2 4
dice 1 5
dice 5 4
dice 2 4
dice 1 6
dice 5 3
dice 1 2
dice 2 5
dice 3 4
dice 1 3
dice 1 1
dice 1 5
dice 3 1
dice 5 3
dice 6 6
dice 4 4
dice 1 6
dice 6 2
dice 3 5
dice 2 6
dice 3 5
dice 2 4
dice 6 1
dice 1 6
dice 3 2
dice 2 4
dice 3 3
dice 3 6
dice 2 6
dice 1 1
dice 3 5
dice 1 4
dice 5 5
dice 2 1
dice 1 6
dice 3 1
dice 3 2
dice 4 3
dice 4 3
dice 5 2
dice 1 5
dice 1 1
dice 5 2
dice 1 3
dice 5 5
dice 1 5
dice 1 1
dice 3 1
dice 6 6
dice 1 5
dice 6 4
dice 3 2
dice 1 4
dice 2 1
dice 3 1
dice 5 3
dice 5 4
dice 2 1
dice 4 5
dice 6 1
dice 2 2
dice 6 4
dice 1 3
dice 4 5
dice 1 2
dice 5 6
dice 3 3
dice 1 1
dice 1 5
dice 2 5
dice 6 2
dice 2 6
dice 1 5
dice 5 2
dice 6 3
dice 6 3
dice 4 3
dice 1 3
dice 6 5
dice 5 6
dice 5 5
dice 3 3
dice 4 1
dice 2 1
dice 5 5
dice 2 3
dice 3 2
dice 5 5
dice 3 2
dice 6 3
dice 5 6
dice 4 5
dice 1 4
dice 1 4
dice 5 1
dice 6 5
dice 6 2
dice 1 2
dice 3 3
dice 3 2
dice 3 1
dice 1 2
dice 5 1
dice 3 5
dice 1 6
dice 2 4
dice 6 2
dice 4 4
dice 6 2
dice 3 1
dice 3 6
dice 5 5
dice 3 4
dice 4 5
dice 5 2
dice 6 2
dice 5 4
dice 2 5
dice 6 4
dice 6 6
dice 4 3
dice 6 3
dice 4 5
dice 6 3
dice 2 1
dice 2 4
dice 1 3
dice 2 3
dice 5 5
dice 3 1
dice 2 2
dice 2 2
dice 3 3
dice 3 2
card 1
card 7
card 9
card 6
card 6
card 3
card 3
card 8
card 10
card 1
card 4
card 3
card 2
card 5
card 1
card 9
card 2
card 5
card 10
card 4
card 1
card 10
card 4
card 9
card 1
card 2
card 7
card 9
card 9
card 3
card 8
card 4
card 10
card 2
card 9
card 6
card 7
card 8
card 9
card 6
card 2
card 5
card 3
card 7
card 4
card 7
card 8
card 9
card 10
card 8
card 2
card 1
card 6
card 8
card 8
card 6
card 1
card 9
card 2
card 9
card 6
card 7
card 6
card 6
card 2
card 4
card 1
card 6
card 7
card 3
card 5
card 1
card 6
card 7
card 6
card 7
card 3
card 8
card 9
card 6
card 6
card 3
card 8
card 7
card 6
card 5
card 5
card 2
card 9
card 6
card 3
card 1
card 1
card 8
card 4
card 9
card 8
card 9
card 3
card 5
die 6
die 5
die 4
die 4
die 3
die 3
die 3
die 4
die 2
die 2
die 1
die 3
die 1
die 4
die 5
die 6
die 1
die 3
die 6
die 4
die 1
die 5
die 4
die 5
die 1
die 5
die 1
die 3
die 3
die 6
die 4
die 4
die 5
die 1
die 1
die 4
die 5
die 3
die 5
die 2
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
screenshot watched_mid.png
dump watched_mid.json
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
screenshot watched_late.png
dump watched_late.json
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
click 190 546
wait 4000
click 616 552
wait 4000
click 123 583
wait 100
click 47 583
wait 10000
wait 50
screenshot watched_end.png
dump watched_end.json
expect Dialog 
expect PlayerCount 4
