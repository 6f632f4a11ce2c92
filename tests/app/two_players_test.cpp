// Two people at one Matgo table, each in a client of its own, over real sockets.
#include <QJsonArray>
#include <random>

#include "app/driver_process.h"
#include "app/journey.h"
#include "lobby/rooms/room_list_window.h"
#include "matgo/table/k_table_postions.h"
#include "server/server.h"
#include "shell/scenes/scene_mgr.h"
#include "shell/state/my_info.h"

namespace Matgo {
namespace {

constexpr int kRoom = 200;
constexpr int kHandSlots = 10;
// No quicker than a person, and after a window has sprung up.
constexpr int kFramesBetweenClicks = 15;
constexpr double kLongestWait = 60;
constexpr qsizetype kLogLinesShown = 60;

// The second player has a driver of its own, in another process; the test's driver holds the server.
class TwoPlayers : public Journey {
 protected:
  struct Seen {
    QList<int> own;
    QStringList opponents;
  };

  void SetUp() override {
    Begin("local");
    peer_.emplace(*driver, QStringList{"--settings", Config("local"), "--seed", QString::number(seed + 1)});
    driver->RunAlongside([this](double seconds) { PeerFrame(seconds); });
    moneyBefore_ = Host().money + Guest().money;
  }

  void TearDown() override {
    if (driver) driver->RunAlongside({});
    if (peer_ && HasFailure()) {
      const QStringList log = peer_->Log();
      for (const QString& line : log.mid(std::max<qsizetype>(0, log.size() - kLogLinesShown)))
        std::fprintf(stderr, "second client: %s\n", qPrintable(line));
    }
    peer_.reset();
    Journey::TearDown();
  }

  QJsonObject Peer(const QJsonObject& command) { return peer_->Do(command); }
  bool PeerClicks(const QString& ref) { return peer_->Try({{"click", ref}})["ok"].toBool(); }
  bool PeerSees(const QString& ref) { return Peer({{"read", ref}})["visible"].toBool(); }
  QString PeerText(const QString& ref) { return Peer({{"read", ref}})["text"].toString(); }
  int PeerScene() { return Peer({{"screen", true}})["scene"].toInt(); }
  QStringList PeerErrors() { return peer_->Log().filter(QRegularExpression("^(error|exception): ")); }

  void AwaitPeer(const QString& what, const std::function<bool()>& done) {
    Await("the second client's " + what, done, kLongestWait);
  }

  // As a person: waits until the button can be clicked.
  void PeerPresses(const QString& ref) {
    AwaitPeer(ref, [&] { return PeerClicks(ref); });
    Step(0.3);
  }

  void PeerSignsInAndSits(const QString& id, const QString& password) {
    const QString panel = "LobbyLogin/Panel/";
    AwaitPeer("login panel", [&] { return PeerSees(panel + "ID"); });
    Peer({{"type", panel + "ID"}, {"text", id}});
    Peer({{"type", panel + "Password"}, {"text", password}});
    PeerPresses(panel + "Login");
    AwaitPeer("lobby", [&] { return PeerScene() == kLobbyScene; });
    Step(1.2);
    if (PeerSees("WindowPopupImg/Panel")) PeerPresses("WindowPopupImg/Panel/Close");
    PeerPresses("LobbyMain/Selector/Matgo");
    PeerPresses(QString("WindowMatgo.root/%1/Enter").arg(kRoom - RoomListWindow::kRoomStart));
    PeerPresses("WindowBuyin/Panel/Max");
    PeerPresses("WindowBuyin/Panel/OK");
    AwaitPeer("table", [&] { return PeerScene() == kTableScene; });
  }

  void PeerFrame(double seconds) {
    peer_->Do({{"step", seconds}});
    if (peerPlays_ && ++peerFrames_ % kFramesBetweenClicks == 0) PeerClicksWhatIsAsked();
  }

