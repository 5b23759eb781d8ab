#include "game/shared.h"
#include "app/levelsjson.h"

#include <QString>
#include <array>
#include <optional>

#include "computer/levels.h"

QJsonObject LevelsJson() {
  QJsonObject levels;
  for (int p = 1; p <= 4; ++p)
    levels[QString::number(p)] = QString::fromUtf8(LevelName(ComputerLevel(G, p)).data());
  return levels;
}

bool LevelsFromJson(const QJsonValue& value) {
  if (!value.isObject()) return false;
  const QJsonObject object = value.toObject();
  std::array<TComputerLevel, 5> read{};
  for (auto it = object.begin(); it != object.end(); ++it) {
    bool number = false;
    const int seat = it.key().toInt(&number);
    if (!number || seat < 1 || seat > 4 || !it.value().isString()) return false;
    const std::optional<TComputerLevel> level = ParseLevel(it.value().toString().toStdString());
    if (!level) return false;
    read[size_t(seat)] = *level;
  }
  for (int p = 1; p <= 4; ++p) SetComputerLevel(G, p, read[size_t(p)]);
  return true;
}

TSideSectionHandle AddLevelsSection() {
  return AddSideSection({"levels", [] { return QJsonValue(LevelsJson()); }, LevelsFromJson,
                         [] { ResetComputerLevels(G); }});
}
