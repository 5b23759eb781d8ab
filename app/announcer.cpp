#include "app/announcer.h"

#include <span>

#include "game/rules.h"
#include "game/squares.h"
#include "game/state.h"
#include "platform/speech.h"

namespace {

std::string PlayerName(int p) {
  if (p < 1 || p > 4) return "the bank";
  return Players[p].Name.Str();
}

std::string SquareName(int s) {
  if (s < 0 || s > 39) return "a square";
  return Squares[s].Name.Str();
}

std::string Money(int32_t amount) { return std::to_string(amount); }

// Counted as the rules count for a starport's or utility's rent.
int UnmortgagedOf(int owner, std::span<const int> squares) {
  int n = 0;
  for (int s : squares)
    if (Squares[s].Owner == owner && !Squares[s].Mortgaged) ++n;
  return n;
}

int RentAt(const TSquare& sq, int index) { return sq.Rent[index >= 0 && index <= 5 ? index : 0]; }

// What landing there costs now, as the rules charge it.
std::string RentNow(int s) {
  const TSquare& sq = Squares[s];
  if (sq.IsStarport) return "rent " + Money(RentAt(sq, UnmortgagedOf(sq.Owner, Starports())));
  if (sq.IsUtility)
    return "rent " + Money(RentAt(sq, UnmortgagedOf(sq.Owner, Utilities()))) + " times the dice";
  const int h = sq.Houses;
  std::string text = "rent " + Money(RentAt(sq, h));
  if (h == 5) text += ", a station";
  else if (h > 0) text += ", " + std::to_string(h) + (h == 1 ? " dome" : " domes");
  return text;
}

}  // namespace

TAnnouncer::TAnnouncer(TDescribe describe, plat::TSpeech* speech)
    : describe_(std::move(describe)), speech_(speech) {}

bool TAnnouncer::Told(TEventKind kind, TSpeechDetail detail) {
  if (detail == TSpeechDetail::Full) return true;
  return kind != TEventKind::Move && kind != TEventKind::Reason && kind != TEventKind::PassStart;
}

void TAnnouncer::OnEvent(const TGameEvent& event) {
  if (!on_ || !Told(event.Kind, detail_) || !describe_) return;
  Say(describe_(event));
}

void TAnnouncer::Say(const std::string& text) {
  if (!on_ || text.empty()) return;
  spoken_.push_back(text);
  while (spoken_.size() > kKept) spoken_.pop_front();
  if (speech_) speech_->Say(text);
}

std::string SquareSpeech(int s) {
  if (s < 0 || s > 39) return {};
  const TSquare& sq = Squares[s];
  std::string text = SquareName(s);
  if (sq.Owner >= 1 && sq.Owner <= 4) {
    text += ", owned by " + PlayerName(sq.Owner);
    text += sq.Mortgaged ? ", mortgaged, no rent" : ", " + RentNow(s);
  } else if (!sq.NotForSale && sq.Price > 0) {
    text += ", for sale at " + Money(sq.Price);
  }
  return text;
}

std::string PlainEventText(const TGameEvent& e) {
  const std::string who = PlayerName(e.Player);
  switch (e.Kind) {
    case TEventKind::TurnStarts: return who + "'s turn";
    case TEventKind::Throw:
      return who + " threw " + std::to_string(e.Value) + (e.Amount == 1 ? ", a double" : "");
    case TEventKind::Move: return who + " moved to " + SquareName(e.Square);
    case TEventKind::PassStart: return who + " got " + Money(e.Amount) + " at Start";
    case TEventKind::Buy: return who + " bought " + SquareName(e.Square) + " for " + Money(e.Amount);
    case TEventKind::Rent:
      return who + " paid " + Money(e.Amount) + " rent to " + PlayerName(e.Other);
    case TEventKind::Tax: return who + " paid " + Money(e.Amount) + " tax";
    case TEventKind::Parking: return who + " took the parking pot of " + Money(e.Amount);
    case TEventKind::Card: return who + " drew a card: " + e.Text;
    case TEventKind::JailIn: return who + " went to jail";
    case TEventKind::JailOut: return who + " left jail" + (e.Text.empty() ? "" : ", " + e.Text);
    case TEventKind::Build:
      return who + " built on " + SquareName(e.Square) + " up to " + std::to_string(e.Value);
    case TEventKind::Sell:
      return who + " sold on " + SquareName(e.Square) + " down to " + std::to_string(e.Value);
    case TEventKind::Mortgage:
      return who + " mortgaged " + SquareName(e.Square) + " for " + Money(e.Amount);
    case TEventKind::BuyBack:
      return who + " bought back " + SquareName(e.Square) + " for " + Money(e.Amount);
    case TEventKind::Trade: return who + " traded with " + PlayerName(e.Other) + ": " + e.Text;
    case TEventKind::Debt: return who + " owes " + Money(e.Amount);
    case TEventKind::Bankrupt: return who + " went bankrupt";
    case TEventKind::Reason: return who + ": " + e.Text;
    case TEventKind::Winner: return who + " won the game";
  }
  return {};
}
