/*
 * Turns a game event into an English sentence. DescribeEvent picks the wording by Kind and hands a
 * Refused event to WhyNot, which picks it by the reason held in Value. Both first look up names
 * through PlayerName and SquareName, which have a fallback for a number out of range or an empty
 * name, so an event with -1 in an unused field can still be described. The game is only read, and
 * the names are those it holds at the time of the call.
 */
#include "game/eventtext.h"

#include "game/squares.h"
#include "game/game.h"

namespace {

std::string Num(int64_t n) { return std::to_string(n); }

// Debt events carry -1 for the bank, which PlayerName would call "Nobody"; here any number outside
// 1 to 4 reads as the bank.
std::string Creditor(const TGame& g, int other) { return other >= 1 && other <= 4 ? PlayerName(g, other) : "the bank"; }

// Why a press did nothing, as the people at the screen read it.
std::string WhyNot(const TGame& g, const TGameEvent& e) {
  const std::string who = PlayerName(g, e.Player);
  const std::string other = PlayerName(g, e.Other);
  const std::string where = SquareName(g, e.Square);
  switch (TWhyNot(e.Value)) {
    case TWhyNot::ComputersTurn: return "It is " + who + "'s turn: the computer is playing";
    case TWhyNot::OthersTurn: return "It is " + who + "'s turn";
    case TWhyNot::Watching: return "You are watching: no seat is yours to play";
    case TWhyNot::ComputerSeat: return "The computer plays " + who + "'s seat now";
    case TWhyNot::NoGame: return "No game is being played";
    case TWhyNot::HostOnly: return "Only the host starts, loads, saves or ends a game";
    case TWhyNot::InDebt: return who + " owes " + Num(e.Amount) + ": mortgage (Trade) or sell buildings first";
    case TWhyNot::ThrownAlready: return who + " has thrown this turn: End turn (N) passes it on";
    case TWhyNot::ThrowFirst: return who + " throws the dice first (Space)";
    case TWhyNot::InJail: return who + " is in jail: pay 100 (P), wait (W) or use an escape pod (C)";
    case TWhyNot::NotInJail: return who + " is not in jail";
    case TWhyNot::NoEscapePod: return who + " holds no escape pod";
    case TWhyNot::CardShown: return "A card is shown: its OK (K) comes first";
    case TWhyNot::NoCardShown: return "No card is shown";
    case TWhyNot::Walking: return "The token is still moving";
    case TWhyNot::OwnedBy: return where + " belongs to " + other;
    case TWhyNot::OwnedAlready: return who + " owns " + where + " already";
    case TWhyNot::NotForSale: return where + " is not for sale";
    case TWhyNot::TooDear: return where + " costs " + Num(e.Amount) + ", more than " + who + " has";
    case TWhyNot::NothingToBuy: return "Nothing to buy now";
    case TWhyNot::NotAStreet: return where + " carries no buildings: only streets do";
    case TWhyNot::GroupNotWhole: return "To build on " + where + ", own every street of its group";
    case TWhyNot::GroupMortgaged: return "A street of " + where + "'s group is mortgaged: buy it back to build";
    case TWhyNot::GroupBuilt:
      return where + "'s group has buildings: sell them before it is mortgaged or traded";
    case TWhyNot::Mortgaged: return where + " is mortgaged already";
    case TWhyNot::NotMortgaged: return where + " is not mortgaged: nothing to buy back";
    case TWhyNot::NotInTrade:
      // Other is 0 for an unowned square; without this test the text would say that it belongs to
      // Nobody, who is not in this trade.
      if (e.Other < 1 || e.Other > 4) return "Nobody owns " + where;
      return where + " belongs to " + other + ", who is not in this trade";
    case TWhyNot::SideFull: return "Ten squares a side at most";
    case TWhyNot::TooLittleMoney: return who + " has " + Num(e.Amount) + ", not that much to offer";
    case TWhyNot::LevelTooDear: return "That costs " + Num(e.Amount) + ", more than " + who + " has";
    case TWhyNot::WaitsForComputer: return "The trade waits for the computer's answer";
    case TWhyNot::WaitsForAnswer: return "The trade waits for " + other + "'s answer";
    case TWhyNot::AnswerDue: return "A trade waits for your answer: OK accepts it, Cancel declines it";
    case TWhyNot::TooFast: return "Too many clicks at once: slow down";
  }
  // Every listed reason returns inside the switch, so only a Value that matches none of them comes
  // here and gives an empty text.
  return {};
}

}  // namespace

std::string ListOfItems(const std::vector<std::string>& items) {
  if (items.empty()) return "nothing";
  std::string text = items[0];
  // The last item is joined by " and ", those before it by commas. For three items, i = 1 gives ",
  // " and i = 2, where i + 1 equals the size, gives " and "; two items use " and " alone.
  for (size_t i = 1; i < items.size(); ++i) text += (i + 1 == items.size() ? " and " : ", ") + items[i];
  return text;
}

std::string LevelName(int level) {
  // Levels beyond the range are pulled to its ends: 7 reads as a station and -1 as nothing.
  if (level >= 5) return "a station";
  if (level <= 0) return "nothing";
  return level == 1 ? "1 dome" : Num(level) + " domes";
}

