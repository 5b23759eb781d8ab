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
# A scripted turn told at the brief detail: the throw, the rent, the next
# turn; the single step onto the square is left out.
key S
key Escape
dice 1 2
key Space
wait 1500
key N
expect Spoken[9] Speech on
expect Spoken[10] Player 1 throws 3
expect Spoken[11] Player 1 pays Player 2 4 rent for Ashfall
expect Spoken[12] Player 2's turn
# And at the full detail, the move too.
key D
dice 2 3
key Space
wait 2000
expect Spoken[13] Full speech
expect Spoken[14] Player 2 throws 5
expect Spoken[15] Player 2 moves to Mira Port
