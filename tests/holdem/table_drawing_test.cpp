// The 3D table as OpenGL draws it, on an X server of the test's own.
#include <sys/prctl.h>

#include <QProcess>
#include <QTemporaryDir>
#include <csignal>

#include "support/holdem_test.h"

namespace {

// Brightness that a pixel may lose to the scaling of the supersampled view.
constexpr int kNoise = 60;
// The rays have opened and have hardly begun to fade.
constexpr double kOpened = 0.65;

int Brightness(QRgb pixel) { return qRed(pixel) + qGreen(pixel) + qBlue(pixel); }

class TableDrawing : public HoldemTest {
 protected:
  void SetUp() override {
#ifdef __SANITIZE_ADDRESS__
    // The X platform's OpenGL and D-Bus libraries keep blocks to the end of the process, which the leak
    // checker would take for ours; the other table tests cover this code under the sanitizers.
    GTEST_SKIP() << "draws with the X platform's OpenGL";
#endif
    display_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    display_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x720x24", "-nolisten", "tcp"});
    ASSERT_TRUE(display_.waitForReadyRead()) << "Xvfb did not start";
    qputenv("DISPLAY", ":" + display_.readLine().trimmed());
    qputenv("QT_QPA_PLATFORM", "xcb");
    qunsetenv("QT_QUICK_BACKEND");
  }

  void TearDown() override {
    HoldemTest::TearDown();
    display_.terminate();
    display_.waitForFinished();
  }

  // What the driver's screenshot shows.
  QImage Grab() {
    const QString file = folder_.filePath("shot.png");
    driver->Shot(file);
    return QImage(file).convertToFormat(QImage::Format_RGB32);
  }

 private:
  QProcess display_;
  QTemporaryDir folder_;
};

// The winner's rays are blended over the felt: where they are drawn, nothing grows darker than without them.
TEST_F(TableDrawing, TheWinnersRaysLetTheFeltShowBetweenThem) {
  OpenTable();
  Deal();
  Receive(WRITE_PT_HM_GAME_WINNER(0, -1, -1));
  Step(kOpened);
  const QImage with = Grab();
  At("DealerCtrl._3dRoot/WinFx").SetActive(false);
  const QImage without = Grab();
  ASSERT_EQ(with.size(), without.size());

  int brighter = 0;
  int darker = 0;
  for (int y = 0; y < with.height(); ++y) {
    for (int x = 0; x < with.width(); ++x) {
      const int change = Brightness(with.pixel(x, y)) - Brightness(without.pixel(x, y));
      brighter += change > kNoise;
      darker += change < -kNoise;
    }
  }
  EXPECT_GT(brighter, with.width() * with.height() / 100) << "the rays are drawn";
  EXPECT_EQ(darker, 0);
}

}  // namespace
