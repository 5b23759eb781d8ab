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
windowshot wide.png 1920 1080
expect Record.Wide true
expect Record.Log true
screenshot frame.png
windowshot narrow.png 1024 768
expect Record.Wide false
expect Record.Log false
record log
expect Record.Log true
windowshot narrow_log.png 1024 768
record chart
expect Record.Chart true
expect Record.Log false
windowshot narrow_chart.png 1024 768
record chart
expect Record.Chart false
quit
