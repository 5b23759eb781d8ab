#include "game/game.h"
#include "app/netplay.h"

#include <algorithm>

#include "app/savegame.h"
#include "game/eventtext.h"
#include "game/services.h"
#include "game/state.h"
#include "loop/loop.h"
#include "present/notice.h"
#include "trade/proposal.h"

namespace netplay {

std::string GameVersion() { return ZELVORIA_VERSION; }

THosting::THosting(TGameLoop& loop, net::TTimerTap& tap, net::THostConfig config)
    : g(loop.Game()), loop_(loop), tap_(tap), host_(g, std::move(config), [&loop](std::span<const TCommand> hits) { loop.Click(hits); }) {
  tap_.After = [this] { host_.Publish(); };
  // Players' margins show the game's log and statistics as the host has them.
  Session().ShareRecord(&loop.Log(), &loop.Stats());
  // The rules' refusals of a player's press go back to that player.
  loop.Events().Add(&Session());
  // Told at once in the log (and so on every player's margin), in speech
  // and on the board, which counts the grace down.
  Session().OnDrop = [this](int seat) {
    if (g.NoGame) return;
    loop_.Game().Emit({.Kind = TEventKind::PlayerLeft, .Player = seat,
                            .Value = int32_t((Session().GraceMs() + 999) / 1000)});
    try {
      SaveGame(g, kAutosaveName);
      ++Autosaves;
    } catch (const TFileError& e) {
      LastAutosaveProblem = e.what();
    }
  };
  Session().OnReturn = [this](int seat) {
    if (!g.NoGame) loop_.Game().Emit({.Kind = TEventKind::PlayerBack, .Player = seat});
  };
  Session().OnSeatFree = [this](int seat) {
    if (!g.NoGame) loop_.Game().Emit({.Kind = TEventKind::PlayerLeft, .Player = seat, .Value = 0});
    if (ComputerTakesOver) GiveToComputer(seat);
    else if (AskComputer) AskComputer(seat);
  };
  SetLastingNotice([this] { return LastingNotice(net::TNetHost::Now()); });
}

std::string THosting::LastingNotice(int64_t now) const {
  if (g.NoGame) return {};
  const net::THostSession& session = host_.Session();
  for (const auto& [seat, until] : session.HeldSeats())
    return PlayerName(g, seat) + " left: the seat is held " + std::to_string(std::max<int64_t>(0, (until - now + 999) / 1000)) +
           " s more for a return";
  if (g.ScreenState != kTradeScreen) return {};
  if (const int partner = session.Proposal(); partner != 0)
    return session.SeatIsRemote(partner) ? "The trade waits for " + PlayerName(g, partner) + "'s answer"
                                         : "A trade for " + PlayerName(g, partner) + " waits: OK accepts it, Cancel declines it";
  if (const int partner = session.ComputerOfferTo(); partner != 0 && session.SeatIsRemote(partner))
    return "The trade waits for " + PlayerName(g, partner) + "'s answer";
  return {};
}

void THosting::GiveToComputer(int seat) {
  if (seat < 1 || seat > 4 || g.NoGame || !g.Players[seat].IsHuman || Session().SeatIsRemote(seat)) return;
  g.Players[seat].IsHuman = false;
  loop_.Game().Emit({.Kind = TEventKind::PlayerBack, .Player = seat, .Value = 1});
  // The computer plays from the board: a screen the player left open closes.
  if (seat == g.CurrentPlayer && g.ScreenState == kTradeScreen) loop_.Apply({TControl::TradeCancel});
  if (seat == g.CurrentPlayer && g.ScreenState == kBuildScreen) loop_.Apply({TControl::BuildCancel});
}

THosting::~THosting() {
  tap_.After = nullptr;
  SetLastingNotice(nullptr);
  loop_.Events().Remove(&Session());
}

namespace {

// A click held back at the host's screen is told there, as the rules tell
// theirs; a click beside everything says nothing.
void TellHeldBack(TGameLoop& loop, std::span<const TCommand> hits, TWhyNot why, int player, int other = -1) {
  for (const TCommand& c : hits)
    if (c.Control != TControl::Square || c.Value >= 0) {
      loop.Game().Emit({.Kind = TEventKind::Refused, .Player = player, .Other = other, .Value = int32_t(why)});
      return;
    }
}

}  // namespace

bool THosting::LocalMayClick(std::span<const TCommand> hits) {
  if (g.NoGame || g.ScreenState == kTitleScreen) return true;
  if (Session().AnswerHere(hits)) return false;  // answered here; the host settles or declines
  // A computer's offer to a person at another machine is theirs to answer.
  if (const int partner = Session().ComputerOfferTo(); partner != 0 && Session().SeatIsRemote(partner)) {
    TellHeldBack(loop_, hits, TWhyNot::WaitsForAnswer, g.CurrentPlayer, partner);
    return false;
  }
  if (!Session().SeatIsRemote(g.CurrentPlayer)) {
    if (!Session().HoldForPartner(hits)) return true;
    if (Session().Proposal() != 0 && hits.front().Control != TControl::TradeOk)
      TellHeldBack(loop_, hits, TWhyNot::WaitsForAnswer, g.CurrentPlayer, Session().Proposal());
    return false;
  }
  for (const TCommand& c : hits)
    if (c.Control != TControl::Exit && c.Control != TControl::Options) {
      TellHeldBack(loop_, hits, TWhyNot::OthersTurn, g.CurrentPlayer);
      return false;
    }
  return true;
}

namespace {

// The offered squares as the trade screen shows them: a side that only
// grew lets its new squares fly in; any other change lays the side anew.
struct TOfferShown {
  TTradeOffer Offer{};
  void Update(TGame& g) {
    for (int side = 1; side <= 2; ++side) {
      const TradeSide& was = Offer.Side[side - 1];
      const TradeSide& now = g.TradeOffer.Side[side - 1];
      bool grew = now.Count >= was.Count;
      for (int k = 0; grew && k < was.Count; ++k) grew = was.Squares[k] == now.Squares[k];
      if (!grew) g.View().SideCleared(side);
      for (int k = grew ? was.Count : 0; k < now.Count; ++k) g.View().SquareOffered(side, now.Squares[k]);
    }
    Offer = g.TradeOffer;
  }
};

}  // namespace

void Attach(TGameLoop& loop, net::TClientSession& client) {
  TGame& g = loop.Game();
  loop.Mirror([&client](std::span<const TCommand> hits) { client.Request(hits); });
  client.RecordLog = &loop.Log();
  client.RecordStats = &loop.Stats();
  // A trade between people waits for this seat's answer, or for the
  // partner's: said once, and kept on the board while it waits. The words
  // are made from the board as it stands: a player who joins while a trade
  // waits hears of it before its first snapshot, and is told after that.
  struct TWaiting {
    int Partner = 0, Seat = 0;
    bool Told = true;
  };
  auto waiting = std::make_shared<TWaiting>();
  auto words = [&g, waiting]() -> std::string {
    const TWaiting& w = *waiting;
    if (w.Partner == 0 || PendingProposal(g).Active) return {};
    if (w.Partner == w.Seat)
      return PlayerName(g, g.TradeOffer.Side[0].Player) + " offers you a trade: OK accepts it, Cancel declines it";
    if (w.Seat == g.TradeOffer.Side[0].Player) return "The trade waits for " + PlayerName(g, w.Partner) + "'s answer";
    return {};
  };
  auto tell = [&loop, waiting, words] {
    if (waiting->Told) return;
    if (const std::string text = words(); !text.empty()) {
      waiting->Told = true;
      loop.Game().Emit({.Kind = TEventKind::Notice, .Text = text});
    }
  };
  SetLastingNotice([&g, words] { return g.ScreenState == kTradeScreen ? words() : std::string(); });
  client.OnProposal = [&client, waiting, tell](int partner) {
    *waiting = {partner, client.Seat, false};
    if (client.Applied > 0) tell();
  };
  auto shown = std::make_shared<TOfferShown>();
  client.OnApplied = [&g, shown, tell] {
    for (int p = 1; p <= 4; ++p) g.View().PlaceToken(p);
    shown->Update(g);
    tell();
  };
  // Said on this board and in speech, as the host's own refusals are there;
  // a press made on a board that has changed since is simply made again.
  client.OnRequestRefused = [&loop](const std::string& kind, const std::string& text) {
    if (kind != "stale" && kind != "malformed") loop.Game().Emit({.Kind = TEventKind::Notice, .Text = text});
  };
}

}  // namespace netplay