  // The cards of the second client's table: its own faces, and what it shows of the opponent's hand.
  Seen PeerHands() {
    Seen seen;
    for (int slot = 1; slot <= kHandSlots; ++slot) {
      for (const int seat : {0, 1}) {
        const QJsonObject card = Peer({{"read", QString("KTableCtrl/Player%1/Hand/%2").arg(seat).arg(slot)}});
        if (!card["visible"].toBool()) continue;
        const QString sprite = card["sprite"].toString();
        if (seat == 0) seen.own << sprite.section('/', 1).toInt();
        if (seat == 1) seen.opponents << sprite;
      }
    }
    return seen;
  }

  void PeerClicksWhatIsAsked() {
    // The server takes a click before the click's command has ended, so the rules are read first.
    const Referee& rules = OnlineRules();
    const GameState before = rules.State();
    const Referee::Awaiting awaited =
        before.raceNum == kPeerSeat ? rules.Awaited() : Referee::Awaiting::Nothing;
    const std::optional<Seen> seen =
        awaited == Referee::Awaiting::Card ? std::optional(PeerHands()) : std::nullopt;

    QStringList choices;
    for (int slot = 1; slot <= kHandSlots; ++slot) choices << QString("KTableCtrl/Player0/Hand/%1").arg(slot);
    for (const QJsonValue& window : Peer({{"read", "KMessageBox"}})["children"].toArray()) {
      const QString ref = "KMessageBox/" + window.toString();
      if (!PeerSees(ref)) continue;
      for (const char* button : {"Panel/Button1", "Panel/Button2", "Panel/Cards/1", "Panel/Cards/2"}) {
        choices << ref + "/" + button;
      }
    }
    while (!choices.isEmpty()) {
      const QString choice =
          choices.takeAt(std::uniform_int_distribution<qsizetype>(0, choices.size() - 1)(choosing_));
      if (!PeerClicks(choice)) continue;
      // Only the seat whose move it is may act, and only as the rules ask.
      const bool playsCard = choice.contains("/Hand/");
      EXPECT_EQ(awaited, playsCard ? Referee::Awaiting::Card : Referee::Awaiting::Answer)
          << "the second client clicked " << choice.toStdString();
      if (seen && playsCard) ExpectPeerSaw(*seen, before);
      return;
    }
  }

  // Just before it played a card.
  void ExpectPeerSaw(const Seen& seen, const GameState& game) {
    SCOPED_TRACE(testing::Message() << "the second client, round " << game.turnCount);
    EXPECT_THAT(seen.own, testing::UnorderedElementsAreArray(game.users.at(kPeerSeat).myPae));
    EXPECT_THAT(seen.opponents, testing::SizeIs(game.users.at(kHostSeat).myPae.size()));
    EXPECT_THAT(seen.opponents, testing::Each(QString("matgo/back")));
    ++peerTurnsCompared_;
  }

  // Cards are named by the order of the deal or by their numbers, which may repeat, so they are only counted.
  qsizetype PeerCardsUnder(const QStringList& rows) {
    qsizetype cards = 0;
    for (const QString& row : rows) cards += Peer({{"read", row}})["children"].toArray().size();
    return cards;
  }

