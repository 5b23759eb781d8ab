#include "app/netplay.h"

#include "app/savegame.h"
#include "game/services.h"
#include "game/state.h"
#include "loop/loop.h"

namespace netplay {

std::string GameVersion() { return ZELVORIA_VERSION; }

THosting::THosting(TGameLoop& loop, net::TTimerTap& tap, net::THostConfig config)
    : loop_(loop), tap_(tap), host_(std::move(config), [&loop](std::span<const TCommand> hits) { loop.Click(hits); }) {
  tap_.After = [this] { host_.Publish(); };
  // Players' margins show the game's log and statistics as the host has them.
  Session().ShareRecord(&loop.Log(), &loop.Stats());
  Session().OnDrop = [this](int) {
    if (NoGame) return;
    try {
      SaveGame(kAutosaveName);
      ++Autosaves;
    } catch (const TFileError& e) {
      LastAutosaveProblem = e.what();
    }
  };
  Session().OnSeatFree = [this](int seat) {
    if (ComputerTakesOver) GiveToComputer(seat);
    else if (AskComputer) AskComputer(seat);
  };
}

void THosting::GiveToComputer(int seat) {
  if (seat < 1 || seat > 4 || NoGame || !Players[seat].IsHuman || Session().SeatIsRemote(seat)) return;
  Players[seat].IsHuman = false;
  // The computer plays from the board: a screen the player left open closes.
  if (seat == CurrentPlayer && ScreenState == kTradeScreen) loop_.Apply({TControl::TradeCancel});
  if (seat == CurrentPlayer && ScreenState == kBuildScreen) loop_.Apply({TControl::BuildCancel});
}

THosting::~THosting() { tap_.After = nullptr; }

bool THosting::LocalMayClick(std::span<const TCommand> hits) {
  if (NoGame || ScreenState == kTitleScreen) return true;
  if (Session().AnswerHere(hits)) return false;  // answered here; the host settles or declines
  // A computer's offer to a person at another machine is theirs to answer.
  if (const int partner = net::THostSession::ComputerOfferTo(); partner != 0 && Session().SeatIsRemote(partner))
    return false;
  if (!Session().SeatIsRemote(CurrentPlayer)) return !Session().HoldForPartner(hits);
  for (const TCommand& c : hits)
    if (c.Control != TControl::Exit && c.Control != TControl::Options) return false;
  return true;
}

namespace {

// The offered squares as the trade screen shows them: a side that only
// grew lets its new squares fly in; any other change lays the side anew.
struct TOfferShown {
  TTradeOffer Offer{};
  void Update() {
    for (int side = 1; side <= 2; ++side) {
      const TradeSide& was = Offer.Side[side - 1];
      const TradeSide& now = TradeOffer.Side[side - 1];
      bool grew = now.Count >= was.Count;
      for (int k = 0; grew && k < was.Count; ++k) grew = was.Squares[k] == now.Squares[k];
      if (!grew) View().SideCleared(side);
      for (int k = grew ? was.Count : 0; k < now.Count; ++k) View().SquareOffered(side, now.Squares[k]);
    }
    Offer = TradeOffer;
  }
};

}  // namespace

void Attach(TGameLoop& loop, net::TClientSession& client) {
  loop.Mirror([&client](std::span<const TCommand> hits) { client.Request(hits); });
  client.RecordLog = &loop.Log();
  client.RecordStats = &loop.Stats();
  auto shown = std::make_shared<TOfferShown>();
  client.OnApplied = [shown] {
    for (int p = 1; p <= 4; ++p) View().PlaceToken(p);
    shown->Update();
  };
}

}  // namespace netplay
