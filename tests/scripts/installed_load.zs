# The installed game again: the settings and the saved game come back.
start
expect SoundOn false
click 440 350
dialog DOptions FLB select game1.sav
dialog DOptions BBLoad click
dialog DLoad YesBtn click
expect ScreenState 1
expect Players[1].Name Player 1
quit
