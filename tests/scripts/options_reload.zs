# The next start reads the settings that the option boxes wrote, and the
# saved game loads from the title screen.
start
expect SkinName daylight
expect SoundOn false
expect PlanetNames true
expect FadePlayers true
expect NoGame true
click 440 352
expect Dialog DOptions
expect Controls.Edit1.Enabled false
expect Controls.CBSound.Checked false
expect Controls.CBPNames.Checked true
dialog DOptions FLB select game1.sav
expect Controls.BBLoad.Enabled true
expect Controls.BBSave.Enabled false
dialog DOptions BBLoad click
expect Controls.LQuestion.Text Load game1.sav? It replaces the game kept for Continue.
dialog DLoad YesBtn click
expect ScreenState 1
expect NoGame false
expect CurrentPlayer 2
expect Squares[3].Owner 1
expect Squares[5].Owner 2
expect ILP[1].Left 540
expect ILP[2].Left 420
wait 100
screenshot reloaded.png