std::string PlayerName(const TGame& g, int player) {
  // Seats are numbered from 1, so 0 counts as nobody. The range test has to come before Players is
  // indexed.
  if (player < 1 || player > 4) return "Nobody";
  const std::string name = g.Players[player].Name.Str();
  return name.empty() ? "Player " + Num(player) : name;
}

std::string SquareName(const TGame& g, int square) {
  // Unlike seats, squares count from 0, so 0 is a real square and -1 is nowhere.
  if (square < 0 || square > 39) return "nowhere";
  const std::string name = g.Squares[square].Name.Str();
  return name.empty() ? "square " + Num(square) : name;
}

std::string DescribeEvent(const TGame& g, const TGameEvent& e) {
  const std::string who = PlayerName(g, e.Player);
  const std::string where = SquareName(g, e.Square);
  switch (e.Kind) {
    case TEventKind::TurnStarts:
      return who + "'s turn";
    case TEventKind::Throw:
      // A double gives no second throw here: said, so that nobody waits for one.
      if (e.Amount == 1) return who + " throws " + Num(e.Value) + " (a double, which gives no extra throw)";
      return who + " throws " + Num(e.Value);
    case TEventKind::Move:
      return who + " moves to " + where;
    case TEventKind::PassStart:
      return who + (e.Value == 1 ? " lands on Start and collects " : " passes Start and collects ") +
             Num(e.Amount);
    case TEventKind::Buy:
      return who + " buys " + where + " for " + Num(e.Amount);
    case TEventKind::Rent:
      return who + " pays " + PlayerName(g, e.Other) + " " + Num(e.Amount) + " rent for " + where;
    case TEventKind::Tax:
      return who + " pays " + Num(e.Amount) + " tax at " + where + " into the parking pot";
    case TEventKind::Parking:
      if (e.Amount == 0) return who + " finds the parking pot empty";
      return who + " takes the parking pot of " + Num(e.Amount);
    case TEventKind::Card:
      // The deck is judged by the kind of the square the card was drawn on, since the event
      // carries no deck of its own. Square must therefore be the position before the card moves
      // the token, as DrawCard sends it. The range test keeps a bad number away from SquareKind,
      // and whatever is not a chest square reads as Chance.
      return who + " draws a " +
             (e.Square >= 0 && e.Square < 40 && SquareKind(e.Square) == TSquareKind::Chest
                  ? "cargo"
                  : "Chance") +
             " card: " + e.Text;
    case TEventKind::JailIn:
      return who + " goes to jail";
    case TEventKind::JailOut:
      return who + " leaves jail: " + e.Text;
    case TEventKind::JailWait:
      return who + " waits in jail (" + Num(e.Value) + (e.Value == 1 ? " turn" : " turns") +
             " left)";
    case TEventKind::Build:
      return who + " builds " + LevelName(e.Value) + " on " + where + " for " + Num(e.Amount);
    case TEventKind::Sell:
      // Value is the level left, not the number sold: going from 3 to 1 reads "down to 1 dome",
      // and selling everything reads "down to nothing". Amount arrives positive, as
      // TellLevelChange has dropped the sign.
      return who + " sells buildings on " + where + " down to " + LevelName(e.Value) + " for " +
             Num(e.Amount);
    case TEventKind::Mortgage:
      return who + " mortgages " + where + " for " + Num(e.Amount);
    case TEventKind::BuyBack:
      return who + " buys back " + where + " for " + Num(e.Amount);
    case TEventKind::Trade:
      return who + " trades with " + PlayerName(g, e.Other) + ": " + e.Text;
    case TEventKind::Debt:
      return who + " owes " + Num(e.Amount) + " to " + Creditor(g, e.Other);
    case TEventKind::Bankrupt:
      return who + " goes bankrupt; everything goes back to the bank";
    case TEventKind::Reason:
      // Text continues the sentence begun by the name, so it has to start with a verb and not
      // repeat the player.
      return who + " " + e.Text;
    case TEventKind::Winner:
      return who + " wins: every other seat is bankrupt";
    case TEventKind::NoRent:
      return where + " is mortgaged: " + who + " pays " + PlayerName(g, e.Other) + " no rent";
    case TEventKind::TradeAnswer:
      return who + (e.Value == 1 ? " accepts " : " declines ") + PlayerName(g, e.Other) + "'s offer: " + e.Text;
    case TEventKind::PlayerLeft:
      if (e.Value <= 0) return who + " has not come back: the seat is no longer held";
      return who + " left the network game: the seat is held " + Num(e.Value) + " s for a return";
    case TEventKind::PlayerBack:
      if (e.Value == 1) return "The computer plays " + who + "'s seat from now on";
      return who + " is back in the game";
    case TEventKind::Refused:
      return WhyNot(g, e);
    case TEventKind::Notice:
      return e.Text;
  }
  // Every listed kind returns inside the switch, so only a Kind outside the enumeration ends here,
  // with an empty text.
  return {};
}
