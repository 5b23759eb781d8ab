// The driver's `set PATH VALUE`: a test-only state injection (HACKING.md) for
// the plain number and boolean fields of Players, Squares, the globals and the
// turn buttons, with the fields that follow from them kept in step.
#pragma once

#include "game/game.h"

#include <string>

namespace script {

// Stops the script (exit 2) on a path that cannot be set or a value out of range.
void SetField(TGame& g, const std::string& path, const std::string& value);

}  // namespace script
