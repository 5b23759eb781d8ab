// The driver's view of the game: the dump written by `dump` and read by `expect`.
#pragma once

#include "game/game.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <string>

class QDialog;
class TGameLoop;
class TRecordView;

namespace script {

// The visible dialog on top (D1, DOptions, DNetwork, or a question over the
// board or over one of them), or the visible one of that name; nullptr none.
QDialog* ShownDialog(const QString& name = {});
// Every visible dialog, each after the one it stands over.
QList<QDialog*> ShownDialogs();

// Every field of the game state under the game's own names (the turn
// buttons and the trade offer among them), the timers, the shown dialog and
// its controls, and where the token and offered-square pictures stand;
// with a loop, also its log (`Log`) and statistics (`Stats`); with the
// record's view, what it shows (`Record`).
QJsonObject StateJson(TGame& g, TGameLoop* loop = nullptr, const TRecordView* record = nullptr);

// The value at PATH (as in Players[1].Money or BBNext.Enabled) as `expect`
// compares it: true/false, a whole number, a text, or compact JSON.
std::string ValueAt(const QJsonObject& state, const std::string& path);

}  // namespace script
