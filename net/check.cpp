/*
 * Decides whether a request from a player's machine may be carried out, and words the refusal if
 * not. RequestProblem judges the form, the seat and the turn; OfferProblem, meant to run after it,
 * judges whether the controls are there to press on the screen shown. An empty TProblem means no
 * objection.
 */
#include "game/game.h"
#include "net/check.h"

#include "game/eventtext.h"
#include "game/services.h"
#include "game/state.h"
#include "loop/buttons.h"
#include "loop/refusals.h"

namespace net {

namespace {

TProblem Problem(const char* kind, std::string text) { return {kind, std::move(text)}; }

}  // namespace

TProblem RequestProblem(TGame& g, int seat, std::span<const TCommand> hits) {
  if (hits.empty()) return Problem("malformed", "a request without a control");
  const int32_t screen = ScreenOf(hits.front().Control);
  for (const TCommand& c : hits) {
    // All hits must belong to the screen of the first one, because OfferProblem compares only that
    // screen with the one shown.
    if (!Carries(c) || ScreenOf(c.Control) != screen)
      return Problem("malformed", "control " + std::to_string(int(c.Control)) + " with value " +
                                      std::to_string(c.Value) + " side " + std::to_string(c.Side));
    if (InfoOf(c.Control).HostOnly) return Problem("host", RefusalWords(g, TWhyNot::HostOnly));
  }
  if (seat < 1 || seat > 4) return Problem("seat", RefusalWords(g, TWhyNot::Watching));
  if (g.NoGame) return Problem("offered", RefusalWords(g, TWhyNot::NoGame));
  if (seat != g.CurrentPlayer) return Problem("turn", RefusalWords(g, TWhyNot::OthersTurn));
  if (!g.Players[seat].IsHuman || g.Players[seat].Bankrupt)
    return Problem("seat", RefusalWords(g, TWhyNot::ComputerSeat, seat));
  return {};
}

TProblem OfferProblem(TGame& g, std::span<const TCommand> hits) {
  if (hits.empty()) return Problem("malformed", "a request without a control");
  const int32_t screen = ScreenOf(hits.front().Control);
  if (screen != g.ScreenState) return Problem("stale", "that screen is not shown");
  // Either timer running means that the trade screen is waiting, so no press on it is accepted
  // until both are off.
  if (screen == kTradeScreen &&
      (g.Timers().Enabled(TimerId::Timer_Propose) || g.Timers().Enabled(TimerId::Timer_Mortgage)))
    return Problem("offered", DescribeEvent(g, RefusalWhileTradeWaits(g)));
  if (screen == kBoardScreen) {
    bool any = false;
    for (const TCommand& c : hits) {
      const TBoardButton* b = FindBoardButton(c.Control);
      // One offered control is enough for the whole list, and a Square counts as offered without a
      // look at the table.
      any = any || c.Control == TControl::Square || (b && b->Offered(g));
    }
    if (!any) {
      // Worded as the click at the host would have been told.
      for (const TCommand& c : hits)
        if (const std::optional<TGameEvent> why = RefusalOf(g, c)) return Problem("offered", DescribeEvent(g, *why));
      return Problem("offered", "that button is not offered now");
    }
  }
  return {};
}

// The Refused event is built only to be worded and is not emitted. A negative player stands for
// the current one.
std::string RefusalWords(TGame& g, TWhyNot why, int player, int other) {
  return DescribeEvent(g, {.Kind = TEventKind::Refused, .Player = player < 0 ? int(g.CurrentPlayer) : player,
                        .Other = other, .Value = int32_t(why)});
}

}  // namespace net
