// Nothing that the client itself says stays Korean for a Mongolian player.
#include <QDirIterator>
#include <QQuickItem>
#include <QRegularExpression>

#include "extras/authoring/scene_files.h"
#include "platform/stage.h"
#include "shell/language/multi_language.h"
#include "shell/language/multi_language_to_scene.h"
#include "support/scene_test.h"

namespace {

bool IsKorean(const QString& text) { return std::ranges::any_of(text, IsHangulSyllable); }

class SceneTexts : public SceneTest, public testing::WithParamInterface<std::string> {
 protected:
  QTemporaryDir folder;
};

TEST_P(SceneTexts, HaveAMongolianRow) {
  Launch({"--set", "AuthoringTool.folder=" + folder.path(), "--set", "Intro.directGoGame=true", "--set",
          "GameSetting.defaultLanguage=mon"});
  // Made without a step, the scene holds its own labels and nothing that a server has said.
  const QString file = QString("qrc:/qml/Cardroom/App/%1Scene.qml").arg(GetParam().c_str());
  const SceneObject scene = Stage::Instance().Load(QUrl(file), Stage::Instance().Root());
  ASSERT_TRUE(scene);
  for (MultiLanguageToScene* table : FindComponents<MultiLanguageToScene>(Among::All))
    table->SetAllTextTransfer(true);

  Stage::Instance().Load(QUrl("qrc:/qml/Cardroom/Extras/AuthoringTools.qml"), scene);
  OutputTextTool& tool = *FindComponent<OutputTextTool>(Among::All);
  ASSERT_TRUE(tool.FindTexts(false));
  ASSERT_FALSE(tool.textList.isEmpty());
  for (const QString& text : tool.textList) EXPECT_FALSE(IsKorean(text)) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shipped, SceneTexts,
                         testing::Values("Intro", "Lobby", "Holdem", "Matgo", "Monitor", "Wheel", "LoadTest"),
                         [](const auto& scene) { return scene.param; });

// Texts that their box cuts short: elided, or for a Paragraph cut off below. A closed layout arranges
// nothing, so what it holds keeps a stale size and is left out.
void CollectCutTexts(QQuickItem& item, QStringList& cut) {
  const QQuickItem* const parent = item.parentItem();
  const bool stale = parent && parent->inherits("QQuickLayout") && !parent->isVisible();
  const QString text = item.property("text").toString();
  if (item.inherits("QQuickText") && !stale && !text.isEmpty() && item.property("truncated").toBool())
    cut.append(SceneObject(&item).Path() + ": " + text);
  for (QQuickItem* child : item.childItems()) CollectCutTexts(*child, cut);
}

class SceneLabels : public SceneTest,
                    public testing::WithParamInterface<std::tuple<std::string, std::string>> {};

// Mongolian runs longer than Korean. Windows that are closed have their size all the same, so all are looked
// at.
TEST_P(SceneLabels, FitTheirBoxesInMongolian) {
  const auto& [name, orientation] = GetParam();
  Launch({"--set", "Intro.directGoGame=true", "--set", "GameSetting.defaultLanguage=mon", "--set",
          "GameSetting.orientation=" + QString::fromStdString(orientation)});
  const QString file = QString("qrc:/qml/Cardroom/App/%1Scene.qml").arg(name.c_str());
  const SceneObject scene = Stage::Instance().Load(QUrl(file), Stage::Instance().Root());
  ASSERT_TRUE(scene);
  for (MultiLanguageToScene* table : FindComponents<MultiLanguageToScene>(Among::All))
    table->SetAllTextTransfer(true);

  QStringList cut;
  CollectCutTexts(*scene.Item(), cut);
  EXPECT_THAT(cut, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, SceneLabels,
    testing::Combine(testing::Values("Intro", "Lobby", "Holdem", "Matgo", "Monitor", "Wheel", "LoadTest"),
                     testing::Values("Landscape", "Potrait")),
    [](const auto& scene) { return std::get<0>(scene.param) + std::get<1>(scene.param); });

// The Korean literals that a source file hands straight to the alert box or its table and, since others get
// there by way of a constant or a table, every one that is a sentence. Those of InLanguage bring their own
// Mongolian.
QStringList AlertsIn(QString source) {
  static const QRegularExpression kExempt(R"re((?m)^\s*(//|Log::).*$|InLanguage\(\s*"[^"]*")re");
  static const QRegularExpression kJoint(R"("\s*\n\s*")");
  static const QRegularExpression kLiteral(
      R"re((\b(?:Alert|Confirm|Translate)\(\s*)?"((?:[^"\\\n]|\\.)*)")re");
  static const QRegularExpression kSentence("(니다|세요|시요|니까|까요)[.?!]");

  QStringList alerts;
  source.remove(kExempt).remove(kJoint);
  for (const QRegularExpressionMatch& literal : kLiteral.globalMatch(source)) {
    const QString text = literal.captured(2).remove("\\r").replace("\\n", "\n");
    if (IsKorean(text) && (literal.hasCaptured(1) || text.contains(kSentence))) alerts.append(text);
  }
  return alerts;
}

using AlertTexts = SceneTest;

TEST_F(AlertTexts, HaveAMongolianRow) {
  Launch({"--set", "Intro.directGoGame=true", "--set", "GameSetting.defaultLanguage=mon"});
  const QString sources = QFileInfo(Config("local")).dir().filePath("../src");

  int checked = 0;
  for (QDirIterator files(sources, {"*.cpp"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
    QFile file(files.next());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString source = QString::fromUtf8(file.readAll());
    if (!source.contains("Alert(") && !source.contains("Confirm(")) continue;
    for (const QString& text : AlertsIn(source)) {
      EXPECT_FALSE(IsKorean(Translate(text))) << file.fileName().toStdString() << ": " << text.toStdString();
      ++checked;
    }
  }
  EXPECT_GT(checked, 0);
}

// A Latin letter standing in for a Cyrillic one, such as v for ү, reads as a misprint.
using MongolianTexts = SceneTest;

TEST_F(MongolianTexts, AreCyrillicWithinEachWord) {
  static const QRegularExpression kMixed(R"((?=\w*\p{Cyrillic})(?=\w*[A-Za-z])\w+)",
                                         QRegularExpression::UseUnicodePropertiesOption);
  static const QRegularExpression kEscape(R"(\\[nrt])");
  const QDir root(QFileInfo(Config("local")).dir().filePath(".."));
  int read = 0;
  for (const auto& [folder, pattern] :
       {std::pair("assets/text/Language", "*.txt"), std::pair("src", "*.cpp")}) {
    for (QDirIterator files(root.filePath(folder), {pattern}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
      QFile file(files.next());
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      for (const QRegularExpressionMatch& word :
           kMixed.globalMatch(QString::fromUtf8(file.readAll()).remove(kEscape)))
        ADD_FAILURE() << file.fileName().toStdString() << ": " << word.captured().toStdString();
      ++read;
    }
  }
  EXPECT_GT(read, 0);
}

}  // namespace
