#pragma once

#include "extras/authoring/authoring_tool.h"

// Lists a scene's texts as the first column of its translation table.
class OutputTextTool : public AuthoringTool {
  Q_OBJECT
  QML_ELEMENT

 public:
  // Without its extension; by default the scene's name.
  FIELD(QString, txtFile)
  QStringList textList;

  // Writes every distinct text once: with `all` each one, otherwise those that are not plain ASCII.
  Q_INVOKABLE bool FindTexts(bool all);
};

// Saves and restores which objects of a scene are active, as lines of "path:1" and "path:0".
class AllStartSetting : public AuthoringTool {
  Q_OBJECT
  QML_ELEMENT

 public:
  Q_INVOKABLE bool GetObjs() const;
  // 1 on success; 0 when the file or one of its lines cannot be read.
  Q_INVOKABLE int SetObjs() const;

 private:
  QString StateFile() const { return "StartSetting/" + Scene().Name() + ".txt"; }
  QList<SceneObject> NamedObjects() const;
};
