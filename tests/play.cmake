# Playing another way, through the driver: whole turns and a trade by keys
# alone, the computer's speeds, autosave and Continue.
zelvoria_script_test(Keys.WholeTurnByKeys keys_turn.zs)
zelvoria_script_test(Keys.TradeByKeys keys_trade.zs)
