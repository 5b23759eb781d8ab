# Exit and Escape on the board ask before leaving; declining (Stay, or a
# second Escape) leaves the game exactly as it was.
start
click 440 280
dialog D1 OKBtn click
wait 100
dice 1 2
key Space
wait 1000
key B
dump before.json
click 40 500
expect Dialog DLeave
expect Controls.LQuestion.Text Leave this game? It is kept for Continue.
expect FocusedControl YesBtn
# The board takes no click while the question is up.
click 190 546
expect Moving false
dialog DLeave NoBtn click
expect Dialog 
expect ScreenState 1
expect Squares[3].Owner 1
expect Players[1].Money 1440
expect BBNext.Visible true
# Escape asks the same; the second Escape is the question's Cancel.
key Escape
expect Dialog DLeave
key Escape
expect Dialog 
expect ScreenState 1
key Escape
expect Dialog DLeave
wait 100
windowshot leave_1080.png 1920 1080
windowshot leave_768.png 1024 768
# Tab and Space pick Stay by keys as well.
key Tab
expect FocusedControl NoBtn
key Space
expect Dialog 
key N
expect CurrentPlayer 2
# Escape with the frame shown only hides it; the next one asks.
key Right
expect Keys.Focus 0
key Escape
expect Keys.Focus -1
expect Dialog 
key Escape
dialog DLeave YesBtn click
# Not reached: leaving closed the game.
expect ScreenState 99
