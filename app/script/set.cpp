#include "app/script/set.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <type_traits>
#include <utility>
#include <variant>

#include "app/script/parser.h"
#include "game/money.h"
#include "game/rules.h"
#include "game/services.h"
#include "game/state.h"

namespace script {

namespace {

using TField = std::variant<bool*, int8_t*, uint8_t*, int32_t*>;
struct TSetting {
  TField field;
  int64_t lo = 0, hi = 1;
};
constexpr int64_t kMin32 = INT32_MIN, kMax32 = INT32_MAX;

bool BoolValue(const std::string& path, const std::string& v) {
  if (v == "true") return true;
  if (v == "false") return false;
  Fail(path + " takes true or false, not '" + v + "'");
}

int64_t NumberValue(const std::string& path, const std::string& v, int64_t lo, int64_t hi) {
  char* end = nullptr;
  errno = 0;
  const long long n = std::strtoll(v.c_str(), &end, 10);
  if (v.empty() || *end != '\0' || errno == ERANGE || n < lo || n > hi)
    Fail(path + " takes a whole number from " + std::to_string(lo) + " to " +
         std::to_string(hi) + ", not '" + v + "'");
  return n;
}

void Put(const std::string& path, const TSetting& s, const std::string& v) {
  std::visit(
      [&](auto* target) {
        using T = std::remove_pointer_t<decltype(target)>;
        if constexpr (std::is_same_v<T, bool>)
          *target = BoolValue(path, v);
        else
          *target = static_cast<T>(NumberValue(path, v, s.lo, s.hi));
      },
      s.field);
}

// The index of "Name[i].Field" within lo..hi, and the field after it.
int Indexed(const std::string& path, size_t open, int lo, int hi, std::string& field) {
  const size_t close = path.find(']', open);
  if (close == std::string::npos || close + 1 >= path.size() || path[close + 1] != '.')
    Fail("bad path '" + path + "'");
  const std::string index = path.substr(open + 1, close - open - 1);
  field = path.substr(close + 2);
  return int(NumberValue(path + " index", index, lo, hi));
}

void SetPlayer(const std::string& path, int i, const std::string& field, const std::string& v) {
  TPlayer& p = Players[i];
  if (field == "IsHuman") Put(path, {&p.IsHuman}, v);
  else if (field == "Position") Put(path, {&p.Position, 0, 39}, v), View().PlaceToken(i);
  else if (field == "Money") Put(path, {&p.Money, -kMoneyLimit, kMoneyLimit}, v);
  else if (field == "Token") Put(path, {&p.Token, 1, 6}, v);
  else if (field == "Bankrupt") Put(path, {&p.Bankrupt}, v);
  else if (field == "Reserve") Put(path, {&p.Reserve, kMin32, kMax32}, v);
  else if (field == "HasJailCard") Put(path, {&p.HasJailCard}, v);
  // A jailed player has turns left to wait, and a free one none.
  else if (field == "InJail") Put(path, {&p.InJail}, v), p.JailTurns = p.InJail ? 3 : 0;
  else if (field == "JailTurns") Put(path, {&p.JailTurns, 0, 3}, v), p.InJail = p.JailTurns > 0;
  else Fail("'" + path + "' cannot be set");
}

// An owner makes a square sold under the owner's name; without one it is
// bare and unmortgaged. Buildings and mortgages need an owner.
void SetSquare(const std::string& path, int s, const std::string& field, const std::string& v) {
  TSquare& sq = Squares[s];
  const int group = SquareGroup(s);
  if (field == "Owner") {
    const auto owner = int8_t(NumberValue(path, v, 0, PlayerCount));
    if (owner > 0 && group == 0) Fail("square " + std::to_string(s) + " cannot be owned");
    sq.Owner = owner;
    sq.Sold = owner > 0;
    sq.OwnerName = owner > 0 ? Players[owner].Name.Str() : std::string();
    if (owner == 0) sq.Houses = 0, sq.Mortgaged = false;
  } else if (field == "Houses") {
    const auto houses = int8_t(NumberValue(path, v, 0, 5));
    if (houses > 0 && (group < 1 || group > 8 || sq.Owner == 0 || sq.Mortgaged))
      Fail("square " + std::to_string(s) + " cannot carry buildings now");
    sq.Houses = houses;
  } else if (field == "Mortgaged") {
    const bool mortgaged = BoolValue(path, v);
    if (mortgaged && (sq.Owner == 0 || sq.Houses > 0))
      Fail("square " + std::to_string(s) + " cannot be mortgaged now");
    sq.Mortgaged = mortgaged;
  } else if (field == "Price") {
    Put(path, {&sq.Price, 0, kSquareAmountLimit}, v);
  } else if (field == "HouseCost") {
    Put(path, {&sq.HouseCost, 0, kSquareAmountLimit}, v);
  } else {
    Fail("'" + path + "' cannot be set");
  }
  UpdateGroupBuildable();
}

void SetButton(const std::string& path, const std::string& name, const std::string& flag,
               const std::string& v) {
  const std::pair<const char*, TTurnButton*> buttons[] = {
      {"BBKocka", &BBKocka}, {"BBNext", &BBNext}, {"BBBuyLand", &BBBuyLand},
      {"BBPay", &BBPay},     {"BBWait", &BBWait}, {"BBCard", &BBCard},
      {"BBTrade", &BBTrade}, {"BB_OK", &BB_OK}};
  for (const auto& [button, b] : buttons) {
    if (name != button) continue;
    if (flag == "Visible") return Put(path, {&b->Visible}, v);
    if (flag == "Enabled") return Put(path, {&b->Enabled}, v);
  }
  Fail("'" + path + "' cannot be set");
}

void SetGlobal(const std::string& path, const std::string& v) {
  const std::pair<const char*, TSetting> globals[] = {
      {"Die1", {&Die1, 0, 6}},
      {"Die2", {&Die2, 0, 6}},
      {"DiceTotal", {&DiceTotal, 0, 12}},
      {"MoveTarget", {&MoveTarget, 0, 39}},
      {"Moving", {&Moving}},
      {"CardMove", {&CardMove}},
      {"MoveBackwards", {&MoveBackwards}},
      {"ParkingPot", {&ParkingPot, 0, kMoneyLimit}},
      {"ComputerAction", {&ComputerAction, kActNone, kActTrade}},
      {"DiceBlink", {&DiceBlink, 0, 1}},
      {"NoGame", {&NoGame}},
      {"SoundOn", {&SoundOn}},
      {"PlanetNames", {&PlanetNames}},
      {"FadePlayers", {&FadePlayers}},
      {"StartMoney", {&StartMoney, -kStartMoneyLimit, kStartMoneyLimit}},
      {"MortgageMode", {&MortgageMode}},
      {"PartnerIsComputer", {&PartnerIsComputer}},
      {"ComputerAccepts", {&ComputerAccepts}},
      {"NeedMoney", {&NeedMoney}},
      {"BuildGroup", {&BuildGroup, 0, 8}},
      {"BuildLevel", {&BuildLevel, -1, 5}}};
  if (path == "PlayerCount") {
    // The player to move stays in the game.
    PlayerCount = int8_t(NumberValue(path, v, CurrentPlayer > 2 ? CurrentPlayer : 2, 4));
  } else if (path == "CurrentPlayer") {
    CurrentPlayer = int32_t(NumberValue(path, v, 1, PlayerCount));
    UpdateGroupBuildable();
  } else if (path == "BuildSquare") {
    BuildSquare = int32_t(NumberValue(path, v, ScreenState == kBuildScreen ? 0 : -1, 39));
  } else if (path == "ScreenState") {
    // The build screen shows a square, so it needs one.
    const int64_t top = BuildSquare >= 0 ? kBuildScreen : kTradeScreen;
    ScreenState = int32_t(NumberValue(path, v, kTitleScreen, top));
  } else {
    for (const auto& [name, setting] : globals)
      if (path == name) return Put(path, setting, v);
    Fail("'" + path + "' cannot be set");
  }
}

}  // namespace

void SetField(const std::string& path, const std::string& value) {
  std::string field;
  if (path.rfind("Players[", 0) == 0) {
    SetPlayer(path, Indexed(path, 7, 1, 4, field), field, value);
  } else if (path.rfind("Squares[", 0) == 0) {
    SetSquare(path, Indexed(path, 7, 0, 39, field), field, value);
  } else if (path == "ChanceDeck.Current" || path == "ChestDeck.Current") {
    // A card on display has been drawn from its deck.
    TCardDeck& deck = path.rfind("ChanceDeck", 0) == 0 ? ChanceDeck : ChestDeck;
    deck.Current = int32_t(NumberValue(path, value, 0, 10));
    if (deck.Current > 0) deck.Used[deck.Current] = true;
  } else if (const size_t dot = path.find('.'); dot != std::string::npos) {
    SetButton(path, path.substr(0, dot), path.substr(dot + 1), value);
  } else {
    SetGlobal(path, value);
  }
}

}  // namespace script
