// The day's play window, decided at the send: every kind that begins play is held back once the hours have
// run out, and what goes on with a game under way still leaves.
#include "link/channels.h"
#include "matgo/messages/messages.h"
#include "platform/busy_flag.h"
#include "platform/prefs.h"
#include "protocol/messages.h"
#include "protocol/packet_writer.h"
#include "protocol/sit_and_go.h"
#include "server/server.h"
#include "shell/state/game_setting.h"
#include "shell/state/game_slot.h"
#include "shell/state/my_info.h"
#include "shell/state/project_info.h"
#include "shell/web/page.h"
#include "support/scene_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QString kDayIsOver = "하루 서비스 이용 시간을 초과했습니다.";
// One hour more than the window at index 0 lasts, so the stored start lies beyond it by a clear
// margin, however long the test itself takes to run.
constexpr int kHoursAgo = SelfCare::kHoursPerDay[0] + 1;
constexpr short kOwnSeat = 2;
// An onlooker's place, kept in preSlot while slot stays kNotSeated. It differs from kOwnSeat so
// that a seat request shows which of the two it was sent from.
constexpr short kWaitingPlace = 12;

// The user's position when the packet is sent. SetUp turns it into slot and preSlot values, and
// for a Matgo table also into the message set spoken on the channel.
enum class Where { Lobby, Onlooker, Seated, MatgoTable };

struct Kind {
  const char* name;
  Where where;
  QString text;
};

// PrintToStringParamName takes the test's name from this output, so each name must be unique in
// its suite and made of letters, digits and underscores.
void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.name; }

// The shortest window, opened longer ago than it lasts.
void RunOutTheWindow() {
  ProjectInfo::Instance()->isPublic = true;
  MyInfo& me = *MyInfo::Instance();
  // The key below is built from the userID of this moment. A test that signs in must do so before
  // calling this function, or the start is stored under another user's key.
  me.selfCare.day = 0;
  Prefs::SetString("SelfCare_ftime_" + me.userID,
                   Clock::LocalTime().addSecs(-kHoursAgo * 3600).toString("yyyy-MM-dd HH:mm:ss"));
}

class PlayWindow : public SceneTest, public testing::WithParamInterface<Kind> {
 protected:
  // The window run out, and the user at `where` on the main channel.
  void SetUp() override {
    Launch();
    Receive(WRITE_PT_JACKPOT(0, 0));
    RunOutTheWindow();
    MyInfo& me = *MyInfo::Instance();

    GameSlot& table = MainSlot();
    const Where where = GetParam().where;
    table.slot = where == Where::Seated || where == Where::MatgoTable ? kOwnSeat : GameSlot::kNotSeated;
    table.preSlot = where == Where::Onlooker ? kWaitingPlace : GameSlot::kNotSeated;
    // The returned handle is kept in a member so that it lives until the test ends.
    if (where == Where::MatgoTable) speaking_ = SpeakOn(me.mainChanel, Matgo::TableMessageSet());
    // Discards what the launch has sent, so the tests find only their own packet.
    Sent();
  }

  std::shared_ptr<void> speaking_;
};

// Opener and GoingOn add nothing to the fixture. They are separate types so that each list of
// kinds runs against its own test body.
class Opener : public PlayWindow {};
class GoingOn : public PlayWindow {};

TEST_P(Opener, IsHeldBackWithTheAlert) {
  // A send that is held back gets no answer that could clear a busy flag, so the count must be the
  // same afterwards as before.
  const int busy = BusyFlag::SetAnywhere();
  EXPECT_FALSE(SendMain(GetParam().text));
  EXPECT_EQ(TakeAlert(), kDayIsOver);
  EXPECT_THAT(Sent(), IsEmpty());
  EXPECT_EQ(BusyFlag::SetAnywhere(), busy);
}

TEST_P(GoingOn, Leaves) {
  EXPECT_TRUE(SendMain(GetParam().text));
  EXPECT_EQ(TakeAlert(), "");
  // The packet must leave exactly as it was written, and alone.
  EXPECT_THAT(Sent(), ElementsAre(GetParam().text));
}

