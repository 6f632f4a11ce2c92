// PlayerCtrl: the hole cards and the name of the hand.
#include "holdem/cards/hand_name.h"
#include "holdem/cards/trace_effect.h"
#include "holdem/chips/player_chip_root.h"
#include "holdem/seat/player_ctrl.h"
#include "holdem/table/table_packs.h"
#include "link/channels.h"
#include "protocol/messages.h"
#include "shell/scenes/alert_box.h"
#include "shell/state/game_setting.h"
#include "shell/state/game_slot.h"
#include "shell/state/my_info.h"
#include "shell/web/www_located.h"

namespace {

// Shows one seat's hole cards in three forms: cards that lie in the 3D scene during the deal, a
// face-down fan, and the open cards that can show their faces. CreateCards builds them, and
// EndAlphaCard ends the deal by switching to the fan, or to the open cards at the user's own seat.
// A fold runs from DieAction to ShowFold, which offers either picks to show or a button for a
// short peek. The name of the hand is stored first by SetPreTrace and reaches the screen when
// SetTrace runs. ClearCards undoes all of this for the next hand.
constexpr int kHoldemCards = 2;
constexpr int kTwoCardSpacing = 45;
// The negative spacing makes the four cards overlap.
constexpr int kFourCardSpacing = -11;
// In "CardBack2" the fans of four follow the fans of two.
constexpr int kFirstFanOfFour = 4;
constexpr qreal kFanOfFourHeight = 0.8;
// From the bet's place outwards to where the player holds the cards.
constexpr float kReach = 8;

constexpr double kFoldSeconds = 1;
constexpr double kPeekSeconds = 2;

// Number 1 is lifted above the other ranks to kRankCount + 1, so that an ace compares as the
// highest card; other numbers stay as they are.
int AceHigh(int number) { return number == 1 ? kRankCount + 1 : number; }

}  // namespace

void PlayerCtrl::CreateCards(QQmlComponent* cardpref) {
  for (const SceneObject& view : cardOpenObj.Children()) {
    // The list's size before the append is this view's position: with cardTot 2, views 0 and 1 are
    // switched on and later ones off. The list takes in the unused views too, so it can be longer
    // than cardTot.
    view.SetActive(openCardCtrl_.size() < cardTot);
    openCardCtrl_.append(view.GetComponent<LnCardCtrl>());
  }
  cardOpenObj.Set("spacing", cardTot == kHoldemCards ? kTwoCardSpacing : kFourCardSpacing);

  for (int k = 0; k < cardTot; ++k) {
    const QVector3D bet = PlayerChipRoot::Anchor(gameSlot->playerChipRoot, index, k).Position();
    auto* const card = SceneObject::Instantiate(cardpref, gameSlot->_3dRoot).GetComponent<LnCardCtrl>();
    card->_3D = true;
    card->GetStartPos();
    // Assigned after GetStartPos, so that this value stands. It lengthens the line from the origin
    // through the bet by kReach: a bet at (3, 0, 4) has the direction (0.6, 0, 0.8) and gives
    // (7.8, 0, 10.4).
    card->startPos = bet + kReach * bet.normalized();
    cardCtrl_.append(card);
  }
}

// Takes back what a hand may have left behind: the dark colour of a fold, the raised or clickable
// cards of a pick, the buttons, the card numbers and the stored name. Whatever a new step of the
// hand changes on the cards has to be undone here as well.
void PlayerCtrl::ClearCards() {
  ResetCards();
  cardBackObj.Child(0).SetColor(Qt::white);
  for (const auto& card : cardCtrl_) {
    card->SetColor(Qt::white);
    card->Object().SetActive(false);
  }
  for (const LnCardCtrl* card : openCardCtrl_) {
    card->SetColor(Qt::white);
    card->Straighten();
    card->Object().Set("pickable", false);
  }
  for (const SceneObject& part : {traceText, cardEff, openCardButton, Object().Find("DieViewButton")}) {
    part.SetActive(false);
  }
  cardNum = kNoHoleCards;
  cardSel.fill(false);
  preTrace.clear();
}

bool PlayerCtrl::IsUserInHand() const { return loadDone && gameSlot->IsMainSlot(index); }

QVector3D PlayerCtrl::GetOpenCardPosition(int off) const {
  return loadDone ? QVector3D(OpenCardAt(off).PositionIn(gameSlot->canvas)) : QVector3D();
}

// Stores the card and shows its face in one step. The fan goes away because the seat's cards are
// now known.
void PlayerCtrl::SetOpenCardNum(int off, int cn) {
  if (!loadDone) return;
  SetCardNum(off, cn);
  openCardCtrl_[off]->SetCardNum(cn);
  cardBackObj.SetActive(false);
}

