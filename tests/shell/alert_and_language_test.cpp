/*
 * Launches the shell and drives it by clicks, keys and frames to check the alert box and the
 * translations. The box stands over the window, keeps input from what lies behind it and may run a
 * continuation when answered. Texts are looked up in a table that gives Mongolian rows for Korean
 * ones, and the tests read both its answers and the labels on screen.
 */
#include <QInputMethodEvent>
#include <QQuickWindow>

#include "platform/stage.h"
#include "protocol/messages.h"
#include "shell/language/multi_language.h"
#include "shell/scenes/alert_box.h"
#include "shell/web/www_located.h"
#include "support/scene_test.h"

namespace {

using testing::IsEmpty;

using AlertTest = SceneTest;
using LanguageTest = SceneTest;

const QJsonObject kOpenAlert{{"call", "GAlertBox.WindowAlertOpen"},
                             {"args", QJsonArray{"서버에 접속할 수 없습니다!"}}};

TEST_F(AlertTest, ShowsItsTextLetterForLetter) {
  Launch();
  ASSERT_TRUE(driver->Execute(kOpenAlert)["ok"].toBool());
  EXPECT_EQ(driver->Execute({{"read", "GAlertBox.contText"}})["text"], "서버에 접속할 수 없습니다!");

  const auto widthOf = [&](const QString& text) {
    Alert(text);
    return At("GAlertBox.contText").Get<qreal>("contentWidth");
  };
  // Taken as markup, the text would show a single letter; written out it has 19 characters.
  EXPECT_GT(widthOf("<b>a</b><img src=x>"), 10 * widthOf("a"));
}

TEST_F(AlertTest, ShowsTheMongolianRow) {
  Launch({"--set", "GameSetting.defaultLanguage=mon"});
  driver->Execute(kOpenAlert);
  EXPECT_EQ(Text("GAlertBox.contText"), "Серверт холбогдож чадсангүй!");
  EXPECT_EQ(Text("GAlertBox/Panel/Close"), "За");
}

TEST_F(AlertTest, AContinuationRunsOnceAndOnlyForItsOwnAnswer) {
  Launch();
  int runs = 0;
  const auto ask = [&] { Confirm("?", GAlertBox::Instance(), [&] { ++runs; }); };

  ask();
  Click("GAlertBox/Panel/Cancel");
  ask();
  // Takes the question's place, so closing it must not run what the question would have done.
  Alert("replaces the question");
  Click("GAlertBox/Panel/Close");
  EXPECT_EQ(runs, 0);

  ask();
  Click("GAlertBox/Panel/OK");
  Alert("later");
  Click("GAlertBox/Panel/Close");
  EXPECT_EQ(runs, 1);

  // The continuation opens a box itself, so closing the first must not take the second with it.
  Alert("first", GAlertBox::Instance(), [] { Alert("second"); });
  Click("GAlertBox/Panel/Close");
  EXPECT_EQ(TakeAlert(), "second");
}

TEST_F(AlertTest, AnOpenBoxTakesEveryKeyFromTheWindowBehindUntilItCloses) {
  ReachLogin();
  Type("LobbyLogin.idField", "demo");
  Type("LobbyLogin.passField", "demo1234");
  const auto press = [this](const QStringList& keys) {
    for (const QString& key : keys) {
      driver->Key(key);
      driver->StepFrame();
    }
  };

  const std::pair<std::function<void()>, const char*> boxes[] = {
      {[] { Alert("알림"); }, "GAlertBox/Panel/Close"},
      {[] { Confirm("질문", GAlertBox::Instance(), [] {}); }, "GAlertBox/Panel/Cancel"}};
  // Return would sign in from the password field, and Escape would ask to quit in place of the box.
  const QStringList typings[] = {{"A", "Shift+B"}, {"9", "9", "9"}, {"Backspace"},
                                 {"Space"},        {"Return"},      {"Escape"}};
  for (const auto& [open, close] : boxes) {
    for (const QStringList& keys : typings) {
      open();
      // Kept to show that the question has not changed, for instance that Escape has not put the
      // one about quitting in its place.
      const QString asked = Text("GAlertBox.contText");
      press(keys);
      Step(0.3);
      EXPECT_EQ(Text("LobbyLogin.passField"), "demo1234") << keys.join(' ').toStdString();
      EXPECT_TRUE(Visible("GAlertBox/Panel"));
      EXPECT_EQ(Text("GAlertBox.contText"), asked) << keys.join(' ').toStdString();
      Click(close);
    }
  }
  EXPECT_THAT(SentWithId(PT_USER_LOGIN_REQ), IsEmpty());

  // Closed, the box hands the keys back to the field and to the window.
  press({"9", "Backspace", "Backspace"});
  // The 9 arrives, and the two Backspaces remove it and the 4.
  EXPECT_EQ(Text("LobbyLogin.passField"), "demo123");
  // Nor does what the system's input method composes go behind the box.
  const auto compose = [](const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    // Composed text arrives as an event of its own, not as a key, and is sent to whichever object
    // has the focus.
    QCoreApplication::sendEvent(Stage::Instance().Window().focusObject(), &event);
  };
  Alert("알림");
  compose("한");
  Click("GAlertBox/Panel/Close");
  compose("글");
  EXPECT_EQ(Text("LobbyLogin.passField"), "demo123글");

  // A field given the keyboard behind the box gets no key either, and keeps the keyboard once it has closed.
  Alert("알림");
  At("LobbyLogin.idField").Focus();
  press({"X"});
  EXPECT_EQ(Text("LobbyLogin.idField"), "demo");
  Click("GAlertBox/Panel/Close");
  press({"X"});
  EXPECT_EQ(Text("LobbyLogin.idField"), "demox");
  // With the box gone, Escape reaches the window, which asks to quit.
  press({"Escape"});
  EXPECT_EQ(TakeAlert(), "게임을 종료합니다.");
}

TEST_F(LanguageTest, AMessageTakesTheClosestRowThatHoldsIt) {
  Launch();
  // The longer row goes in first, so taking the first row that matches would give the wrong answer
  // below.
  MultiLanguage::Instance()->AddAlertMsgDirect("긴 문장 속의 뷁뷁 하나", "long");
  MultiLanguage::Instance()->AddAlertMsgDirect("뷁뷁!", "short TAVO");
  EXPECT_EQ(Translate("뷁뷁 TAVO"), "뷁뷁 ⓣtavo");

  WWWLocated::language = "mon";
  // The space and the full stop do not count. Both rows hold the word, and the shorter one is
  // closer.
  EXPECT_EQ(Translate("뷁 뷁."), "short ⓣtavo");
  EXPECT_EQ(Translate("속의 뷁뷁"), "long");
  // No row holds this, so it comes back as it was.
  EXPECT_EQ(Translate("뷁뷁뷁"), "뷁뷁뷁");
  EXPECT_EQ(Translate("Сайн уу?"), "Сайн уу?");
}

TEST_F(LanguageTest, SceneLabelsAreTranslatedButNotWhatTheUserTyped) {
  Launch({"--set", "GameSetting.defaultLanguage=mon"});
  const SceneObject scene = Build(R"(Item { MultiLanguageToScene { sceneName: "Intro" }
    Button { text: " 확인! "; objectName: "Button"; visible: false }
    TextField { objectName: "Field"; text: "확인"; placeholderText: "취소" } })");
  Step(1);
  // The label is translated although the button is hidden and its text has spaces and an
  // exclamation mark around the word.
  EXPECT_EQ(scene["Button"].Text(), "За");
  EXPECT_EQ(scene["Field"].Text(), "확인");
  EXPECT_EQ(scene["Field"].Get<QString>("placeholderText"), "Цуцлах");
}

}  // namespace
