/*
 * Builds, changes and settles the single offer held in g.TradeOffer. Side[0] belongs to the
 * current player and Side[1] to the partner; partner 0 is the bank, and then the squares on
 * Side[0] are a list to mortgage or buy back, as g.MortgageMode says. Squares and money are
 * checked as they are added, and the offer ends in SettleTrade between two players or in
 * ApplyBankList with the bank. Callers number the sides 1 and 2, one above the array index.
 */
#include "game/game.h"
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

void TellCleared(TGame& g, int side) { g.View().SideCleared(side); }

void EmptyList(TradeSide& s) {
  // Every slot is zeroed, not just the count, because Listed scans the whole array.
  for (int32_t& sq : s.Squares) sq = 0;
  s.Count = 0;
}

// Unused slots hold 0, so square 0 reads as listed while any slot is free.
bool Listed(const TradeSide& s, int square) {
  for (int32_t sq : s.Squares)
    if (sq == square) return true;
  return false;
}

// "Mars, Venus and 200", "nothing".
std::string Goods(TGame& g, const std::vector<int>& squares, int32_t money) {
  std::vector<std::string> items;
  for (int s : squares) items.push_back(SquareName(g, s));
  if (money > 0) items.push_back(std::to_string(money));
  if (items.empty()) return "nothing";
  std::string text = items[0];
  for (size_t i = 1; i < items.size(); ++i) text += (i + 1 == items.size() ? " and " : ", ") + items[i];
  return text;
}

}  // namespace


// Partner 0 starts the offer in bank mode; MortgageMode keeps its value.
void ResetTradeOffer(TGame& g, int currentPlayer) {
  for (TradeSide& s : g.TradeOffer.Side) {
    s.Money = 0;
    EmptyList(s);
    s.Value = 0;
  }
  g.TradeOffer.Side[0].Player = currentPlayer;
  g.TradeOffer.Side[1].Player = 0;
  g.PartnerIsComputer = false;
  g.MoneyTakesBack = false;
  TellCleared(g, 1);
  TellCleared(g, 2);
}

bool AddToOffer(TGame& g, int square, int player) {
  if (square < 0 || square > 39) return false;
  const bool side1 = player == g.CurrentPlayer;
  TradeSide& side = g.TradeOffer.Side[side1 ? 0 : 1];
  const bool bankList = side1 && g.TradeOffer.Side[1].Player == 0;
  const TSquare& sq = g.Squares[square];

  // A listed square must belong to the side's player (the screen only offers
  // such squares, but the computer's list building relies on it too).
  if (player < 1 || player > 4 || sq.Owner != player) return false;
  if (!side1 && player != g.TradeOffer.Side[1].Player) return false;
  if (Listed(side, square)) return false;
  if (sq.Houses > 0) return false;
  if (bankList && g.MortgageMode && sq.Mortgaged) return false;
  if (bankList && !g.MortgageMode && !sq.Mortgaged) return false;
  // A house anywhere in the group bars its unbuilt squares too.
  if (GroupHouses(g, SquareGroup(square)) >= 1) return false;
  if (side.Count >= 10) return false;

  if (bankList) {
    // Mortgaging pays the player, so the sum gathers on the bank's side; buying back costs, so it
    // gathers on the player's. A price of 150 adds 75, and an odd price rounds down.
    const int32_t half = sq.Price / 2;
    if (g.MortgageMode)
      g.TradeOffer.Side[1].Money += half;
    else
      g.TradeOffer.Side[0].Money += half;
  }
  side.Squares[side.Count] = square;
  ++side.Count;
  g.View().SquareOffered(side1 ? 1 : 2, square);

  const int partner = g.TradeOffer.Side[1].Player;
  if (g.Current().IsHuman && partner >= 1 && partner <= 4 && !g.Players[partner].IsHuman) {
    // The values are the computer partner's view: what side 1 gives is its gain, what side 2 gives
    // its loss. Listing leaves Owner alone, so a second square of the same group adds the same
    // amount.
    const TTradeValue v = TradeValue(g, partner, g.CurrentPlayer, SquareGroup(square));
    if (side1)
      g.TradeOffer.Side[0].Value += v.GainValue;
    else
      g.TradeOffer.Side[1].Value += v.LossValue;
  }
  return true;
}

bool AddOfferMoney(TGame& g, int side, int amount) {
  if (side != 1 && side != 2) return false;
  if (amount <= 0) return false;
  TradeSide& s = g.TradeOffer.Side[side - 1];
  // With the bank as partner the sums come from the listed squares, so none can be added by hand.
  if (s.Player < 1 || s.Player > 4 || g.TradeOffer.Side[1].Player == 0) return false;
  // Compare in 64 bits: a total past the 32-bit range is simply not covered.
  if (int64_t(g.Players[s.Player].Money) < int64_t(s.Money) + amount) return false;
  s.Money += amount;
  return true;
}

