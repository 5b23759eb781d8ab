# A game saved within 2.5 s of handing the turn to a jailed computer keeps
# the jail offer but not the pending press. Loaded, the computer makes the
# same choice on the next frame and plays on, where before it never moved.
start
click 440 280
dialog D1 CB2 select Computer
dialog D1 OKBtn click
wait 100
set Players[2].Position 10
set Players[2].InJail true
set Players[2].Money 150
dice 4 4
click 190 546
wait 3000
click 47 583
expect CurrentPlayer 2
expect BBPay.Visible true
expect ComputerAction 5
wait 1000
click 123 502
dialog DOptions Edit1 set jailed
dialog DOptions BBSave click
dialog DOptions FLB select jailed.sav
dialog DOptions BBLoad click
dialog DLoad YesBtn click
expect Dialog 
expect CurrentPlayer 2
expect Players[2].InJail true
expect ComputerAction 0
expect Timers.TimerComputer.Enabled false
wait 100
expect ComputerAction 5
expect Timers.TimerComputer.Enabled true
screenshot restored.png
wait 2500
expect Players[2].InJail false
expect Players[2].Money 50
expect BBKocka.Visible true
dice 1 2
wait 10000
expect Players[2].Position 13
expect CurrentPlayer 1
