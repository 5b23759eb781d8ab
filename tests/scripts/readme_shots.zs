# The README pictures: board.png, a game in progress (squares owned, domes on
# a group, tokens spread), and trade.png, a trade with squares on both sides.
# scripts/readme-screenshots.sh runs it and copies the pictures to docs/.
start
click 440 280
dialog D1 RadioButton2 click
dialog D1 Edit1 set Nova
dialog D1 Edit2 set Orion
dialog D1 Edit3 set Vega
dialog D1 CB3 select Human
dialog D1 SB3 up
dialog D1 SB3 up
dialog D1 OKBtn click
wait 100
# Four rounds of buying: Nova 6 9 13 19, Orion 8 11 16 21, Vega 3 5 12 15.
dice 1 5
click 190 546
wait 4000
click 123 529
click 47 583
dice 2 6
click 190 546
wait 4000
click 123 529
click 47 583
dice 1 2
click 190 546
wait 4000
click 123 529
click 47 583
dice 1 2
click 190 546
wait 4000
click 123 529
click 47 583
dice 1 2
click 190 546
wait 4000
click 123 529
click 47 583
dice 1 1
click 190 546
wait 4000
click 123 529
click 47 583
dice 2 2
click 190 546
wait 4000
click 123 529
click 47 583
dice 2 3
click 190 546
wait 4000
click 123 529
click 47 583
dice 3 4
click 190 546
wait 4000
click 123 529
click 47 583
dice 3 3
click 190 546
wait 4000
click 123 529
click 47 583
dice 2 3
click 190 546
wait 4000
click 123 529
click 47 583
dice 1 2
click 190 546
wait 4000
click 123 529
click 47 583
# Nova buys 24, then Orion's 8 for 150, and builds on 6 8 9.
dice 2 3
click 190 546
wait 4000
click 123 529
click 47 529
click 450 589
click 330 360
click 294 530
click 254 552
click 400 467
expect Squares[8].Owner 1
click 450 360
click 382 557
click 330 360
click 382 557
click 330 420
click 312 557
expect Squares[6].Houses 3
expect Squares[8].Houses 3
expect Squares[9].Houses 2
expect Players[1].Money 150
pointer 345 375
wait 1000
screenshot board.png
# Nova offers 13, 19 and 100 to Vega for 5, 12, 15 and 50.
click 47 529
click 450 589
click 450 589
expect TradeOffer.Side[1].Player 3
click 90 420
click 30 120
click 450 420
click 150 420
click 30 360
click 294 530
click 506 552
expect TradeOffer.Side[0].Count 2
expect TradeOffer.Side[1].Count 3
pointer 400 250
wait 3000
screenshot trade.png
