# The Options dialog from the keyboard alone: a name typed, saved with the
# Save button, picked again in the list with the arrow keys and loaded with
# Enter; the speed chosen in its box. Tab walks the controls in order.
start
key N
key Enter
wait 100
dice 1 2
key Space
wait 1000
key B
key O
expect Dialog DOptions
expect FocusedControl FLB
key Tab
expect FocusedControl Edit1
key G
key O
expect Controls.Edit1.Text go
key Tab
expect FocusedControl BBSave
key Space
expect Controls.FLB.Items ["go.sav"]
# Save is disabled once the name is cleared: the focus goes on to the skins.
expect FocusedControl LBSkin
key Tab
key Tab
key Tab
key Tab
expect FocusedControl CBSpeech
key Tab
expect FocusedControl BitBtn1
key Tab
expect FocusedControl CBSpeed
key Down
expect Speed fast
key Tab
expect FocusedControl FLB
# The game goes on, then the saved one comes back from the list.
key Escape
key N
expect CurrentPlayer 2
key O
expect FocusedControl FLB
key Down
expect Controls.Edit1.Text go.sav
key Enter
# It asks first, by keys too: Escape keeps the game, Enter loads.
expect Dialog DLoad
expect FocusedControl YesBtn
key Escape
expect Dialog DOptions
expect FocusedControl FLB
expect CurrentPlayer 2
key Enter
expect Dialog DLoad
key Enter
expect Dialog
expect CurrentPlayer 1
expect Squares[3].Owner 1
# Enter with nothing picked in the list is OK's: the dialog closes and the
# game on the board is not replaced by the first save.
key N
expect CurrentPlayer 2
key O
expect FocusedControl FLB
key Enter
expect Dialog
expect CurrentPlayer 2
