# A trade between two people: squares and money both ways, ten squares per
# side at most, the flight into the slots, and a partner change emptying it.
# Started with 5000 each (rich.cmake). Player 1 buys 3 5 8 11 13 15 18 21 23
# 25 27, player 2 buys 6 9 12 14 16 19 24 26 29 31.
start
click 440 280
dialog D1 OKBtn click
wait 100
dice 1 2
click 190 546
wait 4000
click 123 529
click 47 583
dice 1 5
click 190 546
wait 4000
click 123 529
click 47 583
dice 1 1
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
dice 1 1
click 190 546
wait 4000
click 123 529
click 47 583
dice 1 1
click 190 546
wait 4000
click 123 529
click 47 583
dice 1 1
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
dice 1 4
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
dice 1 1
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
dice 1 1
click 190 546
wait 4000
click 123 529
click 47 583
dice 1 1
click 190 546
wait 4000
click 123 529
expect Players[1].Position 27
expect Players[1].Money 3080
expect Players[2].Money 3010
expect Squares[31].Owner 2
# Player 1 gives 3, 5 and 100; player 2 gives 6, 9 and 60.
click 47 529
click 450 589
expect TradeOffer.Side[1].Player 2
expect PartnerIsComputer false
click 570 420
click 450 420
click 450 360
click 330 420
click 294 530
click 506 552
click 546 552
expect TradeOffer.Side[0].Squares [3,5,0,0,0,0,0,0,0,0]
expect TradeOffer.Side[1].Squares [6,9,0,0,0,0,0,0,0,0]
expect TradeOffer.Side[0].Money 100
expect TradeOffer.Side[1].Money 60
wait 2000
screenshot two_way.png
click 400 467
expect ScreenState 1
expect Squares[3].Owner 2
expect Squares[3].OwnerName Player 2
expect Squares[5].Owner 2
expect Squares[6].Owner 1
expect Squares[6].OwnerName Player 1
expect Squares[9].Owner 1
expect Players[1].Money 3040
expect Players[2].Money 3050
# Player 1 now owns 6 8 9 11 13 15 18 21 23 25 27: the eleventh is refused.
click 47 529
click 450 589
click 450 360
click 330 360
click 330 420
click 210 420
click 90 420
click 30 360
click 30 180
click 90 60
click 210 60
click 330 60
click 390 120
expect TradeOffer.Side[0].Count 10
expect TradeOffer.Side[0].Squares [6,8,9,11,13,15,18,21,23,25]
# Player 2's 12 14 16 19 24 26 go to the other side, the sixth into the second row.
click 150 420
click 30 420
click 30 300
click 30 120
click 270 60
click 330 120
expect TradeOffer.Side[1].Squares [12,14,16,19,24,26,0,0,0,0]
wait 3000
expect IL_Trade_1[0].Left 20
expect IL_Trade_1[0].Top 500
expect IL_Trade_1[1].Left 60
expect IL_Trade_1[1].Top 500
expect IL_Trade_1[2].Left 100
expect IL_Trade_1[2].Top 500
expect IL_Trade_1[3].Left 140
expect IL_Trade_1[3].Top 500
expect IL_Trade_1[4].Left 180
expect IL_Trade_1[4].Top 500
expect IL_Trade_1[5].Left 20
expect IL_Trade_1[5].Top 540
expect IL_Trade_1[6].Left 60
expect IL_Trade_1[6].Top 540
expect IL_Trade_1[7].Left 100
expect IL_Trade_1[7].Top 540
expect IL_Trade_1[8].Left 140
expect IL_Trade_1[8].Top 540
expect IL_Trade_1[9].Left 180
expect IL_Trade_1[9].Top 540
expect IL_Trade_2[0].Left 740
expect IL_Trade_2[0].Top 500
expect IL_Trade_2[1].Left 700
expect IL_Trade_2[1].Top 500
expect IL_Trade_2[2].Left 660
expect IL_Trade_2[2].Top 500
expect IL_Trade_2[3].Left 620
expect IL_Trade_2[3].Top 500
expect IL_Trade_2[4].Left 580
expect IL_Trade_2[4].Top 500
expect IL_Trade_2[5].Left 740
expect IL_Trade_2[5].Top 540
screenshot full_rows.png
# Another partner (here the bank) empties both rows and both totals.
click 294 530
click 546 530
click 450 589
expect TradeOffer.Side[1].Player 0
expect TradeOffer.Side[0].Count 0
expect TradeOffer.Side[1].Count 0
expect TradeOffer.Side[0].Money 0
expect TradeOffer.Side[1].Money 0
expect IL_Trade_1 []
expect IL_Trade_2 []
# And back to player 2: still empty.
click 390 120
click 430 589
expect TradeOffer.Side[1].Player 2
expect TradeOffer.Side[0].Count 0
expect IL_Trade_1 []
click 400 488
expect ScreenState 1
expect Squares[27].Owner 1
expect Players[1].Money 3040
