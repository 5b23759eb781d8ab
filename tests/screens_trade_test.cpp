// The trade screen: the partner cycle, the flight of offered pictures, the
// clicks that build and settle an offer, and what the screen shows.
#include "tests/shared_game.h"
#include "screens_fixture.h"

#include <functional>
#include <vector>

namespace {

TEST(PartnerCycleTest, StepsThroughBankAndPlayersSkippingTheCurrentOne) {
  const struct { int players, current, step; std::vector<int> seen; } cases[] = {
      {4, 2, +1, {1, 3, 4, 0, 1}},
      {4, 2, -1, {4, 3, 1, 0, 4}},
      {2, 1, +1, {2, 0, 2}},
      {2, 1, -1, {2, 0, 2}},
      {3, 3, +1, {1, 2, 0}},
      {3, 3, -1, {2, 1, 0}},
  };
  for (const auto& c : cases) {
    int partner = 0;
    for (size_t k = 0; k < c.seen.size(); ++k) {
      partner = NextPartner(partner, c.step, c.current, c.players);
      EXPECT_EQ(partner, c.seen[k]) << c.players << " players, " << c.current << " to move, step "
                                    << c.step << ", move " << k + 1;
    }
  }
}

class TradeScreenTest : public ScreensTest {
 protected:
  void Click(const TScreenItem& item) {
    PointAt(item);
    ClickHere();
  }
  void ClickSquare(int square) { Click(IL_Land[square]); }
  void ClickMoney(int item) { Click(ILMoney[item]); }
  const TradeSide& Side(int side) const { return TradeOffer.Side[side - 1]; }
  // The cards are painted before the panel, so a real panel is keyed where
  // they stand; the test's solid panel would hide them.
  static void ShowCardsThroughPanel() {
    ILMisc[16].Picture.Clear();
    Prepare(ILMisc[16]);
  }
};

// Ten pictures per side, all starting at one board place, fly into their slots.
TEST_F(TradeScreenTest, FlightEndsExactlyOnEverySlot) {
  const plat::TPoint side1[10] = {{20, 500},  {60, 500},  {100, 500}, {140, 500}, {180, 500},
                                  {20, 540},  {60, 540},  {100, 540}, {140, 540}, {180, 540}};
  const plat::TPoint side2[10] = {{740, 500}, {700, 500}, {660, 500}, {620, 500}, {580, 500},
                                  {740, 540}, {700, 540}, {660, 540}, {620, 540}, {580, 540}};
  // Grid places (units of 30): corners of the board, its middle, below the rows.
  const plat::TPoint starts[] = {{0, 0}, {24, 0}, {0, 14}, {24, 14}, {13, 7}, {3, 7}, {1, 19}};
  for (const plat::TPoint start : starts) {
    for (TPictureList* list : {&IL_Trade_1, &IL_Trade_2}) {
      list->Clear();
      for (int k = 0; k < 10; ++k) {
        TScreenItem& pic = list->Add();
        pic.Left = start.X * 30;
        pic.Top = start.Y * 30;
      }
    }
    TradeOffer.Side[0].Count = 10;
    TradeOffer.Side[1].Count = 10;
    for (int tick = 0; tick < 200; ++tick) StepTradeFlight(G);
    for (int k = 0; k < 10; ++k) {
      const std::string where = "from grid " + std::to_string(start.X) + "," +
                                std::to_string(start.Y) + " slot " + std::to_string(k + 1);
      EXPECT_EQ(IL_Trade_1[k].Left, side1[k].X) << "side 1 " << where;
      EXPECT_EQ(IL_Trade_1[k].Top, side1[k].Y) << "side 1 " << where;
      EXPECT_EQ(IL_Trade_2[k].Left, side2[k].X) << "side 2 " << where;
      EXPECT_EQ(IL_Trade_2[k].Top, side2[k].Y) << "side 2 " << where;
    }
  }
}

// The timers of a clock, but parking nothing: the flight timer ticks every
// millisecond as it did before it was parked.
class TNeverParked : public TForwardingTimers {
 public:
  using TForwardingTimers::TForwardingTimers;
  void SetParked(TimerId, bool) override {}
};

// Squares offered by a click and, in the middle of a clock tick, by a
// computer's own list fly exactly as they did with the flight timer never
// parked: every picture stands where it stood at every millisecond.
TEST_F(TradeScreenTest, ParkingTheFlightTimerKeepsTheFlightsTiming) {
  auto play = [this](ITimerHost& host, TVirtualClock& clock, bool& parkedBetween) {
    loop_.reset();
    loop_ = std::make_unique<TGameLoop>(G, host, random_, files_, &view_);
    loop_->SetActive(true);
    Players[2].IsHuman = false;
    for (int s : {1, 3, 37}) Give(s, 1);
    for (int s : {39, 5}) Give(s, 2);
    std::vector<int> places;
    auto run = [&](int ms) {
      for (int t = 0; t < ms; ++t) {
        clock.Advance(1);
        for (const TPictureList* list : {&IL_Trade_1, &IL_Trade_2})
          for (int k = 0; k < list->Count(); ++k)
            places.insert(places.end(), {(*list)[k].Left, (*list)[k].Top});
      }
    };
    BBTradeClick(G);
    run(7);
    ClickSquare(1);
    run(45);
    ClickSquare(37);
    run(3);
    ClickSquare(3);
    run(400);
    parkedBetween = timers_.Parked(TimerId::TimerTradeAnim);
    ClickMoney(kTradeCancel);
    // The computer on turn in debt: its frame chooses the bank list, which
    // its press lists 2.5 s later, inside a tick of the clock.
    CurrentPlayer = 2;
    Players[2].Money = -10;
    run(3000);
    return places;
  };
  bool parked = false, unused = false;
  const std::vector<int> withParking = play(timers_, timers_, parked);
  const int offered = TradeOffer.Side[0].Count;
  EXPECT_TRUE(parked) << "the flight timer rests once every picture is in its slot";
  TearDown();
  SetUp();
  TVirtualClock clock;
  TNeverParked never(clock);
  const std::vector<int> reference = play(never, clock, unused);
  ASSERT_EQ(offered, 1) << "the computer listed square 39";
  EXPECT_EQ(withParking, reference);
  loop_.reset();
}

TEST_F(TradeScreenTest, OfferedSquareGetsItsPictureAtItsBoardPlace) {
  Give(5, 1);
  Give(12, 1);
  Give(37, 1);
  BBTradeClick(G);
  ASSERT_EQ(ScreenState, kTradeScreen);
  for (int s : {37, 5, 12}) ClickSquare(s);
  ASSERT_EQ(IL_Trade_1.Count(), 3);
  const char* pictures[] = {"Grounds\\8", "Misc\\starport", "Misc\\electro"};
  const int squares[] = {37, 5, 12};
  for (int k = 0; k < 3; ++k) {
    const TScreenItem& pic = IL_Trade_1[k];
    EXPECT_EQ(pic.Left, BoardCoords[squares[k]].X * 30) << squares[k];
    EXPECT_EQ(pic.Top, BoardCoords[squares[k]].Y * 30) << squares[k];
    ASSERT_EQ(Width(pic), 60) << squares[k];
    EXPECT_EQ(pic.Prepared.Pixels()[0], Skin(pictures[k])) << squares[k];
  }
}

TEST_F(TradeScreenTest, MissingPictureIsReportedAndTheSquareStaysListed) {
  static std::vector<std::string> reports;
  reports.clear();
  plat::SetErrorSink([](const std::string& m, QWidget*) { reports.push_back(m); });
  app_->WriteSkin("holes", 1);
  app_->RemoveFile("Skins/holes/Grounds/8.bmp");
  SkinName = "holes";
  Give(37, 1);
  BBTradeClick(G);
  ClickSquare(37);
  EXPECT_EQ(Side(1).Count, 1);
  ASSERT_EQ(IL_Trade_1.Count(), 1);
  EXPECT_EQ(Width(IL_Trade_1[0]), 0);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("8.bmp"), std::string::npos) << reports[0];
  PaintTrade(G);  // an empty picture draws nothing and breaks nothing
  EXPECT_EQ(display_.Frames, 1);
}

