/*
 * Keeps one offer in g_pending while the trade screen shows it, and settles from that copy rather
 * than from what TradeOffer holds when the answer comes.
 */
#include "trade/proposal.h"

#include "trade/offer.h"

namespace {
TPendingProposal g_pending;
}  // namespace

const TPendingProposal& PendingProposal() { return g_pending; }

void OpenProposal(const TTradeOffer& offer) {
  g_pending.Active = true;
  g_pending.Offer = offer;
  TradeOffer = offer;
  PartnerIsComputer = false;
  ScreenState = kTradeScreen;
}

bool AnswerProposal(bool accept) {
  if (!g_pending.Active) return false;
  // Cleared before settling, so a second answer to the same offer returns false and cannot settle
  // it again.
  g_pending.Active = false;
  const TTradeOffer& o = g_pending.Offer;
  bool settled = false;
  // What was offered is what settles, and only while each side can give it.
  const int from = o.Side[0].Player, to = o.Side[1].Player;
  // The range checks come first because they guard the indexing of Players.
  if (accept && from >= 1 && from <= 4 && to >= 1 && to <= 4 &&
      int64_t(Players[from].Money) >= o.Side[0].Money && int64_t(Players[to].Money) >= o.Side[1].Money) {
    TradeOffer = o;
    SettleTrade();
    settled = true;
  }
  ScreenState = kBoardScreen;
  return settled;
}

void ResetProposal() { g_pending = TPendingProposal{}; }
