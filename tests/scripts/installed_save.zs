# The installed game: a new game, the sound switched off and the game saved,
# all into the user's folders (install_check.cmake looks at them).
start
click 440 280
dialog D1 OKBtn click
wait 100
click 120 500
dialog DOptions CBSound click
dialog DOptions Edit1 set game1
dialog DOptions BBSave click
expect Controls.FLB.Items ["game1.sav"]
expect Controls.LBSkin.Items ["daylight","space"]
dialog DOptions BitBtn1 click
quit
