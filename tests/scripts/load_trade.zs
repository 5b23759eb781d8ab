# A game loaded while a card is on display: Trade shows as the loaded turn
# has it, not hidden as the card had it in the game left behind.
start
click 440 280
dialog D1 OKBtn click
wait 100
click 123 502
dialog DOptions Edit1 set before
dialog DOptions BBSave click
dialog DOptions BitBtn1 click
dice 1 1
card 3
click 190 546
wait 2000
expect ChestDeck.Current 3
expect BBTrade.Visible false
click 123 502
dialog DOptions FLB select before.sav
dialog DOptions BBLoad click
dialog DLoad YesBtn click
wait 100
expect ChestDeck.Current 0
expect BBTrade.Visible true
click 47 529
expect ScreenState 2
