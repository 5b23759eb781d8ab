/*
 * Hands a player's squares back to the bank and announces debt, bankruptcy and the last seat
 * standing as events; no money moves here.
 */
#include "game/game.h"
#include "game/events.h"
#include "game/rules.h"

// Squares that can never be owned are left alone, so a bad player number cannot make them buyable.
void ReleaseToBank(TGame& g, int player) {
  if (player < 1 || player > 4) return;
  for (int s = 1; s <= 39; ++s) {
    TSquare& sq = g.Squares[s];
    if (sq.Owner != player || sq.NotForSale) continue;
    sq.Owner = 0;
    sq.OwnerName = "";
    sq.Mortgaged = false;
    sq.Sold = false;
    sq.Houses = 0;
  }
}

// Sends nothing unless Money is below zero; a balance of -120 is reported as 120.
void TellDebt(TGame& g, int player, int other) {
  if (player < 1 || player > 4 || g.Players[player].Money >= 0) return;
  g.Emit({.Kind = TEventKind::Debt, .Player = player, .Other = other,
        .Amount = EventAmount(-int64_t(g.Players[player].Money))});
}

void TellBankrupt(TGame& g, int player) {
  g.Emit({.Kind = TEventKind::Bankrupt, .Player = player});
  // The seat's Bankrupt flag must already be set, or it still counts and no Winner is sent.
  int left = 0, last = -1;
  for (int p = 1; p <= g.PlayerCount && p <= 4; ++p)
    if (!g.Players[p].Bankrupt) ++left, last = p;
  if (left == 1) g.Emit({.Kind = TEventKind::Winner, .Player = last});
}