bool TakeOfferMoney(TGame& g, int side, int amount) {
  if (side != 1 && side != 2) return false;
  if (amount <= 0 || g.TradeOffer.Side[1].Player == 0) return false;
  TradeSide& s = g.TradeOffer.Side[side - 1];
  if (s.Money <= 0) return false;
  s.Money = amount >= s.Money ? 0 : s.Money - amount;
  return true;
}

// Both money fields go, since a bank list's sum sits on either side depending on MortgageMode.
void ClearSide1List(TGame& g) {
  EmptyList(g.TradeOffer.Side[0]);
  g.TradeOffer.Side[0].Money = 0;
  g.TradeOffer.Side[1].Money = 0;
  TellCleared(g, 1);
}

int NextPartner(int partner, int step, int currentPlayer, int playerCount) {
  const int n = playerCount + 1;  // the bank and the players
  if (n < 2) return 0;
  int p = ((partner % n) + n) % n;
  for (int tries = 0; tries < n; ++tries) {
    // With four players n is 5: stepping back from 0 gives 4, and stepping forward from 0 past
    // current player 1 gives 2.
    p = ((p + (step < 0 ? -1 : 1)) % n + n) % n;
    if (p != currentPlayer) return p;
  }
  return 0;
}

// Keeps both players, so the partner stays chosen, unlike ResetTradeOffer.
void ClearBothSides(TGame& g) {
  for (TradeSide& s : g.TradeOffer.Side) {
    s.Money = 0;
    EmptyList(s);
    s.Value = 0;
  }
  TellCleared(g, 1);
  TellCleared(g, 2);
}

void SettleTrade(TGame& g) {
  const int c = g.TradeOffer.Side[0].Player;
  const int p = g.TradeOffer.Side[1].Player;
  if (c < 1 || c > 4 || p < 1 || p > 4 || c == p) return;
  const TradeSide& s1 = g.TradeOffer.Side[0];
  const TradeSide& s2 = g.TradeOffer.Side[1];
  // Only squares still held by the giving side change hands, so a stale offer
  // can never hand over someone else's square.
  std::vector<int> gave, got;
  for (int k = 0; k < s1.Count && k < 10; ++k) {
    TSquare& sq = g.Squares[s1.Squares[k]];
    if (sq.Owner != c) continue;
    sq.OwnerName = g.Players[p].Name.Str();
    sq.Owner = static_cast<int8_t>(p);
    gave.push_back(s1.Squares[k]);
  }
  for (int k = 0; k < s2.Count && k < 10; ++k) {
    TSquare& sq = g.Squares[s2.Squares[k]];
    if (sq.Owner != p) continue;
    sq.OwnerName = g.Players[c].Name.Str();
    sq.Owner = static_cast<int8_t>(c);
    got.push_back(s2.Squares[k]);
  }
  // Each side gets the net: 200 against 50 means -150 for c and +150 for p. The 64-bit difference
  // cannot overflow.
  AddMoney(g.Players[c].Money, int64_t(s2.Money) - s1.Money);
  AddMoney(g.Players[p].Money, int64_t(s1.Money) - s2.Money);
  g.Emit({.Kind = TEventKind::Trade, .Player = c, .Other = p,
        .Text = "gives " + Goods(g, gave, s1.Money) + " for " + Goods(g, got, s2.Money)});
}

void ApplyBankList(TGame& g) {
  TPlayer& c = g.Current();
  const TradeSide& s1 = g.TradeOffer.Side[0];
  if (g.MortgageMode)
    AddMoney(c.Money, g.TradeOffer.Side[1].Money);
  else
    AddMoney(c.Money, -int64_t(s1.Money));
  for (int k = 0; k < s1.Count && k < 10; ++k) {
    // MortgageMode is itself the new state: true mortgages, false buys back.
    g.Squares[s1.Squares[k]].Mortgaged = g.MortgageMode;
    g.Emit({.Kind = g.MortgageMode ? TEventKind::Mortgage : TEventKind::BuyBack, .Player = g.CurrentPlayer,
          .Square = s1.Squares[k], .Amount = g.Squares[s1.Squares[k]].Price / 2});
  }
}

void OpenTradeScreen(TGame& g) {
  g.PartnerIsComputer = false;
  ResetTradeOffer(g, g.CurrentPlayer);
  g.ScreenState = kTradeScreen;
}
