/*
 * Checks how scene objects are found, moved and clicked, how long input lasts and how colour marks
 * in texts are styled. The fixture builds one small scene in which an unnamed Rectangle wraps Deck
 * and two buttons lie one over the other; the colour tests need no scene.
 */
#include <QQuickItem>

#include "platform/color_marks.h"
#include "platform/input.h"
#include "platform/stage.h"
#include "support/scene_test.h"

namespace {

class SceneObjectTest : public SceneTest {
 protected:
  void SetUp() override {
    Launch();
    root = Build(R"(Item { objectName: "Root"; width: 400; height: 300
      Rectangle { Item { objectName: "Deck"; width: 100; height: 100; Item { objectName: "Card"; width: 20; height: 20 } } }
      Item { objectName: "Pile"; x: 300; y: 200; width: 100; height: 100 }
      Button { objectName: "Under" }
      Button { objectName: "Over" } })");
  }

  SceneObject root;
};

TEST_F(SceneObjectTest, PathsAndChildrenLookThroughDecoration) {
  // The unnamed Rectangle counts neither as a child nor as a step of a path. Named levels do
  // count, so Card is not found without Deck in front.
  EXPECT_EQ(root.Child(0).Name(), "Deck");
  EXPECT_EQ(root.ChildCount(), 4);
  EXPECT_EQ(root["Deck/Card"].Path(), "Root/Deck/Card");
  EXPECT_EQ(root["Deck"].Parent(), root);
  EXPECT_FALSE(root.Find("Card"));
}

TEST_F(SceneObjectTest, ANewParentKeepsThePlaceOnScreenAndOwnsTheObject) {
  const SceneObject card = root["Deck/Card"];
  card.SetAnchoredPosition({10, 20});
  // Positions run from centre to centre with y upwards. The card's centre lies at 60, 30 from the
  // top left and that of root at 200, 150, which gives -140, 120.
  EXPECT_EQ(card.PositionIn(root), QPointF(-140, 120));

  card.SetParent(root["Pile"]);
  EXPECT_EQ(card.PositionIn(root), QPointF(-140, 120));
  root["Deck"].Destroy();
  Step(0.1);
  ASSERT_TRUE(card);

  root["Pile"].SetSize({200, 200});
  // From the Pile's first centre at 350, 250 the card stood at -290, 220, and resizing the Pile
  // keeps that offset.
  EXPECT_EQ(card.AnchoredPosition(), QPointF(-290, 220));
}

TEST_F(SceneObjectTest, AClickReachesOnlyWhatAUserCouldPress) {
  EXPECT_THROW(driver->Click(root["Under"]), DriverError);
  root["Over"].SetActive(false);
  EXPECT_THROW(driver->Click(root["Over"]), DriverError);

  int clicks = 0;
  root["Under"].OnClick(root.Raw(), [&] { clicks += 100; });
  // A second handler replaces the first, so the click counts 1 and not 101.
  root["Under"].OnClick(root.Raw(), [&] { ++clicks; });
  driver->Click(root["Under"]);
  EXPECT_EQ(clicks, 1);
  root["Under"].SetInteractable(false);
  EXPECT_THROW(driver->Click(root["Under"]), DriverError);
}

TEST_F(SceneObjectTest, KeysAndWheelLastOneFrame) {
  driver->Key("F2");
  driver->Scroll(root["Over"], -2);
  driver->StepFrame();
  EXPECT_TRUE(Input::KeyDown(Qt::Key_F2));
  EXPECT_EQ(Input::Wheel(), -2);
  driver->StepFrame();
  EXPECT_FALSE(Input::KeyDown(Qt::Key_F2));
  EXPECT_EQ(Input::Wheel(), 0);
}

TEST(ColorMarksTest, OnlyColourMarksBecomeStyling) {
  // The mark carries its alpha last and the styled text carries it first, so #ff000080 becomes
  // #80ff0000. An open mark is closed at the end, and a tag that is not exactly a colour mark is
  // escaped and shown as text.
  const std::pair<QString, QString> cases[] = {
      {"<color=#ff000080>♥</color>A", R"(<font color="#80ff0000">♥</font>A)"},
      {"<color=red>open", R"(<font color="#ffff0000">open</font>)"},
      {"<b>x</b><img src=a>", "&lt;b&gt;x&lt;/b&gt;&lt;img src=a&gt;"},
      {"<color=nocolour>x</color>", "&lt;color=nocolour&gt;x&lt;/color&gt;"},
      {"<color=red size=9>", "&lt;color=red size=9&gt;"},
  };
  for (const auto& [text, styled] : cases) EXPECT_EQ(ColorMarks::toStyledText(text), styled);
}

TEST(ColorMarksTest, ColoursAreReadAsHtmlWritesThem) {
  const std::pair<QString, QString> cases[] = {
      {"#F00", "#ffff0000"},
      {"#0F08", "#8800ff00"},
      {"#00FF00", "#ff00ff00"},
      {"#0000FF80", "#800000ff"},
      {"Teal", "#ff008080"},
      {"#12345", ""},
      {"#123456789", ""},
      {"00FF00", ""},
      {"#00FF00 ", ""},
      {"nocolour", ""},
      {"", ""},
  };
  for (const auto& [code, argb] : cases) {
    const QColor color = HtmlColor(code);
    // An invalid QColor still has a name, that of black, so it is turned into an empty text for
    // the comparison.
    EXPECT_EQ(color.isValid() ? color.name(QColor::HexArgb) : QString(), argb) << code.toStdString();
  }
  EXPECT_EQ(ColorMarks::toStyledText("<color=#F008>x</color>"), R"(<font color="#88ff0000">x</font>)");
}

}  // namespace
