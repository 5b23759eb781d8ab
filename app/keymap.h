// The window's keys in our own names: Qt's key codes to TKey.
#pragma once

#include "loop/keys.h"

// TKey::None for a key the game does not use.
TKey KeyFromQt(int qtKey);
// Back to Qt's key code (0 for None): the driver types into a dialog with it.
int QtFromKey(TKey key);
