/*
 * Checks that an open window keeps the keys and the wheel from a focused field and a polling
 * component behind it, and that both get them again once it closes. Each CoveringWindow brings the
 * functions that reach its place and open it, and the paths to scroll over and to close it with.
 * EveryKind lists them, and one test body runs each on a fixture of its own.
 */
#include "driver/table_visit.h"
#include "matgo/table/windows/k_message_box.h"
#include "platform/input.h"
#include "platform/stage.h"
#include "protocol/messages.h"
#include "shell/korean/gl_input_dlg.h"
#include "shell/scenes/alert_box.h"
#include "shell/scenes/scene_mgr.h"
#include "support/matgo_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Polls the keys and the wheel as the components behind a window do.
class Behind : public Component {
 public:
  // Both add up from frame to frame and are not reset between the two halves of the test.
  QList<Qt::Key> keys;
  float wheel = 0;

 protected:
  // Reads Input directly instead of waiting for key events, so taking the focus from the field is
  // not enough to keep keys from it.
  void Update() override {
    keys += Input::KeysDown();
    wheel += Input::Wheel();
  }
};

class CoveringWindows;

// One kind of window. The functions take the fixture as an argument because the list is built
// before the fixture of a test exists.
struct CoveringWindow {
  std::string name;
  // Reaches the place where the window opens.
  std::function<void(CoveringWindows&)> reach;
  // Runs once the field behind has been built and focused, so the window opens over a field that
  // is in use.
  std::function<void(CoveringWindows&)> open;
  // What the wheel turns over, and what closes the window.
  QString over;
  QString close;
};
void PrintTo(const CoveringWindow& window, std::ostream* out) { *out << window.name; }

class CoveringWindows : public Matgo::TableTest, public testing::WithParamInterface<CoveringWindow> {
 public:
  // Static, as the instantiation calls it without a fixture; a member, so that its lambdas may use
  // the fixture's protected helpers.
  static std::vector<CoveringWindow> EveryKind();

 protected:
  // Steps a frame after each key, so that a component that polls has a frame in which to see it.
  void Press(const QStringList& keys) {
    for (const QString& key : keys) {
      driver->Key(key);
      driver->StepFrame();
    }
  }

  // Goes from the lobby through the buy-in window to the table and takes a seat, which has to wait
  // until the scene has changed.
  void AtTheTable() {
    // With the least amount, so that there is room to top up.
    EnterLobby();
    OpenBuyin(201);
    Click("WindowBuyin/Panel/OK");
    ASSERT_TRUE(StepUntil([] { return Scene() == kTableScene; }, 5));
    Settle();
    TableVisit::TakeSeat(*driver);
  }
  // Lets frames pass after a click or a message, so that what it started can play out before the
  // next step.
  void Settle() { Step(0.5); }
};

