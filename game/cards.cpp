/*
 * Draws Chance and chest cards and carries out what they say. DrawCard picks a card not yet used
 * and leaves its number in the deck's Current; BB_OKClick later applies that number, clears it
 * and, unless a walk began, brings the buttons back. Cards that move the token only start a walk
 * through CardMove, MoveTarget and Moving, while money changes hands at once. Debt events follow
 * the payments, so they report the final balance.
 */
#include "game/game.h"
#include <span>

#include "game/cardtext.h"
#include "game/eventtext.h"
#include "game/events.h"
#include "game/money.h"
#include "game/rules.h"
#include "game/services.h"

namespace {

void ResetDeck(TCardDeck& deck) { deck = TCardDeck{}; }

void DrawCard(TGame& g, TCardDeck& deck) {
  g.Random().Reseed();
  // With every card used the draw loop below could never end, so the deck is opened again first.
  // Entries 1 to 10 of Used stand for the cards.
  bool allUsed = true;
  for (int c = 1; c <= 10; ++c) allUsed = allUsed && deck.Used[c];
  if (allUsed)
    for (int c = 1; c <= 10; ++c) deck.Used[c] = false;
  int card;
  // Draws are repeated until an unused card comes up: with only card 7 left, every other number is
  // thrown back.
  do {
    card = g.Random().Uniform(IRandom::Purpose::Card, 1, 10);
  } while (card < 1 || card > 10 || deck.Used[card]);
  deck.Used[card] = true;
  deck.Current = card;
  // The deck is recognised by its address, so DrawCard must be given the game's own deck; a copy
  // of ChanceDeck would get the chest wording.
  g.Emit({.Kind = TEventKind::Card, .Player = g.CurrentPlayer, .Square = g.Current().Position,
        .Value = card,
        .Text = CardWording(&deck == &g.ChanceDeck, card, [&g](int s) { return SquareName(g, s); })});
}

// The buttons stay hidden until the card walk arrives.
void StartCardWalk(TGame& g, int target) {
  g.BBKocka.Visible = false;
  g.BBBuyLand.Visible = false;
  g.BBTrade.Visible = false;
  g.CardMove = true;
  g.MoveTarget = target;
  g.Moving = true;
}

void PayOwner(TGame& g, int owner, int64_t amount, int square) {
  AddMoney(g.Current().Money, -amount);
  AddMoney(g.Players[owner].Money, amount);
  // A rent of 0 is not worth a Rent event.
  if (amount != 0)
    g.Emit({.Kind = TEventKind::Rent, .Player = g.CurrentPlayer, .Other = owner, .Square = square,
          .Amount = EventAmount(amount)});
  TellDebt(g, g.CurrentPlayer, owner);
}

// The first of `squares` (ascending) at or after `from`, round the ring.
int NextOf(std::span<const int> squares, int from) {
  // With squares {12, 28}, from 12 gives 12, from 20 gives 28, and from 30 wraps to 12. The list
  // must not be empty, as front() is read.
  for (int s : squares)
    if (s >= from) return s;
  return squares.front();
}

bool OwnedByOther(TGame& g, int square) {
  return g.Squares[square].Owner != 0 && g.Squares[square].Owner != g.CurrentPlayer;
}

// Repairs: a levy per building level on every square the current player owns.
void PayRepairs(TGame& g, int32_t perLevel) {
  for (int s = 1; s <= 39; ++s) {
    if (g.Squares[s].Owner != g.CurrentPlayer) continue;
    const int32_t cost = g.Squares[s].Houses * perLevel;
    AddMoney(g.Current().Money, -cost);
    AddMoney(g.ParkingPot, cost);
  }
}

void PayFine(TGame& g, int32_t amount) {
  AddMoney(g.Current().Money, -amount);
  AddMoney(g.ParkingPot, amount);
}

}  // namespace

void ResetChanceDeck(TGame& g) { ResetDeck(g.ChanceDeck); }
void ResetChestDeck(TGame& g) { ResetDeck(g.ChestDeck); }
void DrawChanceCard(TGame& g) { DrawCard(g, g.ChanceDeck); }
void DrawChestCard(TGame& g) { DrawCard(g, g.ChestDeck); }

