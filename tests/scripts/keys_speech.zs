# Spoken texts, read from the dump (no audio): off by default, S turns them
# on, the focus says the square with its owner and rent, D the detail.
start
key N
key Enter
wait 100
expect Speech.On false
key Left
expect Spoken []
key Escape
key S
expect Speech.On true
expect Spoken[0] Speech on
set Squares[3].Owner 2
set Squares[1].Owner 2
set Squares[1].Houses 2
set Squares[5].Owner 1
set Squares[15].Owner 1
key Left
key Left
expect Spoken[2] Cinder, owned by Player 2, rent 30, 2 domes
key Left
expect Spoken[3] Cargo
key Left
expect Spoken[4] Ashfall, owned by Player 2, rent 4
key Left
key Left
# Two starports of one owner: the rent of two.
expect Spoken[6] Mira Port, owned by Player 1, rent 50
key D
expect Speech.Detail brief
expect Spoken[7] Brief speech
key S
expect Speech.On false
expect Spoken[8] Speech off
# Off, the focus says nothing more.
key Left
expect Spoken ["Speech on","Start","Cinder, owned by Player 2, rent 30, 2 domes","Cargo","Ashfall, owned by Player 2, rent 4","Customs","Mira Port, owned by Player 1, rent 50","Brief speech","Speech off"]
