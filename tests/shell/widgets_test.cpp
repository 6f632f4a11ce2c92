/*
 * Checks the small parts that scenes are built from: sprite packs, click sounds, frame animations,
 * picture numbers, sliding panels, tabs, pages and rows of split text. The fixture launches the
 * client before each test. A test then builds a piece of QML on the running stage, acts on it
 * through the driver or the component, and looks at the resulting items.
 */
#include "shell/packs/avatar_sex.h"
#include "shell/packs/resource_pack.h"
#include "shell/state/project_info.h"
#include "shell/widgets/bt_pager.h"
#include "shell/widgets/image_number.h"
#include "shell/widgets/panel_tween.h"
#include "shell/widgets/scroll_item_set.h"
#include "shell/widgets/tab_button.h"
#include "support/scene_test.h"

namespace {

using testing::ElementsAre;

class WidgetsTest : public SceneTest {
 protected:
  void SetUp() override { Launch(); }
};

TEST_F(WidgetsTest, AFeederReplacesItsPackAndABadIndexGivesNothing) {
  // The second feeder brings the same pack name again. The count must stay 2, not become 4.
  for (int load = 0; load < 2; ++load)
    Build(R"(Item { SpriteArray { packName: "P"; sprites: ["icons/up", "icons/down"] } })");
  EXPECT_EQ(Pack("P").GetCountSprite(), 2);
  EXPECT_EQ(Pack("P").GetByNameSprite("down"), "icons/down");
  EXPECT_EQ(PackSprite("P", 2), "");
  EXPECT_EQ(PackSprite("P", -1), "");
  EXPECT_THAT(log, testing::IsSupersetOf({"getbyhandelerror:2", "getbyhandelerror :-1"}));
  // The two lists run in parallel, so a sprite added to the pack needs an entry in AvatarSex as
  // well.
  EXPECT_EQ(AvatarSex::Instance()->sex.size(), Pack("Avata").GetCountSprite());
}

TEST_F(WidgetsTest, AButtonsNameChoosesItsClick) {
  const SceneObject row = Build(R"(Row { Button { objectName: "Bet_2" } Button { objectName: "Fold" }
                                         Button { objectName: "A_x" } Button { objectName: "B_9" } })");
  // Only the bet button sounds like a chip. "A_x" and "B_9" show that an underscore, even with a
  // number after it, is not enough.
  for (const SceneObject& button : row.Children()) driver->Click(button);
  EXPECT_THAT(driver->playedClips, ElementsAre("ui/click_chip", "ui/click", "ui/click", "ui/click"));
}

TEST_F(WidgetsTest, FrameAnimationsEndAsTheyAreSet) {
  const SceneObject root = Build(R"(Item { id: root; readonly property var frames: ["icons/up", "icons/down"]
    Picture { objectName: "Holds"; ImageSpriteAni { sprite: root.frames } }
    Picture { objectName: "Pauses"; ImageSpriteAni { sprite: root.frames; loop: true; delay: 1 } }
    Picture { objectName: "Once"; FrameImageAni { sprs: root.frames; autoStart: true; onePerSec: 0.1 } }
    Picture { objectName: "Goes"; Animation_seq { framesprs: root.frames; autoDestory: true } } })");
  Step(1);
  EXPECT_EQ(root["Holds"].GetSprite(), "icons/down");
  EXPECT_EQ(root["Once"].GetSprite(), "icons/down");
  // Between two runs of a loop the picture is hidden for the length of its delay, and it must come
  // back within the 0.3 seconds below.
  EXPECT_EQ(root["Pauses"].Get<double>("opacity"), 0);
  EXPECT_FALSE(root.Find("Goes"));
  EXPECT_TRUE(StepUntil([&] { return root["Pauses"].Get<double>("opacity") == 1; }, 0.3));
}

TEST_F(WidgetsTest, ImageNumberDrawsSeparatorsUnitWordsAndTheMinus) {
  const SceneObject number = Build("PictureNumber {}");
  const auto drawn = [&](double amount) {
    number.GetComponent<ImageNumber>()->SetNumber(amount);
    QList<int> indices;
    // The places run from right to left, so prepending restores reading order. Inactive places are
    // spares from longer numbers.
    for (const SceneObject& place : number["Root"].Children()) {
      if (place.IsActive()) indices.prepend(Driver::SpriteName(place.GetSprite()).section('/', 1).toInt());
    }
    return indices;
  };
  // Index 10 is the separator. In the public edition -20007 reads as minus (11), 2, unit word
  // (13), 7, unit word (12), and a lone 0 has no unit.
  EXPECT_THAT(drawn(1234), ElementsAre(1, 10, 2, 3, 4));
  ProjectInfo::Instance()->isPublic = true;
  EXPECT_THAT(drawn(-20007), ElementsAre(11, 2, 13, 7, 12));
  EXPECT_THAT(drawn(0), ElementsAre(0));
}

TEST_F(WidgetsTest, APanelSlidesOutBeforeItClosesAndCanBeCalledBack) {
  const SceneObject panel = Build("Item { visible: false; PanelTween { target: Qt.point(100, 0) } }");
  OpenPanel(panel);
  Step(0.7);
  // Closing only starts the slide, so the panel is still active 0.4 seconds later. Opening it in
  // that time must also cancel the pending hide, or the panel would vanish during the next second.
  ClosePanel(panel);
  Step(0.4);
  EXPECT_TRUE(panel.IsActive());
  OpenPanel(panel);
  Step(1);
  EXPECT_TRUE(panel.IsActive());
  ClosePanel(panel);
  Step(0.55);
  EXPECT_FALSE(panel.IsActive());
}

TEST_F(WidgetsTest, TabsAndPagesReportAPressAndMarkIt) {
  const SceneObject root = Build(R"(Column { TabRow { objectName: "Tabs"; width: 600; titles: ["a", "b"] }
                                             PageRow { objectName: "Pages" } })");
  QList<int> pressed;
  root["Tabs"].GetComponent<TabButton>()->pressCallBack = [&](int n) { pressed << n; };
  root["Pages"].GetComponent<BtPager>()->pageCallBack = [&](int n) { pressed << n; };
  // The first page starts out selected, so its colour can stand for the marked state of both rows.
  // It is read before the clicks change it.
  const QColor selected = root["Pages/0"].Color();
  driver->Click(root["Tabs/1"]);
  driver->Click(root["Pages/3"]);
  EXPECT_THAT(pressed, ElementsAre(1, 3));
  EXPECT_EQ(root["Tabs/1"].Color(), selected);
  EXPECT_EQ(root["Pages/3"].Color(), selected);
  EXPECT_NE(root["Pages/0"].Color(), selected);
}

TEST_F(WidgetsTest, ARowsTextIsSpreadOverItsItems) {
  auto* const row = Build(R"(Item { ScrollItemSetPack { splitChar: "^" }
    Item { Label { ScrollItemSet { dataIndex: [2, 0] } } } })")
                        .GetComponent<ScrollItemSetPack>();
  // The fields are "a", "" and "c". The item lists 2 and 0 but receives its texts in field order.
  // No item asks for field 1, hence the null pointer, and the empty field reads as the number 0.
  row->SetString("a^^c");
  EXPECT_THAT(row->GetItem(2)->inData, ElementsAre("a", "c"));
  EXPECT_EQ(row->GetItem(1), nullptr);
  EXPECT_EQ(row->GetNumber(1), 0);
}

}  // namespace
