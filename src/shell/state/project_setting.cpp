/*
 * Reads the list of scenes and swaps the project's plugins between editions. `SettingPlugin`
 * builds on the other tools: it deletes the installed folders through `FolderDelete`, then fills
 * them from the "Toggle" folder through `CopyDirectory`.
 */
#include "shell/state/project_setting.h"

#include <QDir>

#include "platform/assets.h"

namespace {

constexpr int kPublicEdition = 0;
constexpr int kOtherEdition = 1;
constexpr QDir::Filters kEverything = QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot;

bool CopyOver(const QString& source, const QString& target) {
  // QFile::copy does not overwrite, so an existing target has to go first.
  QFile::remove(target);
  return QFile::copy(source, target);
}

}  // namespace

QStringList ProjectSetting::GetSceneNames() const {
  QStringList names = Assets::Text("Scenes/" + buildSceneName).value_or("").split('\n');
  // A length of 1 also covers the lone carriage return that a blank line with a Windows ending
  // leaves.
  names.removeIf([](const QString& line) { return line.size() <= 1; });
  return names;
}

bool ProjectSetting::CopyDirectory(const QString& sourceFolder, const QString& destFolder) {
  if (sourceFolder.isEmpty() || destFolder.isEmpty() || !QDir(sourceFolder).exists()) return false;
  bool complete = QDir().mkpath(destFolder);
  for (const QFileInfo& entry : QDir(sourceFolder).entryInfoList(kEverything)) {
    const QString target = QDir(destFolder).filePath(entry.fileName());
    // `&=` still evaluates its right side after a failure, which `&&` would not, so the remaining
    // entries are copied.
    complete &= entry.isDir() ? CopyDirectory(entry.filePath(), target) : CopyOver(entry.filePath(), target);
  }
  return complete;
}

bool ProjectSetting::FolderDelete(const QString& path) const {
  // Canonical paths, so that neither ".." nor a link leads out of the project.
  const QString project = QFileInfo(projectFolder).canonicalFilePath();
  const QString folder = QFileInfo(path).canonicalFilePath();
  // A path that does not exist has an empty canonical form and is refused here. The added "/"
  // keeps "/work/app2" from passing as part of "/work/app".
  if (project.isEmpty() || !folder.startsWith(project + "/") || !QFileInfo(folder).isDir()) return false;
  return QDir(folder).removeRecursively();
}

bool ProjectSetting::MoveWorkPathFiles(const QString& source, const QString& target) {
  if (source.isEmpty() || !QDir(source).isReadable()) return false;
  CopyDirectory(source, target);
  return true;
}

void ProjectSetting::SettingPlugin(int type) const {
  if (projectFolder.isEmpty() || (type != kPublicEdition && type != kOtherEdition)) return;
  const QString data = projectFolder + "/assets/";
  const QString toggle = projectFolder + "/../Toggle/";
  const QStringList publicSet = {"plugins", "game_services", "dependency_manager"};

  const bool wantsPublic = type == kPublicEdition;
  // The android folder serves as the mark that the public edition is installed.
  if (wantsPublic == QDir(data + "plugins/android").exists()) return Log::Info("이미 설정됨");
  // Checked before anything is deleted, so that an absent source leaves the installed plugins in
  // place.
  if (!QDir(toggle + (wantsPublic ? "plugins" : "plugins_qv")).exists()) {
    return Log::Warning("That edition's plugins are not in " + toggle);
  }

  // All three folders go in either direction, because copying over them would leave the previous
  // edition's files behind.
  for (const QString& folder : publicSet) {
    FolderDelete(data + folder);
    if (wantsPublic) CopyDirectory(toggle + folder, data + folder);
  }
  if (!wantsPublic) CopyDirectory(toggle + "plugins_qv", data + "plugins");
}
