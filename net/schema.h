// What the two ends of a network game must agree on before they play: the
// snapshot's slots (path, kind, range, in order) and the controls a request
// names (ordinal, name, screen, values). Both are hashed into one
// fingerprint that `hello` carries, so that builds which would misread each
// other's snapshots or requests are told apart at the join.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "loop/commands.h"
#include "net/snapshot.h"

namespace net {

// FNV-1a 64 over the tables, byte by byte in a fixed order (no memory
// layout, no pointers), so every build of the same tables gets the same.
uint64_t SchemaPrint(std::span<const TSlotInfo> slots, std::span<const TControlInfo> controls);
// This build's, of SlotInfos() and Controls(), as 16 lower-case hex digits.
const std::string& SchemaFingerprint();
std::string SchemaHex(uint64_t print);
// What a person is shown of one: its first 8 digits.
std::string ShortSchema(const std::string& fingerprint);

}  // namespace net
