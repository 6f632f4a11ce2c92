#pragma once

#include <QSizeF>

#include "shell/state/game_setting.h"

// The build's identity and the run's mode, filled by the start-up scene.
class ProjectInfo {
 public:
  static ProjectInfo* Instance();

  QString GetPrefKey(const QString& key) const { return appName + "_" + key; }
  bool HasPrefKey(const QString& key) const;
  bool IsPortrait() const { return orientation == GameSetting::Orientation::Potrait; }

  // The store edition: platform sign-in, self-limits, money in groups of four digits.
  bool isPublic = false;
  QString appName;
  QString codeName;
  GameSetting::Orientation orientation = GameSetting::Orientation::Landscape;
  // The current version as the web back end reports it; 0 until fetched.
  float appVersion = 0;
  float bundleVersion = 0;
  QSizeF screenSize{0, 0};
  // Direct test mode: the table runs without a server.
  bool directGame = false;
  ConnectWhere connectWhere = ConnectWhere::GameServer;
};
