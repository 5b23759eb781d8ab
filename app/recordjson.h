// The game's log and statistics as JSON: the driver's dump (`Log`, `Stats`)
// and the side file of a saved game write the same.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include <vector>

#include "game/game.h"
#include "app/sidefile.h"
#include "game/record.h"

// The lines, newest last.
QJsonArray LogJson(const TGameLog& log);
// False (log unchanged) unless every element is a text.
bool LogFromJson(const QJsonValue& value, TGameLog& log);

// Turns, Winner (-1 none), Players "1".."4" (Cash and NetWorth as they are
// now, RentPaid, RentReceived, Laps, BestSquare and its BestSquareRent,
// SquareRent by square), Samples as [turn, cash 1..4, net worth 1..4].
QJsonObject StatsJson(TGame& g, const TGameStats& stats);
// False (statistics unchanged) for anything that is not such an object.
bool StatsFromJson(const QJsonValue& value, TGameStats& stats);

// The side file's sections "log" and "stats" over these two, for as long as
// the handles are kept.
std::vector<TSideSectionHandle> AddRecordSections(TGame& g, TGameLog& log, TGameStats& stats);