void PlayerCtrl::ResetCards() const {
  cardOpenObj.SetActive(false);
  cardBackObj.SetActive(false);
}

void PlayerCtrl::ReadCards() {
  const bool four = cardTot > kHoldemCards;
  const SceneObject fan = cardBackObj.Child(0);
  // The chosen deck counts from the start of its own group of sprites: deck 2 takes sprite 2 for
  // two cards and sprite 2 + 4 = 6 for four.
  fan.SetSprite(PackSprite("CardBack2", MyInfo::envInfo.cardBackDeck + (four ? kFirstFanOfFour : 0)));
  fan.SetScale(1, four ? kFanOfFourHeight : 1);
  cardBackObj.SetActive(true);
  open = false;
}

// Ends the deal for this seat. With `simple` the faces appear at once through StartViewDieCard;
// otherwise CardOpen turns them one by one. Both ways finish with the name shown and `open` set.
void PlayerCtrl::EndAlphaCard(bool simple) {
  // Comes before the check for a fold, so that the dealt 3D cards disappear from a folded seat
  // too.
  for (const auto& card : cardCtrl_) card->Object().SetActive(false);
  // On a slow machine the first folds arrive before the deal has ended.
  if (die) return;
  if (!IsUserInHand()) return ReadCards();
  if (!simple) {
    StartRoutine(CardOpen());
    return;
  }
  StartViewDieCard();
  SetTrace();
  open = true;
}

void PlayerCtrl::LayOutBacks() const {
  cardBackObj.SetActive(false);
  cardOpenObj.SetActive(true);
  for (const LnCardCtrl* card : openCardCtrl_) card->SetCardBack();
  PlayTableSound("paper");
}

Routine PlayerCtrl::CardOpen() {
  // Cards that are already open are not turned again, and a fold that came first keeps them
  // closed.
  if (!loadDone || open || die) co_return;
  LayOutBacks();
  // Each card waits for the one before it, and the name follows after the last, so it does not
  // give the hand away early.
  for (int k = 0; k < cardTot; ++k) co_await openCardCtrl_[k]->CardOpen(cardNum[k], true);
  SetTrace();
  open = true;
  if (IsUserInHand() && cardTot == kHoldemCards && TraceEffect::Instance()) {
    TraceEffect::Instance()->SetEffect(cardNum[0], cardNum[1], At("Panel/HandFx"));
  }
}

// Turns the cards it is given, not those in cardNum, and does not ask for `open` or `die`, so it
// also works for a folded seat. A negative entry leaves its card face down: {5, -1} turns the
// first card and keeps the back of the second.
Routine PlayerCtrl::CardOpenForce(HoleCards cards) {
  if (!loadDone) co_return;
  Log::Info(QString("CardOpenForce:%1 %2").arg(cards[0]).arg(cards[1]));
  LayOutBacks();
  for (int k = 0; k < cardTot; ++k) {
    if (cards[k] < 0) continue;
    // A folded card is too dark to read.
    openCardCtrl_[k]->SetColor(Qt::white);
    co_await openCardCtrl_[k]->CardOpen(cards[k], true);
  }
  SetTrace();
}

void PlayerCtrl::DieAction() {
  if (!loadDone) return;
  const QColor folded = Grey(0.2f);
  if (IsUserInHand()) {
    for (const LnCardCtrl* card : openCardCtrl_) {
      card->SetCardBack();
      card->SetColor(folded);
    }
    // Emptying the stored name does not change the label; SetTrace has to copy the empty text to
    // it.
    preTrace.clear();
    SetTrace();
  } else {
    cardBackObj.Child(0).SetColor(folded);
  }
  // From here on EndAlphaCard, CardOpen and DimAllBut return early, so a late deal or result does
  // not light up the folded cards.
  die = true;
  StartRoutine(ShowFold());
}

Routine PlayerCtrl::ShowFold() {
  // Leaves the darkened cards in view for a moment before they are put away.
  co_await Wait(kFoldSeconds);
  cardBackObj.SetActive(false);
  avataImg.SetColor(Grey(0.5f, 0.75f));
  if (!IsUserInHand()) co_return;

  if (GameSetting::Instance()->foldOpenCardType == FoldOpenCard::MyCard_Select) {
    OfferPicks();
  } else {
    cardOpenObj.SetActive(false);
    const SceneObject peekButton = At("DieViewButton");
    peekButton.SetActive(true);
    // The handler starts a routine because the peek has to wait before it closes again.
    peekButton.OnClick(this, [this] { StartRoutine(ViewDieCard()); });
  }
}

