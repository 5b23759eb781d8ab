// The strong level: trades with the other seats towards whole colour
// groups, builds where the rent grows most and mortgages loose squares to
// pay for it, keeps a reserve that fits the rents ahead, and in jail leaves
// early to buy but sits out its time late in the game. Each decision is
// told as a Reason.
#include "computer/strategies.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "computer/computer.h"
#include "computer/levels.h"
#include "computer/measure.h"
#include "computer/press.h"
#include "game/eventtext.h"
#include "game/money.h"
#include "game/rules.h"
#include "game/services.h"
#include "trade/offer.h"
#include "trade/proposal.h"
#include "trade/value.h"

constexpr TStrongSeat kStrongSeat{};

namespace {

constexpr int kMaxProposalsPerTurn = 3;

bool Mortgageable(TGame& g, int s, int player) {
  const TSquare& sq = g.Squares[s];
  return sq.Owner == player && !sq.Mortgaged && sq.Houses == 0 &&
         (!IsStreet(s) || GroupHouses(g, SquareGroup(s)) == 0);
}

bool OwnsGroup(TGame& g, int player, int group) {
  int sq[3];
  const int m = GroupSquares(group, sq);
  for (int k = 0; k < m; ++k)
    if (g.Squares[sq[k]].Owner != player) return false;
  return m > 0;
}

// Lowest first: what the seat loses least by mortgaging.
double KeepScore(TGame& g, int s, int player) {
  const int grp = SquareGroup(s);
  double score = double(RentNow(g, s, 7)) + g.Squares[s].Price / 10.0;
  if (IsStreet(s) && OwnsGroup(g, player, grp)) score += 10000;
  return score;
}

std::vector<int> MortgageOrder(TGame& g, int player, bool wholeGroups) {
  std::vector<int> list;
  for (int s = 0; s < 40; ++s)
    if (Mortgageable(g, s, player) && (wholeGroups || !IsStreet(s) || !OwnsGroup(g, player, SquareGroup(s))))
      list.push_back(s);
  std::stable_sort(list.begin(), list.end(),
                   [&g, player](int a, int b) { return KeepScore(g, a, player) < KeepScore(g, b, player); });
  return list;
}

void PlanMortgage(TGame& g, std::vector<int> squares, int64_t target, std::string why) {
  g.Computer.Plan = TPlan{};
  g.Computer.Plan.Why = std::move(why);
  g.Computer.Plan.Kind = TPlanKind::Mortgage;
  g.Computer.Plan.Seat = g.CurrentPlayer;
  g.Computer.Plan.Squares = std::move(squares);
  g.Computer.Plan.Target = target;
  g.NeedMoney = true;
  Choose(g, kActTrade);
}

// The street group whose buildings cost the least rent for the money a
// sale brings, or 0.
int GroupToSell(TGame& g, int player) {
  int best = 0;
  double bestScore = 0;
  for (int group = 1; group <= 8; ++group) {
    if (!OwnsGroup(g, player, group) || GroupHouses(g, group) == 0) continue;
    int sq[3];
    const int m = GroupSquares(group, sq);
    double lost = 0, raised = 0;
    for (int k = 0; k < m; ++k) {
      const TSquare& q = g.Squares[sq[k]];
      if (q.Houses == 0) continue;
      lost += q.Rent[q.Houses] - q.Rent[q.Houses - 1];
      raised += q.HouseCost / 2.0;
    }
    const double score = raised > 0 ? lost / raised : 1e18;
    if (best == 0 || score < bestScore) best = group, bestScore = score;
  }
  return best;
}

// Loose squares are mortgaged first, then buildings sold, then whole groups
// mortgaged; with nothing left the seat goes bankrupt (told once).
void StrongRaiseMoney(TGame& g) {
  const int c = g.CurrentPlayer;
  const int64_t debt = -int64_t(g.Current().Money);
  std::vector<int> loose = MortgageOrder(g, c, false);
  if (!loose.empty()) {
    PlanMortgage(g, loose, 0, "to cover a debt of " + Amount(debt));
    return;
  }
  if (const int group = GroupToSell(g, c)) {
    PlanGroupSale(g, group);  // tells its own reason
    return;
  }
  std::vector<int> all = MortgageOrder(g, c, true);
  if (!all.empty()) {
    PlanMortgage(g, all, 0, "to cover a debt of " + Amount(debt));
    return;
  }
  GoBankrupt(g);
}

// Builds with what it has above the reserve, and mortgages loose squares
// when that lets a group grow; true when it acted.
bool StrongBuild(TGame& g) {
  const int c = g.CurrentPlayer;
  const int64_t money = g.Current().Money;
  const int64_t budget = money - StrongReserve(g, c);
  std::vector<int> loose = MortgageOrder(g, c, false);
  int64_t extra = 0;
  for (int s : loose) extra += g.Squares[s].Price / 2;
  const TBuild b = BestBuild(g, c, budget + extra, 5);
  if (b.Group == 0) return false;
  if (b.Cost > budget) {
    const int64_t need = b.Cost - budget;
    PlanMortgage(g, loose, money + need,
                 "to build on " + SquareName(g, FirstSquare(b.Group)) + "'s group, " + Amount(need) +
                     " short of its cost above the reserve");
    return true;
  }
  Reason(g, "builds " + LevelName(b.Level) + " on each of " + SquareName(g, FirstSquare(b.Group)) +
         "'s group: " + Amount(budget - b.Cost) + " left above its reserve of " +
         Amount(money - budget));
  StartBuild(g, b);
  return true;
}

bool StrongBuyBack(TGame& g) {
  const int c = g.CurrentPlayer;
  const int64_t spare = int64_t(g.Current().Money) - StrongReserve(g, c) - 100;
  std::vector<int> list;
  for (int s = 0; s < 40; ++s)
    // Only what a buy-back list takes (as CanUnmortgage), so that no run
    // lists nothing and repeats.
    if (g.Squares[s].Owner == c && g.Squares[s].Mortgaged && g.Squares[s].Houses == 0 &&
        (!IsStreet(s) || GroupHouses(g, SquareGroup(s)) == 0) && g.Squares[s].Price / 2 <= spare)
      list.push_back(s);
  if (list.empty()) return false;
  // Whole groups first (they can be built on again), then the best rents.
  std::stable_sort(list.begin(), list.end(),
                   [&g, c](int a, int b) { return KeepScore(g, a, c) > KeepScore(g, b, c); });
  g.Computer.Plan = TPlan{};
  g.Computer.Plan.Kind = TPlanKind::BuyBack;
  g.Computer.Plan.Seat = c;
  g.Computer.Plan.Squares = std::move(list);
  g.Computer.Plan.Target = spare;
  g.NeedMoney = false;
  Choose(g, kActTrade);
  return true;
}

// Trades the strong seat proposes to the other seats.

struct TDeal {
  int Partner = 0;
  int Group = 0;
  std::vector<int> Give, Take;
  int32_t Money = 0;
  double Gain = 0;
};

TTradeOffer OfferOf(int c, const TDeal& d) {
  TTradeOffer o{};
  o.Side[0].Player = c;
  o.Side[1].Player = d.Partner;
  for (int s : d.Give) o.Side[0].Squares[o.Side[0].Count++] = s;
  for (int s : d.Take) o.Side[1].Squares[o.Side[1].Count++] = s;
  o.Side[0].Money = d.Money;
  return o;
}

// The least money (in tens) the partner takes for the deal, or -1.
int64_t PriceAsked(TGame& g, int c, TDeal d, const TBoardSketch& now) {
  const int p = d.Partner;
  d.Money = 0;
  const TTradeOffer bare = OfferOf(c, d);
  int64_t money = 0;
  if (!g.Players[p].IsHuman && ComputerLevel(g, p) == TComputerLevel::Strong) {
    const double delta = StrongValuation(g, p, SketchAfterOffer(now, bare)) - StrongValuation(g, p, now);
    money = std::max<int64_t>(0, int64_t(std::ceil(20 - delta)));
  } else {
    int64_t gain = 0, loss = 0;
    for (int s : d.Give) gain += TradeValue(g, p, c, SquareGroup(s)).GainValue;
    for (int s : d.Take) loss += TradeValue(g, p, c, SquareGroup(s)).LossValue;
    money = std::max<int64_t>(0, loss - gain);
  }
  return (money + 9) / 10 * 10;
}

bool TriedThisTurn(TGame& g, int key) {
  const std::vector<int>& tried = g.Computer.Memo[size_t(g.CurrentPlayer)].Tried;
  return std::find(tried.begin(), tried.end(), key) != tried.end();
}

bool FindDeal(TGame& g, TDeal& out) {
  const int c = g.CurrentPlayer;
  const TBoardSketch now = SketchOfBoard(g);
  const double before = StrongValuation(g, c, now);
  const int64_t money = g.Current().Money;
  const int64_t keep = std::max<int64_t>(50, StrongReserve(g, c) / 2);
  bool found = false;
  for (int group = 1; group <= 8; ++group) {
    if (GroupHouses(g, group) > 0) continue;
    int sq[3];
    const int m = GroupSquares(group, sq);
    int partner = 0, mine = 0;
    bool single = true;
    std::vector<int> take;
    for (int k = 0; k < m; ++k) {
      const int o = g.Squares[sq[k]].Owner;
      if (o == c) { ++mine; continue; }
      if (o == 0) { single = false; continue; }
      if (partner != 0 && o != partner) single = false;
      partner = o;
      take.push_back(sq[k]);
    }
    if (mine == 0 || take.empty() || !Alive(g, partner)) continue;
    // Two owners apart from this seat: one square at a time, from either.
    if (!single) {
      if (m != 3 || mine != 1) continue;
      take.resize(1);
      partner = g.Squares[take[0]].Owner;
      if (partner == 0 || !Alive(g, partner)) continue;
    }
    if (TriedThisTurn(g, partner * 16 + group)) continue;
    const std::vector<int>& asked = g.Computer.AskedPeople[size_t(c)];
    if (g.Players[partner].IsHuman &&
        std::find(asked.begin(), asked.end(), partner * 16 + group) != asked.end())
      continue;
    // What the seat may give: money alone, or (to a strong partner, which
    // weighs what a whole group is worth) its squares of a group that the
    // partner would then own whole. The table of trade values undervalues
    // a group it completes, so other partners are only paid in money.
    std::vector<std::vector<int>> gives{{}};
    const bool swaps = !g.Players[partner].IsHuman && ComputerLevel(g, partner) == TComputerLevel::Strong;
    for (int other = 1; other <= 8; ++other) {
      if (other == group || GroupHouses(g, other) > 0) continue;
      int os[3];
      const int om = GroupSquares(other, os);
      std::vector<int> mineThere;
      bool completes = true;
      for (int k = 0; k < om; ++k) {
        const int o = g.Squares[os[k]].Owner;
        if (o == c) mineThere.push_back(os[k]);
        else if (o != partner) completes = false;
      }
      if (swaps && completes && !mineThere.empty() && mineThere.size() < size_t(om)) gives.push_back(mineThere);
    }
    for (const std::vector<int>& give : gives) {
      TDeal d;
      d.Partner = partner;
      d.Group = group;
      d.Give = give;
      d.Take = take;
      const int64_t price = PriceAsked(g, c, d, now);
      if (price >= money - keep || price > kMoneyLimit) continue;
      d.Money = int32_t(price);
      const double gain = StrongValuation(g, c, SketchAfterOffer(now, OfferOf(c, d))) - before;
      if (gain <= 0) continue;
      if (!found || gain > out.Gain) {
        d.Gain = gain;
        out = d;
        found = true;
      }
    }
  }
  return found;
}

bool StrongPropose(TGame& g) {
  const int c = g.CurrentPlayer;
  TComputerSeats::TTurnMemo& memo = g.Computer.Memo[size_t(c)];
  if (memo.Proposals >= kMaxProposalsPerTurn) return false;
  TDeal d;
  if (!FindDeal(g, d)) return false;
  ++memo.Proposals;
  memo.Tried.push_back(d.Partner * 16 + d.Group);
  if (g.Players[d.Partner].IsHuman) g.Computer.AskedPeople[size_t(c)].push_back(d.Partner * 16 + d.Group);
  std::string text = "offers " + PlayerName(g, d.Partner);
  for (size_t k = 0; k < d.Give.size(); ++k) text += (k ? " and " : " ") + SquareName(g, d.Give[k]);
  if (d.Money > 0) text += (d.Give.empty() ? " " : " and ") + Amount(d.Money);
  text += " for";
  for (size_t k = 0; k < d.Take.size(); ++k) text += (k ? " and " : " ") + SquareName(g, d.Take[k]);
  bool whole = true;
  int sq[3];
  for (int k = 0, m = GroupSquares(d.Group, sq); k < m; ++k)
    whole = whole && (g.Squares[sq[k]].Owner == c ||
                      std::find(d.Take.begin(), d.Take.end(), sq[k]) != d.Take.end());
  Reason(g, text + (whole ? " to complete its group" : " towards its group"));
  g.Computer.Plan = TPlan{};
  g.Computer.Plan.Kind = TPlanKind::Propose;
  g.Computer.Plan.Seat = c;
  g.Computer.Plan.Partner = d.Partner;
  g.Computer.Plan.Squares = d.Give;
  g.Computer.Plan.Wanted = d.Take;
  g.Computer.Plan.Money = d.Money;
  g.NeedMoney = false;
  Choose(g, kActTrade);
  return true;
}

void StrongEndOfTurn(TGame& g) {
  if (StrongPropose(g)) return;
  if (StrongBuild(g)) return;
  if (StrongBuyBack(g)) return;
  Choose(g, kActNext);
}

std::string ListedNames(TGame& g, const TradeSide& side) {
  std::string names;
  for (int k = 0; k < side.Count && k < 10; ++k)
    names += (k == 0 ? "" : k + 1 == side.Count ? " and " : ", ") + SquareName(g, side.Squares[k]);
  return names;
}

// Out early, while the bank still has squares to sell; in jail late, while
// the throw out would land on rivals' rents. The card is free, the 100 only
// paid above the reserve.
constexpr int kSquaresLeftEarly = 6;
constexpr double kDearThrow = 30;

bool StrongJailChoice(TGame& g) {
  const int c = g.CurrentPlayer;
  if (!Pressable(g.BBWait)) return false;
  int left = 0;
  for (int s = 0; s < 40; ++s) left += BoardSquare(s).Price > 0 && !g.Squares[s].Sold;
  const double cost = ThrowCost(g, c);
  const std::string board = ": a throw costs " + Amount(std::llround(cost)) +
                            " on average, the bank has " + Amount(left) + " left";
  if (left < kSquaresLeftEarly && cost >= kDearThrow) {
    g.ComputerAction = kActWait;
    Reason(g, "waits in jail" + board);
  } else if (Pressable(g.BBCard)) {
    g.ComputerAction = kActCard;
    Reason(g, "uses its escape pod" + board);
  } else if (const int64_t reserve = StrongReserve(g, c);
             Pressable(g.BBPay) && int64_t(g.Current().Money) - 100 >= reserve) {
    g.ComputerAction = kActPay;
    Reason(g, "pays 100 to leave jail" + board);
  } else {
    g.ComputerAction = kActWait;
    Reason(g, Pressable(g.BBPay) ? "waits in jail: 100 would cut into its reserve of " + Amount(reserve)
                            : std::string("waits in jail: it cannot pay 100"));
  }
  return true;
}

}  // namespace

