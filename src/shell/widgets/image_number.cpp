/*
 * Formats an amount as text and shows one picture per character, after hiding all places so that a
 * shorter number leaves no old digits.
 */
#include "shell/widgets/image_number.h"

#include "shell/packs/resource_pack.h"
#include "shell/state/my_info.h"

void ImageNumber::SetNumber(double num) {
  static const QString kPackOrder = "0123456789,-만억조";
  const QString text = MyInfo::GetMoneyString(num);
  const SceneObject root = At("Root");
  for (const SceneObject& place : root.Children()) place.SetActive(false);
  if (text.size() > root.ChildCount()) return;

  for (int position = 1; position <= text.size(); ++position) {
    const SceneObject place = root[QString::number(position)];
    // A picture's number is its character's place in kPackOrder. For the text "1,200", child "1"
    // shows picture 0 and child "4" the comma, picture 10.
    place.SetSprite(PackSprite("Number", static_cast<int>(kPackOrder.indexOf(text[text.size() - position]))));
    place.SetActive(true);
  }
}
