/*
 * Checks how the client fits itself to a display: the level chosen on loading, the dialog that
 * changes it, the canvas and field of view, the letterbox bars and the faded change of scene. The
 * tests launch the client, change the display size, the stored text or the scene, and where layout
 * or animation has to follow they step time before measuring. Much of what they touch is a
 * singleton, so what one case sets is still there for the next.
 */
#include "platform/screen.h"
#include "platform/prefs.h"
#include "shell/scenes/scene_mgr.h"
#include "shell/screen/canvas_scaling.h"
#include "shell/screen/screen_res.h"
#include "shell/screen/window_resolution.h"
#include "shell/state/my_info.h"
#include "shell/state/project_info.h"
#include "support/scene_test.h"

namespace {

using ScreenTest = SceneTest;

TEST_F(ScreenTest, TheLevelSuitsTheDisplayWhateverIsStored) {
  Launch();
  ScreenRes& screen = *ScreenRes::Instance();
  // The second call must leave the same six entries, so filling the list may not append to what is
  // there.
  screen.CreateResolution();
  screen.CreateResolution();
  EXPECT_EQ(screen.resolution.size(), 6);

  // Phone or not, display width, stored text, expected level. The display wins over the store:
  // "99^1" at 1920 gives 3, and "5^0" on a phone 2400 wide gives 2, not 5.
  const std::tuple<bool, int, const char*, int> cases[] = {{false, 1920, "99^1", 3},
                                                           {false, 1366, "x", 1},
                                                           {true, 2400, "5^0", 2},
                                                           {true, 1440, "-1^0", 1},
                                                           {true, 1280, "", 0}};
  for (const auto& [phone, width, stored, level] : cases) {
    MyInfo::Instance()->isMobile = phone;
    Screen::ReplaceDisplaySize({width, 720});
    Prefs::SetString(ProjectInfo::Instance()->GetPrefKey("screen"), stored);
    screen.Load();
    EXPECT_EQ(screen.current, level) << width;
    EXPECT_FALSE(screen.fullScreen);
  }
}

TEST_F(ScreenTest, TheDialogOffersNoPresetTallerThanTheDisplayAndStoresTheChoice) {
  Launch();
  SceneMgr::Instance()->CurrentRoot().Destroy();
  Build("SceneCanvas { ResolutionDialog {} }");
  ScreenRes::Instance()->current = 2;
  driver->Call("WindowResolution.WindowOpen");
  Step(1);
  // Two presses from level 2 end at level 3, not 4: the second finds no further preset that fits
  // the display.
  Click("WindowResolution.window/Right");
  Click("WindowResolution.window/Right");
  EXPECT_EQ(Text("WindowResolution.resolutionText"), "1920 X 1080");
  Click("WindowResolution.window/OK");
  EXPECT_EQ(Screen::Size(), QSize(1920, 1080));
  EXPECT_EQ(Prefs::GetString(ProjectInfo::Instance()->GetPrefKey("screen")), "3^0");
}

TEST_F(ScreenTest, TheCanvasAndTheFieldOfViewFollowTheAspectRatio) {
  Launch();
  const SceneObject canvas = Build(
      R"(SceneCanvas { camera: lens; Item { id: lens; objectName: "Lens"; property real fieldOfView } })");
  const std::tuple<QSize, double, double> cases[] = {{{1920, 1080}, 1080, 65},
                                                     {{2400, 1080}, 1100, 65},
                                                     {{1024, 768}, 1463.2, 71.7},
                                                     {{1080, 2340}, 1100, 73.5}};
  for (const auto& [window, shorterSide, fieldOfView] : cases) {
    Screen::FixSize(window);
    Step(0.1);
    EXPECT_NEAR(std::min(canvas.Size().width(), canvas.Size().height()), shorterSide, 0.1);
    EXPECT_NEAR(canvas["Lens"].Get<double>("fieldOfView"), fieldOfView, 0.1);
  }
}

TEST_F(ScreenTest, LetterboxesKeepTheirAspectOnAPhone) {
  Launch({"--set", "platform=phone", "--set", "window=2400x1080"});
  const SceneObject root = Build(R"(Item { anchors.fill: parent; UILetterboxOverlay {}
    Item { objectName: "Content" } Item { objectName: "View"; CameraLetterbox {} } })");
  // Twice the height of 1080 is 2160, which leaves 240 of the 2400 units, or 120 for each side
  // bar.
  EXPECT_EQ(root["Content"].Size(), QSizeF(2160, 1080));
  EXPECT_EQ(root["View"].Size(), QSizeF(2160, 1080));
  EXPECT_EQ(root["_BarLeft"].Size().width(), 120);
  EXPECT_FALSE(root["_BarTop"].IsActive());

  Screen::FixSize({1920, 1080});
  Step(0.1);
  EXPECT_EQ(root["View"].Size(), QSizeF(1920, 960));
  // At 1920 wide the view is 960 high, so each bar is 60. The centre of the top one lies 540 - 30
  // = 510 above the middle.
  EXPECT_EQ(root["_BarTop"].AnchoredPosition(), QPointF(0, 510));
  EXPECT_FALSE(root["_BarLeft"].IsActive());
}

class ArrangementTest : public SceneTest, public testing::WithParamInterface<const char*> {};

TEST_P(ArrangementTest, AFadedChangeSwapsTheSceneBehindTheCurtain) {
  Launch({"--set", QString("SceneMgr.useSceneLoading=") + GetParam()});
  // Kept to see when the old scene goes: the handle tests false once its object is destroyed.
  const SceneObject first = SceneMgr::Instance()->CurrentRoot();
  SceneMgr::Instance()->ChangeScene(kStartScene, true);
  Step(0.5);
  EXPECT_NEAR(At("FadePanel/Curtain").Get<double>("opacity"), 0.5, 0.05);
  EXPECT_TRUE(first);

  Step(0.6);
  EXPECT_FALSE(first);
  EXPECT_TRUE(SceneMgr::Instance()->CurrentRoot().IsActiveInHierarchy());
  SceneMgr::Instance()->FadeOut();
  Step(1.05);
  EXPECT_FALSE(Visible("FadePanel/Curtain"));
}

INSTANTIATE_TEST_SUITE_P(Both, ArrangementTest, testing::Values("true", "false"));

}  // namespace
