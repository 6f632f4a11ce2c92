#include "matgo/table/cards/k_dec_ctrl.h"

#include "matgo/table/k_table_postions.h"

namespace Matgo {
namespace {

// Each card lies a little off the one below it, which gives the deck its height.
constexpr QPointF kCardThickness(-0.4, 0.6);

}  // namespace

void KDecCtrl::AddDec() {
  const SceneObject card = Layout().CreateCard(QString::number(top))->Object();
  card.SetParent(Object());
  card.SetAnchoredPosition(top * kCardThickness);
  if (top > 0) card.SetShadow(0, 0);
  ++top;
}

KCardCtrl* KDecCtrl::PopDecCard() const {
  const QList<KCardCtrl*> cards = KCardCtrl::Under(Object());
  return cards.isEmpty() ? nullptr : cards.last();
}

void KDecCtrl::HitFloorCard(int myslot, int cardnum, int floorindex) const {
  KCardCtrl* const card = PopDecCard();
  if (!card) return;
  card->SetCardNum(cardnum);
  card->DecFloorHit(myslot, floorindex);
}

}  // namespace Matgo
