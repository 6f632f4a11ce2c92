#include "holdem/table/table_packs.h"

#include "platform/audio.h"
#include "shell/my_info.h"
#include "shell/resource_pack.h"

namespace {

const ResourcePack* Pack(const QString& name) { return ResourcePackManager::Instance().GetByName(name); }

}  // namespace

Sprite PackSprite(const QString& pack, int index) {
  const ResourcePack* const found = Pack(pack);
  return found ? found->GetByHandleSprite(index) : Sprite();
}

int PackSize(const QString& pack) {
  const ResourcePack* const found = Pack(pack);
  return found ? found->GetCountSprite() : 0;
}

Sprite CardFace(int card) { return PackSprite(QString("Cards%1").arg(MyInfo::envInfo.cardFrontDeck + 1), card); }

Sprite CardBack() { return PackSprite("CardBack", MyInfo::envInfo.cardBackDeck); }

void PlayTableSound(const QString& clip, const QString& pack) {
  if (const ResourcePack* found = Pack(pack)) Audio::Play(found->GetBySound(clip));
}

void LayFelt(const SceneObject& root3d, int felt) {
  const Sprite picture = PackSprite("Felt", felt);
  if (!picture.isEmpty()) root3d["3DModel/Table"].SetSprite(picture);
}

QColor Grey(float brightness, float alpha) { return QColor::fromRgbF(brightness, brightness, brightness, alpha); }
