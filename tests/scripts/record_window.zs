# The record on the window: at 1920 x 1080 the log and standings beside the
# board, L and G hiding the log there and showing the chart over the board;
# at 1024 x 768 the log with the standings beside it, and the chart, over the
# board's middle on request; the frame itself stays as it was. Another skin
# shows in the margins as soon as it is chosen.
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
record log
expect Record.Log false
record chart
expect Record.Chart true
windowshot wide_chart.png 1920 1080
record chart
record log
expect Record.Log true
screenshot frame.png
windowshot narrow.png 1024 768
expect Record.Wide false
expect Record.Log false
record log
expect Record.Log true
windowshot narrow_log.png 1024 768
windowshot small_log.png 800 600
record chart
expect Record.Chart true
expect Record.Log false
windowshot narrow_chart.png 1024 768
record chart
expect Record.Chart false
click 120 500
dialog DOptions LBSkin select daylight
dialog DOptions BitBtn1 click
wait 100
expect SkinName daylight
windowshot wide_daylight.png 1920 1080
record log
windowshot narrow_log_daylight.png 1024 768
quit
