/*
 * Runs a Matgo room for two seats, either of which may hold a person or the computer. Join takes a
 * seat, but texts reach it only after Welcome has marked it as at the table. During a game the
 * packets that the room does not handle itself go to the referee, whose texts come back through
 * Tell. Someone who goes in the middle of a game loses only the session; seat and chips remain
 * until Vacate pays them out.
 */
#include "server/matgo/matgo_room.h"

#include "server/cash_rooms.h"
#include "server/occupant.h"

namespace server {
namespace {

// Each is longer than the table's own timer, which normally acts first.
constexpr Matgo::Patience kPatience{.answer = 10, .card = 25, .animation = 12};

constexpr int kLongestChatLine = 100;
constexpr int kComputerAvatars = 16;

// Fills the lobby's Matgo list.
class MatgoRooms {
 public:
  explicit MatgoRooms(Server& server) {
    // A stake of 100 gives a buy-in from 10,000 to 100,000, and 2000 gives 200,000 to 2,000,000.
    // The repeated 100 makes two separate rooms.
    constexpr std::array<Money, 6> kStakes = {100, 100, 200, 500, 1000, 2000};
    constexpr int kLeastPoints = 100;
    constexpr int kMostPoints = 1000;
    for (const Money stake : kStakes) {
      const RoomTerms terms{.game = CashRooms::kMatgo,
                            .small_blind = stake,
                            .min_buy_in = stake * kLeastPoints,
                            .max_buy_in = stake * kMostPoints,
                            .title = "맞고"};
      server.Get<CashRooms>().Add(std::make_unique<MatgoRoom>(server, terms));
    }
  }
};

const bool kRegistered = Server::Register<MatgoRooms>();

}  // namespace

// The referee's two callbacks hold `this`, each with its seat number, so the room must stay at one
// address for as long as the referee lives.
MatgoRoom::MatgoRoom(Server& server, RoomTerms terms)
    : server_(server),
      terms_(std::move(terms)),
      random_(std::bind_front(&Random::Below, &server.random)),
      referee_(std::bind_front(&MatgoRoom::Tell, this, 0), std::bind_front(&MatgoRoom::Tell, this, 1),
               kPatience),
      timer_(server.clock) {
  referee_.SetStake(static_cast<int>(terms_.small_blind));
}

int MatgoRoom::SeatedCount() const { return static_cast<int>(TakenSeats().size()); }

QString MatgoRoom::ListDetail() const {
  QStringList stacks;
  // Stacks of taken seats come first and zeros fill the rest: with only seat 1 taken and 5000
  // chips the text is "5000_0", so a place in it is not a seat number.
  for (const int seat : TakenSeats()) stacks << QString::number(Chips(seat));
  while (stacks.size() < Matgo::kSeats) stacks << "0";
  return stacks.join('_');
}

bool MatgoRoom::Holds(const Account& account) const {
  return std::ranges::any_of(TakenSeats(), [&](int seat) { return At(seat).account == &account; });
}

int MatgoRoom::Join(Session& session, Money chips) {
  // Seat 1 is taken without a look whenever seat 0 is occupied, so the caller must make sure that
  // there is space. The account's money is not touched here either, although Vacate adds the
  // seat's chips to it.
  const int seat = seats_[0] ? 1 : 0;
  Account& account = *session.account;
  seats_[seat] = Player{.name = account.nick,
                        .avatar = account.avatar,
                        .nation = account.nation,
                        .account = &account,
                        .session = &session};
  referee_.SetMoney(seat, chips);
  session.room = this;
  Wait();
  return seat;
}

// The seat that a message names is never believed: a table sends its own screen seat.
bool MatgoRoom::Receive(Session& session, const Packet& packet) {
  const int seat = SeatOf(session);
  switch (packet.Id()) {
    case PT_ROOM_JOIN_DONE:
      Welcome(seat);
      return true;
    case PT_GAME_CHAT_ROOM:
      Chat(seat, READ_PT_GAME_CHAT_ROOM(packet).str);
      return true;
    case PT_EXIT_PLAYER_NOTIFY:
      AskToLeave(seat, READ_PT_EXIT_PLAYER_NOTIFY(packet).exit != 0);
      return true;
    case Matgo::PT_MATGO_CPU_GAME:
      SeatComputer(seat);
      return true;
    case Matgo::PT_MATGO_FIRST_SELECT_DONE:
      TakePick(seat, Matgo::READ_PT_MATGO_FIRST_SELECT_DONE(packet).select);
      return true;
    case Matgo::PT_MATGO_GAME_FINISH:
      TakeFinish(seat, Matgo::READ_PT_MATGO_GAME_FINISH(packet).type);
      return true;
    default:
      // Outside a game these packets are dropped before they can reach the referee.
      if (phase_ == Phase::kPlaying) referee_.ReceiveFrom(seat, packet);
      return false;
  }
}

// A game is always played to its end, so that nobody escapes a loss by going.
void MatgoRoom::Remove(Session& session) {
  const int seat = SeatOf(session);
  if (phase_ == Phase::kPlaying) {
    // The session is cut off first, so whatever the referee says because of the absence is no
    // longer sent to it. The seat stays taken for the rest of the game.
    Dismiss(seat);
    referee_.SetAbsent(seat);
    return;
  }
  Vacate(seat);
  if (phase_ == Phase::kResult) {
    // The one who went may have been the last whose answer was awaited.
    GoOnWhenAnswered();
  } else {
    Wait();
  }
}

QList<int> MatgoRoom::TakenSeats() const {
  QList<int> taken;
  for (int seat = 0; seat < Matgo::kSeats; ++seat) {
    if (seats_[seat]) taken << seat;
  }
  return taken;
}

// Any session that is not in seat 0 is taken to be in seat 1, so this may be asked only about a
// session seated in this room.
int MatgoRoom::SeatOf(const Session& session) const {
  const std::optional<Player>& first = seats_[0];
  return first && first->session == &session ? 0 : 1;
}

MatgoRoom::Player& MatgoRoom::At(int seat) { return Occupant(seats_, seat); }

const MatgoRoom::Player& MatgoRoom::At(int seat) const { return Occupant(seats_, seat); }

void MatgoRoom::Tell(int seat, const QString& text) {
  std::optional<Player>& player = seats_.at(seat);
  // Texts for an empty seat, or for a client that has not reported its table as loaded, are
  // dropped and not kept for later.
  if (!player || !player->at_table) return;
  if (player->computer) player->computer->Hear(text);
  if (player->session) player->session->Send(text);
}

void MatgoRoom::TellAll(const QString& text) {
  for (const int seat : TakenSeats()) Tell(seat, text);
}

void MatgoRoom::Welcome(int seat) {
  // A repeated report changes nothing, so an arrival is announced once. The mark has to be set
  // before the Tell below, which would otherwise drop the text.
  if (std::exchange(At(seat).at_table, true)) return;

  S_PT_GAME_READ_ANS_PLAYERS present;
  const int other = Matgo::OtherSeat(seat);
  // An opponent who has joined but is not yet at the table is left out; the later arrival is
  // announced to both seats.
  if (const std::optional<Player>& player = seats_[other]; player && player->at_table) {
    present.tot = 1;
    present.slot1 = static_cast<short>(other);
    present.name1 = player->name;
    present.money1 = static_cast<double>(Chips(other));
    present.avata1 = static_cast<short>(player->avatar);
  }
  Tell(seat, Matgo::AsRoomMessage(Matgo::PT_GAME_READ_ANS_PLAYERS, present.ToText()));
  AnnounceArrival(seat);
}

// The computer brings as much as the person who asked for it.
void MatgoRoom::SeatComputer(int host_seat) {
  // The request is ignored when the other seat is taken or the host's own table has not loaded
  // yet.
  if (!HasSpace() || !At(host_seat).at_table) return;
  const int seat = Matgo::OtherSeat(host_seat);
  seats_[seat] = Player{.name = QString(kComputerPrefix) + "타짜",
                        .avatar = random_(kComputerAvatars),
                        .computer = MatgoComputer(seat),
                        .at_table = true};
  // The chips must be set before the arrival is announced, because the announcement states them.
  referee_.SetMoney(seat, Chips(host_seat));
  AnnounceArrival(seat);
}

void MatgoRoom::AnnounceArrival(int seat) {
  const Player& player = At(seat);
  const QString arrival =
      WRITE_PT_GAME_ADDPLAYER(seat, player.name, Chips(seat), player.avatar, player.nation);
  TellAll(Matgo::AsRoomMessage(Matgo::PT_GAME_ADDPLAYER, arrival));
  Wait();
}

void MatgoRoom::Chat(int seat, const QString& line) {
  const QString said = WRITE_PT_GAME_CHAT_ROOM(seat, line.left(kLongestChatLine));
  TellAll(Matgo::AsRoomMessage(Matgo::PT_GAME_CHAT_ROOM, said));
}

void MatgoRoom::AskToLeave(int seat, bool leave) {
  // Between games the request is carried out at once. During a game it only sets a mark, which the
  // player may take back, and both seats are told.
  if (leave && phase_ != Phase::kPlaying) return Remove(*At(seat).session);
  At(seat).leaving = leave;
  TellAll(WRITE_PT_EXIT_PLAYER_NOTIFY(seat, leave ? 1 : 0));
}

// Sends the seat's client to the lobby. The seat and its chips stay until it is vacated.
void MatgoRoom::Dismiss(int seat) {
  Player& player = At(seat);
  player.leaving = true;
  // The exchange makes a second call harmless: a seat already without a session gets no second
  // result.
  if (Session* session = std::exchange(player.session, nullptr)) {
    session->room = nullptr;
    session->Send(WRITE_PT_EXIT_PLAYER_RESULT(seat));
  }
}

void MatgoRoom::Vacate(int seat) {
  // Has to be read before Dismiss, which clears the session in every case.
  const bool went_earlier = !At(seat).session;
  Dismiss(seat);
  // The copy keeps the name and account for use after the seat is emptied.
  const Player player = At(seat);
  seats_[seat].reset();
  if (player.account) {
    // The chips have to be paid out before the referee's amount is set to 0 below.
    player.account->money += Chips(seat);
    // An owner who left during the game is told of the money separately, as the room no longer has
    // a session for them.
    if (went_earlier) server_.AnnounceMoney(*player.account);
  }
  referee_.SetMoney(seat, 0);
  TellAll(Matgo::AsRoomMessage(Matgo::PT_DELETE_PLAYER, WRITE_PT_DELETE_PLAYER(seat, player.name)));

  // The computer never stays alone.
  const int other = Matgo::OtherSeat(seat);
  // The call goes one level deep at most, because this seat is already empty when the computer's
  // is vacated.
  if (const std::optional<Player>& player = seats_[other]; player && player->computer) Vacate(other);
}

}  // namespace server
