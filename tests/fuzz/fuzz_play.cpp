// Loads a saved game and plays it on with computer seats for a bounded stretch
// of virtual time: whatever the decoder accepts must play without a sanitizer
// report and keep every amount within its bounds. The input is a whole record,
// or offset/value triples written over the record of a game in progress.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/shared_game.h"
#include "codec/savegame_codec.h"
#include "game/money.h"
#include "tests/virtual_game.h"

namespace {

// About a minute and a half of frames: a throw, a walk, a landing, a card.
constexpr int kTimerFirings = 3000;

// A four-seat game some turns in, so that the triples start from owned
// squares, buildings and money in play.
const std::vector<uint8_t>& GameInProgress() {
  static const std::vector<uint8_t> record = [] {
    TVirtualGame game(7);
    game.NewComputerGame();
    TimerId fired{};
    for (int i = 0; i < 20000 && game.Step(fired); ++i) {}
    return EncodeSavedGame(G);
  }();
  return record;
}

bool WithinBounds() {
  if (ParkingPot < 0 || ParkingPot > kMoneyLimit) return false;
  for (int p = 1; p <= 4; ++p)
    if (Players[p].Money < -kMoneyLimit || Players[p].Money > kMoneyLimit) return false;
  return true;
}

void Play(const uint8_t* data, size_t size) {
  TSavedGame saved;
  std::string error;
  if (!DecodeSavedGame(data, size, saved, error)) return;
  TVirtualGame game(size);
  ApplySavedGame(G, saved);
  for (int p = 1; p <= 4; ++p) Players[p].IsHuman = false;
  BuildLevel = -1;
  NoGame = false;
  ScreenState = kBoardScreen;
  TimerId fired{};
  for (int i = 0; i < kTimerFirings && game.Step(fired); ++i)
    if (!WithinBounds()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size >= kSavedGameSize) {
    Play(data, size);
    return 0;
  }
  std::vector<uint8_t> record = GameInProgress();
  for (size_t i = 0; i + 3 <= size; i += 3) {
    const size_t at = (size_t(data[i]) | size_t(data[i + 1]) << 8) % kSavedGameSize;
    record[at] = data[i + 2];
  }
  Play(record.data(), record.size());
  return 0;
}
