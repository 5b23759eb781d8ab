start
join 127.0.0.1:@PORT@ Bob
netwait proposal 2 30000
expect ScreenState 2
expect TradeOffer.Side[0].Money 100
expect Notice Ann offers you a trade: OK accepts it, Cancel declines it
netpress TradeCancel
netwait proposal 0 30000
expect ScreenState 2
netwait proposal 2 30000
wait 100
screenshot proposal.png
netpress TradeOk
netwait screen 1 30000
expect Players[2].Money 1600
quit
