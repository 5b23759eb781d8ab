# A whole game by keys alone, start to finish, made short: player 1 holds
# every street with a station and the computer has 20 left; its first rent
# ends the game. Fast-forward plays the computer's turn at once.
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
set Squares[1].Owner 1
set Squares[1].Houses 5
set Squares[3].Owner 1
set Squares[3].Houses 5
set Squares[6].Owner 1
set Squares[6].Houses 5
set Squares[8].Owner 1
set Squares[8].Houses 5
set Squares[9].Owner 1
set Squares[9].Houses 5
set Squares[11].Owner 1
set Squares[11].Houses 5
set Squares[13].Owner 1
set Squares[13].Houses 5
set Squares[14].Owner 1
set Squares[14].Houses 5
set Squares[16].Owner 1
set Squares[16].Houses 5
set Squares[18].Owner 1
set Squares[18].Houses 5
set Squares[19].Owner 1
set Squares[19].Houses 5
set Squares[21].Owner 1
set Squares[21].Houses 5
set Squares[23].Owner 1
set Squares[23].Houses 5
set Squares[24].Owner 1
set Squares[24].Houses 5
set Squares[26].Owner 1
set Squares[26].Houses 5
set Squares[27].Owner 1
set Squares[27].Houses 5
set Squares[29].Owner 1
set Squares[29].Houses 5
set Squares[31].Owner 1
set Squares[31].Houses 5
set Squares[32].Owner 1
set Squares[32].Houses 5
set Squares[34].Owner 1
set Squares[34].Houses 5
set Squares[37].Owner 1
set Squares[37].Houses 5
set Squares[39].Owner 1
set Squares[39].Houses 5
set Players[2].Money 20
dice 2 3
key Space
wait 2000
expect Players[1].Position 5
key B
expect Squares[5].Owner 1
key N
expect CurrentPlayer 2
key F
dice 1 2
wait 3000
expect Players[2].Bankrupt true
expect Stats.Winner 1
expect CurrentPlayer 1
expect Keys.FastForward false
