/*
 * Runs one tournament table over and over, each time as a new edition with its own sequence
 * number. `Register` takes the fee and a seat, and each registration puts off the closing;
 * `CloseRegistration` then calls the absent entrants and begins. Clients come in through `Enter`
 * and may leave and return, as the seat belongs to the account. `OnOver` files the ranking and
 * opens the next edition. The front of `editions_` is the current one, and the list is never
 * empty.
 */
#include "server/tournament/tournament.h"

#include "protocol/packet_writer.h"
#include "server/packed_text.h"

namespace server {
namespace {

constexpr int kSeats = 9;
constexpr size_t kEditionsKept = 10;

constexpr int kSecondsOpen = 30;  // after the latest registration
constexpr double kSecondsToFirstHand = 2;
constexpr double kSecondsForLatecomers = 15;

using enum Tourna::Call;
using enum Tourna::EntryCheck;
enum Farewell : short { kInTheMoney = -2, kOut = -1 };

constexpr short kHeadCountPage = -1;

Freezeout::Rules HouseRules() {
  // The surcharge is part of the fee but not of the pool: at 10 percent, a buy-in of 1000 would
  // cost 1100 and add 1000. The pool counts all nine seats, however many register.
  return {.title = "카드룸 터보 토너먼트",
          .seats = kSeats,
          .fee = Tournament::kBuyIn * (100 + Tournament::kSurchargePercent) / 100,
          .chips = 2000,
          .prize_pool = Tournament::kBuyIn * kSeats,
          .prize_percents = {50, 30, 20}};
}

const bool kRegistered = Server::Register<Tournament>();

}  // namespace

Tournament::Tournament(Server& server) : Freezeout(server, HouseRules()) {
  // Comes before the handlers, which read `editions_.front()` without a check.
  OpenEdition(1);
  server.On(PT_HM_TOUR_CURRENTSEQ_REQ, [this](Session& session, const Packet&) {
    session.Send(WRITE_PT_HM_TOUR_CURRENTSEQ_ANS(editions_.front().seq));
  });
  server.On(PT_HM_TOUR_INFO_REQ, std::bind_front(&Tournament::SendInfo, this));
  server.On(PT_HM_TOUR_GAMING_CHECK, std::bind_front(&Tournament::CheckEntry, this));
  server.On(PT_HM_TOUR_ROOM_IN, std::bind_front(&Tournament::Enter, this));
  server.On(PT_HM_TOUR_REQ_ROOMINFO, std::bind_front(&Tournament::SendMonitorPage, this));

  // The monitor opens a table without waiting for an answer, so it needs a way out of one that is not there.
  server.On(PT_EXIT_PLAYER_NOTIFY, [](Session& session, const Packet& packet) {
    if (READ_PT_EXIT_PLAYER_NOTIFY(packet).slot == kNoSeat)
      session.Send(WRITE_PT_EXIT_PLAYER_RESULT(kOnlookerSlot));
  });
}

const Tournament::Edition* Tournament::Find(int seq) const {
  const auto found = std::ranges::find(editions_, seq, &Edition::seq);
  return found == editions_.end() ? nullptr : &*found;
}

QDateTime Tournament::ClosingTime(const Edition& edition) const {
  // Before the first registration no closing time is set, so this gives the one that a
  // registration made now would lead to.
  return edition.closes.isValid() ? edition.closes : server_.clock.Date().addSecs(kSecondsOpen);
}

Tournament::Registration Tournament::Register(Account& account, int seq) {
  Edition& current = editions_.front();
  // With edition 12 current, 11 is over and 13 is not open yet.
  if (seq != current.seq) return Find(seq) ? Registration::kOver : Registration::kNotOpen;
  if (!server_.SessionOf(account)) return Registration::kNotAllowed;
  if (current.Entered(&account)) return Registration::kEnteredOrClosed;
  // An entrant who leaves keeps the seat, so fewer than nine entrants also means that `Enrol`
  // finds a free one.
  if (current.entrants.size() == kSeats) return Registration::kFull;
  if (current.closed) return Registration::kEnteredOrClosed;
  // Payment is the last condition, so a refused registration costs nothing.
  if (!account.Pay(GetRules().fee)) return Registration::kTooPoor;

  current.entrants.push_back(&account);
  // The time shown and the timer are set together and must use the same span. Registrations at 0
  // and 20 seconds close the edition at 50.
  current.closes = server_.clock.Date().addSecs(kSecondsOpen);
  registration_.Start(kSecondsOpen, [this] { CloseRegistration(); });
  Enrol(account);
  seating_.Broadcast(ClosingTimeMessage());
  return Registration::kAccepted;
}

bool Tournament::Receive(Session& session, const Packet& packet) {
  switch (packet.Id()) {
    case PT_HM_TOUR_ROOM_JOIN_DONE:
      Welcome(session);
      // Only while registration counts down; before and after that there is no closing time to
      // show.
      if (registration_.Running()) session.Send(ClosingTimeMessage());
      return true;
    case PT_HM_TOUR_REALTIME_RANKING_REQ:
      SendRanking(session);
      return true;
    default:
      return Table::Receive(session, packet);
  }
}

// An entrant keeps the seat, and may come back to it.
void Tournament::OnDeparture(Session&, int seat) {
  if (seat == kNoSeat) return;
  // `BetweenHands` gives a place to whoever is marked as leaving, so the mark is set only for a
  // player who was put out. Others stay in the game as away.
  seating_.At(seat).leaving = seating_.At(seat).put_out;
  seating_.At(seat).away = true;
  seating_.Broadcast(WRITE_PT_HM_GAME_AWAY(seat, true));
}

void Tournament::Congratulate(Session& session, const Placing& placing) {
  // The front edition is still the one being played, as `OnOver` opens the next only after the
  // last place is given.
  if (placing.place == 1) return session.Send(WRITE_PT_HM_TOUR_WINNER(editions_.front().seq, placing.prize));
  // With three shares, the second and third place are told that they are in the money, and the
  // fourth to ninth that they are out.
  session.Send(WRITE_PT_HM_TOUR_REBUYIN_REQ(placing.prize > 0 ? kInTheMoney : kOut, {}, 0));
}

void Tournament::OnOver(std::vector<Placing> ranking) {
  // The ranking has to be stored before `OpenEdition` puts a new edition in front. The seats are
  // empty by now, and whoever still watches is sent off before the next registration.
  editions_.front().ranking = std::move(ranking);
  while (!seating_.watchers.empty()) Remove(*seating_.watchers.back());
  OpenEdition(editions_.front().seq + 1);
}

QString Tournament::LevelText(int level, const Stakes& stakes) const {
  return QString("Lv%1-%2/%3-Ante %4")
      .arg(level)
      .arg(stakes.small_blind)
      .arg(stakes.BigBlind())
      .arg(stakes.ante);
}

// A tournament table ignores the cash tables' seat list. It reads the nation from `ready`.
QString Tournament::SeatListMessage() const {
  const std::vector<int> occupied = seating_.Occupied();
  PacketWriter writer(PT_GAME_READ_ANS_PLAYERS);
  writer.Add("tot", occupied.size());
  for (size_t index = 0; index < kSeats; ++index) {
    // Occupied seats move up to the first entries and the rest are filled with blanks: with seats
    // 2 and 5 taken, slot1 is 2, slot2 is 5, and slot3 to slot9 are `kNoSeat`.
    const int seat = index < occupied.size() ? occupied[index] : kNoSeat;
    const Player player = seat == kNoSeat ? Player() : seating_.At(seat);
    const auto key = [index](const char* name) { return name + QByteArray::number(index + 1); };
    writer.Add(key("slot"), seat).Add(key("name"), player.name).Add(key("money"), player.stack);
    writer.Add(key("avata"), player.avatar).Add(key("ready"), player.nation).Add(key("r"), 0);
  }
  return writer.ToText();
}

void Tournament::OpenEdition(int seq) {
  // Dropping the oldest first keeps the list at ten: opening edition 11 removes edition 1.
  if (editions_.size() == kEditionsKept) editions_.pop_back();
  editions_.push_front({.seq = seq, .opened = server_.clock.Date()});
}

void Tournament::CloseRegistration() {
  Edition& current = editions_.front();
  current.closed = true;
  bool everybody_is_here = true;
  for (const Account* entrant : current.entrants) {
    Session* session = server_.SessionOf(*entrant);
    // An entrant in another room, or without a connection, counts as absent. One such entrant
    // gives everybody the longer wait, and the absent stay seated either way.
    if (session && session->room == this) continue;
    everybody_is_here = false;
    if (session) session->Send(WRITE_PT_HM_TOUR_USER_READY(kStarted, 0, 0, 0, current.seq));
  }
  Begin(everybody_is_here ? kSecondsToFirstHand : kSecondsForLatecomers);
}

QString Tournament::ClosingTimeMessage() const {
  return WRITE_PT_HM_TOUR_WAIT_FINISHOPEN(editions_.front().closes.toString("yyyy-MM-dd HH:mm:ss"));
}

void Tournament::SendInfo(Session& session, const Packet& packet) const {
  const Edition* edition = Find(READ_PT_HM_TOUR_INFO_REQ(packet).seq);
  if (!edition) return;
  const bool entered = edition->Entered(session.account);
  const bool may_apply = !edition->closed && !entered;
  // A seat tells only of the table as it is now. `Done` is asked as well, because an entrant of an
  // old edition may be sitting in the current one.
  const bool may_enter = !edition->Done() && seating_.SeatOf(*session.account) != kNoSeat;
  session.Send(WRITE_PT_HM_TOUR_INFO_ANS(edition->seq, edition->Applicants(GetRules()), GetRules().prize_pool,
                                         may_apply, may_enter, entered));
}

// The request carries the sequence number in `result`; its `flag` is 1 when the user wants to go in.
void Tournament::CheckEntry(Session& session, const Packet& packet) const {
  const auto request = READ_PT_HM_TOUR_GAMING_CHECK(packet);
  // The order matters: being an entrant is settled before elimination, and that before the
  // question whether the client is free to come. Nothing changes here; the seat is taken in
  // `Enter`.
  const auto judge = [&] {
    const Edition* edition = Find(request.result);
    if (!edition) return kNoGame;
    if (!edition->Entered(session.account)) return edition->closed ? kClosed : kNoGame;
    if (edition->Done() || seating_.SeatOf(*session.account) == kNoSeat) return kEliminated;
    if (session.room) return kAlreadyPlaying;
    return request.flag == Tourna::kToEnter ? kMayEnter : kNoted;
  };
  session.Send(WRITE_PT_HM_TOUR_GAMING_CHECK(judge(), request.flag, request.holdemtype));
}

void Tournament::Enter(Session& session, const Packet& packet) {
  const auto request = READ_PT_HM_TOUR_ROOM_IN(packet);
  if (session.room) return;
  if (request.slot == kOnlookerSlot) {
    // A manager comes in without a seat and gets no answer here; the table is shown once the
    // client reports that it has loaded. Others who ask to look on are ignored.
    if (session.account->manager > 0 && request.roomindex == 0) session.room = this;
    return;
  }

  // The seat comes from the account, not from the slot in the request. It may be taken before the
  // start as well as during play.
  const int seat = seating_.SeatOf(*session.account);
  const int seq = editions_.front().seq;
  if (seat == kNoSeat) return session.Send(WRITE_PT_HM_TOUR_USER_READY(kNotOnTheList, 0, 0, 0, seq));
  seating_.At(seat).session = &session;
  seating_.At(seat).away = false;
  seating_.Broadcast(WRITE_PT_HM_GAME_AWAY(seat, false));
  session.room = this;
  session.Send(WRITE_PT_HM_TOUR_USER_READY(kTakeYourSeat, 0, seat, 0, seq));
}

void Tournament::SendRanking(Session& session) const {
  QString list;
  // Stays "-" for an onlooker, who has no seat in the standings.
  QString own_rank = "-";
  for (int rank = 1; const int seat : Standings()) {
    const Player& player = seating_.At(seat);
    list += Fields(',', {player.name, player.stack}) + '#';
    if (player.session == &session) own_rank = QString::number(rank);
    ++rank;
  }
  session.Send(WRITE_PT_HM_TOUR_REALTIME_RANKING(list));
  // The third of seven players reads "3위 /7명".
  session.Send(WRITE_PT_HM_TOUR_RANKING_INFO(QString("%1위 /%2명").arg(own_rank).arg(PlayersLeft())));
}

void Tournament::SendMonitorPage(Session& session, const Packet& packet) const {
  if (session.account->manager <= 0) return;
  const short page = READ_PT_HM_TOUR_REQ_ROOMINFO(packet).page;
  const int applicants = editions_.front().Applicants(GetRules());
  QString data;
  // With 9 applicants and 6 players left this gives 9, 6, 3 and 0. Pages other than this one and
  // page 0 are answered with empty data.
  if (page == kHeadCountPage) data = Fields(',', {applicants, PlayersLeft(), applicants - PlayersLeft(), 0});
  if (page == 0) data = QString::number(PlayersLeft()) + ',';
  session.Send(WRITE_PT_HM_TOUR_ANS_ROOMINFO(page, data));
}

}  // namespace server
