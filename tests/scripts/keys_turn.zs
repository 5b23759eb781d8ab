# A whole turn by keys alone: the title, the start dialog, the throw, buying,
# the focus and the square card, the build screen refused, next player; a
# computer's turn ignores the keys as it ignores clicks.
start
key N
expect Dialog D1
key Enter
expect Dialog
expect PlayerCount 2
wait 100
dice 1 2
key Space
expect Moving true
wait 1000
expect Players[1].Position 3
expect BBBuyLand.Visible true
key B
expect Squares[3].Owner 1
expect Players[1].Money 1440
# The focus shows first on the player's square, then moves over the tiles as
# they lie (the bottom row runs right to left).
key Right
expect Keys.Focus 3
key Left
key Left
expect Keys.Focus 5
wait 100
screenshot keys_focus.png
# Enter with the focus shown builds there (a starport: nothing, and the
# board says why).
key Enter
expect ScreenState 1
expect CurrentPlayer 1
expect Notice Mira Port carries no buildings: only streets do
# With the whole group (1 and 3), Enter opens the build screen; its keys
# choose a level, and the arrows with Enter switch to the other street.
set Squares[1].Owner 1
key Right
key Right
expect Keys.Focus 3
key Enter
expect ScreenState 3
expect BuildSquare 3
key 2
expect ScreenState 1
expect Squares[3].Houses 2
expect Players[1].Money 1340
key Enter
key Right
key Right
expect Keys.Focus 1
key Enter
expect BuildSquare 1
wait 100
screenshot keys_build.png
key 1
expect Squares[1].Houses 1
expect Players[1].Money 1290
key Enter
key Escape
expect ScreenState 1
# Escape hides the focus; then Enter passes the turn like N.
key Escape
expect Keys.Focus -1
key Enter
expect CurrentPlayer 2
# F1 shows the keys; while it shows no key presses a control.
key F1
expect Keys.Help true
expect Help[0] Keys (F1 or Escape closes this list)
wait 100
screenshot keys_help.png
dice 2 2
key Space
expect Moving false
key Escape
expect Keys.Help false
expect Help []
key Space
expect Moving true
wait 2000
expect Players[2].Position 4
key N
expect CurrentPlayer 1
