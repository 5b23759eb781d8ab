/*
 * Reduces the slot and control tables to one 64-bit hash and its hex text. The order of the calls
 * is part of the result, so a change in what is hashed or when gives another fingerprint.
 */
#include "net/schema.h"

#include <string_view>

namespace net {

namespace {

class THash {
 public:
  void Byte(uint8_t b) { h_ = (h_ ^ b) * 1099511628211ull; }
  void Number(int64_t n) {
    for (int b = 0; b < 8; ++b) Byte(uint8_t(uint64_t(n) >> (8 * b)));
  }
  void Text(std::string_view s) {
    // The length goes first so that neighbouring texts cannot run together: "ab", "c" and "a",
    // "bc" hash differently.
    Number(int64_t(s.size()));
    for (char c : s) Byte(uint8_t(c));
  }
  uint64_t Value() const { return h_; }

 private:
  uint64_t h_ = 1469598103934665603ull;
};

}  // namespace

uint64_t SchemaPrint(std::span<const TSlotInfo> slots, std::span<const TControlInfo> controls) {
  THash h;
  h.Text("slots");
  h.Number(int64_t(slots.size()));
  for (const TSlotInfo& s : slots) {
    h.Text(s.Path);
    h.Byte(s.IsText ? 1 : 0);
    if (s.IsText) {
      h.Number(s.Capacity);
    } else {
      h.Number(s.Values.Lo);
      h.Number(s.Values.Hi);
    }
  }
  h.Text("controls");
  h.Number(int64_t(controls.size()));
  for (const TControlInfo& c : controls) {
    const TControlValues& v = c.Values;
    h.Number(int64_t(c.Control));
    h.Text(c.Name);
    h.Number(c.Screen);
    h.Byte(c.HostOnly ? 1 : 0);
    for (int32_t n : {v.Lo, v.Hi, int32_t(v.NotZero), int32_t(v.Money), v.SideLo, v.SideHi}) h.Number(n);
    // The money amounts are hashed only for controls that use them, so changing kMoneyButtons
    // changes the print through those controls.
    if (v.Money)
      for (int32_t a : kMoneyButtons) h.Number(a);
  }
  return h.Value();
}

std::string SchemaHex(uint64_t print) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out(16, '0');
  // Digits are filled from the right, four bits at a time: 0x1f gives fourteen zeros and then
  // "1f".
  for (int i = 15; i >= 0; --i, print >>= 4) out[size_t(i)] = kHex[print & 15];
  return out;
}

const std::string& SchemaFingerprint() {
  static const std::string print = SchemaHex(SchemaPrint(SlotInfos(), Controls()));
  return print;
}

std::string ShortSchema(const std::string& fingerprint) { return fingerprint.substr(0, 8); }

}  // namespace net
