/*
 * Finds one reason for a press that did nothing and returns it as a Refused event. RefusalOf
 * chooses a helper by the screen the control belongs to, and the helper tests its conditions in
 * order, so the first that holds is the one told. The helpers take it as given that the press had
 * no effect, which is why some end in a reason they have not tested. Only TellRefusal emits the
 * event.
 */
#include "loop/refusals.h"

#include "game/rules.h"
#include "game/game.h"
#include "loop/buttons.h"
#include "trade/proposal.h"

namespace {

// Players are numbered 1 to 4, and any other owner counts as nobody's seat. On a trade side 0 is
// the bank.
bool Seat(int p) { return p >= 1 && p <= 4; }
bool CardOnShow(TGame& g) { return g.ChestDeck.Current > 0 || g.ChanceDeck.Current > 0; }
bool Pressable(const TTurnButton& b) { return b.Visible && b.Enabled; }

// The reason travels in Value, and Player is the current player unless the caller overwrites it,
// as TradeMoneyRefusal does. The -1 defaults mean that no other player and no square is concerned.
TGameEvent Why(TGame& g, TWhyNot why, int other = -1, int square = -1, int64_t amount = 0) {
  return {.Kind = TEventKind::Refused, .Player = g.CurrentPlayer, .Other = other, .Square = square,
          .Amount = EventAmount(amount), .Value = int32_t(why)};
}

// What holds up every button of a turn: a debt, a walk, a card.
std::optional<TGameEvent> TurnHeldUp(TGame& g, bool debtToo) {
  // The debt is told as a positive amount: Money of -250 gives 250. Money is widened before the
  // minus sign, so the negation cannot overflow a narrower type.
  if (debtToo && g.Current().Money < 0) return Why(g, TWhyNot::InDebt, -1, -1, -int64_t(g.Current().Money));
  if (g.Moving) return Why(g, TWhyNot::Walking);
  if (CardOnShow(g)) return Why(g, TWhyNot::CardShown);
  return std::nullopt;
}

// Debt is left out of the hold-ups because the price test covers it: with Money at -50 a price of
// 100 is told as TooDear. The position is checked before it indexes Squares.
std::optional<TGameEvent> BuyRefusal(TGame& g) {
  if (auto held = TurnHeldUp(g, false)) return held;
  const int at = g.Current().Position;
  if (at < 0 || at > 39) return Why(g, TWhyNot::NothingToBuy);
  const TSquare& sq = g.Squares[at];
  if (sq.NotForSale) return Why(g, TWhyNot::NotForSale, -1, at);
  if (sq.Owner == g.CurrentPlayer) return Why(g, TWhyNot::OwnedAlready, -1, at);
  if (Seat(sq.Owner)) return Why(g, TWhyNot::OwnedBy, sq.Owner, at);
  if (sq.Price > g.Current().Money) return Why(g, TWhyNot::TooDear, -1, at, sq.Price);
  // Reached when the square is for sale, has no player as owner and is affordable, so none of the
  // reasons above applies.
  return Why(g, TWhyNot::NothingToBuy);
}

std::optional<TGameEvent> BoardRefusal(TGame& g, const TCommand& c) {
  switch (c.Control) {
    case TControl::Dice:
      if (auto held = TurnHeldUp(g, true)) return held;
      if (g.Current().InJail) return Why(g, TWhyNot::InJail);
      return Why(g, TWhyNot::ThrownAlready);
    case TControl::EndTurn:
      if (auto held = TurnHeldUp(g, true)) return held;
      // A debt, a walk or a shown card is told before this, so ThrowFirst is heard only when the
      // throw is really the next step.
      if (Pressable(g.BBKocka)) return Why(g, TWhyNot::ThrowFirst);
      if (g.Current().InJail) return Why(g, TWhyNot::InJail);
      return std::nullopt;
    case TControl::Buy:
      return BuyRefusal(g);
    case TControl::Pay:
    case TControl::Wait:
      // Jail is tested before the hold-ups, so a player outside it hears NotInJail even during a
      // walk. A debt is no hold-up for these controls.
      if (!g.Current().InJail) return Why(g, TWhyNot::NotInJail);
      return TurnHeldUp(g, false);
    case TControl::UseCard:
      if (!g.Current().InJail) return Why(g, TWhyNot::NotInJail);
      if (!g.Current().HasJailCard) return Why(g, TWhyNot::NoEscapePod);
      return TurnHeldUp(g, false);
    case TControl::CardOk:
      return Why(g, TWhyNot::NoCardShown);
    case TControl::Trade:
      return TurnHeldUp(g, false);
    default:
      return std::nullopt;
  }
}

// A street whose build screen does not open: the whole group, unmortgaged,
// is what building needs.
std::optional<TGameEvent> BuildRefusal(TGame& g, int square) {
  if (square < 0 || square > 39) return std::nullopt;
  if (!IsStreet(square)) return Why(g, TWhyNot::NotAStreet, -1, square);
  int squares[3];
  const int n = GroupSquares(SquareGroup(square), squares);
  // Two passes make ownership outrank mortgages: if one square is mortgaged and another belongs to
  // someone else, GroupNotWhole is told whichever comes first in the group.
  for (int k = 0; k < n; ++k)
    if (g.Squares[squares[k]].Owner != g.CurrentPlayer) return Why(g, TWhyNot::GroupNotWhole, -1, square);
  for (int k = 0; k < n; ++k)
    if (g.Squares[squares[k]].Mortgaged) return Why(g, TWhyNot::GroupMortgaged, -1, square);
  return std::nullopt;
}

std::optional<TGameEvent> TradeSquareRefusal(TGame& g, int square) {
  if (square < 0 || square > 39) return std::nullopt;
  const TSquare& sq = g.Squares[square];
  const int partner = g.TradeOffer.Side[1].Player;
  const bool bank = partner == 0;
  const bool mine = sq.Owner == g.CurrentPlayer;
  // Against the bank only the current player's own squares can be traded. Against a player the
  // partner's squares count too, and they are looked up on Side[1].
  if (!mine && (bank || sq.Owner != partner)) return Why(g, TWhyNot::NotInTrade, Seat(sq.Owner) ? sq.Owner : 0, square);
  const TradeSide& side = g.TradeOffer.Side[mine ? 0 : 1];
  // A square already listed on its side gets no reason, even when that side is full. The bound of
  // 10 limits the reads whatever Count says.
  for (int k = 0; k < side.Count && k < 10; ++k)
    if (side.Squares[k] == square) return std::nullopt;
  if (sq.Houses > 0 || GroupHouses(g, SquareGroup(square)) >= 1) return Why(g, TWhyNot::GroupBuilt, -1, square);
  // With the bank the mode decides: MortgageMode on refuses a square that is mortgaged already,
  // and off refuses one that is not.
  if (bank && mine && g.MortgageMode && sq.Mortgaged) return Why(g, TWhyNot::Mortgaged, -1, square);
  if (bank && mine && !g.MortgageMode && !sq.Mortgaged) return Why(g, TWhyNot::NotMortgaged, -1, square);
  if (side.Count >= 10) return Why(g, TWhyNot::SideFull);
  return std::nullopt;
}

// The command counts sides from 1 and TradeOffer from 0, so Side 2 means Side[1]. The event names
// the player whose money is short, who need not be the current one.
std::optional<TGameEvent> TradeMoneyRefusal(TGame& g, const TCommand& c) {
  if (g.TradeOffer.Side[1].Player == 0 || (c.Side != 1 && c.Side != 2)) return std::nullopt;
  const int player = g.TradeOffer.Side[c.Side - 1].Player;
  if (!Seat(player)) return std::nullopt;
  TGameEvent e = Why(g, TWhyNot::TooLittleMoney, -1, -1, g.Players[player].Money);
  e.Player = player;
  return e;
}

}  // namespace

