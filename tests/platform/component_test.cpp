/*
 * Checks the life cycle of components and the routines they run, also when either is ended early.
 * Probe writes its callbacks into the fixture's list of steps and the routines add their own
 * marks, so one list shows the order of both. Tests move time on by stepping the driver, and a
 * BusyFlag held inside a routine shows whether that routine has let go.
 */
#include "platform/busy_flag.h"
#include "platform/stage.h"
#include "support/scene_test.h"

namespace {

using testing::ElementsAre;

class Probe : public Component {
 public:
  explicit Probe(QStringList& steps) : steps_(steps) {}

  std::function<void()> onUpdate;

 protected:
  void SetUp() override { steps_ << "SetUp"; }
  void OnEnable() override { steps_ << "OnEnable"; }
  void Start() override { steps_ << "Start"; }
  void Update() override {
    if (onUpdate) onUpdate();
  }
  void OnDisable() override { steps_ << "OnDisable"; }
  void OnDestroy() override { steps_ << "OnDestroy"; }

 private:
  QStringList& steps_;
};

class ComponentTest : public SceneTest {
 protected:
  void SetUp() override {
    Launch();
    // Root starts hidden, so the probe is set up without being enabled.
    root = Build(R"(Item { objectName: "Root"; visible: false; width: 400; height: 300
                           Item { Button { objectName: "Child" } } })");
    probe->AttachTo(root["Child"]);
  }

  Task<int> Doubled(int value) {
    co_await Wait(1);
    co_return value * 2;
  }

  Routine Compute() {
    const auto guard = busy.Hold();
    steps << QString::number(co_await Doubled(21));
  }

  // The interruption is called from inside the routine that it ends. Code up to the next co_await
  // still runs, but "woke again" must not follow, and the guard gives busy back when the routine
  // goes.
  Routine Interrupt(std::function<void()> interruption) {
    const auto guard = busy.Hold();
    co_await NextFrame();
    interruption();
    steps << "ran on";
    co_await NextFrame();
    steps << "woke again";
  }

  Routine Fail() {
    const auto guard = busy.Hold();
    co_await NextFrame();
    throw std::runtime_error("broken step");
  }

  Routine Await(RoutineHandle other) {
    co_await other;
    steps << "after";
  }

  QStringList steps;
  BusyFlag busy;
  SceneObject root;
  Probe* probe = new Probe(steps);
};

TEST_F(ComponentTest, StepsFollowTheActiveStateOfTheWholeAncestry) {
  Step(1);
  EXPECT_THAT(steps, ElementsAre("SetUp"));
  // IsActive tells the object's own flag, whatever its hidden ancestor says.
  EXPECT_TRUE(root["Child"].IsActive());

  for (const bool active : {true, false, true}) {
    root.SetActive(active);
    Step(0.1);
  }
  root.Destroy();
  // The last two steps are there without a further frame, and Start is not repeated when the probe
  // is enabled again.
  EXPECT_THAT(steps,
              ElementsAre("SetUp", "OnEnable", "Start", "OnDisable", "OnEnable", "OnDisable", "OnDestroy"));
}

TEST_F(ComponentTest, RoutinesNestWaitAndCanBeAwaited) {
  steps.clear();
  probe->StartRoutine(Await(probe->StartRoutine(Compute())));
  // The wait of one second takes 60 frames: after 59 it still holds, and the next one carries both
  // routines to their end.
  Step(59 * Driver::kFrameSeconds);
  EXPECT_TRUE(busy);
  EXPECT_EQ(BusyFlag::SetAnywhere(), 1);
  EXPECT_THAT(steps, ElementsAre());
  driver->StepFrame();
  EXPECT_FALSE(busy);
  EXPECT_EQ(BusyFlag::SetAnywhere(), 0);
  EXPECT_THAT(steps, ElementsAre("42", "after"));
}

TEST_F(ComponentTest, ARoutineMayEndItselfInEveryWay) {
  // Destroy has to come last, since each round begins by activating root again.
  const std::vector<std::function<void()>> ways = {[&] { probe->StopAllRoutines(); },
                                                   [&] { root.SetActive(false); }, [&] { root.Destroy(); }};
  for (const auto& way : ways) {
    root.SetActive(true);
    probe->StartRoutine(Interrupt(way));
    Step(1);
    EXPECT_EQ(steps.last(), "ran on");
    EXPECT_FALSE(busy);
  }
}

TEST_F(ComponentTest, AClickHandlerMayDestroyItsButtonAndHandlesGoEmpty) {
  const SceneObject child = root["Child"];
  root.SetActive(true);
  child.OnClick(probe, [&] {
    root.Destroy();
    // The handle is empty as soon as Destroy has returned, while the click is still being handled.
    steps << (child ? "still there" : "gone");
  });
  driver->Click(child);
  Step(0.1);
  EXPECT_EQ(steps.last(), "gone");

  // On an empty handle these calls do nothing, and a path below it reads as an empty text.
  child.SetText("x");
  child.SetParent(Stage::Instance().Kept());
  child.Destroy();
  EXPECT_EQ(child["Any/Path"].Text(), "");
}

TEST_F(ComponentTest, AFailureIsLoggedAndGoesNoFurther) {
  AllowError("broken");
  root.SetActive(true);
  probe->onUpdate = [] { throw std::runtime_error("broken update"); };
  probe->StartRoutine(Fail());
  driver->StepFrame();
  EXPECT_FALSE(busy);
  EXPECT_THAT(log, testing::IsSupersetOf({"broken update", "broken step"}));
}

TEST_F(ComponentTest, ARepeatingStepKeepsItsPaceAndCanCancelItself) {
  int count = 0;
  probe->Repeat("Tick", 0.5, 0.11, [&] {
    if (++count == 20) probe->CancelRepeat("Tick");
  });
  probe->StopAllRoutines();
  // Ticks are due at 0.5 + 0.11n, which puts the eleventh at 1.6. Rounding each pause up to 7
  // frames would drift and give 10. StopAllRoutines above leaves a repeating step running.
  Step(1.62);
  EXPECT_EQ(count, 11);
  Step(5);
  EXPECT_EQ(count, 20);
}

}  // namespace
