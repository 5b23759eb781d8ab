/*
 * Writes the levels of seats 1 to 4 as a JSON object keyed by seat number, reads them back, and
 * registers both directions with the side file.
 */
#include "game/game.h"
#include "app/levelsjson.h"

#include <QString>
#include <array>
#include <optional>

#include "computer/levels.h"

QJsonObject LevelsJson(TGame& g) {
  QJsonObject levels;
  for (int p = 1; p <= 4; ++p)
    levels[QString::number(p)] = QString::fromUtf8(LevelName(ComputerLevel(g, p)).data());
  return levels;
}

bool LevelsFromJson(TGame& g, const QJsonValue& value) {
  if (!value.isObject()) return false;
  const QJsonObject object = value.toObject();
  // Indexed by seat, with slot 0 unused; a seat the object leaves out keeps the zero value.
  std::array<TComputerLevel, 5> read{};
  for (auto it = object.begin(); it != object.end(); ++it) {
    bool number = false;
    const int seat = it.key().toInt(&number);
    if (!number || seat < 1 || seat > 4 || !it.value().isString()) return false;
    const std::optional<TComputerLevel> level = ParseLevel(it.value().toString().toStdString());
    if (!level) return false;
    read[size_t(seat)] = *level;
  }
  // Set only once every entry has parsed, so a bad seat 3 leaves seat 1 unchanged too.
  for (int p = 1; p <= 4; ++p) SetComputerLevel(g, p, read[size_t(p)]);
  return true;
}

// The callbacks hold the game by reference, so it must outlive the handle.
TSideSectionHandle AddLevelsSection(TGame& g) {
  return AddSideSection({"levels", [&g] { return QJsonValue(LevelsJson(g)); },
                         [&g](const QJsonValue& v) { return LevelsFromJson(g, v); },
                         [&g] { ResetComputerLevels(g); }});
}