void BB_OKClick(TGame& g) {
  if (g.ChestDeck.Current > 0) ApplyChestCard(g, g.ChestDeck.Current);
  if (g.ChanceDeck.Current > 0) ApplyChanceCard(g, g.ChanceDeck.Current);
  g.ChestDeck.Current = 0;
  g.ChanceDeck.Current = 0;
  if (!g.CardMove) g.BBNext.Visible = g.BBBuyLand.Visible = g.BBTrade.Visible = true;
}

void ApplyChanceCard(TGame& g, int card) {
  TPlayer& pl = g.Current();
  switch (card) {
    case 1:
      StartCardWalk(g, 11);
      PayStreetRent(g, 11);
      break;
    case 2:
      StartCardWalk(g, 0);
      break;
    case 3:
      // The loop includes the drawer, whose -50 and +50 cancel out: with four seats the net cost
      // is 150.
      for (int p = 1; p <= g.PlayerCount; ++p) {
        AddMoney(pl.Money, -50);
        AddMoney(g.Players[p].Money, 50);
      }
      TellDebt(g, g.CurrentPlayer, -1);
      break;
    case 4:
      PayRepairs(g, 25);
      TellDebt(g, g.CurrentPlayer, -1);
      break;
    case 5: {
      int target = NextOf(Starports(), pl.Position);
      StartCardWalk(g, target);
      if (OwnedByOther(g, target)) {
        int owner = g.Squares[target].Owner;
        int n = 0;
        // n ends up at least 1, since target itself belongs to owner. Rent is indexed by that
        // count and the card doubles it: two starports cost 2 * Rent[2].
        for (int s : Starports()) n += g.Squares[s].Owner == owner;
        PayOwner(g, owner, 2 * int64_t(g.Squares[target].Rent[n]), target);
      }
      break;
    }
    case 6:
      StartCardWalk(g, 24);
      PayStreetRent(g, 24);
      break;
    case 7:
      pl.HasJailCard = true;
      break;
    case 8: {
      int target = NextOf(Utilities(), pl.Position);
      StartCardWalk(g, target);
      if (OwnedByOther(g, target)) {
        g.Random().Reseed();  // a throw like any other
        int d = g.Random().Uniform(IRandom::Purpose::Die, 1, 6);
        // The rent is ten times a single die, so a 4 costs 40.
        PayOwner(g, g.Squares[target].Owner, 10 * d, target);
      }
      break;
    }
    case 9:
      // Three squares back round the ring of 40: from 36 to 33, but from 2 to 39.
      StartCardWalk(g, pl.Position >= 3 ? pl.Position - 3 : pl.Position + 37);
      g.MoveBackwards = true;
      break;
    case 10:
      PayFine(g, 15);
      TellDebt(g, g.CurrentPlayer, -1);
      break;
    default:
      break;
  }
}

void ApplyChestCard(TGame& g, int card) {
  TPlayer& pl = g.Current();
  switch (card) {
    case 1: pl.HasJailCard = true; break;
    case 2: AddMoney(pl.Money, 100); break;
    case 3: PayFine(g, 100); TellDebt(g, g.CurrentPlayer, -1); break;
    case 4: PayRepairs(g, 30); TellDebt(g, g.CurrentPlayer, -1); break;
    case 5: AddMoney(pl.Money, 100); break;
    case 6: AddMoney(pl.Money, 10); break;
    case 7:
      for (int p = 1; p <= g.PlayerCount; ++p) {
        AddMoney(pl.Money, 50);
        AddMoney(g.Players[p].Money, -50);
      }
      // Debts are told only after every payment is made; the drawer, who gained, is skipped.
      for (int p = 1; p <= g.PlayerCount; ++p)
        if (p != g.CurrentPlayer) TellDebt(g, p, g.CurrentPlayer);
      break;
    case 8: AddMoney(pl.Money, 20); break;
    case 9: AddMoney(pl.Money, 25); break;
    case 10:
      g.BBNext.Visible = false;
      pl.InJail = true;
      pl.JailTurns = 3;
      // Square is where the card was drawn, as Position has not changed yet.
      g.Emit({.Kind = TEventKind::JailIn, .Player = g.CurrentPlayer, .Square = pl.Position});
      StartCardWalk(g, 10);
      break;
    default:
      break;
  }
}