TGameEvent RefusalWhileTradeWaits(TGame& g) {
  if (PendingProposal(g).Active) return Why(g, TWhyNot::AnswerDue);
  return Why(g, TWhyNot::WaitsForComputer);
}

// The tests for a running game and a seated current player come first, because the helpers read
// the current player's state.
std::optional<TGameEvent> RefusalOf(TGame& g, const TCommand& c) {
  if (g.NoGame) return Why(g, TWhyNot::NoGame);
  if (!Seat(g.CurrentPlayer)) return std::nullopt;
  switch (ScreenOf(c.Control)) {
    case kBoardScreen: {
      if (c.Control == TControl::Square) return g.Current().IsHuman ? BuildRefusal(g, c.Value) : std::nullopt;
      const TBoardButton* button = FindBoardButton(c.Control);
      if (!button) return std::nullopt;
      if (button->PersonOnly && !g.Current().IsHuman) return Why(g, TWhyNot::ComputersTurn);
      return BoardRefusal(g, c);
    }
    case kTradeScreen:
      if (c.Control == TControl::TradeSquare) return TradeSquareRefusal(g, c.Value);
      if (c.Control == TControl::TradeMoney) return TradeMoneyRefusal(g, c);
      return std::nullopt;
    case kBuildScreen:
      if (c.Control == TControl::Street) return BuildRefusal(g, c.Value);
      if (c.Control == TControl::Level && g.BuildSquare >= 0 && g.BuildSquare < 40)
        return Why(g, TWhyNot::LevelTooDear, -1, g.BuildSquare, LevelChangeCost(g, g.BuildSquare, c.Value));
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

void TellRefusal(TGame& g, const TCommand& command) {
  if (const std::optional<TGameEvent> why = RefusalOf(g, command)) g.Emit(*why);
}
