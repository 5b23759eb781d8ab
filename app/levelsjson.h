// The computer seats' levels (computer/levels.h) as JSON: the side file's
// "levels" section of a saved game.
#pragma once

#include <QJsonObject>
#include <QJsonValue>

#include "game/game.h"
#include "app/sidefile.h"

// {"1": "standard", .., "4": "strong"}: every seat's level.
QJsonObject LevelsJson(TGame& g);
// Sets every seat's level from such an object (a seat it does not name is
// standard); false, levels unchanged, for anything else.
bool LevelsFromJson(TGame& g, const QJsonValue& value);

// The side file's "levels" section for as long as the handle is kept; a
// game without one (a new game, or a save from before the levels) plays
// every computer at the standard level.
[[nodiscard]] TSideSectionHandle AddLevelsSection(TGame& g);
