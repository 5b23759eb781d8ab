// The rules of the game: every procedure acts on CurrentPlayer, takes at most
// a square or card number, and tests for itself whether it applies.
#pragma once

#include "game/state.h"

// New game (board table and seats; reads the skin's names.txt).
void NewGame();
// The fixed board table for one square (no name, no owner): used by NewGame.
void WriteBoardTableSquare(int square, TSquare& s);

// Turn engine.
void BBKockaClick();
void WalkStep();
void BBNextClick();
void TimerDiceTimer();
// The same; and whether the next dice tick would leave everything as it is.
bool DiceTick();

// Landing effects.
void ResolveLanding();
void PayStreetRent(int square);
void PayStarportRent();
void PayUtilityRent();
void ApplySquareEffects();
void CheckChestSquare();
void CheckChanceSquare();

// Cards.
void ResetChanceDeck();
void ResetChestDeck();
void DrawChanceCard();
void DrawChestCard();
void BB_OKClick();
void ApplyChanceCard(int card);
void ApplyChestCard(int card);

// Jail.
void OfferJailChoices();    // buttons for a jailed player's turn (no computer choice)
void ComputerJailChoice();  // sets ComputerAction and starts TimerComputer
// A later layer may choose for some computer seats (a level of their own):
// the chooser sets ComputerAction to a pressable choice and tells why, or
// returns false to leave the seat the choice above.
using TJailChooser = bool (*)();
void SetComputerJailChooser(TJailChooser chooser);
void BBPayClick();
void BBCardClick();
void BBWaitClick();

// Buying land and colour groups.
void UpdateBuyLand();
void BBBuyLandClick();
void UpdateGroupBuildable();
// Refreshes the buildable groups and shows a street of one of them on the
// build screen; any other square (-1: none) shows nothing.
void OpenBuildScreen(int square);

// Building and selling.
int GroupHouses(int group);
int LevelChangeCost(int square, int level);
bool HumanMayChangeLevel(int square, int level);  // the build screen's affordability rule
void ApplyLevelChange(int square, int level);     // charges the current player
// Tells a build or sale on the square, now at its level, from `before` for `cost`.
void TellLevelChange(int square, int before, int cost);

// Bankruptcy.
void ReleaseToBank(int player);

// Telling what was decided (game/events.h): a player whose money is below 0
// owes it (to other, -1 the bank); a bankruptcy, and the winner once every
// other seat is bankrupt.
void TellDebt(int player, int other);
void TellBankrupt(int player);

