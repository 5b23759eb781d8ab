// Fuzzes the saved-game decoder: raw files of any length, and valid records
// with bytes overwritten (input read as offset/value triples), which reach
// the range checks much sooner than random 3104-byte files do.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/shared_game.h"
#include "codec/savegame_codec.h"

namespace {

std::vector<uint8_t> ValidRecord() {
  std::vector<uint8_t> r(kSavedGameSize, 0);
  r[3027] = 2;                 // PlayerCount
  r[3036] = 1;                 // CurrentPlayer
  r[2880 + 24] = 1;            // player 1 Token
  r[2880 + 36 + 24] = 2;       // player 2 Token
  return r;
}

// A decoded record must survive apply, encode and decode unchanged.
void CheckRoundTrip(const TSavedGame& saved) {
  ResetGameState();
  ApplySavedGame(G, saved);
  const std::vector<uint8_t> once = EncodeSavedGame(G);
  if (once.size() != kSavedGameSize) std::abort();
  TSavedGame again;
  std::string error;
  if (!DecodeSavedGame(once.data(), once.size(), again, error)) std::abort();
  ResetGameState();
  ApplySavedGame(G, again);
  if (EncodeSavedGame(G) != once) std::abort();
}

void Try(const uint8_t* data, size_t size) {
  TSavedGame saved;
  std::string error;
  const bool ok = DecodeSavedGame(data, size, saved, error);
  if (size < kSavedGameSize && ok) std::abort();
  if (ok != error.empty()) std::abort();
  if (ok) CheckRoundTrip(saved);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Try(data, size);
  std::vector<uint8_t> record = ValidRecord();
  for (size_t i = 0; i + 3 <= size; i += 3) {
    const size_t at = (size_t(data[i]) | size_t(data[i + 1]) << 8) % kSavedGameSize;
    record[at] = data[i + 2];
  }
  Try(record.data(), record.size());
  return 0;
}
