# Joining from the title: J opens the network dialog; typing a host and a
# name chooses joining, and OK joins as `join` does.
start
key J
expect Dialog DNetwork
dialog DNetwork EAddress set 127.0.0.1:@PORT@
expect Controls.RBJoin.Checked true
dialog DNetwork OKBtn click
expect Dialog DNetwork
expect Controls.LProblem.Text Give the name of your seat in that game.
dialog DNetwork EName set Ann
dialog DNetwork EPassword set moon
dialog DNetwork OKBtn click
expect Dialog
netwait seat 1 30000
expect Net.Joined true
expect Players[1].Name Ann
# Her own look in the game: Options opens here, without the saved games,
# and a skin chosen there is this machine's alone.
netwait screen 1 30000
key O
expect Dialog DOptions
expect Controls.BBSave.Enabled false
expect Controls.FLB.Enabled false
dialog DOptions LBSkin select daylight
expect SkinName daylight
dialog DOptions BitBtn1 click
expect Dialog
windowshot player_daylight.png 1024 768
expect Net.Refusals 0
quit
