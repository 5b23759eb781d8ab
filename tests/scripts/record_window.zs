# The record on the window: at 1920 x 1080 the log and standings beside the
# board, at 1024 x 768 the log and the chart over the board's middle on
# request; the frame itself stays as it was.
start
click 440 280
dialog D1 OKBtn click
wait 100
dice 1 2
click 190 546
wait 1000
click 123 529
wait 100
click 47 583
dice 2 1
click 190 546
wait 1200
windowshot 1920 1080 wide.png
expect Record.Wide true
expect Record.Log true
screenshot frame.png
windowshot 1024 768 narrow.png
expect Record.Wide false
expect Record.Log false
record log
expect Record.Log true
windowshot 1024 768 narrow_log.png
record chart
expect Record.Chart true
expect Record.Log false
windowshot 1024 768 narrow_chart.png
record chart
expect Record.Chart false
quit
