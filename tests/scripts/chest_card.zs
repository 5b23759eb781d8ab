# A chest card is shown, only OK answers, and OK applies it.
start
click 440 280
dialog D1 OKBtn click
wait 100
# OK without a card does nothing.
click 616 552
expect Players[1].Money 1500
card 2
dice 1 1
click 190 546
wait 1000
expect Players[1].Position 2
expect ChestDeck.Current 2
expect ChestDeck.Used.2 true
expect BBNext.Visible false
expect BBTrade.Visible false
expect BBKocka.Visible false
wait 100
screenshot card.png
# Next Player and Trade are hidden while the card shows.
click 47 583
click 47 529
expect CurrentPlayer 1
expect ScreenState 1
click 616 552
expect ChestDeck.Current 0
expect Players[1].Money 1600
expect BBNext.Visible true
expect BBTrade.Visible true
wait 100
expect BBNext.Enabled true
screenshot card_done.png
