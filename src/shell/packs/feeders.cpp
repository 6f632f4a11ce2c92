/*
 * Fills resource packs from lists or folders when a scene is set up. Each feeder calls
 * EmptiedPack, which also clears the pack's other kinds of asset, so two feeders cannot share a
 * pack name.
 */
#include "shell/packs/feeders.h"

#include "shell/packs/resource_pack.h"

ResourcePack& Feeder::EmptiedPack() const {
  return *ResourcePackManager::Instance()->AddResourcePack(packName);
}

void SpriteArray::SetUp() { EmptiedPack().sprite = sprites; }

void SpriteArrayEdit::SetUp() {
  EmptiedPack().sprite = Textures.isEmpty() ? Assets::SpritesIn(folderName) : Textures;
}

void SourdArray::SetUp() { EmptiedPack().sounds = Audios; }

void SoundArrayEdit::SetUp() {
  // Fetched once and kept, since a second call would empty the pack again.
  ResourcePack& pack = EmptiedPack();
  if (Object().ChildCount() == 0) pack.sounds = Assets::ClipsIn(folderName);
  for (const SceneObject& child : Object().Children()) {
    const AudioClip clip = folderName + "/" + child.Name();
    // A missing clip still takes a place, so that a sound's index equals its child's.
    pack.AddSound(Assets::HasClip(clip) ? clip : AudioClip());
  }
}

void ObjectArray::SetUp() {
  ResourcePack& pack = EmptiedPack();
  for (const SceneObject& pattern : objects) pack.AddObject(qobject_cast<QQmlComponent*>(pattern.Raw()));
}