TEST_F(TradeScreenTest, MortgageListPaysHalfThePrices) {
  Give(1, 1);   // price 60
  Give(37, 1);  // price 350
  BBTradeClick(G);
  ClickSquare(1);
  ClickSquare(37);
  EXPECT_EQ(Side(2).Money, 205);
  EXPECT_EQ(IL_Trade_1.Count(), 2);
  ClickMoney(12);
  EXPECT_EQ(ScreenState, kBoardScreen);
  EXPECT_EQ(Players[1].Money, 1705);
  EXPECT_TRUE(Squares[1].Mortgaged);
  EXPECT_TRUE(Squares[37].Mortgaged);
}

TEST_F(TradeScreenTest, BuyBackListCostsTheMortgageValue) {
  Give(1, 1, 0, true);
  Give(37, 1, 0, true);
  BBTradeClick(G);
  ClickSquare(37);  // a mortgage list takes no mortgaged square
  EXPECT_EQ(Side(1).Count, 0);
  Click(IL_Buttons[3]);
  EXPECT_FALSE(MortgageMode);
  ClickSquare(37);
  EXPECT_EQ(Side(1).Money, 175);
  ClickMoney(12);
  EXPECT_EQ(Players[1].Money, 1325);
  EXPECT_FALSE(Squares[37].Mortgaged);
  EXPECT_TRUE(Squares[1].Mortgaged);
}

