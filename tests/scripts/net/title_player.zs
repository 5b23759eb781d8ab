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
quit
