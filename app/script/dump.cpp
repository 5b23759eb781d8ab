/*
 * Turns the running game into one JSON object and looks up single values in it by path. StateJson
 * walks the fields of G through mutually recursive templates, then adds what lives elsewhere:
 * timers, picture positions, the shown dialog with its controls, notice, help and, where given,
 * loop and record view. ValueAt follows a path through such an object and returns text.
 * ShownDialogs and ShownDialog settle which dialog is on top, and the script's commands ask them
 * too, so dump and commands agree.
 */
#include "game/game.h"
#include "app/script/dump.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>
#include <cstdlib>
#include <type_traits>

#include "app/recordjson.h"
#include "app/script/parser.h"
#include "game/fields.h"
#include "game/services.h"
#include "game/state.h"
#include "loop/keys.h"
#include "loop/loop.h"
#include "present/recordview.h"
#include "present/keyboard.h"
#include "present/lists.h"
#include "present/notice.h"

namespace script {

namespace {

// Declared ahead because the templates call each other: RecordJson calls FieldJson for each field,
// that calls ValueJson for each value, and a nested record leads back to RecordJson.
template <class V>
QJsonValue FieldJson(const TFieldInfo& f, const V& v);

template <class R>
QJsonObject RecordJson(const R& record) {
  QJsonObject o;
  VisitFields([&o](const TFieldInfo& f, const auto& v) { o[f.Name] = FieldJson(f, v); }, record);
  return o;
}

// The order of the branches matters: bool is an integral type too and would come out as 0 or 1 if
// tested later. Small integers become numbers, not characters. A new field type that fits no
// branch must offer Str(), or this does not compile.
template <class V>
QJsonValue ValueJson(const V& v) {
  if constexpr (std::is_same_v<V, TBoardCoord>) return QJsonArray{v.X, v.Y};  // [X, Y]
  else if constexpr (kIsRecord<V>) return RecordJson(v);
  else if constexpr (std::is_same_v<V, bool>) return v;
  else if constexpr (std::is_same_v<V, std::string>) return QString::fromStdString(v);
  else if constexpr (std::is_integral_v<V>) return int(v);
  else return QString::fromStdString(v.Str());  // a text of fixed capacity
}

// Arrays numbered from 1 (players, cards) as objects keyed "1", "2", ...
template <class V>
QJsonValue FieldJson(const TFieldInfo& f, const V& v) {
  if constexpr (std::is_array_v<V>) {
    if (f.First > 0) {
      QJsonObject keyed;
      // Starts at First, so the unused elements below it are left out: five elements with First =
      // 1 give the keys "1" to "4". A path's [1] then means number 1, not the second element.
      for (int i = f.First; i < int(std::size(v)); ++i) keyed[QString::number(i)] = ValueJson(v[i]);
      return keyed;
    }
    QJsonArray list;
    for (const auto& e : v) list.append(ValueJson(e));
    return list;
  } else {
    return ValueJson(v);
  }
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
  // No dialog gives an empty object, so `Controls` is present in the state either way.
  if (!dialog) return controls;
  for (const QWidget* w : dialog->findChildren<QWidget*>()) {
    // The object name is the key, so unnamed widgets cannot be listed. If two share a name, the
    // later one replaces the earlier.
    if (w->objectName().isEmpty()) continue;
    QJsonObject c{{"Enabled", w->isEnabled()}, {"Visible", w->isVisible()}};
    if (auto* edit = qobject_cast<const QLineEdit*>(w)) c["Text"] = edit->text();
    if (auto* label = qobject_cast<const QLabel*>(w)) c["Text"] = label->text();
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

QList<QDialog*> ShownDialogs() {
  QList<QDialog*> shown;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) shown.append(d);
  // A dialog's parent dialog (or one further up) comes first.
  const auto depth = [](const QWidget* w) {
    // Counts the dialogs in the parent chain, itself included: one over the main window has depth
    // 1, a question whose parent is that dialog has 2.
    int n = 0;
    for (; w; w = w->parentWidget()) n += qobject_cast<const QDialog*>(w) ? 1 : 0;
    return n;
  };
  // Stable, so dialogs of equal depth keep the order Qt listed them in.
  std::stable_sort(shown.begin(), shown.end(),
                   [&](const QDialog* a, const QDialog* b) { return depth(a) < depth(b); });
  return shown;
}

QDialog* ShownDialog(const QString& name) {
  const QList<QDialog*> shown = ShownDialogs();
  if (name.isEmpty()) {
    // The modal one on top takes the keys, as a person's would go there.
    if (auto* top = qobject_cast<QDialog*>(QApplication::activeModalWidget()); top && top->isVisible())
      return top;
    // With no modal dialog, the most deeply nested one counts as the top. Null when none is shown.
    return shown.isEmpty() ? nullptr : shown.back();
  }
  // A search by name also finds a dialog lying under another; TScript::Dialog compares the result
  // with the top one.
  for (QDialog* d : shown)
    if (d->objectName() == name) return d;
  return nullptr;
}

// loop and record may be null. Their keys are then missing altogether, and a path to `Log`,
// `Stats` or `Record` fails in ValueAt.
QJsonObject StateJson(TGame& g, TGameLoop* loop, const TRecordView* record) {
  QJsonObject state = RecordJson(g);
  QJsonObject timers;
  for (int i = 0; i < kTimerCount; ++i) {
    const auto id = TimerId(i);
    timers[TimerName(id)] = QJsonObject{{"Enabled", g.Timers().Enabled(id)},
                                        {"Interval", g.Timers().Interval(id)}};
  }
  state["Timers"] = timers;
  state["IL_Trade_1"] = Places(IL_Trade_1);
  state["IL_Trade_2"] = Places(IL_Trade_2);
  state["ILP"] = Places(ILP);
  const QDialog* shown = ShownDialog();
  state["Dialog"] = shown ? shown->objectName() : QString();
  state["Controls"] = ControlsJson(shown);
  if (loop) {
    state["Log"] = LogJson(loop->Log());
    state["Stats"] = StatsJson(g, loop->Stats());
  }
  // What the board says for a moment, and the help's lines while F1 shows them.
  state["Notice"] = QString::fromStdString(ShownNotice());
  QJsonArray help;
  if (ShownKeyState().Help)
    for (const std::string& line : HelpLines()) help.append(QString::fromStdString(line));
  state["Help"] = help;
  if (record)
    state["Record"] = QJsonObject{{"Wide", record->Wide()}, {"Log", record->LogShown()},
                                  {"Chart", record->ChartShown()}, {"Winner", record->WinnerShown()}};
  return state;
}

// `Players[1].Money` is read as `Players`, then `1`, then `Money`. Players numbered from 1 are an
// object, so the bracketed `1` falls through to the lookup by key below. An empty path yields the
// whole state.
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
        // The whole key has to be a number: `2x` leaves *end at the x. The empty key needs its own
        // test, as strtol would read it as 0.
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
    // A misspelt field stops the script here instead of being compared as an empty value.
    if (!v.isObject() || !v.toObject().contains(QString::fromStdString(key)))
      Fail("no field '" + key + "' in '" + path + "'");
    v = v.toObject().value(QString::fromStdString(key));
  }
  if (v.isBool()) return v.toBool() ? "true" : "false";
  // JSON numbers are doubles; going through qint64 gives `1500` rather than `1500.000000`.
  if (v.isDouble()) return std::to_string(qint64(v.toDouble()));
  if (v.isString()) return v.toString().toStdString();
  // Compact means no spaces: a coordinate pair reads `[3,7]`, and an `expect` has to write it the
  // same way.
  return QJsonDocument(v.isArray() ? QJsonDocument(v.toArray()) : QJsonDocument(v.toObject()))
      .toJson(QJsonDocument::Compact)
      .toStdString();
}

}  // namespace script