TEST_F(TradeScreenTest, SwitchingTheBankListEmptiesSideOne) {
  Give(1, 1);
  BBTradeClick(G);
  ClickSquare(1);
  Click(IL_Buttons[3]);
  EXPECT_EQ(Side(1).Count, 0);
  EXPECT_EQ(Side(2).Money, 0);
  EXPECT_EQ(IL_Trade_1.Count(), 0);
  Click(IL_Buttons[2]);
  EXPECT_TRUE(MortgageMode);
}

TEST_F(TradeScreenTest, TradeBetweenTwoHumansSwapsSquaresAndMoney) {
  Give(1, 1);
  Give(37, 2, 0, true);
  BBTradeClick(G);
  ClickMoney(20);  // the bank -> player 2
  ASSERT_EQ(Side(2).Player, 2);
  EXPECT_FALSE(PartnerIsComputer);
  ClickSquare(1);
  ClickSquare(37);
  ClickMoney(2);  // side 1 gives 500
  ClickMoney(7);  // side 2 gives 100
  EXPECT_EQ(Side(1).Money, 500);
  EXPECT_EQ(Side(2).Money, 100);
  EXPECT_EQ(IL_Trade_1.Count(), 1);
  EXPECT_EQ(IL_Trade_2.Count(), 1);
  ClickMoney(12);
  EXPECT_EQ(ScreenState, kBoardScreen);
  EXPECT_EQ(Squares[1].Owner, 2);
  EXPECT_EQ(Squares[37].Owner, 1);
  EXPECT_TRUE(Squares[37].Mortgaged) << "changes hands still mortgaged";
  EXPECT_EQ(Players[1].Money, 1100);
  EXPECT_EQ(Players[2].Money, 1900);
}

// Take back switches both sides' money buttons: what was added comes off in
// the same steps, and the faces say so, until it is pressed again.
TEST_F(TradeScreenTest, TakeBackTakesMoneyOffInTheButtonsSteps) {
  const auto clickTakeBack = [this] {
    pointer_.MoveTo(kTakeBackButton.Left + 10, kTakeBackButton.Top + 10);
    ClickHere();
  };
  BBTradeClick(G);
  ClickMoney(20);  // the bank -> player 2
  ClickMoney(4);
  ClickMoney(4);
  ClickMoney(7);
  ASSERT_EQ(Side(1).Money, 400);
  ASSERT_EQ(Side(2).Money, 100);
  pointer_.MoveTo(-1000, -1000);
  PaintTrade(G);
  const plat::TSurface adding = display_.Frame;
  clickTakeBack();
  EXPECT_TRUE(MoneyTakesBack);
  ClickMoney(4);
  EXPECT_EQ(Side(1).Money, 200);
  ClickMoney(9);   // 50 of side 2's 100
  ClickMoney(3);   // 500 of what is left: all of it
  EXPECT_EQ(Side(2).Money, 0);
  pointer_.MoveTo(-1000, -1000);
  PaintTrade(G);
  int written = 0;
  for (int y = 497; y < 519; ++y)
    for (int x = 234; x < 274; ++x) written += Px(x, y) != adding.At(x, y);
  EXPECT_GT(written, 0) << "the 1000's face while it takes back";
  clickTakeBack();
  EXPECT_FALSE(MoneyTakesBack);
  ClickMoney(10);
  EXPECT_EQ(Side(1).Money, 210);

  ClickMoney(18);  // back to the bank: the button is not there
  clickTakeBack();
  EXPECT_FALSE(MoneyTakesBack);
}

