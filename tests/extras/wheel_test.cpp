/*
 * Spins the wheel by key and places bets by click in the scene that the wheel settings open. The
 * spin test reads the final rotation and works out from it which digit lies at the top, so the
 * angle and the digit are checked against each other.
 */
#include "support/scene_test.h"

namespace {

class WheelTest : public SceneTest {
 protected:
  void SetUp() override {
    Launch({"--settings", Config("wheel")});
    Step(0.1);
  }
};

TEST_F(WheelTest, EachKeyBringsItsDigitToRestUnderThePointer) {
  struct Case {
    QString key;
    QString digit;
    double leastAngle;
    double mostAngle;
  };
  for (const Case& spin :
       {Case{"P", "4", 910, 918}, Case{"O", "7", 916, 920.5}, Case{"I", "0", 890, 890.5}}) {
    SCOPED_TRACE(spin.key.toStdString());
    driver->Key(spin.key);
    Step(10);

    const double angle = At("WheelCtrl/Wheel").Rotation();
    EXPECT_GE(angle, spin.leastAngle);
    EXPECT_LT(angle, spin.mostAngle);
    const auto atTop = [angle](const SceneObject& digit) {
      // The remainder folds the sum into -180 to 180, so whole turns do not count: 370 becomes 10
      // and passes, while 340 becomes -20 and does not.
      return std::abs(std::remainder(angle + digit.Rotation(), 360)) < 18;
    };
    const QList<SceneObject> digits = At("WheelCtrl/Wheel/Digit").Children();
    const auto pointedAt = std::ranges::find_if(digits, atTop);
    ASSERT_NE(pointedAt, digits.end());
    EXPECT_EQ(pointedAt->Text(), spin.digit);
  }
}

TEST_F(WheelTest, ThePanelShowsTheBetAndAddsUpTheStake) {
  Click("UIBettingMgr/2/Button홀");
  Click("UIBettingMgr/BuyPanel/Root/MoneyButtons/Button1000");
  Click("UIBettingMgr/BuyPanel/Root/MoneyButtons/Button5000");
  EXPECT_EQ(Text("UIBettingMgr.textBetContent"), "홀");
  EXPECT_EQ(Text("UIBettingMgr.textBetMoney"), "6,000");

  Click("UIBettingMgr/BuyPanel/Root/ButtonReset");
  EXPECT_EQ(Text("UIBettingMgr.textBetMoney"), "0");
}

}  // namespace
