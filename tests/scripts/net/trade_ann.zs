start
join 127.0.0.1:@PORT@ Ann
netwait turn 30000
netpress Trade
netwait screen 2 30000
netpress TradePartner 1
netwait value TradeOffer.Side[1].Player 2 30000
netpress TradeMoney 100 1
netwait value TradeOffer.Side[0].Money 100 30000
# Bob declines the first time; the offer stays on Ann's screen.
netpress TradeOk
netwait proposal 2 30000
netwait proposal 0 30000
expect ScreenState 2
expect Players[1].Money 1500
netpress TradeOk
netwait proposal 2 30000
netpress TradeSquare 5
netwait refused 1 30000
expect Net.LastRefusal offered: The trade waits for Bob's answer
expect Notice The trade waits for Bob's answer
netwait screen 1 30000
expect Players[1].Money 1400
quit
