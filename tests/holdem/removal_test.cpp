/*
 * Checks the operator's function keys and the dialogs that remove a player, by typed name in the
 * lobby and by seat at the table. The right to do so is MyInfo's `manager`, which matters when a
 * name is submitted as well as when the key is pressed. In the lobby the victim is a second
 * session on the in-process server, while the table is scripted by the test.
 */
#include "link/channels.h"
#include "platform/device.h"
#include "scripted_table.h"
#include "server/server.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Removal : public ScriptedTable {
 protected:
  void PressKey(const QString& key) {
    driver->Key(key);
    Step(0.3);
  }

  // SentWithId takes messages up as it reads them, so each call sees only commands sent since the
  // last. The loop below relies on this when it expects exactly one per dialog.
  QStringList Commands() {
    QStringList commands;
    for (const Packet& packet : SentWithId(PT_COMMAND)) commands.append(packet.Text("command"));
    return commands;
  }

  void Submit(const QString& dialog, const QString& name) {
    At(dialog + "/Panel/Name").SetText(name);
    Click(dialog + "/Panel/Out");
    Step(0.1);
  }
};

TEST_F(Removal, TheKeysDoNothingForAPlayer) {
  SignIn();
  Step(1.5);
  for (const char* key : {"F2", "F8", "F10"}) PressKey(key);
  EXPECT_EQ(Scene(), kLobbyScene);
  EXPECT_FALSE(Visible("LobbyOutUserDlg/Panel"));
  EXPECT_FALSE(Visible("ForceOutUserDlg/Panel"));

  OpenTable();
  PressKey("F2");
  EXPECT_FALSE(Visible("OutUserDlg/Panel"));
}

TEST_F(Removal, AnOperatorRemovesAPlayerByName) {
  SignIn("operator");
  Step(1.5);
  for (const auto& [key, dialog] :
       {std::pair("F2", "LobbyOutUserDlg"), std::pair("F10", "ForceOutUserDlg")}) {
    SCOPED_TRACE(dialog);
    // The test keeps the session pointer, so it can still look at the session once the account has
    // been taken from it. The nick is copied for the same reason.
    const auto player = Server().Connect({[](const QString&) {}});
    Server().Receive(*player, WRITE_PT_USER_LOGIN_REQ("demo", "", "demo1234", 0, ""));
    const QString nick = player->account->nick;

    PressKey(key);
    // The command's text separates its parts by commas, as in "outside,bob", so a name that
    // contains one is refused just like an empty name.
    for (const QString& unfit : {QString(), nick + ",x"}) {
      Submit(dialog, unfit);
      EXPECT_EQ(TakeAlert(), "이름을 입력하세요");
    }
    // The right is withdrawn while the dialog is already open, and submitting must then send
    // nothing.
    MyInfo::Instance()->manager = 0;
    Submit(dialog, nick);
    EXPECT_THAT(Commands(), IsEmpty());

    MyInfo::Instance()->manager = 1;
    Submit(dialog, nick);
    EXPECT_EQ(Commands().size(), 1);
    EXPECT_EQ(player->account, nullptr);
    EXPECT_FALSE(Visible(QString(dialog) + "/Panel"));
  }
  EXPECT_EQ(TakeAlert(), "명령을 전송했습니다.");

  // The open one keeps the other's key from the lobby behind it. Another of the lobby's dialogs takes its
  // place, and the keys open them again afterwards.
  for (const auto& [key, dialog, other] :
       {std::tuple("F2", "LobbyOutUserDlg", "F10"), std::tuple("F10", "ForceOutUserDlg", "F2"),
        std::tuple("F2", "LobbyOutUserDlg", "F10")}) {
    SCOPED_TRACE(dialog);
    PressKey(key);
    PressKey(other);
    EXPECT_TRUE(Visible(QString(dialog) + "/Panel"));
    // Compares two truth values, so it holds only when exactly one of the dialogs is open.
    EXPECT_NE(Visible("LobbyOutUserDlg/Panel"), Visible("ForceOutUserDlg/Panel"));
    driver->Call("LobbyMain.PressSetupDlg");
    Step(0.3);
    EXPECT_FALSE(Visible("LobbyOutUserDlg/Panel") || Visible("ForceOutUserDlg/Panel"));
    driver->Call("WindowSetup.WindowClose");
    Step(0.3);
  }
}

TEST_F(Removal, AnOperatorPicksASeatedPlayerOnTheDesktop) {
  SignIn("operator");
  OpenTable();
  Device::SetKind(Device::Kind::Phone);
  PressKey("F2");
  EXPECT_FALSE(Visible("OutUserDlg/Panel"));

  Device::SetKind(Device::Kind::Desktop);
  PressKey("F2");
  EXPECT_FALSE(At("OutUserDlg/Panel/Seats/0").IsInteractable());
  Receive(WRITE_PT_GAME_ADDPLAYER(5, "bob", 90'000, 1, 0));
  // The dialog lists bob only once it is renewed. His button is number 0 although he sits on seat
  // 5, so the buttons do not carry seat numbers.
  Click("OutUserDlg/Panel/Renew");
  Click("OutUserDlg/Panel/Seats/0");
  EXPECT_THAT(Commands(), ElementsAre("outside,bob"));
  EXPECT_EQ(TakeAlert(), "명령을 전송했습니다.");
}

}  // namespace
