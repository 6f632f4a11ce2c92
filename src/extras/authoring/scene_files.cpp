#include "extras/authoring/scene_files.h"

#include <QDir>

#include "shell/web/parse.h"

bool OutputTextTool::FindTexts(bool all) {
  constexpr char16_t kLastNarrow = 128;
  textList.clear();
  for (const SceneObject& label : PlainTexts() + RichTexts()) {
    const QString text = label.Text().trimmed();
    const bool wide = std::ranges::any_of(text, [](QChar letter) { return letter.unicode() > kLastNarrow; });
    if ((all || wide) && !text.isEmpty() && !textList.contains(text)) textList.append(text);
  }

  QByteArray records = "\xEF\xBB\xBF";
  for (const QString& text : textList) records += text.toUtf8() + "^\n@\n";
  return Write((txtFile.isEmpty() ? Scene().Name() : txtFile) + ".txt", records);
}

QList<SceneObject> AllStartSetting::NamedObjects() const {
  return Every([](const SceneObject& object) { return !object.Name().isEmpty(); });
}

bool AllStartSetting::GetObjs() const {
  QString lines;
  for (const SceneObject& object : NamedObjects())
    lines += object.Path() + (object.IsActive() ? ":1\n" : ":0\n");
  return Write(StateFile(), lines.toUtf8());
}

int AllStartSetting::SetObjs() const {
  QFile file(QDir(folder).filePath(StateFile()));
  if (!file.open(QIODevice::ReadOnly)) return 0;

  QHash<QString, SceneObject> byPath;
  for (const SceneObject& object : NamedObjects()) byPath.insert(object.Path(), object);

  for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
    if (!line.contains(':')) continue;
    const QString path = line.section(':', 0, -2).trimmed();
    const std::optional<int> state = ParseInt(line.section(':', -1));
    if (!state) return 0;
    if (!byPath.contains(path)) Log::Error("Not Fund Obj:" + path);
    if (*state == 0 || *state == 1) byPath.value(path).SetActive(*state == 1);
  }
  return 1;
}
