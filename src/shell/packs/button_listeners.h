#pragma once

#include "platform/component.h"

// Gives every button, now and in whatever is made later, a click sound. A button named "Bet_2" plays clip 2;
// any other plays clip 0.
class ButtonAudioClip : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  FIELD(QStringList, clickClip)

 protected:
  void SetUp() override;

 private:
  void GiveSounds(const QList<SceneObject>& objects) const;
};

// Plays `clip` when its button is pressed.
class KeyButtonListener : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  FIELD(QString, clip)
  bool pressed = false;

  Q_INVOKABLE void PressSoundButtonClick() const;

 protected:
  void SetUp() override;
};

// Dims its button's colour while the button is held.
class KeyImageListener : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  QColor saveCol;
  QColor pressCol;

 protected:
  void SetUp() override;
};
