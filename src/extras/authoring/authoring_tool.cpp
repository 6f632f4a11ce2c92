/*
 * Gives the authoring tools their choice of scene objects and a way to write files. The other
 * queries narrow down Every, so all of them leave out the tool's own object.
 */
#include "extras/authoring/authoring_tool.h"

#include <QDir>
#include <QQuickItem>
#include <QSaveFile>

QList<SceneObject> AuthoringTool::Every(const std::function<bool(const SceneObject&)>& wanted) const {
  QList<SceneObject> objects = Scene().Descendants();
  objects.removeIf([&](const SceneObject& object) { return object == Object() || !wanted(object); });
  return objects;
}

QList<SceneObject> AuthoringTool::EveryOfClass(const char* className) const {
  return Every([=](const SceneObject& object) { return object.Raw()->inherits(className); });
}

QList<SceneObject> AuthoringTool::PlainTexts() const {
  return Every([](const SceneObject& object) {
    // The text item inside a rich label is left out, so that a label is not handled as plain text
    // too.
    return object.Raw()->inherits("QQuickText") && !SceneObject(object.Item()->parentItem()).IsRichLabel();
  });
}

QList<SceneObject> AuthoringTool::RichTexts() const { return Every(&SceneObject::IsRichLabel); }

bool AuthoringTool::Write(const QString& file, const QByteArray& content) const {
  const QString path = QDir(folder).filePath(file);
  QDir().mkpath(QFileInfo(path).path());
  // QSaveFile replaces the target only on commit, so a failed write leaves the earlier file whole.
  QSaveFile output(path);
  const bool written = output.open(QIODevice::WriteOnly) && output.write(content) >= 0 && output.commit();
  if (!written) Log::Error("Cannot write " + path);
  return written;
}
