#pragma once

#include "platform/component.h"
#include "shell/state/enums.h"

// The build's settings: addresses, feature switches and defaults.
class GameSetting : public Component, public SingleInstance<GameSetting> {
  Q_OBJECT
  QML_ELEMENT

 public:
  enum class Orientation { Landscape, Potrait };
  Q_ENUM(Orientation)

  FIELD(QString, title, "Cardroom")
  FIELD(bool, useAvatarFlag, true)
  FIELD(bool, useMobileStarter)
  FIELD(bool, useLoginBox)
  FIELD(bool, notUsePreFoldButton)
  FIELD(Shared::FoldOpenCard, foldOpenCardType)
  FIELD(bool, exitUseHistoryBack)
  FIELD(bool, disableEarnMoneyOutput)
  FIELD(bool, useAPI)
  FIELD(int, tableColor)
  FIELD(int, cardFront)
  FIELD(bool, useBetPanelLocated3D, true)
  FIELD(QString, defaultLanguage, "kor")
  FIELD(bool, multiLanguageSupport, true)
  FIELD(QString, serverURL)
  FIELD(QString, WWWRoot)
  FIELD(QString, CasinoRoot)
  FIELD(QString, testServerURL)
  FIELD(QString, testWWWRoot)
  FIELD(QString, testCasinoRoot)
  FIELD(Orientation, orientation)
  FIELD(Shared::ConnectWhere, connection)
  // The back end accepts some cashier requests only with this code. It is never logged or shown.
  FIELD(QString, adminCode)

 protected:
  void SetUp() override;
};
