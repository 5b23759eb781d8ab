/*
 * Holds the one global game record and resets it in place, so references into it stay valid.
 */
#include "game/state.h"

TGameState G;

void ResetGameState() { G = TGameState{}; }
