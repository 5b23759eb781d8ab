# Sale plans of group 3 (11 13 14, house cost 100) at level 3 for a computer
# that owns nothing else. At -100 one level goes (refund 150, money 50); at
# -400 two levels go (refund 300, money -100) and the next pass sells the last.
start
click 440 280
dialog D1 CB2 select Computer
dialog D1 OKBtn click
wait 100
set Squares[11].Owner 2
set Squares[13].Owner 2
set Squares[14].Owner 2
set Squares[11].Houses 3
set Squares[13].Houses 3
set Squares[14].Houses 3
set Players[2].Money -100
set CurrentPlayer 2
wait 100
expect ScreenState 3
expect BuildGroup 3
expect BuildLevel 2
wait 6000
expect ScreenState 1
expect Squares[11].Houses 2
expect Squares[13].Houses 2
expect Squares[14].Houses 2
expect Players[2].Money 50
# The turn goes on: 0 -> 10, then Next.
dice 5 5
wait 12000
expect CurrentPlayer 1
set Squares[11].Houses 3
set Squares[13].Houses 3
set Squares[14].Houses 3
set Players[2].Money -400
dice 5 5
click 190 546
wait 3500
click 47 583
expect CurrentPlayer 2
wait 100
expect ScreenState 3
expect BuildLevel 1
wait 1000
screenshot sale_group3.png
wait 5000
expect Squares[11].Houses 1
expect Squares[13].Houses 1
expect Squares[14].Houses 1
expect Players[2].Money -100
# Still in debt: a second sale down to bare streets.
wait 100
expect ScreenState 3
expect BuildLevel 0
wait 6000
expect ScreenState 1
expect Squares[11].Houses 0
expect Squares[13].Houses 0
expect Squares[14].Houses 0
expect Players[2].Money 50
