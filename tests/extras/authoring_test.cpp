/*
 * Runs the authoring tools on a small scene made from inline QML and checks what they write,
 * return, log or change. SetUp builds that scene before it loads the tools with it. Each test then
 * calls a tool by component and method name through the driver and looks for the result in the
 * temporary folder, the log or the scene.
 */
#include <QFile>
#include <QFont>

#include "extras/authoring/control_tools.h"
#include "platform/stage.h"
#include "shell/packs/button_listeners.h"
#include "support/scene_test.h"

namespace {

class AuthoringTest : public SceneTest {
 protected:
  void SetUp() override {
    Launch({"--set", "AuthoringTool.folder=" + folder.path(), "--set", "UISetting.dialogTitles=새 제목"});
    scene = Build(R"(Item { objectName: "Sample"
      Text { objectName: "Bare"; text: " 하나 " }
      Label { text: "Latin" }
      Button { objectName: "Hidden"; text: "하나"; visible: false }
      RichLabel { text: "<color=red>둘</color>" }
      TextInput { objectName: "Old"; maximumLength: 5; Label { objectName: "Placeholder"; text: "hint" } }
      ScrollList { objectName: "List" }
      DialogFrame { objectName: "Dialog"; title: "Title" } })");
    Stage::Instance().Load(QUrl("qrc:/qml/Cardroom/Extras/AuthoringTools.qml"), scene);
  }

  QByteArray Read(const QString& name) const {
    QFile file(folder.filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QTemporaryDir folder;
  SceneObject scene;
};

TEST_F(AuthoringTest, TheTextListHoldsEachDistinctTextOnce) {
  driver->Call("OutputTextTool.FindTexts", {false});
  // The spaces around Bare's text are dropped, so it and Hidden's text make one entry. The flag
  // adds Latin, hint and Title, and the red text still comes last although it stands before hint
  // in the scene.
  EXPECT_EQ(Read("Sample.txt"), "\uFEFF하나^\n@\n<color=red>둘</color>^\n@\n");
  driver->Call("OutputTextTool.FindTexts", {true});
  EXPECT_EQ(Read("Sample.txt"),
            "\uFEFF하나^\n@\nLatin^\n@\nhint^\n@\nTitle^\n@\n<color=red>둘</color>^\n@\n");
}

TEST_F(AuthoringTest, StartStatesComeBackAndAMissingObjectIsReported) {
  EXPECT_EQ(driver->Call("AllStartSetting.SetObjs"), 0);
  driver->Call("AllStartSetting.GetObjs");
  scene["Hidden"].SetActive(true);
  scene["Bare"].Destroy();

  AllowError("Not Fund Obj:");
  // With Bare destroyed the count of missing objects is 1, and the states that GetObjs took are
  // still put back on the rest.
  EXPECT_EQ(driver->Call("AllStartSetting.SetObjs"), 1);
  EXPECT_FALSE(scene["Hidden"].IsActive());
  EXPECT_THAT(log, testing::Contains("Not Fund Obj:Sample/Bare"));
}

TEST_F(AuthoringTest, TheRestylingToolsChangeTheLoadedScene) {
  driver->Call("NullTextSetting.SettingFont");
  EXPECT_EQ(scene["Bare"].Get<QFont>("font").family(), "Noto Sans");

  driver->Call("UITextFontSetting.ChangeInputField");
  EXPECT_EQ(scene["Old"].Get<QString>("placeholderText"), "hint");
  EXPECT_EQ(scene["Old"].Get<int>("maximumLength"), 5);

  driver->Call("KeySoundSetting.DeleteClickSound");
  EXPECT_FALSE(scene["Hidden"].GetComponent<KeyButtonListener>());
  driver->Call("KeySoundSetting.SetClickSound");
  EXPECT_TRUE(scene["Hidden"].GetComponent<KeyButtonListener>());

  driver->Call("UIScrollSetting.ChangeScrollBarSprites");
  driver->Call("UIScrollSetting.ChangeScrollRectSprite");
  EXPECT_EQ(scene["List"].Color(), QColor("#0b1220"));

  // Taken before the rebuild, since a handle turns false once its object is gone. The new title
  // comes from the option in SetUp.
  const SceneObject oldFrame = scene["Dialog/Panel/Window"];
  FindComponent<UISetting>()->dialogs = {scene["Dialog"]};
  driver->Call("UISetting.CreateWindows");
  EXPECT_FALSE(oldFrame);
  EXPECT_EQ(scene["Dialog/Panel"].Child(0)["TextTitle"].Text(), "새 제목");
  Step(0.1);
}

}  // namespace
