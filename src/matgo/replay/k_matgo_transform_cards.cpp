#include "matgo/replay/k_matgo_transform_cards.h"

#include "matgo/messages/card_list.h"
#include "matgo/table/cards/k_card_ctrl.h"

namespace Matgo {
namespace {

// A log holds no negative numbers, so a card back is written as this one. The replay never shows its face.
constexpr int kUnseenCard = 0;

QList<int> CardsBelow(const SceneObject& root) {
  QList<int> cards;
  for (const SceneObject& child : root.Children()) {
    if (!child.IsActive()) continue;
    if (const KCardCtrl* card = child.GetComponent<KCardCtrl>()) {
      cards.append(card->cardNum == kHiddenCard ? kUnseenCard : card->cardNum);
    } else {
      cards += CardsBelow(child);
    }
  }
  return cards;
}

}  // namespace

QString KMatgoTransformCards::CalcCards() const {
  if (bufferRoots.isEmpty()) return ListText(CardsBelow(Object()));
  QString text;
  for (int i = 0; i < bufferRoots.size(); ++i) text += ListText(QList{i} + CardsBelow(bufferRoots[i])) + '&';
  return text;
}

}  // namespace Matgo