// Shows the faces again and makes each card clickable. The clicks only mark cards in cardSel;
// nothing is sent before PressCardOpen.
void PlayerCtrl::OfferPicks() {
  StartViewDieCard();
  for (int k = 0; k < cardTot; ++k) {
    openCardCtrl_[k]->SetColor(Grey(1, 0.3f));
    OpenCardAt(k).Set("pickable", true);
    // `k` is captured by value, so each card's handler keeps its own position after the loop has
    // moved on.
    OpenCardAt(k).OnClick(this, [this, k] { OpenCardSelect(k); });
  }
}

void PlayerCtrl::OpenCardSelect(int off) {
  cardSel[off] = !cardSel[off];
  openCardCtrl_[off]->Select(cardSel[off]);
}

Routine PlayerCtrl::ViewDieCard() const {
  // The button stays hidden during the peek, so a second click cannot start another one that
  // overlaps it.
  At("DieViewButton").SetActive(false);
  StartViewDieCard();
  co_await Wait(kPeekSeconds);
  At("DieViewButton").SetActive(true);
  EndViewDieCard();
}

// Shows the faces without turning them. Despite the name it also serves a hand that is still
// alive, from EndAlphaCard.
void PlayerCtrl::StartViewDieCard() const {
  if (!loadDone) return;
  for (int k = 0; k < cardTot; ++k) openCardCtrl_[k]->SetCardNum(cardNum[k]);
  cardOpenObj.SetActive(true);
}

void PlayerCtrl::PressCardOpen() {
  if (std::ranges::count(cardSel, true) == 0) return Alert("오픈할 카드를 선택해 주세요.");
  SendOn(packetIndex, WRITE_PT_HM_CARD_OPEN_FORCE(gameSlot->slot, GetCardNum2String(cardSel)));
  openCardButton.SetActive(false);
}

// Keeps every card's position and ends each entry with a comma. With the cards 12 and 33 and just
// the second picked, the text is the number of kNoCard, a comma, and then "33,".
QString PlayerCtrl::GetCardNum2String(const std::array<bool, kMostHoleCards>& picked) const {
  QString text;
  for (int k = 0; k < cardTot; ++k) text += QString::number(picked[k] ? cardNum[k] : kNoCard) + ",";
  return text;
}

void PlayerCtrl::SetPreTrace(const QString& trace) {
  if (!loadDone) return;
  const HandName name = WWWLocated::language == "kor" ? HandName{trace} : InEnglish(trace);
  // The text is kept as it came, since GetTraceColor and GetTraceToDegree work from it and not
  // from the translated name.
  originTrace = trace;
  preTrace = name.text;
  traceColor = name.color;
}

void PlayerCtrl::SetTrace() const {
  traceText.Child(0).SetText(preTrace);
  traceText.SetActive(true);
}

// Needs at least `dimmed` views in openCardCtrl_. Folded seats are left alone, so their dark
// colour stays.
void PlayerCtrl::DimAllBut(const QList<int>& cards, int dimmed, float brightness) const {
  if (!loadDone || die) return;
  for (int k = 0; k < dimmed; ++k) {
    // An empty position must not count as part of the hand, even if the list holds kNoCard.
    const bool counts = cardNum[k] != kNoCard && cards.contains(cardNum[k]);
    openCardCtrl_[k]->SetColor(Grey(counts ? 1 : brightness));
  }
}

void PlayerCtrl::SetTraceCards(const QList<int>& cards) const { DimAllBut(cards, kHoldemCards, 0.7f); }

void PlayerCtrl::SetOmahaTraceCards(const QList<int>& cards) const { DimAllBut(cards, kMostHoleCards, 0.3f); }

QColor PlayerCtrl::GetTraceColor() const { return ColorOfHand(originTrace); }

int PlayerCtrl::GetTraceToDegree() const { return DegreeOfHand(originTrace); }

QColor PlayerCtrl::GetHandCardColor() const { return ColorOfStartingHand(cardNum[0], cardNum[1]); }

void PlayerCtrl::HandCardEffect() const {
  // Black stands for a starting hand without an effect.
  if (!IsUserInHand() || GetHandCardColor() == Qt::black) return;
  cardEff.SetColor(GetHandCardColor());
  cardEff.SetActive(true);
}

// Compares the first two hole cards with the board, aces high. With 9 and 11 in hand a 12 on the
// board gives true, while another 11 does not, because equal ranks are not bigger. With an ace in
// hand no rank can be bigger.
bool PlayerCtrl::IsBigCommunityCardsThanMyCards(const QList<int>& ranks) const {
  const int best = std::max(AceHigh(InfoOf(cardNum[0]).num), AceHigh(InfoOf(cardNum[1]).num));
  return std::ranges::any_of(ranks, [&](int rank) { return AceHigh(rank) > best; });
}
