/*
 * Stores the named packs and finds assets in them by index or name. Feeders fill packs through
 * AddResourcePack, and readers go through Pack, PackSprite or PlaySound. The single manager
 * outlives the scenes, so a pack keeps its contents until it is refilled or cleared.
 */
#include "shell/packs/resource_pack.h"

#include "platform/audio.h"
#include "platform/log.h"

namespace {

QString AtIndex(const QStringList& assets, int index) {
  if (index < 0) Log::Warning(QString("getbyhandelerror :%1").arg(index));
  if (index >= assets.size()) Log::Warning(QString("getbyhandelerror:%1").arg(index));
  // value() gives an empty string for an index out of range, so the warnings do not stop the
  // caller.
  return assets.value(index);
}

QString Named(const QStringList& assets, const QString& name) {
  // Compares the name that NameOf derives from each asset, not the stored string; the first match
  // wins.
  const auto found = std::ranges::find(assets, name, Assets::NameOf);
  return found == assets.end() ? QString() : *found;
}

}  // namespace

// The name survives, so the manager still finds the pack.
void ResourcePack::Clear() { *this = {.name = name}; }

Sprite ResourcePack::GetByHandleSprite(int index) const { return AtIndex(sprite, index); }
Sprite ResourcePack::GetByNameSprite(const QString& assetName) const { return Named(sprite, assetName); }
AudioClip ResourcePack::GetBySound(const QString& assetName) const { return Named(sounds, assetName); }
Sprite ResourcePack::GetByHandle(int index) const { return AtIndex(resource, index); }
Sprite ResourcePack::GetByName(const QString& assetName) const { return Named(resource, assetName); }

ResourcePackManager* ResourcePackManager::Instance() {
  static ResourcePackManager instance;
  return &instance;
}

ResourcePack* ResourcePackManager::GetByName(const QString& name) {
  const auto found = std::ranges::find(package, name, &ResourcePack::name);
  // The list never moves its elements, so this pointer stays valid while packs are added, until
  // the manager is cleared.
  return found == package.end() ? nullptr : &*found;
}

ResourcePack* ResourcePackManager::AddResourcePack(const QString& name) {
  ResourcePack* const existing = GetByName(name);
  // Added only when the name is not found, which keeps names unique.
  if (!existing) return &package.emplace_back(ResourcePack{.name = name});
  existing->Clear();
  return existing;
}

const ResourcePack& Pack(const QString& name) {
  static const ResourcePack kEmpty;
  const ResourcePack* const pack = ResourcePackManager::Instance()->GetByName(name);
  return pack ? *pack : kEmpty;
}

Sprite PackSprite(const QString& pack, int index) { return Pack(pack).GetByHandleSprite(index); }

void PlaySound(const QString& name, const QString& pack) {
  const AudioClip clip = Pack(pack).GetBySound(name);
  // A missing pack ends here too, because it reads as an empty one.
  if (clip.isEmpty()) return Log::Error(QString("The pack %1 has no sound %2").arg(pack, name));
  Audio::Play(clip);
}
