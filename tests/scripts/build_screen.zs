# The build screen: buying levels with what is in hand, dimmed levels, another
# street, and selling in debt. Player 1 buys 6 9 11 13 and trades 8 and 14
# from player 2, so both groups 2 and 3 are complete.
start
click 440 280
dialog D1 OKBtn click
wait 100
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
dice 1 1
click 190 546
wait 4000
click 47 583
dice 1 1
click 190 546
wait 4000
click 123 529
expect Players[1].Position 13
expect Players[1].Money 1000
# A street of an incomplete group opens nothing.
click 210 420
expect ScreenState 1
expect GroupBuildable[2] false
click 47 529
click 450 589
click 330 360
click 30 420
click 294 508
click 254 552
click 400 467
expect Squares[8].Owner 1
expect Squares[14].Owner 1
expect Players[1].Money 450
# Street 11 (house cost 100) to level 2.
click 210 420
expect GroupBuildable[1] true
expect GroupBuildable[2] true
expect ScreenState 3
expect BuildSquare 11
click 312 557
expect ScreenState 1
expect Squares[11].Houses 2
expect Players[1].Money 250
# Level 2 -> 4 with 250: level 5 (300) is dimmed and does nothing.
click 210 420
expect ScreenState 3
pointer 452 557
wait 100
screenshot build_hover_4.png
click 522 557
expect ScreenState 3
expect Squares[11].Houses 2
expect Players[1].Money 250
# Another buildable street, of the other group, switches the screen to it.
click 450 360
expect ScreenState 3
expect BuildSquare 6
click 210 420
expect BuildSquare 11
click 452 557
expect ScreenState 1
expect Squares[11].Houses 4
expect Players[1].Money 50
# Houses on the group keep its squares off the trade lists.
click 47 529
click 90 420
expect TradeOffer.Side[0].Count 0
click 400 488
# Player 2 moves on; player 1 draws the chest card "pay 100" and owes 50.
click 47 583
dice 1 2
click 190 546
wait 4000
click 47 583
card 3
dice 1 3
click 190 546
wait 4000
expect Players[1].Position 17
expect ChestDeck.Current 3
click 616 552
expect Players[1].Money -50
wait 100
expect BBNext.Enabled false
# In debt: the current level and a higher one do nothing, a sale does.
click 210 420
expect ScreenState 3
click 452 557
expect ScreenState 3
click 522 557
expect ScreenState 3
expect Squares[11].Houses 4
pointer 382 557
wait 100
screenshot build_debt_sell.png
click 382 557
expect ScreenState 1
expect Squares[11].Houses 3
expect Players[1].Money 0
wait 100
expect BBNext.Enabled true
# Cancel leaves the street as it is.
click 210 420
click 77 508
expect ScreenState 1
expect Squares[11].Houses 3
