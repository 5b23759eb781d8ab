# The game saved at the drop, hosted again: Ann takes her seat back by name.
start
click 440 350
dialog DOptions FLB select network.sav
dialog DOptions BBLoad click
# The game begun before hosting is the one kept for Continue.
dialog DLoad YesBtn click
expect ScreenState 1
expect Players[1].Name Ann
host 0
netwait joins 1 30000
hostrun 0 60000
quit
