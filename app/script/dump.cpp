#include "app/script/dump.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QListWidget>
#include <cstdlib>

#include "app/script/parser.h"
#include "game/services.h"
#include "game/state.h"
#include "present/lists.h"

namespace script {

namespace {

QJsonValue Text(const std::string& s) { return QString::fromStdString(s); }

QJsonObject Button(const TTurnButton& b) {
  return {{"Visible", b.Visible}, {"Enabled", b.Enabled}};
}

QJsonObject PlayerJson(const TPlayer& p) {
  return {{"IsHuman", p.IsHuman},         {"Name", Text(p.Name.Str())},
          {"Position", p.Position},       {"Money", p.Money},
          {"Token", p.Token},             {"Bankrupt", p.Bankrupt},
          {"Reserve", p.Reserve},         {"InJail", p.InJail},
          {"HasJailCard", p.HasJailCard}, {"JailTurns", p.JailTurns}};
}

QJsonObject SquareJson(const TSquare& s) {
  QJsonArray rent;
  for (int r : s.Rent) rent.append(r);
  return {{"OwnerName", Text(s.OwnerName.Str())},
          {"Name", Text(s.Name.Str())},
          {"Price", s.Price},
          {"Rent", rent},
          {"HouseCost", s.HouseCost},
          {"Owner", s.Owner},
          {"Houses", s.Houses},
          {"IsUtility", s.IsUtility},
          {"Sold", s.Sold},
          {"NotForSale", s.NotForSale},
          {"IsStarport", s.IsStarport},
          {"Mortgaged", s.Mortgaged}};
}

QJsonObject DeckJson(const TCardDeck& d) {
  QJsonObject used;
  for (int c = 1; c <= 10; ++c) used[QString::number(c)] = d.Used[c];
  return {{"Current", d.Current}, {"Used", used}};
}

QJsonObject OfferJson() {
  QJsonArray sides;
  for (const TradeSide& side : TradeOffer.Side) {
    QJsonArray squares;
    for (int s : side.Squares) squares.append(s);
    sides.append(QJsonObject{{"Money", side.Money},
                             {"Player", side.Player},
                             {"Squares", squares},
                             {"Count", side.Count},
                             {"Value", side.Value}});
  }
  return {{"Side", sides}};
}

// Where each item of a picture list stands, e.g. IL_Trade_1[5].Left.
QJsonArray Places(const TPictureList& list) {
  QJsonArray places;
  for (int i = 0; i < list.Count(); ++i)
    places.append(QJsonObject{{"Left", list[i].Left}, {"Top", list[i].Top}});
  return places;
}

// The named controls of a dialog: enabled, and the text, check or items they show.
QJsonObject ControlsJson(const QDialog* dialog) {
  QJsonObject controls;
  if (!dialog) return controls;
  for (const QWidget* w : dialog->findChildren<QWidget*>()) {
    if (w->objectName().isEmpty()) continue;
    QJsonObject c{{"Enabled", w->isEnabled()}, {"Visible", w->isVisible()}};
    if (auto* edit = qobject_cast<const QLineEdit*>(w)) c["Text"] = edit->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w); button && button->isCheckable())
      c["Checked"] = button->isChecked();
    if (auto* list = qobject_cast<const QListWidget*>(w)) {
      QJsonArray items;
      for (int i = 0; i < list->count(); ++i) items.append(list->item(i)->text());
      c["Items"] = items;
    }
    controls[w->objectName()] = c;
  }
  return controls;
}

}  // namespace

QDialog* ShownDialog(const QString& name) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* d = qobject_cast<QDialog*>(w);
    if (d && d->isVisible() && (name.isEmpty() || d->objectName() == name)) return d;
  }
  return nullptr;
}

