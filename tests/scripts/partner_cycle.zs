# The partner arrows with 4 players and player 2 to move skip player 2.
start
click 440 280
dialog D1 RadioButton3 click
dialog D1 OKBtn click
expect PlayerCount 4
wait 100
dice 1 2
click 190 546
wait 1500
click 47 583
expect CurrentPlayer 2
click 47 529
expect TradeOffer.Side[0].Player 2
expect TradeOffer.Side[1].Player 0
click 450 589
expect TradeOffer.Side[1].Player 1
click 450 589
expect TradeOffer.Side[1].Player 3
click 450 589
expect TradeOffer.Side[1].Player 4
click 450 589
expect TradeOffer.Side[1].Player 0
click 430 589
expect TradeOffer.Side[1].Player 4
click 430 589
expect TradeOffer.Side[1].Player 3
click 430 589
expect TradeOffer.Side[1].Player 1
click 430 589
expect TradeOffer.Side[1].Player 0
# The arrows' strict edges: the pixel between them hits neither.
click 440 589
expect TradeOffer.Side[1].Player 0
