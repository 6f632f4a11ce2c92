/*
 * Looks up card faces, backs, felts and sounds in the resource packs, with the deck choices read
 * from MyInfo::envInfo.
 */
#include "holdem/table/table_packs.h"

#include "platform/audio.h"
#include "shell/state/my_info.h"

// The setting counts decks from 0 and the packs from 1, so a cardFrontDeck of 0 reads the pack
// "Cards1".
Sprite CardFace(int card) {
  return PackSprite(QString("Cards%1").arg(MyInfo::envInfo.cardFrontDeck + 1), card);
}

Sprite CardBack() { return PackSprite("CardBack", MyInfo::envInfo.cardBackDeck); }

void PlayTableSound(const QString& clip, const QString& pack) { Audio::Play(Pack(pack).GetBySound(clip)); }

void LayFelt(const SceneObject& root3d, int felt) {
  const Sprite picture = PackSprite("Felt", felt);
  // Without a picture for this number the table keeps the felt it has.
  if (!picture.isEmpty()) root3d["3DModel/Table"].SetSprite(picture);
}

QColor Grey(float brightness, float alpha) {
  return QColor::fromRgbF(brightness, brightness, brightness, alpha);
}
