/*
 * Puts an offer on the trade screen and later settles or drops it, keeping its own copy in
 * g.Proposal so that the answer acts on what was offered.
 */
#include "trade/proposal.h"

#include "trade/offer.h"

void OpenProposal(TGame& g, const TTradeOffer& offer) {
  g.Proposal.Active = true;
  g.Proposal.Offer = offer;
  g.TradeOffer = offer;
  g.PartnerIsComputer = false;
  g.ScreenState = kTradeScreen;
}

bool AnswerProposal(TGame& g, bool accept) {
  if (!g.Proposal.Active) return false;
  // Cleared before settling, so a second answer returns false and cannot settle twice.
  g.Proposal.Active = false;
  const TTradeOffer& o = g.Proposal.Offer;
  bool settled = false;
  // What was offered is what settles, and only while each side can give it.
  const int from = o.Side[0].Player, to = o.Side[1].Player;
  if (accept && from >= 1 && from <= 4 && to >= 1 && to <= 4 &&
      int64_t(g.Players[from].Money) >= o.Side[0].Money && int64_t(g.Players[to].Money) >= o.Side[1].Money) {
    g.TradeOffer = o;
    SettleTrade(g);
    settled = true;
  }
  g.ScreenState = kBoardScreen;
  return settled;
}
