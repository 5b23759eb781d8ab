/*
 * Writes a game's log and statistics as JSON and reads them back. AddRecordSections ties each
 * writer to its reader and to a reset, and registers the three as one section of the side file.
 * Both readers check the whole value before they change their target, so a refused one leaves the
 * old contents in place. Some statistics, such as Cash, NetWorth and BestSquare, are worked out on
 * writing and ignored on reading.
 */
#include "game/game.h"
#include "app/recordjson.h"

#include <QString>

#include "game/money.h"
#include "game/state.h"

namespace {

// A whole number within the money bounds, as the game's amounts are.
bool Amount(const QJsonValue& v, int64_t& out, int64_t limit = kMoneyLimit) {
  if (!v.isDouble()) return false;
  const double d = v.toDouble();
  // A fraction changes when cut to a whole number (2.5 becomes 2) and is refused, while -7.0
  // passes. The limit itself is still allowed, and a refusal leaves out as it was.
  if (d != double(int64_t(d)) || d < -double(limit) || d > double(limit)) return false;
  out = int64_t(d);
  return true;
}

}  // namespace

// The lambdas hold references, so the game, log and statistics must outlive the returned handles.
std::vector<TSideSectionHandle> AddRecordSections(TGame& g, TGameLog& log, TGameStats& stats) {
  std::vector<TSideSectionHandle> handles;
  handles.push_back(AddSideSection({"log", [&log] { return QJsonValue(LogJson(log)); },
                                    [&log](const QJsonValue& v) { return LogFromJson(v, log); },
                                    [&log] { log.Clear(); }}));
  handles.push_back(AddSideSection({"stats", [&g, &stats] { return QJsonValue(StatsJson(g, stats)); },
                                    [&stats](const QJsonValue& v) { return StatsFromJson(v, stats); },
                                    [&g, &stats] { stats.Reset(g); }}));
  return handles;
}

QJsonArray LogJson(const TGameLog& log) {
  QJsonArray lines;
  for (const std::string& line : log.Lines()) lines.append(QString::fromStdString(line));
  return lines;
}

bool LogFromJson(const QJsonValue& value, TGameLog& log) {
  if (!value.isArray()) return false;
  const QJsonArray lines = value.toArray();
  for (const QJsonValue& line : lines)
    if (!line.isString()) return false;
  // Cleared only now that every line is known to be a text.
  log.Clear();
  for (const QJsonValue& line : lines) log.Add(line.toString().toStdString());
  return true;
}

QJsonObject StatsJson(TGame& g, const TGameStats& stats) {
  QJsonObject players;
  for (int p = 1; p <= 4; ++p) {
    const TPlayerStats& s = stats.Players[size_t(p)];
    // A negative index means there is no best square; the rent is then written as 0 instead of
    // being looked up.
    const int best = stats.BestSquare(p);
    QJsonArray squareRent;
    for (int64_t r : s.SquareRent) squareRent.append(qint64(r));
    players[QString::number(p)] = QJsonObject{
        {"Cash", g.Players[p].Money},
        {"NetWorth", qint64(NetWorth(g, p))},
        {"RentPaid", qint64(s.RentPaid)},
        {"RentReceived", qint64(s.RentReceived)},
        {"Laps", s.Laps},
        {"BestSquare", best},
        {"BestSquareRent", qint64(best >= 0 ? s.SquareRent[size_t(best)] : 0)},
        {"SquareRent", squareRent},
    };
  }
  QJsonArray samples;
  for (const TStatsSample& s : stats.Samples) {
    // Nine values a row: for player 3 the cash is at index 3 and the net worth at index 7, which
    // StatsFromJson relies on.
    QJsonArray row{s.Turn};
    for (int p = 1; p <= 4; ++p) row.append(qint64(s.Cash[size_t(p)]));
    for (int p = 1; p <= 4; ++p) row.append(qint64(s.Worth[size_t(p)]));
    samples.append(row);
  }
  return QJsonObject{{"Turns", stats.Turns}, {"Winner", stats.Winner}, {"Players", players},
                     {"Samples", samples}};
}

bool StatsFromJson(const QJsonValue& value, TGameStats& stats) {
  if (!value.isObject()) return false;
  const QJsonObject o = value.toObject();
  TGameStats read;
  int64_t n = 0;
  if (!Amount(o["Turns"], n, INT32_MAX) || n < 0) return false;
  read.Turns = int32_t(n);
  // Amount lets 0 through, but players count from 1, so it is refused here.
  if (!Amount(o["Winner"], n, 4) || n == 0) return false;
  read.Winner = int32_t(n);
  // A missing player reads as an empty object, whose absent RentPaid then fails in Amount.
  const QJsonObject players = o["Players"].toObject();
  for (int p = 1; p <= 4; ++p) {
    const QJsonObject s = players[QString::number(p)].toObject();
    TPlayerStats& to = read.Players[size_t(p)];
    if (!Amount(s["RentPaid"], to.RentPaid, INT64_C(1) << 52) ||
        !Amount(s["RentReceived"], to.RentReceived, INT64_C(1) << 52) ||
        !Amount(s["Laps"], n, INT32_MAX) || n < 0)
      return false;
    to.Laps = int32_t(n);
    const QJsonArray rents = s["SquareRent"].toArray();
    if (rents.size() != 40) return false;
    for (int q = 0; q < 40; ++q)
      if (!Amount(rents[q], to.SquareRent[size_t(q)], INT64_C(1) << 52)) return false;
  }
  const QJsonArray samples = o["Samples"].toArray();
  // A value that is no array converts to an empty one and would pass as no samples, hence the test
  // of its type.
  if (!o["Samples"].isArray() || size_t(samples.size()) > TGameStats::kKeep) return false;
  for (const QJsonValue& v : samples) {
    const QJsonArray row = v.toArray();
    if (row.size() != 9 || !Amount(row[0], n, INT32_MAX)) return false;
    TStatsSample s;
    s.Turn = int32_t(n);
    for (int p = 1; p <= 4; ++p)
      if (!Amount(row[p], s.Cash[size_t(p)]) ||
          !Amount(row[4 + p], s.Worth[size_t(p)], INT64_C(1) << 52))
        return false;
    read.Samples.push_back(s);
  }
  // Counted on from the statistics being replaced, and before the assignment, so that the revision
  // differs from the last one.
  read.Revision = stats.Revision + 1;
  stats = read;
  return true;
}
