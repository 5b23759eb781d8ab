# Ann answers the strong computer's offer from her own machine: her trade
# screen shows it waiting; what is not an answer is refused, her OK settles it.
start
join 127.0.0.1:@PORT@ Ann
expect Net.Seat 1
netwait proposal 1 30000
expect ScreenState 2
expect TradeOffer.Side[0].Player 2
expect TradeOffer.Side[1].Player 1
netpress TradeMoney 100 2
netwait refused 1 30000
expect Net.LastRefusalKind offered
expect TradeOffer.Side[1].Money 0
netpress TradeOk
netwait proposal 0 30000
netwait value Squares[24].Owner 2 30000
quit
