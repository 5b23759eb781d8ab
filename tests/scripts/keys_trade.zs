# A trade by keys alone: the trade screen, squares picked with the focus,
# money on both sides, the partner arrows, the bank's lists, Cancel and OK.
start
key N
key Enter
wait 100
set Squares[3].Owner 1
set Squares[5].Owner 2
key T
expect ScreenState 2
# The screen opens with the bank as partner; PageDown goes on to player 2.
expect TradeOffer.Side[1].Player 0
key PageDown
expect TradeOffer.Side[1].Player 2
# The focus shows on the current player's square (Start), then moves to 3.
key Left
expect Keys.Focus 0
key Left
key Left
key Left
expect Keys.Focus 3
key Space
expect TradeOffer.Side[0].Count 1
expect TradeOffer.Side[0].Squares[0] 3
key Left
key Left
expect Keys.Focus 5
key Space
expect TradeOffer.Side[1].Count 1
expect TradeOffer.Side[1].Squares[0] 5
# 4 is your side's 100, W the partner's 500; Minus switches them to taking
# back, and back again.
key 4
key 4
key W
key Minus
expect MoneyTakesBack true
key 4
key W
expect TradeOffer.Side[0].Money 100
expect TradeOffer.Side[1].Money 0
key Minus
key W
expect TradeOffer.Side[0].Money 100
expect TradeOffer.Side[1].Money 500
wait 200
screenshot keys_trade.png
key Enter
expect ScreenState 1
expect Squares[3].Owner 2
expect Squares[5].Owner 1
expect Players[1].Money 1900
expect Players[2].Money 1100
# The bank as partner: PageUp from player 2 goes back to it, M lists what
# can be mortgaged.
key T
key PageDown
key PageUp
expect TradeOffer.Side[1].Player 0
key M
expect MortgageMode true
key Space
expect TradeOffer.Side[0].Count 1
expect TradeOffer.Side[1].Money 100
# Escape cancels: nothing changes hands.
key Escape
expect ScreenState 1
expect Squares[5].Mortgaged false
expect Players[1].Money 1900
# Again, with OK this time.
key T
key M
key Space
key K
expect Squares[5].Mortgaged true
expect Players[1].Money 2000
