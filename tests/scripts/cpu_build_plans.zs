# Build plans at the end of a computer's turn, applied street by street 2 s
# apart while the build screen shows them. Group 2 (house cost 50) bare with
# 700: level 3 (650 <= 700, level 4 would need 800), 150 a street. Group 8
# (house cost 200) bare with 1000: level 2 needs exactly 1000.
start
click 440 280
dialog D1 CB2 select Computer
dialog D1 OKBtn click
wait 100
set Squares[6].Owner 2
set Squares[8].Owner 2
set Squares[9].Owner 2
set Players[2].Money 700
set CurrentPlayer 2
# 0 -> 10, a jail visit; then the plan.
dice 5 5
wait 5900
expect Players[2].Position 10
expect ScreenState 3
expect BuildGroup 2
expect BuildLevel 3
expect BuildSquare 6
expect ComputerAction 0
expect Timers.Timer_Build.Enabled true
wait 1000
screenshot build_group2.png
wait 1000
expect Squares[6].Houses 3
expect Squares[8].Houses 0
expect Players[2].Money 550
expect BuildSquare 8
wait 2000
expect Squares[8].Houses 3
expect Squares[9].Houses 0
expect Players[2].Money 400
expect BuildSquare 9
expect ScreenState 3
wait 2000
expect Squares[9].Houses 3
expect Players[2].Money 250
expect ScreenState 1
expect BuildLevel -1
# Asked again with 250 it has nothing more to build and ends the turn.
wait 100
expect ComputerAction 3
wait 2500
expect CurrentPlayer 1
# Group 8 instead, with 1000.
set Squares[6].Owner 0
set Squares[8].Owner 0
set Squares[9].Owner 0
set Squares[37].Owner 2
set Squares[39].Owner 2
set Players[2].Money 1000
dice 5 5
click 190 546
wait 3500
click 47 583
set Players[2].Position 0
dice 5 5
wait 5900
expect ScreenState 3
expect BuildGroup 8
expect BuildLevel 2
wait 2000
expect Squares[37].Houses 2
expect Squares[39].Houses 0
expect Players[2].Money 600
wait 2000
expect Squares[39].Houses 2
expect Players[2].Money 200
expect ScreenState 1
