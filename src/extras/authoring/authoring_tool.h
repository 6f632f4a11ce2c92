#pragma once

#include "platform/component.h"

// The base of the tools that `cardroom-author` runs on a loaded scene. They change only that scene.
class AuthoringTool : public Component {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  // Where the tools keep their files.
  FIELD(QString, folder, "authoring")

 protected:
  // The scene that the tool's object has been put into.
  SceneObject Scene() const { return Object().Parent(); }
  // Its objects, inactive ones and decoration included, that `wanted` accepts.
  QList<SceneObject> Every(const std::function<bool(const SceneObject&)>& wanted) const;
  QList<SceneObject> EveryOfClass(const char* className) const;
  QList<SceneObject> PlainTexts() const;
  QList<SceneObject> RichTexts() const;

  // Writes the whole file below `folder`; a failure is logged.
  bool Write(const QString& file, const QByteArray& content) const;
};

// Marks for the authors' own use; they do nothing at run time.
class ZetHierachyFavorite : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  FIELD(QString, title)
  OBJECT_FIELD(linker)
};

class ZetStartActivate : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  FIELD(bool, activate)
};