void TStrongSeat::RaiseMoney(TGame& g) const { StrongRaiseMoney(g); }

bool TStrongSeat::Buys(TGame&) const { return true; }

void TStrongSeat::EndTurn(TGame& g) const { StrongEndOfTurn(g); }

// By the board while it may wait; else as the standard seat.
void TStrongSeat::JailChoice(TGame& g) const {
  if (!StrongJailChoice(g)) return kStandardSeat.JailChoice(g);
  g.Timers().SetEnabled(TimerId::TimerComputer, true);
}

// By its valuation, whoever offers, and never for all of its cash.
bool TStrongSeat::Accepts(TGame& g, int partner, TOfferFrom) const {
  if (partner < 1 || partner > 4) return false;
  const TTradeOffer& offer = g.TradeOffer;
  if (offer.Side[1].Money > 0 && offer.Side[1].Money >= g.Players[partner].Money) {
    TellTradeAnswer(g, offer, false, "it would not part with all of its cash");
    return false;
  }
  const TBoardSketch now = SketchOfBoard(g);
  const double before = StrongValuation(g, partner, now);
  const double after = StrongValuation(g, partner, SketchAfterOffer(now, offer));
  const bool yes = after > before;
  TellTradeAnswer(g, offer, yes);
  return yes;
}

