// The programs themselves, in real time and on an X server.
#include <sys/prctl.h>

#include <QDeadlineTimer>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>
#include <QtEndian>
#include <csignal>

#include "platform/stage.h"
#include "shell/scenes/scene_mgr.h"
#include "support/scene_test.h"

namespace {

using namespace std::chrono_literals;

// Only a failing run waits this long.
constexpr auto kPatience = 180s;
// The command line that signs in and puts the window in the corner.
const QStringList kSignIn = {"any", "demo", "demo1234", "0", "0"};

// Pixels of the area that lie outside the picture count as misses but stay in the divisor, so an
// area half off the picture gives at most 0.5, and an empty picture gives 0.
double ShareOf(const QImage& picture, const QRect& area, const std::function<bool(QPoint)>& counts) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) count += picture.valid(x, y) && counts({x, y});
  }
  return static_cast<double>(count) / (area.width() * area.height());
}

// Adds up the differences of the three channels: (200, 100, 50) and (180, 120, 60) differ by 20 +
// 20 + 10 = 50, so they are alike.
bool AreAlike(const QColor& a, const QColor& b) {
  constexpr int kTolerance = 60;
  return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) < kTolerance;
}

// Green has to stand out, not just be bright: (40, 90, 50) passes, as 90 is above 1.5 * 40 = 60,
// while the grey (90, 90, 90) fails against 135.
bool IsFelt(const QColor& color) {
  return color.green() > 60 && color.green() > 1.5 * color.red() && color.green() > color.blue();
}

// A second client, in the driver, takes the same steps. It tells where each button lies and what it looks
// like, so that the real one is clicked when it is ready, however slow the machine is.
class RealPrograms : public SceneTest {
 protected:
  void SetUp() override { Launch(kSignIn + QStringList{"--local", "--settings", Config("local")}); }

  // The client is ended before the server and the display that it uses, and its output is printed
  // first, while the process object still holds it.
  void TearDown() override {
    if (HasFailure()) std::fputs(client_.readAll().constData(), stderr);
    for (QProcess* process : {&client_, &server_, &display_}) {
      process->terminate();
      process->waitForFinished();
    }
    SceneTest::TearDown();
  }

  // The order matters: the display's number goes into the environment of the other two, and the
  // server's addresses go onto the client's command line.
  void StartAll() {
    // With -displayfd 1, Xvfb picks a free display number and writes it to its standard output.
    // -fbdir puts the screen's file where Screenshot() reads it.
    Start(display_, "Xvfb",
          {"-displayfd", "1", "-screen", "0", "1024x640x24", "-nolisten", "tcp", "-noreset", "-fbdir",
           home_.path()});
    const QString display = FirstLine(display_);
    ASSERT_NE(display, "") << "Xvfb did not start";
    environment_.insert("DISPLAY", ":" + display);
    environment_.insert("QT_QPA_PLATFORM", "xcb");
    environment_.insert("XDG_DATA_HOME", home_.path());
    environment_.insert("QSG_INFO", "1");
    // An inherited backend could replace the OpenGL drawing tested here, and a scale factor would
    // shift the buttons away from where the driver has them.
    for (const char* name : {"QT_QUICK_BACKEND", "QT_SCALE_FACTOR"}) environment_.remove(name);

    const QString programs = QCoreApplication::applicationDirPath();
    Start(server_, programs + "/cardroom-server", {"--port", "0"});
    // The third word is the address for the client's socket and the fifth is the root of its web
    // pages.
    const QStringList words = FirstLine(server_).split(' ');
    ASSERT_THAT(words, testing::SizeIs(5)) << "the server did not say where it listens";

    // Qt logs to standard error, so the channels are merged for ClientLog() and TearDown() to see
    // those lines too.
    client_.setProcessChannelMode(QProcess::MergedChannels);
    Start(client_, programs + "/cardroom",
          kSignIn + QStringList{"--settings", Config("local"), "--set",
                                "WebSocketClientMgr.localServerURL=" + words[2], "--set",
                                "GameSetting.testWWWRoot=" + words[4]});
  }

  void ClickInBoth(const QString& ref) {
    Step(1.5);
    const QQuickItem& button = *At(ref).Item();
    // Scene coordinates serve as screen coordinates, because the real window sits in the corner of
    // the screen.
    const QRect area = button.mapRectToScene(button.boundingRect()).toRect();
    const QImage expected = Stage::Instance().Window().grabWindow();
    const auto showsButton = [&](const QImage& screen) {
      return ShareOf(screen, area, [&](QPoint at) {
               return AreAlike(screen.pixelColor(at), expected.pixelColor(at));
             }) > 0.8;
    };
    ASSERT_TRUE(AwaitScreen(showsButton)) << ref.toStdString() << " never appeared";

    // Afterwards the pointer goes to the corner, so that it does not hover over the button in
    // later screenshots.
    const QStringList click = {"mousemove",
                               QString::number(area.center().x()),
                               QString::number(area.center().y()),
                               "click",
                               "1",
                               "mousemove",
                               "0",
                               "0"};
    // A window that is still sliding in may miss a click.
    ASSERT_TRUE(AwaitScreen([&](const QImage& screen) {
      // A click has worked once the button no longer looks as expected; until then it is repeated.
      if (!showsButton(screen)) return true;
      Execute("xdotool", click);
      QThread::sleep(1);
      return false;
    })) << ref.toStdString()
        << " took no click";
    // The driver follows only after the real client has moved on, which keeps the two at the same
    // step.
    Click(ref);
  }

