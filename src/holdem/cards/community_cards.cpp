/*
 * Stores the board's numbers and hands them to the layer of each street. The numbers must be set
 * before a street is shown, since Prepare passes them on at that moment. The animated and the
 * immediate way both go through Prepare and differ only in when the faces appear.
 */
#include "holdem/cards/community_cards.h"

#include "holdem/table/table_packs.h"

namespace {

constexpr int kLastFlopPosition = 2;

}  // namespace

void CommunityCards::SetUp() {
  // openDoneCallBack is looked up when a layer finishes, so it may be set or replaced later.
  for (int street : {kFlop, kTurn, kRiver}) Layer(street).finishCallBack = [this] { AnimationFinish(); };
}

void CommunityCards::GameReset() {
  for (const SceneObject& layer : _2dCards) layer.SetActive(false);
  communityCards.fill(kNoCard);
}

void CommunityCards::SetCommunityCardNum(int off, int num) {
  if (num >= 0 && off >= 0 && off < kBoardSize) communityCards[off] = num;
}

// Returns the layer's method that shows the faces; the caller passes it to Appear or runs it at
// once.
CommunityCards::ShowFaces CommunityCards::Prepare(int street) const {
  MnCommunityEvent& layer = Layer(street);
  switch (street) {
    case kFlop:
      layer.SetFlipCardNum(communityCards[0], communityCards[1], communityCards[2]);
      PlayTableSound("flipcard");
      return &MnCommunityEvent::SetFlipCards;
    case kTurn:
      layer.SetTurnCardNum(communityCards[3]);
      PlayTableSound("turncard");
      return &MnCommunityEvent::SetTurnCard;
    default:
      layer.SetRiverCardNum(communityCards[4]);
      PlayTableSound("rivercard");
      return &MnCommunityEvent::SetRiverCard;
  }
}

void CommunityCards::AppearFlipCards() { Layer(kFlop).Appear(Prepare(kFlop)); }

void CommunityCards::AppearTurnCards(int off) {
  if (off == 0 || off == 1) Layer(kTurn + off).Appear(Prepare(kTurn + off));
}

void CommunityCards::Setting2D(int off) {
  if (off < kLastFlopPosition || off >= kBoardSize) return;
  // Positions 2, 3 and 4 give streets 0, 1 and 2. Positions 0 and 1 complete no street.
  const int street = off - kLastFlopPosition;
  _2dCards[street].SetActive(true);
  (Layer(street).*Prepare(street))();
}

void CommunityCards::SetTraceCards(const QList<int>& cards) const {
  for (int position = 0; position < kBoardSize; ++position) {
    // Positions 0 to 2 share the flop's layer. All are greyed before the traced cards are set.
    Layer(std::max(position - kLastFlopPosition, 0)).SetCardColor(position, Grey(0.6f));
  }
  Layer(kFlop).SetFlipTraceCard(cards);
  Layer(kTurn).SetTurnTraceCard(cards);
  Layer(kRiver).SetLiverTraceCard(cards);
}

void CommunityCards::AnimationFinish() const {
  if (openDoneCallBack) openDoneCallBack();
}