  // At the end the second client shows the rules' piles, and the scores and result that the first one shows.
  void ExpectPeerShowsTheEnd(const GameState& game) {
    const QHash<EatPae, QStringList> rows = {{EatPae::광, {"KwangRoot"}},
                                             {EatPae::열끗, {"10Root"}},
                                             {EatPae::띠, {"5Root"}},
                                             {EatPae::피, {"PiRoot/1_", "PiRoot/2_", "PiRoot/3_"}}};
    for (const int seat : {0, 1}) {
      const MUser& user = game.users.at(seat == 0 ? kPeerSeat : kHostSeat);
      const QString player = QString("KTableCtrl/Player%1/").arg(seat);
      for (const EatPae pae : kPiles) {
        QStringList paths;
        for (const QString& row : rows[pae]) paths << player + row + QString::number(seat);
        EXPECT_EQ(PeerCardsUnder(paths), user.Pile(pae).size())
            << "a pile of the second client's seat " << seat;
      }
      const QString score = "KTableCtrl/Player%1/Info/Mark/Score/Text";
      EXPECT_EQ(PeerText(score.arg(seat)), Text(score.arg(1 - seat))) << "the second client's seat " << seat;
    }
    for (const char* line : {"TextScore", "TextBak", "TextTotScore", "TextResultScore", "TextResultMoney"}) {
      const QString ref = QString("KMatgoScore/Panel/") + line;
      EXPECT_EQ(PeerText(ref), Text(ref));
    }
  }

  // Both sign in and sit at the same room, each picks a card, and the deal is under way.
  void SitDownTogether() {
    ReachCredentials();
    SignInWith("demo", "demo1234");
    JoinRoom(kRoom, /*matgo=*/true);
    Await("the offer of a computer opponent", [this] { return Visible("KTableCtrl.cpuGameButton"); });
    PeerSignsInAndSits(kPeerId, kPeerPassword);

    // Seats follow the order of arrival, and each table shows its own player below.
    Await("the first pick", [this] { return Visible("KFirstSelect/Panel"); });
    EXPECT_FALSE(Visible("KTableCtrl.cpuGameButton"));
    EXPECT_EQ(Layout().gameSlot->slot, kHostSeat);
    EXPECT_EQ(Text("KTableCtrl/Player0/Info/TextName"), Host().nick);
    EXPECT_EQ(Text("KTableCtrl/Player1/Info/TextName"), Guest().nick);
    EXPECT_EQ(PeerText("KTableCtrl/Player0/Info/TextName"), Guest().nick);
    EXPECT_EQ(PeerText("KTableCtrl/Player1/Info/TextName"), Host().nick);
    Press("KFirstSelect/Panel/Cards/2");
    PeerPresses("KFirstSelect/Panel/Cards/3");
    peerPlays_ = true;
  }

  void ExpectTheMoneyBooked() {
    EXPECT_EQ(Host().money + Guest().money, moneyBefore_);
    EXPECT_EQ(Host().wins, Guest().losses);
    EXPECT_EQ(Text("LobbyMain.moneyText"), MyInfo::GetMoneyString(static_cast<double>(Host().money)));
    Step(1);
    EXPECT_EQ(PeerText("LobbyMain.moneyText"), MyInfo::GetMoneyString(static_cast<double>(Guest().money)));
    EXPECT_THAT(PeerErrors(), testing::IsEmpty());
  }

  static QString WinMarkFor(int seat, const S_PT_MATGO_FINAL_SCORE& result) {
    if (result.special == Special::Draw) return "matgo/result_draw";
    return result.slot == seat ? "matgo/result_win" : "matgo/result_lose";
  }

  static constexpr int kHostSeat = 0;
  static constexpr int kPeerSeat = 1;
  static inline const QString kPeerId = "wopilo01";
  static inline const QString kPeerPassword = "loadtest1234";

  const server::Account& Host() const { return *Server().accounts.FindById("demo"); }
  const server::Account& Guest() const { return *Server().accounts.FindById(kPeerId); }

  bool peerPlays_ = false;
  int peerTurnsCompared_ = 0;

