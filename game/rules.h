// The rules of the game: every procedure acts on CurrentPlayer, takes at most
// a square or card number, and tests for itself whether it applies.
#pragma once

#include "game/game.h"

// New game (board table and seats; reads the skin's names.txt).
void NewGame(TGame& g);
// The fixed board table for one square (no name, no owner): used by NewGame.
void WriteBoardTableSquare(int square, TSquare& s);

// Turn engine.
void BBKockaClick(TGame& g);
void WalkStep(TGame& g);
// The turn to the next seat, with the buttons it starts with (a jailed
// seat's choices); a computer's choice is the computer's (BBNextClick).
void PassTurn(TGame& g);
void TimerDiceTimer(TGame& g);
// The same; and whether the next dice tick would leave everything as it is.
bool DiceTick(TGame& g);

// Landing effects.
void ResolveLanding(TGame& g);
void PayStreetRent(TGame& g, int square);
void PayStarportRent(TGame& g);
void PayUtilityRent(TGame& g);
void ApplySquareEffects(TGame& g);
void CheckChestSquare(TGame& g);
void CheckChanceSquare(TGame& g);

// Cards.
void ResetChanceDeck(TGame& g);
void ResetChestDeck(TGame& g);
void DrawChanceCard(TGame& g);
void DrawChestCard(TGame& g);
void BB_OKClick(TGame& g);
void ApplyChanceCard(TGame& g, int card);
void ApplyChestCard(TGame& g, int card);

// Jail.
void OfferJailChoices(TGame& g);  // buttons for a jailed player's turn (no computer choice)
void BBPayClick(TGame& g);
void BBCardClick(TGame& g);
void BBWaitClick(TGame& g);

// Buying land and colour groups.
void UpdateBuyLand(TGame& g);
void BBBuyLandClick(TGame& g);
void UpdateGroupBuildable(TGame& g);
// Refreshes the buildable groups and shows a street of one of them on the
// build screen; any other square (-1: none) shows nothing.
void OpenBuildScreen(TGame& g, int square);

// Building and selling.
int GroupHouses(TGame& g, int group);
int LevelChangeCost(TGame& g, int square, int level);
bool HumanMayChangeLevel(TGame& g, int square, int level);  // the build screen's affordability rule
void ApplyLevelChange(TGame& g, int square, int level);     // charges the current player
// Tells a build or sale on the square, now at its level, from `before` for `cost`.
void TellLevelChange(TGame& g, int square, int before, int cost);

// Bankruptcy.
void ReleaseToBank(TGame& g, int player);

// Telling what was decided (game/events.h): a player whose money is below 0
// owes it (to other, -1 the bank); a bankruptcy, and the winner once every
// other seat is bankrupt.
void TellDebt(TGame& g, int player, int other);
void TellBankrupt(TGame& g, int player);

