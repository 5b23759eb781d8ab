# Ann throws at the host's own screen: the click is published to Bob at
# once, with no tick of the host's clock after it.
start
click 440 280
dialog D1 RadioButton1 click
dialog D1 Edit1 set Ann
dialog D1 Edit2 set Bob
dialog D1 OKBtn click
wait 100
host 0
netwait joins 1 30000
expect Net.Seq 1
dice 1 2
click 190 546
expect Net.Seq 2
# Serves Bob, still on no tick, until he has seen the throw and left.
netwait value Net.Players 0 30000
quit
