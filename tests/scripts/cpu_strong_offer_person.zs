# A strong computer's offer to a person: player 2 (strong) holds two of the
# three streets of a group, the person (player 1, a computer for its first
# turn so that nobody has to throw) the third. The offer waits on the trade
# screen however long the person takes; Cancel changes nothing of it, OK
# accepts it and the trade settles.
start
wait 100
click 440 280
dialog D1 CB2 select Strong
dialog D1 OKBtn click
wait 100
set Players[1].IsHuman false
set Squares[21].Owner 2
set Squares[23].Owner 2
set Squares[24].Owner 1
wait 10000
expect CurrentPlayer 2
set Players[1].IsHuman true
wait 30000
expect ScreenState 2
expect TradeOffer.Side[0].Player 2
expect TradeOffer.Side[0].Money 1050
expect TradeOffer.Side[1].Player 1
expect TradeOffer.Side[1].Count 1
screenshot offer_waits.png
# A money button does not change the offer.
click 505 510
expect TradeOffer.Side[1].Money 0
click 400 466
expect ScreenState 1
expect Squares[24].Owner 2
wait 3000
screenshot after_accept.png
quit
