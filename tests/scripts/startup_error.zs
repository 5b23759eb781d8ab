start
expect ScreenState 99
