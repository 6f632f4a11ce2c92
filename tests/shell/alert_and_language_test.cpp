#include "shell/language/multi_language.h"
#include "shell/scenes/alert_box.h"
#include "shell/web/www_located.h"
#include "support/scene_test.h"

namespace {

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
  Alert("replaces the question");
  Click("GAlertBox/Panel/Close");
  EXPECT_EQ(runs, 0);

  ask();
  Click("GAlertBox/Panel/OK");
  Alert("later");
  Click("GAlertBox/Panel/Close");
  EXPECT_EQ(runs, 1);

  Alert("first", GAlertBox::Instance(), [] { Alert("second"); });
  Click("GAlertBox/Panel/Close");
  EXPECT_EQ(TakeAlert(), "second");
}

TEST_F(LanguageTest, AMessageTakesTheClosestRowThatHoldsIt) {
  Launch();
  MultiLanguage::Instance()->AddAlertMsgDirect("긴 문장 속의 뷁뷁 하나", "long");
  MultiLanguage::Instance()->AddAlertMsgDirect("뷁뷁!", "short TAVO");
  EXPECT_EQ(Translate("뷁뷁 TAVO"), "뷁뷁 ⓣtavo");

  WWWLocated::language = "mon";
  EXPECT_EQ(Translate("뷁 뷁."), "short ⓣtavo");
  EXPECT_EQ(Translate("속의 뷁뷁"), "long");
  EXPECT_EQ(Translate("뷁뷁뷁"), "뷁뷁뷁");
  EXPECT_EQ(Translate("Сайн уу?"), "Сайн уу?");
}

TEST_F(LanguageTest, SceneLabelsAreTranslatedButNotWhatTheUserTyped) {
  Launch({"--set", "GameSetting.defaultLanguage=mon"});
  const SceneObject scene = Build(R"(Item { MultiLanguageToScene { sceneName: "Intro" }
    Button { text: " 확인! "; objectName: "Button"; visible: false }
    TextField { objectName: "Field"; text: "확인"; placeholderText: "취소" } })");
  Step(1);
  EXPECT_EQ(scene["Button"].Text(), "За");
  EXPECT_EQ(scene["Field"].Text(), "확인");
  EXPECT_EQ(scene["Field"].Get<QString>("placeholderText"), "Цуцлах");
}

}  // namespace
