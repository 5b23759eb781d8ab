/*
 * Turns game events into spoken text and keeps a bounded record of it. An event passes the on
 * switch and the detail filter, is worded by the describing function and ends in Say, which
 * records the text before handing it to the speech object, if there is one. SquareSpeech stands
 * apart from the class: it builds a sentence from the game state and returns it, so saying it is
 * up to the caller.
 */
#include "game/game.h"
#include "app/announcer.h"

#include <span>

#include "game/eventtext.h"
#include "game/rules.h"
#include "game/squares.h"
#include "game/state.h"
#include "platform/speech.h"

namespace {

std::string Money(int32_t amount) { return std::to_string(amount); }

// Counted as the rules count for a starport's or utility's rent.
int UnmortgagedOf(TGame& g, int owner, std::span<const int> squares) {
  int n = 0;
  for (int s : squares)
    if (g.Squares[s].Owner == owner && !g.Squares[s].Mortgaged) ++n;
  return n;
}

// An index outside 0 to 5 reads entry 0, so -1 and 6 both give Rent[0].
int RentAt(const TSquare& sq, int index) { return sq.Rent[index >= 0 && index <= 5 ? index : 0]; }

// What landing there costs now, as the rules charge it.
std::string RentNow(TGame& g, int s) {
  const TSquare& sq = g.Squares[s];
  if (sq.IsStarport) return "rent " + Money(RentAt(sq, UnmortgagedOf(g, sq.Owner, Starports())));
  if (sq.IsUtility)
    return "rent " + Money(RentAt(sq, UnmortgagedOf(g, sq.Owner, Utilities()))) + " times the dice";
  const int h = sq.Houses;
  std::string text = "rent " + Money(RentAt(sq, h));
  if (h >= 1 && h <= 5) text += ", " + LevelName(h);
  return text;
}

}  // namespace

TAnnouncer::TAnnouncer(TDescribe describe, plat::TSpeech* speech)
    : describe_(std::move(describe)), speech_(speech) {}

bool TAnnouncer::Told(TEventKind kind, TSpeechDetail detail) {
  if (detail == TSpeechDetail::Full) return true;
  // A kind added later is spoken at both details until it is listed here.
  return kind != TEventKind::Move && kind != TEventKind::Reason && kind != TEventKind::PassStart;
}

void TAnnouncer::OnEvent(const TGameEvent& event) {
  if (!on_ || !Told(event.Kind, detail_) || !describe_) return;
  Say(describe_(event));
}

void TAnnouncer::Say(const std::string& text) {
  if (!on_ || text.empty()) return;
  // Kept even without a speech object; the 201st text pushes out the first.
  spoken_.push_back(text);
  while (spoken_.size() > kKept) spoken_.pop_front();
  if (speech_) speech_->Say(text);
}

std::string SquareSpeech(TGame& g, int s) {
  if (s < 0 || s > 39) return {};
  const TSquare& sq = g.Squares[s];
  std::string text = SquareName(g, s);
  // Any other owner value counts as unowned and falls through to the price.
  if (sq.Owner >= 1 && sq.Owner <= 4) {
    text += ", owned by " + PlayerName(g, sq.Owner);
    text += sq.Mortgaged ? ", mortgaged, no rent" : ", " + RentNow(g, s);
  } else if (!sq.NotForSale && sq.Price > 0) {
    text += ", for sale at " + Money(sq.Price);
  }
  return text;
}