// The same message can stand in both lists. A seat request from waiting place 12 would begin play
// and is held back here, while one from seat 2 only changes seats and is listed under GoingOn. The
// decision therefore needs the user's position as well as the message kind.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Opener,
    testing::Values(
        Kind{"RoomJoin", Where::Lobby, WRITE_PT_REQ_ROOM_JOIN(0, 202, 0, "", 20'000)},
        Kind{"RoomCreate", Where::Lobby, WRITE_PT_REQ_ROOM_CREATE(0, 0, 0, "")},
        Kind{"OnlookersSeatRequest", Where::Onlooker, WRITE_PT_HM_REQ_SIT_RESERVE(kWaitingPlace, 3)},
        Kind{"SitAndGoJoin", Where::Lobby,
             PacketWriter(SitGoProtocol::PT_JOIN_ROOM).Add("room_num", 0).ToText()},
        Kind{"CatalogueSitAndGoJoin", Where::Lobby, WRITE_PT_SAG_JOIN_ROOM(0)},
        Kind{"MatgoGameAgainstTheComputer", Where::MatgoTable, Matgo::WRITE_PT_MATGO_CPU_GAME(0)}),
    testing::PrintToStringParamName());

// A room match and a join check leave from the lobby even after the window has closed; of the
// ordinary table entries, it is the join or the creation itself that is stopped.
INSTANTIATE_TEST_SUITE_P(
    Kinds, GoingOn,
    testing::Values(Kind{"RoomMatch", Where::Lobby, WRITE_PT_REQ_ROOM_MATCH(0, 0, 0, -1)},
                    Kind{"JoinCheck", Where::Lobby, WRITE_PT_PRE_ROOM_JOIN_CHECK(202, "demo", 0, 0)},
                    Kind{"TablesJoinDone", Where::Onlooker, WRITE_PT_ROOM_JOIN_DONE(0, kWaitingPlace)},
                    Kind{"SeatChange", Where::Seated, WRITE_PT_HM_REQ_SIT_RESERVE(kOwnSeat, 5)},
                    Kind{"Bet", Where::Seated, WRITE_PT_HM_RACEMENU_RESULT_DONE(kOwnSeat, 1, 0, 0, 0)},
                    Kind{"TopUpOffer", Where::Seated, WRITE_PT_USER_ADD_ROOM_MONEY_REQ(0, 0, 0)},
                    Kind{"TopUp", Where::Seated, WRITE_PT_USER_ADD_ROOM_MONEY(10'000)},
                    Kind{"TournamentApplyAfterItsPage", Where::Lobby,
                         WRITE_PT_HM_TOUR_REQ_APPLY(1, "데모", 0)},
                    Kind{"TournamentEntry", Where::Lobby, WRITE_PT_HM_TOUR_ROOM_IN(0, 0, 0)},
                    Kind{"TournamentTableMove", Where::Seated, WRITE_PT_HM_TOUR_MOVE_ROOM_IN(3, 1, 0)},
                    Kind{"TournamentJoinDone", Where::Seated, WRITE_PT_HM_TOUR_ROOM_JOIN_DONE(0, 0, 1, 0)},
                    Kind{"ReBuy", Where::Seated, WRITE_PT_HM_TOUR_REBUYIN_REQ(1, "", 0)},
                    Kind{"MatgoJoinDone", Where::MatgoTable,
                         WRITE_PT_ROOM_JOIN_DONE(static_cast<short>(HoldemType::Matgo), kOwnSeat)},
                    Kind{"MatgoRematch", Where::MatgoTable,
                         Matgo::WRITE_PT_MATGO_GAME_FINISH(kOwnSeat, Matgo::Finish::PlayOn)}),
    testing::PrintToStringParamName());

// A page call that begins play fails without leaving, and its caller shows the failure as it shows any.
struct PageKind {
  const char* name;
  // A function rather than a Page, so that the page is built inside the running test and not while
  // the parameters are registered, before any scene has been launched.
  std::function<Page()> page;
  bool beginsPlay;
};

void PrintTo(const PageKind& kind, std::ostream* out) { *out << kind.name; }

class PlayPages : public SceneTest, public testing::WithParamInterface<PageKind> {
 protected:
  void SetUp() override {
    // Signing in comes first because the start of the window is stored under the signed-in user's
    // id, and because an expired window could get in the way of reaching the lobby.
    SignIn();
    RunOutTheWindow();
  }

  // The page is taken by value so that the coroutine owns it while suspended. The reply is written
  // through a pointer, so its target must outlive the call.
  static Routine Call(Page page, std::optional<HttpReply>* reply) { *reply = co_await page.Get(); }

  HttpReply Reply() {
    std::optional<HttpReply> reply;
    GameSetting::Instance()->StartRoutine(Call(GetParam().page(), &reply));
    // Steps the scene until the routine has stored its reply. On a timeout the expectation fails
    // and value_or supplies an empty reply, so the caller can still go on.
    EXPECT_TRUE(StepUntil([&] { return reply.has_value(); }));
    return reply.value_or(HttpReply());
  }
};

TEST_P(PlayPages, AreHeldBackOnceTheWindowHasRunOut) {
  // Launching and signing in fetch pages of their own. Without clearing them the counts below
  // would include those.
  Server().page_requests.clear();
  const HttpReply reply = Reply();
  if (GetParam().beginsPlay) {
    EXPECT_EQ(reply.error, kDayIsOver);
    // Tells the caller that the request cannot have reached the server, which the empty request
    // list confirms.
    EXPECT_FALSE(reply.mayHaveArrived);
    EXPECT_THAT(Server().page_requests, IsEmpty());
  } else {
    EXPECT_EQ(reply.error, "");
    EXPECT_EQ(Server().page_requests.size(), 1);
  }
}

// Both casino kinds share this address and differ in their action, so holding back starturl but
// not checkuser shows that the address alone does not decide.
Page Casino(const QString& action) { return Page::Casino("Tolm/TolmSend.aspx").With("action", action); }

INSTANTIATE_TEST_SUITE_P(
    Pages, PlayPages,
    testing::Values(
        PageKind{"TournamentRegistration",
                 [] { return Page("TournaRegister.aspx").With("seq", 1).With("user_id", "demo"); }, true},
        PageKind{"CasinoGame", [] { return Casino("starturl").With("gamecode", "101"); }, true},
        PageKind{"CasinoAccount", [] { return Casino("checkuser").With("userid", "demo"); }, false},
        PageKind{"Version", [] { return Page("Version.aspx"); }, false}),
    testing::PrintToStringParamName());

}  // namespace
