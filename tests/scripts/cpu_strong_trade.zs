# A strong computer seat in the driver: player 2 (strong) holds two of the
# three streets of a group and player 3 (a standard computer) the third. At
# the end of its turn player 2 offers the price player 3's trade values ask,
# the trade screen shows the offer, and player 3 accepts.
start
wait 100
click 440 280
dialog D1 RadioButton2 click
dialog D1 CB2 select Strong
dialog D1 CB3 select Computer
dialog D1 OKBtn click
wait 100
set Players[1].IsHuman false
set Squares[21].Owner 2
set Squares[23].Owner 2
set Squares[24].Owner 3
wait 19000
expect CurrentPlayer 2
expect ScreenState 2
expect TradeOffer.Side[0].Money 1050
expect TradeOffer.Side[1].Player 3
expect ComputerAccepts true
screenshot strong_offer.png
wait 2000
expect ScreenState 1
expect Squares[24].Owner 2
expect Players[3].Money 2550
screenshot strong_after.png
quit
