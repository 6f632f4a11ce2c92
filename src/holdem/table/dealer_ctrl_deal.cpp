// DealerCtrl: the deal.
#include "holdem/seat/ln_away.h"
#include "holdem/table/dealer_ctrl.h"
#include "holdem/table/message_checks.h"
#include "holdem/tournament/ln_blind_up.h"
#include "link/channels.h"
#include "platform/random.h"
#include "shell/state/game_slot.h"
#include "shell/state/my_info.h"

namespace {

// Settings for one speed of dealing: betweenCards is the wait after each card is launched,
// cardSpeed becomes the card's tscale, and rest is waited twice, before the cards' alpha routines
// start and after.
struct Pace {
  float betweenCards;
  float cardSpeed;
  float rest;
};

constexpr Pace kNormalPace{0.1f, 3, 0.5f};
constexpr Pace kFastPace{0.05f, 6, 0.2f};
// Indexed by the pass, so a seat's later cards land above its earlier ones: the first at 0, the
// second at 0.4.
constexpr std::array<float, kMostHoleCards> kHeightOfPass{0, 0.4f, 0.5f, 0.6f};
constexpr float kCardScale = 1.5f;
constexpr float kScatter = 1;

}  // namespace

struct DealerCtrl::Deal {
  struct Hand {
    PlayerCtrl* seat;
    bool own;
    int bet;
  };

  // In the order of dealing.
  QList<Hand> hands;
  // The user's cards, one for each pass. No other seat ever gets them.
  QList<int> cards;
  PlayerCtrl* dealer;
  int first;
};

// Turns either deal message into one form and checks it while doing so. It runs while the routine
// is being made, before StartDeal is entered, so a message that fails here leaves the table as it
// was.
template <class Record>
DealerCtrl::Deal DealerCtrl::ReadDeal(const Record& info, const QList<int>& cards) const {
  if (cards.size() > gameSlot->cardTot) throw ReadError("the deal has more cards than this game");
  // A negative dealer gives a null pointer, which matches no seat in PrepareSeats, so no seat is
  // then marked as boss.
  const int dealerSeat = CheckedInt(info.dealer);
  Deal deal{.dealer = dealerSeat < 0 ? nullptr : &SeatOf(dealerSeat), .first = info.first};
  for (const int card : cards) deal.cards.append(CheckedCard(card));
  for (int i = 0; i < gameSlot->sitCount; ++i) {
    // Entries stand in dealing order and hold seat numbers counted from one: a 3 means server seat
    // 2, and a 0 becomes -1 and is skipped. The bet is taken from the same entry, not from the
    // seat's number.
    const int serverSeat = info.slot[i] - 1;
    if (serverSeat >= 0)
      deal.hands.append({&SeatOf(serverSeat), serverSeat == gameSlot->slot, info.addmoney[i]});
  }
  return deal;
}

Routine DealerCtrl::GiveCardNoraml(const S_PT_HM_CARD_GIVE& info) {
  return GiveCards(ReadDeal(info, {info.card1[0], info.card2[0]}));
}

Routine DealerCtrl::GiveCardOmaha(const S_PT_HM_OMAHA_CARD_GIVE& info) {
  return GiveCards(ReadDeal(info, {info.card1[0], info.card2[0], info.card3[0], info.card4[0]}));
}

// While cardGive is set, a further deal is dropped whole: its routine is not started and no notice
// is closed.
void DealerCtrl::StartDeal(Routine deal) {
  if (cardGive) return;
  StartRoutine(std::move(deal));
  blindUp->TournaWaitClose();
  blindUp->TournaWaitFinishClose();
  SendOn(index, WRITE_PT_HM_GAME_AWAY(gameSlot->slot, LnAway::ON));
}

Routine DealerCtrl::GiveCards(Deal deal) {
  cardGive = true;
  firstNum = deal.first;
  PrepareSeats(deal);

  const Pace pace = MyInfo::envInfo.cardGiveSpeed == 1 ? kFastPace : kNormalPace;
  for (int pass = 0; pass < deal.cards.size(); ++pass) {
    for (const Deal::Hand& hand : deal.hands) {
      hand.seat->ready = true;
      // Only the user's own seat learns its cards. The others hold kNoCard until an opening or a
      // result brings theirs.
      hand.seat->SetCardNum(pass, hand.own ? deal.cards[pass] : kNoCard);
      FlyCard(*hand.seat, pass, pace.cardSpeed);
      co_await Wait(pace.betweenCards);
    }
  }
  co_await Wait(pace.rest);
  // These routines are started without waiting for one another, so all hands change together
  // during the rest that follows.
  for (const Deal::Hand& hand : deal.hands) {
    for (int pass = 0; pass < deal.cards.size(); ++pass)
      StartRoutine(hand.seat->GetAniCard(pass)->AniAlpha());
  }
  co_await Wait(pace.rest);

  for (const Deal::Hand& hand : deal.hands) hand.seat->EndAlphaCard(false);
  cardGive = false;
}

void DealerCtrl::PrepareSeats(const Deal& deal) const {
  // The deal names the hand's seats: one that sits this hand out must not open, pay or show the last one
  // again.
  for (PlayerCtrl* seat : playerCtrl) {
    // Every seat is cleared first, and the second loop then sets ready again just for the seats in
    // the deal.
    seat->SetBoss(seat == deal.dealer);
    seat->ready = false;
  }
  for (const Deal::Hand& hand : deal.hands) {
    hand.seat->ready = true;
    hand.seat->ResetCards();
    if (hand.bet > 0) hand.seat->PutChip(hand.bet);
    if (!hand.own) continue;
    // Marks that the user takes part in this hand. PassTurn, NameHand and ShowResult depend on it.
    gameSlot->ready = true;
    hand.seat->OnAwayToggle();
  }
}

void DealerCtrl::FlyCard(const PlayerCtrl& seat, int pass, float speed) {
  LnCardCtrl& card = *seat.GetAniCard(pass);
  card.tscale = speed;
  // The back is set before the card is activated, so it never appears with the face of an earlier
  // hand.
  card.SetCardBack();
  SpaceObject(card.Object()).SetLocalScale(kCardScale);
  card.Object().SetActive(true);

  QVector3D landing = seat.GetChipsPos();
  // The card lands up to 1 unit off the seat's chip position along x and z, which keeps the cards
  // from lying exactly alike.
  landing.setX(landing.x() + Random::Range(-kScatter, kScatter));
  landing.setY(kHeightOfPass[pass]);
  landing.setZ(landing.z() + Random::Range(-kScatter, kScatter));
  StartRoutine(card.Move(SpaceObject(decPos).Position(), landing, 0, Random::Range(-180.0f, 180.0f)));
  SoundOutput("carddeal");
}
