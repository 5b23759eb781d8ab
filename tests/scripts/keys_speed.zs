# The computer's speed: Options sets it, its waits shrink, fast-forward and
# the pause. Player 2 is a computer.
start
key N
key Tab
key Tab
key Tab
key Tab
key Tab
key Down
key Enter
wait 100
expect Players[2].IsHuman false
expect Speed normal
key O
expect Dialog DOptions
dialog DOptions CBSpeed select Fast
key Escape
expect Dialog
expect Speed fast
dice 1 2
key Space
wait 1000
key N
expect CurrentPlayer 2
# At a quarter of the rules' 2.5 s the throw is pressed after 625 ms; the rules
# still see their own interval.
dice 1 1
wait 700
expect Die1 1
expect Timers.TimerComputer.Interval 2500
# Paused, nothing moves: not the walk, not a timer.
expect Moving true
expect Players[2].Position 1
key H
expect Keys.Paused true
wait 5000
expect Players[2].Position 1
screenshot paused.png
key Space
expect Keys.Paused true
key Pause
expect Keys.Paused false
# Fast-forward: the rest of the computer's turn goes by at once, and ends
# with the person's turn.
key F
expect Keys.FastForward true
wait 1000
expect CurrentPlayer 1
expect Players[2].Position 2
expect Keys.FastForward false