// Carries out the plan it made on the board.
void TStrongSeat::BankList(TGame& g) const {
  const int c = g.CurrentPlayer;
  TPlan plan = std::move(g.Computer.Plan);
  g.Computer.Plan = TPlan{};
  if (plan.Seat != c) plan.Kind = TPlanKind::None;
  switch (plan.Kind) {
    case TPlanKind::Mortgage:
      g.MortgageMode = true;
      for (int s : plan.Squares)
        if (int64_t(g.Current().Money) + g.TradeOffer.Side[1].Money < plan.Target) AddToOffer(g, s, c);
      if (g.TradeOffer.Side[0].Count > 0)
        Reason(g, "mortgages " + ListedNames(g, g.TradeOffer.Side[0]) + " " + plan.Why);
      break;
    case TPlanKind::BuyBack: {
      g.MortgageMode = false;
      for (int s : plan.Squares)
        if (g.TradeOffer.Side[0].Money + g.Squares[s].Price / 2 <= plan.Target) AddToOffer(g, s, c);
      if (g.TradeOffer.Side[0].Count > 0)
        Reason(g, "buys back " + ListedNames(g, g.TradeOffer.Side[0]) + ": " +
               Amount(plan.Target - g.TradeOffer.Side[0].Money) + " to spare above its reserve");
      break;
    }
    case TPlanKind::Propose: {
      g.TradeOffer.Side[1].Player = plan.Partner;
      g.PartnerIsComputer = true;
      for (int s : plan.Squares) AddToOffer(g, s, c);
      for (int s : plan.Wanted) AddToOffer(g, s, plan.Partner);
      if (plan.Money > 0) AddOfferMoney(g, 1, plan.Money);
      if (g.Players[plan.Partner].IsHuman) {
        // A person answers on the trade screen, in their own time.
        OpenProposal(g, g.TradeOffer);
        return;
      }
      g.ComputerAccepts = SeatStrategy(g, plan.Partner)->Accepts(g, plan.Partner, TOfferFrom::Computer);
      g.Timers().SetEnabled(TimerId::Timer_Propose, true);
      return;
    }
    case TPlanKind::None:
      g.MortgageMode = g.NeedMoney;
      break;
  }
  g.Timers().SetEnabled(TimerId::Timer_Mortgage, true);
}