 private:
  std::optional<DriverProcess> peer_;
  // Apart from the client's random source, which the second client's clicks should not disturb.
  std::mt19937 choosing_{static_cast<unsigned>(seed)};
  server::Money moneyBefore_ = 0;
  qint64 peerFrames_ = 0;
};

TEST_F(TwoPlayers, PlayAWholeMatgoGameAndBothGoBackToTheLobby) {
  SitDownTogether();
  PlayGame(OnlineRules(), Player::Clicks);
  AwaitPeer("result", [this] { return PeerSees("KMatgoScore/Panel"); });
  peerPlays_ = false;
  EXPECT_GT(turnsCompared, 8);
  EXPECT_GT(peerTurnsCompared_, 3);

  const S_PT_MATGO_FINAL_SCORE result = *OnlineRules().Result();
  EXPECT_EQ(At("KMatgoScore/Panel/WinMark").GetSprite(), Sprite(WinMarkFor(kHostSeat, result)));
  EXPECT_EQ(Peer({{"read", "KMatgoScore/Panel/WinMark"}})["sprite"].toString(),
            WinMarkFor(kPeerSeat, result));
  ExpectPeerShowsTheEnd(OnlineRules().State());
  for (const int seat : {kHostSeat, kPeerSeat}) {
    const QString chips =
        MyInfo::GetMoneyString(static_cast<double>(OnlineRules().State().users.at(seat).money));
    const QString shown = QString("KTableCtrl/Player%1/Info/TextMoney");
    EXPECT_EQ(Text(shown.arg(seat == kHostSeat ? 0 : 1)), chips) << "seat " << seat;
    EXPECT_EQ(PeerText(shown.arg(seat == kPeerSeat ? 0 : 1)), chips) << "seat " << seat;
  }

  // Both decline in the same moment, so that each answer crosses the reset that the other's causes.
  Press("KMatgoScore/Panel/ButtonClose");
  PeerPresses("KMatgoScore/Panel/ButtonClose");
  const QString rematch = "KMessageBox/SelectRematch/Panel";
  Await("the rematch question", [&] { return Visible(rematch); });
  AwaitPeer("rematch question", [&] { return PeerSees(rematch); });
  Click(rematch + "/Button2");
  Peer({{"click", rematch + "/Button2"}});
  AwaitScene(kLobbyScene);
  AwaitPeer("lobby again", [this] { return PeerScene() == kLobbyScene; });
  EXPECT_EQ(Host().Hands(), result.special == Special::Draw ? 0 : 1);
  ExpectTheMoneyBooked();
}

TEST_F(TwoPlayers, OneWhoAsksToLeaveMidGameIsMarkedAtBothTablesAndGoesAfterTheResult) {
  SitDownTogether();
  Await("the first turn", [this] { return OnlineRules().Awaited() == Referee::Awaiting::Card; });
  PeerPresses("MainMenu/ButtonMenu");
  PeerPresses("MainMenu/SubMenus/Right/ButtonExit");
  // A tap beside the menu closes it, which uncovers the hand.
  PeerPresses("MainMenu/SubMenus");
  Await("the mark of a leaver", [this] { return Visible("KTableCtrl/Player1/Info/Exit"); });
  EXPECT_TRUE(PeerSees("KTableCtrl/Player0/Info/Exit"));
  EXPECT_FALSE(Visible("KTableCtrl/Player0/Info/Exit"));
  EXPECT_FALSE(PeerSees("KTableCtrl/Player1/Info/Exit"));

  PlayGame(OnlineRules(), Player::Clicks);
  peerPlays_ = false;
  EXPECT_GT(peerTurnsCompared_, 3) << "the leaver should play on";
  EXPECT_EQ(PeerScene(), kTableScene);
  Press("KMatgoScore/Panel/ButtonClose");
  AwaitPeer("lobby", [this] { return PeerScene() == kLobbyScene; });
  Await("a table that waits for somebody", [this] { return Visible("KTableCtrl.cpuGameButton"); });
  EXPECT_FALSE(Visible("KTableCtrl/Player1/Info"));
  EXPECT_FALSE(Visible("KMessageBox/SelectRematch/Panel"));

  Do({{"MainMenu/ButtonMenu"}, {"MainMenu/SubMenus/Right/ButtonExit"}});
  AwaitScene(kLobbyScene);
  ExpectTheMoneyBooked();
}

}  // namespace
}  // namespace Matgo
