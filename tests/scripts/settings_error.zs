# A settings file that cannot be used is reported at start-up; the game
# starts with every default.
start
expect ScreenState 0
expect StartMoney 1500
expect SkinName space
expect SoundOn true
