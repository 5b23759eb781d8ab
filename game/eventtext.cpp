/*
 * Turns game events into one-line English sentences. DescribeEvent looks up the player and square
 * names first, then picks the wording by kind, reading Amount, Value and Text in the way that kind
 * defines them. Names come from the live Players and Squares tables, so an event described later
 * shows the names of that moment.
 */
#include "game/eventtext.h"

#include "game/squares.h"
#include "game/state.h"

namespace {

std::string Num(int64_t n) { return std::to_string(n); }

// A debt to the bank carries -1, which PlayerName would turn into "Nobody".
std::string Creditor(int other) { return other >= 1 && other <= 4 ? PlayerName(other) : "the bank"; }

}  // namespace

std::string LevelName(int level) {
  // Level 4 gives "4 domes" and 5 "a station"; levels out of range fall to the nearest end.
  if (level >= 5) return "a station";
  if (level <= 0) return "nothing";
  return level == 1 ? "1 dome" : Num(level) + " domes";
}

std::string PlayerName(int player) {
  if (player < 1 || player > 4) return "Nobody";
  const std::string name = Players[player].Name.Str();
  // NewGame clears the seat names, so seat 2 reads "Player 2" until it gets one.
  return name.empty() ? "Player " + Num(player) : name;
}

std::string SquareName(int square) {
  if (square < 0 || square > 39) return "nowhere";
  const std::string name = Squares[square].Name.Str();
  return name.empty() ? "square " + Num(square) : name;
}

std::string DescribeEvent(const TGameEvent& e) {
  const std::string who = PlayerName(e.Player);
  // A kind without a square carries -1, which SquareName turns into "nowhere" without touching the
  // table.
  const std::string where = SquareName(e.Square);
  switch (e.Kind) {
    case TEventKind::TurnStarts:
      return who + "'s turn";
    case TEventKind::Throw:
      // Amount flags a double, so each die shows half the total: Value 8 gives "a double 4: 8".
      if (e.Amount == 1) return who + " throws a double " + Num(e.Value / 2) + ": " + Num(e.Value);
      return who + " throws " + Num(e.Value);
    case TEventKind::Move:
      return who + " moves to " + where;
    case TEventKind::PassStart:
      return who + (e.Value == 1 ? " lands on Start and collects " : " passes Start and collects ") +
             Num(e.Amount);
    case TEventKind::Buy:
      return who + " buys " + where + " for " + Num(e.Amount);
    case TEventKind::Rent:
      return who + " pays " + PlayerName(e.Other) + " " + Num(e.Amount) + " rent for " + where;
    case TEventKind::Tax:
      return who + " pays " + Num(e.Amount) + " tax at " + where + " into the parking pot";
    case TEventKind::Parking:
      if (e.Amount == 0) return who + " finds the parking pot empty";
      return who + " takes the parking pot of " + Num(e.Amount);
    case TEventKind::Card:
      // The deck is told from the square where the card was drawn, which DrawCard puts in the
      // event; the range check keeps -1 from reaching SquareKind.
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
      return who + " sells buildings on " + where + " down to " + LevelName(e.Value) + " for " +
             Num(e.Amount);
    case TEventKind::Mortgage:
      return who + " mortgages " + where + " for " + Num(e.Amount);
    case TEventKind::BuyBack:
      return who + " buys back " + where + " for " + Num(e.Amount);
    case TEventKind::Trade:
      return who + " trades with " + PlayerName(e.Other) + ": " + e.Text;
    case TEventKind::Debt:
      return who + " owes " + Num(e.Amount) + " to " + Creditor(e.Other);
    case TEventKind::Bankrupt:
      return who + " goes bankrupt; everything goes back to the bank";
    case TEventKind::Reason:
      // Text has to start with a verb, as in "declines Player 2's offer", because the name goes in
      // front.
      return who + " " + e.Text;
    case TEventKind::Winner:
      return who + " wins: every other seat is bankrupt";
  }
  return {};
}