// Each name becomes part of a test's name, so it must be unique and made of letters and digits.
// Cases that need a table or another platform get there in their first function, and the second
// does no more than open the window.
std::vector<CoveringWindow> CoveringWindows::EveryKind() {
  return {
      {"Settings", [](CoveringWindows& test) { test.EnterLobby("operator"); },
       [](CoveringWindows& test) {
         test.driver->Click("LobbyMain/Header/Setup");
         test.Settle();
       },
       "WindowSetup/Panel", "WindowSetup/Panel/Cancel"},
      {"LobbyDialog", [](CoveringWindows& test) { test.EnterLobby("operator"); },
       [](CoveringWindows& test) {
         test.driver->Click("LobbyMain/Dock/PointChange");
         test.Settle();
       },
       "PointChange/Panel", "PointChange/Panel/Window/ButtonExit"},
      {"BuyIn", [](CoveringWindows& test) { test.EnterLobby("operator"); },
       [](CoveringWindows& test) { test.OpenBuyin(201); }, "WindowBuyin/Panel", "WindowBuyin/Panel/Cancel"},
      {"TopUp", [](CoveringWindows& test) { test.AtTheTable(); },
       [](CoveringWindows& test) {
         test.driver->Click("MainMenu/ButtonMenu");
         test.driver->Click("MainMenu/SubMenus/Right/ButtonAddMoney");
         test.Settle();
       },
       "AddChips/Panel", "AddChips/Panel/Window/ButtonExit"},
      {"KoreanInput",
       [](CoveringWindows& test) {
         test.Launch({"--set", "platform=browser"});
         test.Settle();
         test.TakeAlert();
       },
       [](CoveringWindows& test) {
         GLInputDlg& dialog = *GLInputDlg::Instance();
         // The dialog gets a new field of its own, not the one the test watches, whose text must
         // stay empty.
         dialog.inputField = test.Build("TextField {}");
         dialog.WindowOpen(ContentType::Standard, LineType::SingleLine, /*enterSubmit=*/false,
                           /*startKor=*/false);
         test.Settle();
       },
       "GLInputDlg/Panel", "GLInputDlg/Panel/SinglePC/Close"},
      {"MatgoQuestion", [](CoveringWindows& test) { test.OpenScripted(); },
       [](CoveringWindows& test) {
         // This window opens in answer to a message, so the case feeds one in instead of clicking.
         test.driver->Receive(WRITE_PT_MATGO_SELECT_MSG(0, Matgo::Question::SelectGukjin, ""));
         test.Settle();
       },
       "KMessageBox/SelectGukjin/Panel", "KMessageBox/SelectGukjin/Panel/Button2"},
      {"Alert", [](CoveringWindows& test) { test.EnterLobby("operator"); },
       [](CoveringWindows&) { Alert("알림"); }, "GAlertBox/Panel", "GAlertBox/Panel/Close"},
      {"Question", [](CoveringWindows& test) { test.EnterLobby("operator"); },
       [](CoveringWindows&) { Confirm("질문", GAlertBox::Instance(), [] {}); }, "GAlertBox/Panel",
       "GAlertBox/Panel/Cancel"},
  };
}

// Works in two halves. While the window is open, six keys and a wheel turn of 3 must leave no
// trace behind it; after it closes, one key and a turn of 1 must arrive exactly once.
TEST_P(CoveringWindows, TakeTheKeysAndTheWheelFromWhatLiesBehindUntilTheyClose) {
  const CoveringWindow& window = GetParam();
  window.reach(*this);
  // z: -1 puts the field beneath its siblings, and its fixed size gives the wheel something to
  // turn over in the second half.
  const SceneObject field = Build(
      R"(TextField { objectName: "Behind_"; z: -1; anchors { right: parent.right; bottom: parent.bottom } width: 200; height: 60 })");
  auto* const behind = new Behind;
  behind->AttachTo(field);
  // Without the focus the field would stay empty in any case, and the first half would prove
  // nothing about it.
  field.Focus();
  Sent();

  window.open(*this);
  // If the window did not open, the failure prints the text of the alert, which may tell why.
  ASSERT_TRUE(Visible(window.over)) << TakeAlert().toStdString();
  // Letters, Return, Escape and the operators' keys; the table's F2 and the lobby's F10 open dialogs.
  Press({"H", "I", "Return", "Escape", "F2", "F10"});
  driver->Scroll(At(window.over), 3);
  Step(0.3);
  EXPECT_EQ(field.Text(), "");
  EXPECT_THAT(behind->keys, IsEmpty());
  EXPECT_EQ(behind->wheel, 0);
  // Return and Escape were among the keys, and neither may have closed the window.
  EXPECT_TRUE(Visible(window.over));
  EXPECT_THAT(SentWithId(PT_GAME_CHAT_ROOM), IsEmpty());

  Click(window.close);
  Step(0.5);
  // Closing must hand the focus back by itself: the test does not click the field again.
  EXPECT_EQ(Stage::Instance().Focused(), field);
  Press({"H"});
  driver->Scroll(field, 1);
  driver->StepFrame();
  EXPECT_EQ(field.Text(), "h");
  // The list still holds whatever was seen since the start, so a single H also rules out earlier
  // keys that arrive late.
  EXPECT_THAT(behind->keys, ElementsAre(Qt::Key_H));
  EXPECT_EQ(behind->wheel, 1);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, CoveringWindows, testing::ValuesIn(CoveringWindows::EveryKind()),
                         [](const testing::TestParamInfo<CoveringWindow>& info) { return info.param.name; });

}  // namespace
