#pragma once

#include "platform/component.h"

// The project's settings and its packaging tools. At run time only the names, `testMobile` and
// `bundleVersion` are read.
class ProjectSetting : public Component, public SingleInstance<ProjectSetting> {
  Q_OBJECT
  QML_ELEMENT

 public:
  FIELD(QString, scenePath)
  FIELD(QString, appName, "Cardroom")
  FIELD(QString, keyName)
  FIELD(QString, codeName, "cardroom")
  FIELD(QString, packageName)
  FIELD(QString, appIcons, "brand/emblem")
  FIELD(bool, useLocalServer)
  FIELD(bool, testMobile)
  FIELD(QString, buildSceneName, "Cardroom")
  FIELD(QString, pcFolder)
  FIELD(QString, andFolder)
  FIELD(QString, webGlFolder)
  FIELD(QString, appVersion)
  FIELD(int, bundleVersion, 1)
  FIELD(bool, useCompileMono)
  // The only folder inside which the tools delete. While it is empty they delete nothing.
  FIELD(QString, projectFolder)

  QStringList GetSceneNames() const;
  // False when a file could not be copied; the others are copied all the same.
  Q_INVOKABLE static bool CopyDirectory(const QString& sourceFolder, const QString& destFolder);
  // Refuses an empty path, the project folder itself and anything outside it.
  Q_INVOKABLE bool FolderDelete(const QString& path) const;
  // Copies, passing over files that fail. False when `source` cannot be listed.
  Q_INVOKABLE static bool MoveWorkPathFiles(const QString& source, const QString& target);
  // Puts in place the plugins of the public edition (0) or of the other one (1), from the "Toggle" folder.
  Q_INVOKABLE void SettingPlugin(int type) const;

 protected:
  void SetUp() override { RegisterInstance(); }
};
