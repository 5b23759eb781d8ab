#include "loop/refusals.h"

#include "game/rules.h"
#include "game/state.h"
#include "loop/buttons.h"
#include "trade/proposal.h"

namespace {

bool Seat(int p) { return p >= 1 && p <= 4; }
bool CardOnShow() { return ChestDeck.Current > 0 || ChanceDeck.Current > 0; }
bool Pressable(const TTurnButton& b) { return b.Visible && b.Enabled; }

TGameEvent Why(TWhyNot why, int other = -1, int square = -1, int64_t amount = 0) {
  return {.Kind = TEventKind::Refused, .Player = CurrentPlayer, .Other = other, .Square = square,
          .Amount = EventAmount(amount), .Value = int32_t(why)};
}

// What holds up every button of a turn: a debt, a walk, a card.
std::optional<TGameEvent> TurnHeldUp(bool debtToo) {
  if (debtToo && Current().Money < 0) return Why(TWhyNot::InDebt, -1, -1, -int64_t(Current().Money));
  if (Moving) return Why(TWhyNot::Walking);
  if (CardOnShow()) return Why(TWhyNot::CardShown);
  return std::nullopt;
}

std::optional<TGameEvent> BuyRefusal() {
  if (auto held = TurnHeldUp(false)) return held;
  const int at = Current().Position;
  if (at < 0 || at > 39) return Why(TWhyNot::NothingToBuy);
  const TSquare& sq = Squares[at];
  if (sq.NotForSale) return Why(TWhyNot::NotForSale, -1, at);
  if (sq.Owner == CurrentPlayer) return Why(TWhyNot::OwnedAlready, -1, at);
  if (Seat(sq.Owner)) return Why(TWhyNot::OwnedBy, sq.Owner, at);
  if (sq.Price > Current().Money) return Why(TWhyNot::TooDear, -1, at, sq.Price);
  return Why(TWhyNot::NothingToBuy);
}

std::optional<TGameEvent> BoardRefusal(const TCommand& c) {
  switch (c.Control) {
    case TControl::Dice:
      if (auto held = TurnHeldUp(true)) return held;
      if (Current().InJail) return Why(TWhyNot::InJail);
      return Why(TWhyNot::ThrownAlready);
    case TControl::EndTurn:
      if (auto held = TurnHeldUp(true)) return held;
      if (Pressable(BBKocka)) return Why(TWhyNot::ThrowFirst);
      if (Current().InJail) return Why(TWhyNot::InJail);
      return std::nullopt;
    case TControl::Buy:
      return BuyRefusal();
    case TControl::Pay:
    case TControl::Wait:
      if (!Current().InJail) return Why(TWhyNot::NotInJail);
      return TurnHeldUp(false);
    case TControl::UseCard:
      if (!Current().InJail) return Why(TWhyNot::NotInJail);
      if (!Current().HasJailCard) return Why(TWhyNot::NoEscapePod);
      return TurnHeldUp(false);
    case TControl::CardOk:
      return Why(TWhyNot::NoCardShown);
    case TControl::Trade:
      return TurnHeldUp(false);
    default:
      return std::nullopt;
  }
}

// A street whose build screen does not open: the whole group, unmortgaged,
// is what building needs.
std::optional<TGameEvent> BuildRefusal(int square) {
  if (square < 0 || square > 39) return std::nullopt;
  if (!IsStreet(square)) return Why(TWhyNot::NotAStreet, -1, square);
  int squares[3];
  const int n = GroupSquares(SquareGroup(square), squares);
  for (int k = 0; k < n; ++k)
    if (Squares[squares[k]].Owner != CurrentPlayer) return Why(TWhyNot::GroupNotWhole, -1, square);
  for (int k = 0; k < n; ++k)
    if (Squares[squares[k]].Mortgaged) return Why(TWhyNot::GroupMortgaged, -1, square);
  return std::nullopt;
}

std::optional<TGameEvent> TradeSquareRefusal(int square) {
  if (square < 0 || square > 39) return std::nullopt;
  const TSquare& sq = Squares[square];
  const int partner = TradeOffer.Side[1].Player;
  const bool bank = partner == 0;
  const bool mine = sq.Owner == CurrentPlayer;
  if (!mine && (bank || sq.Owner != partner)) return Why(TWhyNot::NotInTrade, Seat(sq.Owner) ? sq.Owner : 0, square);
  const TradeSide& side = TradeOffer.Side[mine ? 0 : 1];
  for (int k = 0; k < side.Count && k < 10; ++k)
    if (side.Squares[k] == square) return std::nullopt;
  if (sq.Houses > 0 || GroupHouses(SquareGroup(square)) >= 1) return Why(TWhyNot::GroupBuilt, -1, square);
  if (bank && mine && MortgageMode && sq.Mortgaged) return Why(TWhyNot::Mortgaged, -1, square);
  if (bank && mine && !MortgageMode && !sq.Mortgaged) return Why(TWhyNot::NotMortgaged, -1, square);
  if (side.Count >= 10) return Why(TWhyNot::SideFull);
  return std::nullopt;
}

std::optional<TGameEvent> TradeMoneyRefusal(const TCommand& c) {
  if (TradeOffer.Side[1].Player == 0 || (c.Side != 1 && c.Side != 2)) return std::nullopt;
  const int player = TradeOffer.Side[c.Side - 1].Player;
  if (!Seat(player)) return std::nullopt;
  TGameEvent e = Why(TWhyNot::TooLittleMoney, -1, -1, Players[player].Money);
  e.Player = player;
  return e;
}

}  // namespace

TGameEvent RefusalWhileTradeWaits() {
  if (PendingProposal().Active) return Why(TWhyNot::AnswerDue);
  return Why(TWhyNot::WaitsForComputer);
}

std::optional<TGameEvent> RefusalOf(const TCommand& c) {
  if (NoGame) return Why(TWhyNot::NoGame);
  if (!Seat(CurrentPlayer)) return std::nullopt;
  switch (ScreenOf(c.Control)) {
    case kBoardScreen: {
      if (c.Control == TControl::Square) return Current().IsHuman ? BuildRefusal(c.Value) : std::nullopt;
      const TBoardButton* button = FindBoardButton(c.Control);
      if (!button) return std::nullopt;
      if (button->PersonOnly && !Current().IsHuman) return Why(TWhyNot::ComputersTurn);
      return BoardRefusal(c);
    }
    case kTradeScreen:
      if (c.Control == TControl::TradeSquare) return TradeSquareRefusal(c.Value);
      if (c.Control == TControl::TradeMoney) return TradeMoneyRefusal(c);
      return std::nullopt;
    case kBuildScreen:
      if (c.Control == TControl::Street) return BuildRefusal(c.Value);
      if (c.Control == TControl::Level && BuildSquare >= 0 && BuildSquare < 40)
        return Why(TWhyNot::LevelTooDear, -1, BuildSquare, LevelChangeCost(BuildSquare, c.Value));
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

void TellRefusal(const TCommand& command) {
  if (const std::optional<TGameEvent> why = RefusalOf(command)) Emit(*why);
}