TEST_F(TradeScreenTest, MoneyButtonsTakeNoClickInBankMode) {
  BBTradeClick(G);
  ClickMoney(0);
  ClickMoney(1);
  EXPECT_EQ(Side(1).Money, 0);
  EXPECT_EQ(Side(2).Money, 0);
}

TEST_F(TradeScreenTest, EleventhSquareIsRefused) {
  const int squares[] = {1, 3, 6, 8, 9, 11, 13, 14, 16, 18, 19};
  for (int s : squares) Give(s, 1);
  BBTradeClick(G);
  for (int s : squares) ClickSquare(s);
  EXPECT_EQ(Side(1).Count, 10);
  EXPECT_EQ(IL_Trade_1.Count(), 10);
  EXPECT_EQ(Side(2).Money, 30 + 30 + 50 + 50 + 60 + 70 + 70 + 80 + 90 + 90);
}

TEST_F(TradeScreenTest, ChangingThePartnerEmptiesBothRows) {
  PlayerCount = 3;
  Give(1, 1);
  Give(37, 2);
  BBTradeClick(G);
  ClickMoney(20);
  ClickSquare(1);
  ClickSquare(37);
  ClickMoney(0);
  ASSERT_EQ(IL_Trade_1.Count() + IL_Trade_2.Count(), 2);
  for (int arrow : {20, 18, 18}) {  // 2 -> 3, back to 2, to the bank
    ClickMoney(arrow);
    EXPECT_EQ(Side(1).Count + Side(2).Count, 0) << "arrow " << arrow;
    EXPECT_EQ(Side(1).Money + Side(2).Money, 0) << "arrow " << arrow;
    EXPECT_EQ(IL_Trade_1.Count() + IL_Trade_2.Count(), 0) << "arrow " << arrow;
    ClickSquare(1);
  }
  EXPECT_EQ(Side(2).Player, 0);
}

TEST_F(TradeScreenTest, ClicksWaitWhileAComputerAnswerOrListIsPending) {
  Players[2].IsHuman = false;
  Give(1, 1);
  Give(37, 2);
  BBTradeClick(G);
  ClickMoney(20);
  ASSERT_TRUE(PartnerIsComputer);
  ClickMoney(0);   // 1000 for square 37
  ClickSquare(37);
  ClickMoney(12);  // propose
  ASSERT_TRUE(On(TimerId::Timer_Propose));
  EXPECT_TRUE(ComputerAccepts);
  EXPECT_EQ(pointer_.Shape(), plat::TPointerShape::Hidden);
  PaintTrade(G);
  EXPECT_NE(Px(IL_Land[1].Left + 30, IL_Land[1].Top + 10), Skin("Grounds\\1")) << "nothing looks pickable meanwhile";

  ClickSquare(1);
  ClickMoney(18);
  ClickMoney(14);
  EXPECT_EQ(Side(1).Count, 0);
  EXPECT_EQ(Side(2).Player, 2);
  EXPECT_EQ(ScreenState, kTradeScreen);

  Timer_ProposeTimer(G);
  EXPECT_EQ(Squares[37].Owner, 1);
  EXPECT_EQ(Players[2].Money, 2500);
  EXPECT_EQ(ScreenState, kBoardScreen);

  // A computer's own list: the human's clicks cannot add to it.
  timers_.SetEnabled(TimerId::Timer_Propose, false);
  CurrentPlayer = 2;
  Players[2].Money = -10;
  Give(39, 2);  // listed; its 200 covers the debt, so 5 is not
  Give(5, 2);
  NeedMoney = true;
  BBTradeClick(G);
  ASSERT_TRUE(On(TimerId::Timer_Mortgage));
  ASSERT_EQ(Side(1).Count, 1);
  ClickSquare(5);
  EXPECT_EQ(Side(1).Count, 1);
  ClickMoney(12);
  EXPECT_EQ(ScreenState, kTradeScreen);
  EXPECT_FALSE(Squares[39].Mortgaged);
}

