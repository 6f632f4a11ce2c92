/*
 * Raises exceptions through the log in a running scene and checks what comes out of it: the
 * packet, the alert and the file on disk. Start chooses the server by name and points the log at a
 * folder under a temporary home, so neither test sees files left by the other.
 */
#include "link/game_log.h"

#include <QDir>

#include "shell/state/my_info.h"
#include "support/scene_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GameLogTest : public SceneTest {
 protected:
  void Start(const QString& connection) {
    ReachLogin({"--set", "GameSetting.connection=" + connection, "--set", "GameLog.folder=" + Folder().path(),
                "--set", "GameSetting.adminCode=code77"});
    MyInfo::Instance()->userID = "abc";
    MyInfo::Instance()->password = "p&ss word";
    AllowError("boom");
  }

  QDir Folder() const { return home.filePath("logs"); }

  QTemporaryDir home;
};

TEST_F(GameLogTest, AnExceptionOnTheTestServerIsUploadedWrittenAndAnnouncedWithoutSecrets) {
  Start("TestServer");
  // The password occurs raw and form-encoded, with & as %26 and the space as +. Both forms and the
  // admin code must come out as ***.
  Log::Exception("boom <p&ss word> ?pass=p%26ss+word&code=code77", "Dealer");
  EXPECT_THAT(Sent(), ElementsAre(R"({"protocol":30003,"data":"abc:Dealer boom <***> ?pass=***&code=***"})"));
  EXPECT_EQ(TakeAlert(), "에러가발생했습니다. " + Folder().path() + "로 이동하여 로그파일을 제출바랍니다.");

  GameLog::Instance()->Flush();
  QFile file(Folder().filePath(Clock::LocalTime().toString("'GameLog'yyyy_MM_dd'.log'")));
  ASSERT_TRUE(file.open(QFile::ReadOnly));
  EXPECT_THAT(file.readAll().toStdString(),
              testing::EndsWith(">boom &lt;***&gt; ?pass=***&amp;code=***</Entry>\n"));
}

TEST_F(GameLogTest, OnTheLiveServerNothingHappens) {
  Start("GameServer");
  Log::Exception("boom", "Dealer");
  GameLog::SetRoot();
  GameLog::WriteLog("boom");
  GameLog::Instance()->Flush();
  EXPECT_THAT(Sent(), IsEmpty());
  EXPECT_EQ(TakeAlert(), "");
  EXPECT_FALSE(Folder().exists());
}

}  // namespace
