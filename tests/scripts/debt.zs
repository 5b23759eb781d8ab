# In debt, Dice and Next Player do not answer; Options and Trade do.
start
click 440 280
dialog D1 OKBtn click
wait 100
expect Players[1].Money -5
expect BBKocka.Visible true
expect BBKocka.Enabled true
expect BBNext.Enabled false
click 190 546
expect Moving false
expect BBKocka.Visible true
click 47 583
expect CurrentPlayer 1
click 123 502
expect Dialog DOptions
# Surface clicks are blocked while the dialog is up.
click 47 529
expect ScreenState 1
dialog DOptions BitBtn1 click
expect Dialog 
click 47 529
expect ScreenState 2
wait 100
screenshot trade.png
