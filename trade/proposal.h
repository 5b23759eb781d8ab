// A computer's offer to a person, waiting for the person's answer: the trade
// screen shows it, and only the answer (TControl::ProposalAccept and
// ProposalDecline, or the screen's OK and Cancel) leaves it. Beside the game
// state, never saved: a loaded or new game has none (TGame::Proposal).
#pragma once

#include "game/game.h"

// The offer waiting (TGame::Proposal).
inline const TPendingProposal& PendingProposal(const TGame& g) { return g.Proposal; }

// Puts `offer` on the trade screen as it stands and waits for the answer.
void OpenProposal(TGame& g, const TTradeOffer& offer);
// The person's answer: accepted, the offer settles (SettleTrade: only
// squares still with their givers change hands; the money as offered, if
// its giver still has it); either way back to the board. Returns whether it
// settled; false without a pending offer.
bool AnswerProposal(TGame& g, bool accept);
// No offer pending (a new or loaded game).
inline void ResetProposal(TGame& g) { g.Proposal = TPendingProposal{}; }
