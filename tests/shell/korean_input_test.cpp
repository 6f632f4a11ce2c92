/*
 * Types Korean and English into a small form and checks what ends up in its fields. In the browser
 * build, selecting a field opens a dialog that composes the text and hands it back when submitted;
 * on the desktop the field takes the keys itself. Open must come before Select, as it launches the
 * shell and builds the form.
 */
#include "shell/korean/gl_input_dlg.h"
#include "shell/scenes/alert_box.h"
#include "shell/state/my_info.h"
#include "support/scene_test.h"

namespace {

class KoreanInputTest : public SceneTest {
 protected:
  void Open(const QString& platform) {
    Launch({"--set", "platform=" + platform});
    Step(1);
    // Clears an alert raised during the launch, as it would take the input meant for the form.
    TakeAlert();
    form = Build(R"(Column { z: -1; TextField { objectName: "Name"; text: "안"; maximumLength: 12 }
                             TextField { objectName: "Password"; text: "abc"; echoMode: TextInput.Password }
                             TextArea { objectName: "Body" } })");
  }

  void Select(const QString& field) {
    driver->Click(form[field]);
    Step(0.3);
  }

  void Keys(const QStringList& keys) {
    for (const QString& key : keys) {
      driver->Key(key);
      driver->StepFrame();
    }
  }

  SceneObject form;
};

TEST_F(KoreanInputTest, PhysicalKeysComposeAfterTheFieldsTextAndReturnSubmits) {
  Open("browser");
  Select("Name");
  // S U D make 녕 and Shift+R K make 까; the next R joins it as 깍 until Backspace takes it off.
  // RightAlt switches to English. The result fills the field's 12 characters exactly.
  Keys({"S", "U", "D", "Shift+R", "K", "R", "Backspace", "1", "'", ",", "/", "Space", "RightAlt", "Shift+R",
        "K", "Shift+?", "X"});
  // The field keeps its old text until Return.
  EXPECT_EQ(form["Name"].Text(), "안");
  Keys({"Return"});
  Step(0.3);
  EXPECT_EQ(form["Name"].Text(), "안녕까1',/ Rk?x");
  EXPECT_FALSE(Visible("GLInputDlg/Panel"));
}

TEST_F(KoreanInputTest, APasswordStaysMaskedAndIsTypedInEnglish) {
  Open("browser");
  Select("Password");
  Keys({"R"});
  EXPECT_FALSE(Shows("abc"));
  Click("GLInputDlg/Panel/SinglePC/OK");
  EXPECT_EQ(form["Password"].Text(), "abcr");
}

TEST_F(KoreanInputTest, BothOnScreenKeyboardsTypeOnAPhone) {
  Open("browser");
  // Set before the field is selected, so that the dialog opens with the on-screen keys.
  MyInfo::Instance()->isMobile = true;
  Select("Body");
  for (const char* key :
       {"Letters/shift", "Letters/e", "Letters/shift", "Letters/k", "Letters/newline", "Letters/ime",
        "Letters/k", "Letters/k", "Letters/back", "Letters/toggle", "Symbols/7"}) {
    Click(QString("GLInputDlg/Panel/") + key);
  }
  Click("GLInputDlg/Panel/Symbols/return");
  // The newline key adds a line, while return submits.
  EXPECT_EQ(form["Body"].Text(), "따\nk7");
}

TEST_F(KoreanInputTest, AnAlertOverTheDialogTakesItsKeysUntilItCloses) {
  Open("browser");
  Select("Name");
  Alert("알림");
  Keys({"S", "K", "Backspace", "1", "Space", "Return"});
  Step(0.3);
  EXPECT_TRUE(Visible("GLInputDlg/Panel"));
  EXPECT_EQ(Text("GLInputDlg/Panel/SinglePC/GLInput/Line_"), "안");

  Click("GAlertBox/Panel/Close");
  // The keys held back left nothing behind: S K now puts 나 after 안.
  Keys({"S", "K", "Return"});
  Step(0.3);
  EXPECT_EQ(form["Name"].Text(), "안나");

  // On a phone the box covers the on-screen keys.
  MyInfo::Instance()->isMobile = true;
  Select("Body");
  Confirm("질문", GAlertBox::Instance(), [] {});
  // The driver refuses to click what the box covers.
  EXPECT_THROW(Click("GLInputDlg/Panel/Letters/k"), DriverError);
  Click("GAlertBox/Panel/Cancel");
  Click("GLInputDlg/Panel/Letters/r");
  Click("GLInputDlg/Panel/Letters/k");
  Click("GLInputDlg/Panel/Letters/return");
  EXPECT_EQ(form["Body"].Text(), "가");
}

TEST_F(KoreanInputTest, ElsewhereFieldsTakeTheSystemsInput) {
  Open("desktop");
  Select("Name");
  // Only the browser build has the dialog at all.
  EXPECT_EQ(FindComponent<GLInputDlg>(Among::All), nullptr);
  Keys({"A"});
  EXPECT_EQ(form["Name"].Text(), "안a");
}

}  // namespace
