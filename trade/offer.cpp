#include "trade/offer.h"

#include <string>
#include <vector>

#include "game/eventtext.h"
#include "game/events.h"
#include "game/money.h"
#include "game/rules.h"
#include "game/services.h"
#include "trade/value.h"

namespace {

void TellCleared(int side) { View().SideCleared(side); }

void EmptyList(TradeSide& s) {
  for (int32_t& sq : s.Squares) sq = 0;
  s.Count = 0;
}

bool Listed(const TradeSide& s, int square) {
  for (int32_t sq : s.Squares)
    if (sq == square) return true;
  return false;
}

// "Mars, Venus and 200", "nothing".
std::string Goods(const std::vector<int>& squares, int32_t money) {
  std::vector<std::string> items;
  for (int s : squares) items.push_back(SquareName(s));
  if (money > 0) items.push_back(std::to_string(money));
  if (items.empty()) return "nothing";
  std::string text = items[0];
  for (size_t i = 1; i < items.size(); ++i) text += (i + 1 == items.size() ? " and " : ", ") + items[i];
  return text;
}

}  // namespace


void ResetTradeOffer(int currentPlayer) {
  for (TradeSide& s : TradeOffer.Side) {
    s.Money = 0;
    EmptyList(s);
    s.Value = 0;
  }
  TradeOffer.Side[0].Player = currentPlayer;
  TradeOffer.Side[1].Player = 0;
  PartnerIsComputer = false;
  MoneyTakesBack = false;
  TellCleared(1);
  TellCleared(2);
}

bool AddToOffer(int square, int player) {
  if (square < 0 || square > 39) return false;
  const bool side1 = player == CurrentPlayer;
  TradeSide& side = TradeOffer.Side[side1 ? 0 : 1];
  const bool bankList = side1 && TradeOffer.Side[1].Player == 0;
  const TSquare& sq = Squares[square];

  // A listed square must belong to the side's player (the screen only offers
  // such squares, but the computer's list building relies on it too).
  if (player < 1 || player > 4 || sq.Owner != player) return false;
  if (!side1 && player != TradeOffer.Side[1].Player) return false;
  if (Listed(side, square)) return false;
  if (sq.Houses > 0) return false;
  if (bankList && MortgageMode && sq.Mortgaged) return false;
  if (bankList && !MortgageMode && !sq.Mortgaged) return false;
  if (GroupHouses(SquareGroup(square)) >= 1) return false;
  if (side.Count >= 10) return false;

  if (bankList) {
    const int32_t half = sq.Price / 2;
    if (MortgageMode)
      TradeOffer.Side[1].Money += half;
    else
      TradeOffer.Side[0].Money += half;
  }
  side.Squares[side.Count] = square;
  ++side.Count;
  View().SquareOffered(side1 ? 1 : 2, square);

  const int partner = TradeOffer.Side[1].Player;
  if (Current().IsHuman && partner >= 1 && partner <= 4 && !Players[partner].IsHuman) {
    const TTradeValue v = TradeValue(partner, CurrentPlayer, SquareGroup(square));
    if (side1)
      TradeOffer.Side[0].Value += v.GainValue;
    else
      TradeOffer.Side[1].Value += v.LossValue;
  }
  return true;
}

bool AddOfferMoney(int side, int amount) {
  if (side != 1 && side != 2) return false;
  if (amount <= 0) return false;
  TradeSide& s = TradeOffer.Side[side - 1];
  if (s.Player < 1 || s.Player > 4 || TradeOffer.Side[1].Player == 0) return false;
  // Compare in 64 bits: a total past the 32-bit range is simply not covered.
  if (int64_t(Players[s.Player].Money) < int64_t(s.Money) + amount) return false;
  s.Money += amount;
  return true;
}

bool TakeOfferMoney(int side, int amount) {
  if (side != 1 && side != 2) return false;
  if (amount <= 0 || TradeOffer.Side[1].Player == 0) return false;
  TradeSide& s = TradeOffer.Side[side - 1];
  if (s.Money <= 0) return false;
  s.Money = amount >= s.Money ? 0 : s.Money - amount;
  return true;
}

void ClearSide1List() {
  EmptyList(TradeOffer.Side[0]);
  TradeOffer.Side[0].Money = 0;
  TradeOffer.Side[1].Money = 0;
  TellCleared(1);
}

int NextPartner(int partner, int step, int currentPlayer, int playerCount) {
  const int n = playerCount + 1;  // the bank and the players
  if (n < 2) return 0;
  int p = ((partner % n) + n) % n;
  for (int tries = 0; tries < n; ++tries) {
    p = ((p + (step < 0 ? -1 : 1)) % n + n) % n;
    if (p != currentPlayer) return p;
  }
  return 0;
}

void ClearBothSides() {
  for (TradeSide& s : TradeOffer.Side) {
    s.Money = 0;
    EmptyList(s);
    s.Value = 0;
  }
  TellCleared(1);
  TellCleared(2);
}

void SettleTrade() {
  const int c = TradeOffer.Side[0].Player;
  const int p = TradeOffer.Side[1].Player;
  if (c < 1 || c > 4 || p < 1 || p > 4 || c == p) return;
  const TradeSide& s1 = TradeOffer.Side[0];
  const TradeSide& s2 = TradeOffer.Side[1];
  // Only squares still held by the giving side change hands, so a stale offer
  // can never hand over someone else's square.
  std::vector<int> gave, got;
  for (int k = 0; k < s1.Count && k < 10; ++k) {
    TSquare& sq = Squares[s1.Squares[k]];
    if (sq.Owner != c) continue;
    sq.OwnerName = Players[p].Name.Str();
    sq.Owner = static_cast<int8_t>(p);
    gave.push_back(s1.Squares[k]);
  }
  for (int k = 0; k < s2.Count && k < 10; ++k) {
    TSquare& sq = Squares[s2.Squares[k]];
    if (sq.Owner != p) continue;
    sq.OwnerName = Players[c].Name.Str();
    sq.Owner = static_cast<int8_t>(c);
    got.push_back(s2.Squares[k]);
  }
  AddMoney(Players[c].Money, int64_t(s2.Money) - s1.Money);
  AddMoney(Players[p].Money, int64_t(s1.Money) - s2.Money);
  Emit({.Kind = TEventKind::Trade, .Player = c, .Other = p,
        .Text = "gives " + Goods(gave, s1.Money) + " for " + Goods(got, s2.Money)});
}

void ApplyBankList() {
  TPlayer& c = Current();
  const TradeSide& s1 = TradeOffer.Side[0];
  if (MortgageMode)
    AddMoney(c.Money, TradeOffer.Side[1].Money);
  else
    AddMoney(c.Money, -int64_t(s1.Money));
  for (int k = 0; k < s1.Count && k < 10; ++k) {
    Squares[s1.Squares[k]].Mortgaged = MortgageMode;
    Emit({.Kind = MortgageMode ? TEventKind::Mortgage : TEventKind::BuyBack, .Player = CurrentPlayer,
          .Square = s1.Squares[k], .Amount = Squares[s1.Squares[k]].Price / 2});
  }
}

void OpenTradeScreen() {
  PartnerIsComputer = false;
  ResetTradeOffer(CurrentPlayer);
  ScreenState = kTradeScreen;
}
