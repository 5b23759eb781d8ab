# Four computer seats at the host, three machines watching: every snapshot
# each of them applies is compared with the host's game at that number.
start
click 440 280
dialog D1 RadioButton3 click
dialog D1 CB2 select Computer
dialog D1 CB3 select Computer
dialog D1 CB4 select Computer
dialog D1 OKBtn click
# The board's first frame, so that players join a settled board.
wait 100
set Players[1].IsHuman false
host 0
netwait joined 3 30000
hostrun 2000 600000
expect Net.Differences 0
dump host.json
quit
