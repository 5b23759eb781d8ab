# The board says what did not happen: no rent on a mortgaged square, a Buy
# with nothing to buy, a throw out of turn; the log keeps the rent that a
# mortgage took, not the refused presses.
start
click 440 280
dialog D1 CB2 select Computer
dialog D1 OKBtn click
wait 100
set Squares[3].Owner 2
set Squares[3].Mortgaged true
dice 1 2
key Space
wait 1000
expect Players[1].Position 3
expect Players[1].Money 1500
expect Players[2].Money 1500
expect Notice Ashfall is mortgaged: Player 1 pays Player 2 no rent
wait 100
screenshot no_rent.png
key B
expect Notice Ashfall belongs to Player 2
key Space
expect Notice Player 1 has thrown this turn: End turn (N) passes it on
expect Log ["Player 1's turn","Player 1 throws 3","Player 1 moves to Ashfall","Ashfall is mortgaged: Player 1 pays Player 2 no rent"]
key N
expect CurrentPlayer 2
click 190 546
expect Notice It is Player 2's turn: the computer is playing
wait 100
screenshot computers_turn.png
# Gone after its seconds; the board sleeps again.
wait 6000
expect Notice 
