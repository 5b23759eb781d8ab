# Title screen -> start dialog (3 players, names, a computer seat, token spins) -> board.
start
wait 100
screenshot title.png
expect ScreenState 0
click 440 280
expect Dialog D1
expect Players[1].Token 1
expect Players[4].Token 4
# Spins wrap around: 1 down is 6, 6 up is 1.
dialog D1 SB1 down
expect Players[1].Token 6
dialog D1 SB1 up
expect Players[1].Token 1
dialog D1 SB2 up
dialog D1 SB2 up
expect Players[2].Token 4
# Another player count puts every token back to its player's number.
dialog D1 RadioButton2 click
expect Players[2].Token 2
dialog D1 Edit1 set Alexandria
dialog D1 Edit2 set Bob
dialog D1 Edit3 set Carol
dialog D1 CB2 select Computer
# Cancel keeps names and count but puts seats and tokens back.
dialog D1 SB3 down
dialog D1 CancelBtn click
expect Dialog 
expect ScreenState 0
expect Players[3].Token 2
click 440 280
expect Dialog D1
expect Players[3].Token 3
dialog D1 SB3 down
dialog D1 SB3 down
dialog D1 OKBtn click
expect Dialog 
expect ScreenState 1
expect NoGame false
expect PlayerCount 3
# The name field takes 9 characters.
expect Players[1].Name Alexandri
expect Players[2].Name Bob
expect Players[3].Name Carol
expect Players[1].IsHuman true
expect Players[2].IsHuman true
expect Players[3].IsHuman false
expect Players[3].Token 1
expect Players[1].Money 1500
expect CurrentPlayer 1
wait 500
screenshot board.png
dump board.json