  // Leaves the last screenshot in the build folder.
  bool AwaitScreen(const std::function<bool(const QImage&)>& wanted) {
    for (const QDeadlineTimer deadline(kPatience); !deadline.hasExpired(); QThread::msleep(200)) {
      // The call with 0 does not wait, but lets QProcess notice an exit. It also returns false for
      // a process that had already ended, hence the check of the state.
      if (client_.waitForFinished(0) || client_.state() == QProcess::NotRunning) return false;
      const QImage screen = Screenshot();
      screen.save(QCoreApplication::applicationDirPath() + "/real-client.png");
      if (wanted(screen)) return true;
    }
    return false;
  }

  // Peeking leaves the output in the buffer, so it can be read again and TearDown() can still
  // print it.
  QString ClientLog() { return client_.peek(client_.bytesAvailable()); }

 private:
  void Start(QProcess& process, const QString& program, const QStringList& arguments) const {
    process.setProcessEnvironment(environment_);
    // Runs in the child before the program is loaded. The kernel then kills the child if the test
    // dies without reaching TearDown().
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process.start(program, arguments);
  }

  // Gives an empty string if the process ends, or stays silent for kPatience, without having
  // written anything.
  static QString FirstLine(QProcess& process) {
    while (!process.canReadLine() && process.waitForReadyRead(std::chrono::milliseconds(kPatience).count())) {
    }
    return process.readLine().trimmed();
  }

  void Execute(const QString& program, const QStringList& arguments) const {
    QProcess process;
    Start(process, program, arguments);
    process.waitForFinished();
  }

  // Xvfb keeps its screen in a file: a header of big-endian numbers, a colour map, and the pixels.
  QImage Screenshot() const {
    // These are positions of 32-bit numbers, not bytes: kWidth is read from byte 16, and the
    // header must have at least 4 * 20 = 80 bytes.
    enum Field { kHeaderSize = 0, kWidth = 4, kHeight = 5, kColorCount = 19, kFieldCount };
    constexpr int kColorSize = 12;
    QFile screen(home_.filePath("Xvfb_screen0"));
    screen.open(QFile::ReadOnly);
    const QByteArray dump = screen.readAll();
    if (dump.size() < 4 * kFieldCount) return {};
    const auto field = [&](Field index) { return qFromBigEndian<qint32>(dump.constData() + 4 * index); };
    // The pixels follow the header and the colour map: a header of 100 bytes and 256 colours would
    // put them at 100 + 12 * 256 = 3172.
    const QByteArray pixels = dump.mid(field(kHeaderSize) + kColorSize * field(kColorCount));
    if (pixels.size() < 4 * field(kWidth) * field(kHeight)) return {};
    // This QImage only borrows the bytes of `pixels`. The conversion to another format copies
    // them, so the result outlives the array.
    return QImage(reinterpret_cast<const uchar*>(pixels.constData()), field(kWidth), field(kHeight),
                  QImage::Format_RGB32)
        .convertToFormat(QImage::Format_RGB888);
  }

  QTemporaryDir home_;
  QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
  QProcess display_;
  QProcess server_;
  QProcess client_;
};

TEST_F(RealPrograms, TheClientReachesATableOfTheServerAndDrawsItIn3D) {
  ASSERT_NO_FATAL_FAILURE(StartAll());
  // The driver has to be in the lobby first, since ClickInBoth() looks up each button there.
  ASSERT_TRUE(StepUntil([] { return Scene() == kLobbyScene; }));
  for (const char* button :
       {"WindowPopupImg/Panel/Close", "WindowHoldem.root/1/Enter", "WindowBuyin/Panel/OK"}) {
    ASSERT_NO_FATAL_FAILURE(ClickInBoth(button));
  }

  const QSize window = Stage::Instance().Window().size();
  // For a window of 1024 by 640 this is 512 by 213 pixels from (256, 213), which leaves out the
  // edges.
  const QRect middle(QPoint(window.width() / 4, window.height() / 3),
                     QSize(window.width() / 2, window.height() / 3));
  EXPECT_TRUE(AwaitScreen([&](const QImage& screen) {
    return ShareOf(screen, middle, [&](QPoint at) { return IsFelt(screen.pixelColor(at)); }) > 0.5;
  }));
  // With OpenGL no flat picture stands in for the table, so the felt can only be the 3D one.
  EXPECT_THAT(ClientLog().toStdString(), testing::HasSubstr("Using QRhi with backend OpenGL"));
  EXPECT_THAT(
      ClientLog().split('\n').filter(QRegularExpression("^(error|exception): |Sanitizer|runtime error")),
      testing::IsEmpty());
}

}  // namespace
