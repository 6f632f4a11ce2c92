#pragma once

#include "platform/component.h"

// Makes its button an on/off switch that shows its state by a picture or, without pictures, by a caption.
class CheckButton : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  using PressCallBack = std::function<void(bool on)>;

  // Off, then on.
  FIELD(QStringList, buttonTitle)
  FIELD(QStringList, buttonSpr)
  FIELD(bool, isOn)
  PressCallBack pressCallBack;

  Q_INVOKABLE void UpdateUI(bool callback);
  Q_INVOKABLE void PressClick();
  Q_INVOKABLE void GameReset() { UpdateUI(false); }

 protected:
  void SetUp() override;
  // Again, now that the scene's table has been read.
  void OnEnable() override { UpdateUI(false); }
};
