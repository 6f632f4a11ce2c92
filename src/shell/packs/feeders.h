#pragma once

#include "platform/component.h"

class ResourcePack;

// A feeder replaces, at set-up, whatever the pack `packName` held.
class Feeder : public Component {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  FIELD(QString, packName)

 protected:
  ResourcePack& EmptiedPack() const;
};

class SpriteArray : public Feeder {
  Q_OBJECT
  QML_ELEMENT

 public:
  FIELD(QStringList, sprites)

 protected:
  void SetUp() override;
};

// Feeds `Textures`, or without any, every picture of a folder in name order.
class SpriteArrayEdit : public Feeder {
  Q_OBJECT
  QML_ELEMENT

 public:
  FIELD(QStringList, Textures)
  Q_PROPERTY(QStringList textures MEMBER Textures)
  FIELD(QString, folderName)

 protected:
  void SetUp() override;
};

class SourdArray : public Feeder {
  Q_OBJECT
  QML_ELEMENT

 public:
  FIELD(QStringList, Audios)
  Q_PROPERTY(QStringList audios MEMBER Audios)

 protected:
  void SetUp() override;
};

// Feeds the clips of a folder that its object's children name, or without children, all of them. It empties
// the pack again when it is destroyed.
class SoundArrayEdit : public Feeder {
  Q_OBJECT
  QML_ELEMENT

 public:
  FIELD(QString, folderName)

 protected:
  void SetUp() override;
  void OnDestroy() override { EmptiedPack(); }
};

class ObjectArray : public Feeder {
  Q_OBJECT
  QML_ELEMENT

 public:
  // Templates, by their ids.
  OBJECT_LIST(objects)

 protected:
  void SetUp() override;
};
