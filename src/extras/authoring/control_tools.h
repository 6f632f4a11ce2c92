#pragma once

#include "extras/authoring/authoring_tool.h"

// Gives a scene's buttons one click sound, or none.
class KeySoundSetting : public AuthoringTool {
  Q_OBJECT
  QML_ELEMENT

 public:
  // Also for the buttons that have no sound yet.
  FIELD(bool, addkeyListener)
  FIELD(QString, click)

  Q_INVOKABLE void SetClickSound() const;
  Q_INVOKABLE void DeleteClickSound() const;
};

// Restyles a scene's scroll bars and lists.
class UIScrollSetting : public AuthoringTool {
  Q_OBJECT
  QML_ELEMENT

 public:
  FIELD(QString, scrollBarBackSprite)
  FIELD(QString, scrollBarTumbSprite)
  FIELD(QColor, scrollRectColor)
  FIELD(float, scrollBarWidth)

  Q_INVOKABLE void ChangeScrollBarSprites() const;
  Q_INVOKABLE void ChangeScrollBarWidth() const;
  Q_INVOKABLE void ChangeScrollRectSprite() const;
};

// Gives dialogs new window frames.
class UISetting : public AuthoringTool {
  Q_OBJECT
  QML_ELEMENT

 public:
  POINTER_FIELD(QQmlComponent, windowDlgPref)
  // The dialogs' holders; by default those of every dialog of the scene.
  OBJECT_LIST(dialogs)
  // In the same order. A dialog without an entry keeps its title.
  FIELD(QStringList, dialogTitles)

  Q_INVOKABLE void CreateWindows() const;
};
