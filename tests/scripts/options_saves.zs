# Save through the Options dialog, play on, load the save back; change the
# skin in a game; an option box rewrites the settings file (checked by
# options_saves.cmake, and read back at the next start by options_reload.zs).
start
click 440 280
dialog D1 OKBtn click
wait 100
dice 1 2
click 190 546
wait 2000
click 123 529
click 47 583
dice 2 3
click 190 546
wait 2000
click 123 529
expect Players[2].Position 5
expect Squares[5].Owner 2
click 123 502
expect Dialog DOptions
expect Controls.Edit1.Enabled true
expect Controls.BBSave.Enabled false
expect Controls.FLB.Items []
dialog DOptions Edit1 set game1
expect Controls.BBSave.Enabled true
expect Controls.BBLoad.Enabled false
dialog DOptions BBSave click
expect Dialog DOptions
expect Controls.Edit1.Text 
expect Controls.FLB.Items ["game1.sav"]
dialog DOptions BitBtn1 click
expect Dialog 
# Play on: player 2 ends the turn, player 1 buys 8.
click 47 583
dice 2 3
click 190 546
wait 2000
click 123 529
expect Squares[8].Owner 1
expect Players[1].Money 1340
# Load the save: the game is back where it was saved, tokens on their squares.
click 123 502
dialog DOptions FLB select game1.sav
expect Controls.Edit1.Text game1.sav
expect Controls.BBLoad.Enabled true
expect Controls.BBDel.Enabled true
dialog DOptions BBLoad click
# The game on the board is replaced only when the player says so: declining
# leaves it exactly as it was.
expect Dialog DLoad
expect Controls.LQuestion.Text Load game1.sav? It replaces the game in progress.
dialog DLoad NoBtn click
expect Dialog DOptions
expect Squares[8].Owner 1
expect Players[1].Money 1340
dialog DOptions BBLoad click
dialog DLoad YesBtn click
expect Dialog 
expect ScreenState 1
expect CurrentPlayer 2
expect Squares[8].Owner 0
expect Squares[5].Owner 2
expect Players[1].Money 1440
expect Players[1].Position 3
expect BBNext.Visible true
expect ILP[1].Left 540
expect ILP[1].Top 390
expect ILP[2].Left 420
expect ILP[2].Top 390
wait 100
expect BBNext.Enabled true
screenshot loaded.png
# Another skin in the middle of the game: every token stays on its square.
click 123 502
dialog DOptions LBSkin select daylight
expect SkinName daylight
expect ILP[1].Left 540
expect ILP[1].Top 390
expect ILP[2].Left 420
expect ILP[2].Top 390
# The option boxes act at once and rewrite the settings file.
expect SoundOn true
dialog DOptions CBSound click
expect SoundOn false
dialog DOptions CBPNames click
expect PlanetNames true
dialog DOptions BitBtn1 click
wait 100
screenshot daylight.png