QJsonObject StateJson() {
  QJsonObject players, squares;
  for (int p = 1; p <= 4; ++p) players[QString::number(p)] = PlayerJson(Players[p]);
  QJsonArray squareList, buildable, coords;
  for (const TSquare& s : Squares) squareList.append(SquareJson(s));
  for (bool b : GroupBuildable) buildable.append(b);
  for (const TBoardCoord& c : BoardCoords) coords.append(QJsonArray{c.X, c.Y});
  QJsonObject timers;
  for (int i = 0; i < kTimerCount; ++i) {
    const auto id = TimerId(i);
    timers[TimerName(id)] = QJsonObject{{"Enabled", Timers().Enabled(id)},
                                        {"Interval", Timers().Interval(id)}};
  }
  const QDialog* shown = ShownDialog();
  return {{"Players", players},
          {"Squares", squareList},
          {"ChanceDeck", DeckJson(ChanceDeck)},
          {"ChestDeck", DeckJson(ChestDeck)},
          {"PlayerCount", PlayerCount},
          {"CurrentPlayer", CurrentPlayer},
          {"Die1", Die1},
          {"Die2", Die2},
          {"DiceTotal", DiceTotal},
          {"MoveTarget", MoveTarget},
          {"Moving", Moving},
          {"CardMove", CardMove},
          {"MoveBackwards", MoveBackwards},
          {"ParkingPot", ParkingPot},
          {"GroupBuildable", buildable},
          {"BoardCoords", coords},
          {"ScreenState", ScreenState},
          {"BuildSquare", BuildSquare},
          {"ComputerAction", ComputerAction},
          {"DiceBlink", DiceBlink},
          {"NoGame", NoGame},
          {"SoundOn", SoundOn},
          {"PlanetNames", PlanetNames},
          {"FadePlayers", FadePlayers},
          {"StartMoney", StartMoney},
          {"AppDir", Text(AppDir)},
          {"SkinName", Text(SkinName)},
          {"BBKocka", Button(BBKocka)},
          {"BBNext", Button(BBNext)},
          {"BBBuyLand", Button(BBBuyLand)},
          {"BBPay", Button(BBPay)},
          {"BBWait", Button(BBWait)},
          {"BBCard", Button(BBCard)},
          {"BBTrade", Button(BBTrade)},
          {"BB_OK", Button(BB_OK)},
          {"TradeOffer", OfferJson()},
          {"IL_Trade_1", Places(IL_Trade_1)},
          {"IL_Trade_2", Places(IL_Trade_2)},
          {"ILP", Places(ILP)},
          {"MortgageMode", MortgageMode},
          {"PartnerIsComputer", PartnerIsComputer},
          {"ComputerAccepts", ComputerAccepts},
          {"NeedMoney", NeedMoney},
          {"BuildGroup", BuildGroup},
          {"BuildLevel", BuildLevel},
          {"Timers", timers},
          {"Dialog", shown ? shown->objectName() : QString()},
          {"Controls", ControlsJson(shown)}};
}

std::string ValueAt(const QJsonObject& state, const std::string& path) {
  QJsonValue v = state;
  size_t at = 0;
  while (at < path.size()) {
    std::string key;
    if (path[at] == '[') {
      const size_t close = path.find(']', at);
      if (close == std::string::npos) Fail("bad path '" + path + "'");
      key = path.substr(at + 1, close - at - 1);
      at = close + 1;
      if (v.isArray()) {
        char* end = nullptr;
        const long i = std::strtol(key.c_str(), &end, 10);
        if (key.empty() || *end || i < 0 || i >= v.toArray().size())
          Fail("no element [" + key + "] in '" + path + "'");
        v = v.toArray().at(qsizetype(i));
        continue;
      }
    } else {
      if (path[at] == '.') ++at;
      const size_t end = path.find_first_of(".[", at);
      key = path.substr(at, end == std::string::npos ? std::string::npos : end - at);
      at = end == std::string::npos ? path.size() : end;
    }
    if (!v.isObject() || !v.toObject().contains(QString::fromStdString(key)))
      Fail("no field '" + key + "' in '" + path + "'");
    v = v.toObject().value(QString::fromStdString(key));
  }
  if (v.isBool()) return v.toBool() ? "true" : "false";
  if (v.isDouble()) return std::to_string(qint64(v.toDouble()));
  if (v.isString()) return v.toString().toStdString();
  return QJsonDocument(v.isArray() ? QJsonDocument(v.toArray()) : QJsonDocument(v.toObject()))
      .toJson(QJsonDocument::Compact)
      .toStdString();
}

}  // namespace script