TEST_F(TradeScreenTest, BankModeShowsTheBankAndMarksOnlyPickableSquares) {
  Give(1, 1);                // pickable
  Give(3, 1, 0, true);       // mortgaged: not on a mortgage list
  Give(6, 1);
  Give(8, 1, 1);             // a house in group 2: neither 6 nor 8
  Give(37, 2);               // someone else's
  ShowCardsThroughPanel();
  BBTradeClick(G);
  pointer_.MoveTo(-1000, -1000);
  PaintTrade(G);
  ASSERT_EQ(display_.Frames, 1);
  EXPECT_EQ(Px(381, 531), Skin("Players\\bank"));
  EXPECT_EQ(Px(301, 531), Skin("Players\\big_1"));
  EXPECT_EQ(Px(493, 512), Skin("Buttons\\mortgage"));
  EXPECT_EQ(Px(473, 512), Skin("Buttons\\select"));
  EXPECT_EQ(Px(235, 498), Skin("Misc\\back_gnd")) << "no money buttons in bank mode";
  EXPECT_EQ(Px(401, 512), Skin("Misc\\back_gnd")) << "no take-back button in bank mode";
  // A pickable tile shows its own face with its corners marked; the others
  // recede, faded towards the background.
  const auto look = [this](int s) {
    const int L = IL_Land[s].Left, T = IL_Land[s].Top;
    const uint16_t own = SkinPixel("Grounds\\" + std::to_string(SquareGroup(s)));
    const bool face = Px(L + 30, T + 10) == own, corner = Px(L + 1, T + 1) != Px(L + 30, T + 10);
    return face && corner ? "marked" : !face && !corner ? "receded" : "mixed";
  };
  EXPECT_STREQ(look(1), "marked");
  EXPECT_STREQ(look(3), "receded");
  EXPECT_STREQ(look(6), "receded");
  EXPECT_STREQ(look(37), "receded");
  EXPECT_EQ(Px(IL_Land[8].Left + 30, IL_Land[8].Top + 30), Skin("House\\house_1")) << "buildings show";
  EXPECT_TRUE(TextShown(250, 575, "0", plat::kRed));
  EXPECT_TRUE(TextShown(510, 575, "0", plat::kRed));

  Click(IL_Buttons[3]);  // the buy-back list: now only square 3
  PaintTrade(G);
  EXPECT_STREQ(look(1), "receded");
  EXPECT_STREQ(look(3), "marked");
  EXPECT_EQ(Px(473, 532), Skin("Buttons\\select"));
}

TEST_F(TradeScreenTest, ComputerPartnerShowsProposeAndThenItsAnswer) {
  Players[2].IsHuman = false;
  Give(37, 2);
  ShowCardsThroughPanel();
  BBTradeClick(G);
  ClickMoney(20);
  pointer_.MoveTo(-1000, -1000);
  PaintTrade(G);
  EXPECT_EQ(Px(351, 458), Skin("trade\\propose_1"));
  EXPECT_EQ(Px(487, 498), Skin("trade\\1000_1")) << "side 2's money button";
  EXPECT_EQ(Px(381, 531), Skin("Players\\big_2"));
  // Each side headed by its player's colour (the owner flag's) and name.
  EXPECT_EQ(Px(25, 490), Skin("Flags\\1"));
  EXPECT_EQ(Px(780 - plat::TextSize("Bob").W - 11, 490), Skin("Flags\\2"));

  ClickSquare(37);  // asked for nothing in return: refused
  ClickMoney(12);
  ASSERT_FALSE(ComputerAccepts);
  pointer_.MoveTo(-1000, -1000);
  PaintTrade(G);
  EXPECT_EQ(Px(351, 458), Skin("trade\\ok_1"));
  EXPECT_EQ(Px(351, 479), Skin("trade\\cancel_2")) << "a lit Cancel: refused";
}

}  // namespace
