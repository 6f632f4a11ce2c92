/*
 * Turns card numbers into sprites and pictures in the scene, and supplies a few texts and checks.
 * ShowCards and LayPictures both go through CardSprite, so a hidden card shows its back in either.
 */
#include "matgo/table/table_kit.h"

#include "matgo/rules/card.h"
#include "shell/language/multi_language_to_scene.h"
#include "shell/packs/resource_pack.h"
#include "shell/state/project_info.h"

namespace Matgo {

bool IsDirectGame() { return ProjectInfo::Instance()->directGame; }

bool IsCardNumber(int cardnum) { return cardnum >= 0 && cardnum < kCardNumbers; }

Sprite CardSprite(int cardnum) {
  return cardnum == kHiddenCard ? "matgo/back" : PackSprite("Cards", cardnum);
}

void ShowCards(const SceneObject& root, const QList<int>& cards) {
  // The card at index 0 goes to picture "1". Pictures beyond the end of the list keep their
  // sprite.
  for (int i = 0; i < cards.size(); ++i) root[QString::number(i + 1)].SetSprite(CardSprite(cards[i]));
}

void LayPictures(QQmlComponent* pattern, const SceneObject& root, const QList<int>& cards, qreal scale) {
  root.DestroyChildren();
  for (const int cardnum : cards) {
    const SceneObject picture = SceneObject::Instantiate(pattern, root);
    picture.SetName(QString::number(cardnum));
    picture.SetSprite(CardSprite(cardnum));
    picture.SetScale(scale);
  }
}

// The list follows the order of EatPae; a value outside it gives an empty name.
QString PileRowName(EatPae pae) { return QStringList{"K", "10", "5", "P"}.value(static_cast<int>(pae)); }

QString PointsText(const QString& points) { return TranslateLabel("%1점").arg(points); }

void ShowAgain(const SceneObject& object) {
  object.SetActive(false);
  object.SetActive(true);
}

}  // namespace Matgo
