# Mortgage and buy back with the bank on the trade screen.
start
click 440 280
dialog D1 OKBtn click
wait 100
# Player 1 buys 11, 23, 35, 37 and 1; player 2 buys 3, 5 and 8.
dice 5 6
click 190 546
wait 4000
click 123 529
click 47 583
dice 1 2
click 190 546
wait 4000
click 123 529
click 47 583
dice 6 6
click 190 546
wait 4000
click 123 529
click 47 583
dice 1 1
click 190 546
wait 4000
click 123 529
click 47 583
dice 6 6
click 190 546
wait 4000
click 123 529
click 47 583
dice 2 1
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
dice 2 2
click 190 546
wait 4000
click 123 529
expect Players[1].Position 1
expect Squares[1].Owner 1
expect Squares[37].Owner 1
expect Players[1].Money 730
# Mortgage list: 60 and 350 give 30 + 175.
click 47 529
expect ScreenState 2
expect TradeOffer.Side[1].Player 0
expect MortgageMode true
click 690 420
click 750 240
expect TradeOffer.Side[0].Count 2
expect TradeOffer.Side[1].Money 205
# A square twice, the partner's square and an unowned one are refused.
click 690 420
click 570 420
click 630 420
expect TradeOffer.Side[0].Count 2
expect TradeOffer.Side[0].Squares [1,37,0,0,0,0,0,0,0,0]
wait 300
screenshot mortgage_list.png
click 400 467
expect ScreenState 1
expect Squares[1].Mortgaged true
expect Squares[37].Mortgaged true
expect Squares[11].Mortgaged false
expect Players[1].Money 935
# Buy-back list: the choice of list survives leaving the screen.
click 47 529
expect MortgageMode true
click 536 541
expect MortgageMode false
# Only mortgaged squares may be bought back.
click 210 420
click 750 240
expect TradeOffer.Side[0].Squares [37,0,0,0,0,0,0,0,0,0]
expect TradeOffer.Side[0].Money 175
expect TradeOffer.Side[1].Money 0
wait 300
screenshot buyback_list.png
click 400 467
expect Squares[37].Mortgaged false
expect Squares[1].Mortgaged true
expect Players[1].Money 760
click 47 529
expect MortgageMode false
# Switching the list empties it.
click 690 420
expect TradeOffer.Side[0].Money 30
click 536 521
expect MortgageMode true
expect TradeOffer.Side[0].Count 0
expect TradeOffer.Side[0].Money 0
expect IL_Trade_1 []
# Cancel leaves everything as it was.
click 750 240
click 400 488
expect ScreenState 1
expect Squares[37].Mortgaged false
expect Players[1].Money 760
