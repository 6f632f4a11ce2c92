#pragma once

#include <QQmlComponent>
#include <list>

#include "platform/assets.h"

// A named set of sprites, sounds, textures and templates. A look-up that finds nothing gives an empty value.
class ResourcePack {
 public:
  void Clear();
  void AddSprite(const Sprite& picture) { sprite.append(picture); }
  void AddSound(const AudioClip& clip) { sounds.append(clip); }
  void AddTexture(const Sprite& texture) { resource.append(texture); }
  void AddObject(QQmlComponent* pattern) { objects.append(pattern); }

  // An index outside the pack is logged.
  Sprite GetByHandleSprite(int index) const;
  Sprite GetByNameSprite(const QString& assetName) const;
  int GetCountSprite() const { return static_cast<int>(sprite.size()); }

  AudioClip GetBySound(const QString& assetName) const;
  AudioClip GetBySound(int index) const { return sounds.value(index); }

  QQmlComponent* GetByHandelObject(int index) const { return objects.value(index); }

  Sprite GetByHandle(int index) const;
  Sprite GetByName(const QString& assetName) const;
  QList<Sprite> GetByPointer() const { return resource; }
  int GetCount() const { return static_cast<int>(resource.size()); }

  QString name;
  QList<Sprite> resource;
  QList<AudioClip> sounds;
  QList<Sprite> sprite;
  QList<QPointer<QQmlComponent>> objects;
};

// Every pack of the run. Scenes refill the packs that they feed each time they are set up.
class ResourcePackManager {
 public:
  static ResourcePackManager* Instance();

  ResourcePack* GetByName(const QString& name);
  // The pack of that name, emptied or new.
  ResourcePack* AddResourcePack(const QString& name);
  void Clear() { package.clear(); }

  std::list<ResourcePack> package;
};

// Short ways to the packs. A pack that does not exist reads as an empty one.
const ResourcePack& Pack(const QString& name);
Sprite PackSprite(const QString& pack, int index);
// Plays the clip of that name once; a name that the pack lacks is logged as an error.
void PlaySound(const QString& name, const QString& pack = "Sounds");
