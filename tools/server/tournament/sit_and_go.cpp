/*
 * Offers three sit-and-go games in a list and plays them. A join takes a seat without payment and
 * starts the gathering timer; when that runs out, the fees are collected and `Freezeout` plays the
 * game, with computer players in the free seats. When it is over, the same table takes joins
 * again.
 */
#include "protocol/sit_and_go.h"
#include "protocol/packet_writer.h"
#include "server/packed_text.h"
#include "server/tournament/freezeout.h"

namespace server {
namespace {

using enum SitGoProtocol::Refusal;

constexpr double kSecondsToGather = 6;  // after the last arrival
constexpr double kSecondsToFirstHand = 1.5;
constexpr short kWaitingBanner = 4;

class SitAndGo : public Freezeout {
 public:
  SitAndGo(Server& server, Rules rules) : Freezeout(server, std::move(rules)) {}

  QString Record() const {
    const Rules& rules = GetRules();
    // The shares are joined by '#' because the record itself is split at commas.
    const QString shares = Fields('#', {rules.prize_percents.begin(), rules.prize_percents.end()});
    const int listed = 1;
    return Fields(
        ',', {PlayersLeft(), rules.seats, rules.fee, rules.prize_pool, rules.chips, 0, shares, 0, listed});
  }

  // The seat, or a refusal.
  int Join(Session& session) {
    if (Running()) return kUnderWay;
    if (session.room || seating_.FreeSeat() == kNoSeat) return kCannotEnter;
    // Only a check: the fee is taken when the game begins, so whoever leaves before that pays
    // nothing.
    if (session.account->money < GetRules().fee) return kTooPoor;
    const int seat = Enrol(*session.account);
    seating_.At(seat).session = &session;
    session.room = this;
    Gather();
    return seat;
  }

  bool Receive(Session& session, const Packet& packet) override {
    if (packet.Id() != PT_ROOM_JOIN_DONE) return Table::Receive(session, packet);
    Welcome(session);
    if (!Running()) session.Send(WRITE_PT_HM_TOUR_ERROR(kWaitingBanner));
    return true;
  }

 private:
  void Gather() {
    // Each arrival sets the wait anew: with joins at 0 and 4 seconds, the game begins at 10.
    gathering_.Start(kSecondsToGather, [this] { CollectFeesAndBegin(); });
  }

  void CollectFeesAndBegin() {
    for (const int seat : seating_.Occupied()) {
      const Player& player = seating_.At(seat);
      // The balance may have shrunk since the join, so a player who cannot pay any more is sent
      // away. Computer players come only with `Begin`, so each seat here has an account, and its
      // session too, since leaving before the start vacates the seat.
      if (!player.account->Pay(GetRules().fee)) Remove(*player.session);
    }
    if (PlayersLeft() > 0) Begin(kSecondsToFirstHand);
  }

  void OnDeparture(Session&, int seat) override {
    if (seat == kNoSeat) return;
    if (!Running()) return Vacate(seat);
    // During a game the seat stays taken until `BetweenHands` gives its player a place.
    seating_.At(seat).leaving = true;
    dealer_.Hurry();
  }

  void Congratulate(Session& session, const Placing& placing) override {
    // Every paid place gets the winner's message: in SIT&GO 2 that is the second as well, with
    // 42,000.
    session.Send(placing.prize > 0 ? WRITE_PT_HM_SITAGO_WINNER(0, placing.prize)
                                   : WRITE_PT_HM_SITAGO_ELEMINATED(0));
  }

  // By now the seats are empty and the clock is reset, so the next join can gather a new game.
  void OnOver(std::vector<Placing>) override {}

  QString LevelText(int level, const Stakes& stakes) const override {
    return QString("Lv%1 %2/%3").arg(level).arg(stakes.small_blind).arg(stakes.BigBlind());
  }

  Timer gathering_{server_.clock};
};

// The lobby's sit-and-go list.
class SitAndGoRooms {
 public:
  explicit SitAndGoRooms(Server& server) {
    const Freezeout::Rules offers[] = {
        {.title = "SIT&GO 1", .seats = 3, .fee = 10'000, .chips = 1000, .prize_percents = {100}},
        {.title = "SIT&GO 2", .seats = 6, .fee = 20'000, .chips = 1500, .prize_percents = {65, 35}},
        {.title = "SIT&GO 3", .seats = 9, .fee = 50'000, .chips = 1500, .prize_percents = {50, 30, 20}},
    };
    for (Freezeout::Rules rules : offers) {
      // Counts every seat as paid, also those that computer players will fill: 3 seats at 10,000
      // make 30,000.
      rules.prize_pool = rules.fee * rules.seats;
      games_.emplace_back(server, std::move(rules));
    }
    server.On(SitGoProtocol::PT_REQ_ROOMINFO, std::bind_front(&SitAndGoRooms::SendList, this));
    server.On(SitGoProtocol::PT_JOIN_ROOM, std::bind_front(&SitAndGoRooms::Join, this));
  }

 private:
  void SendList(Session& session, const Packet&) const {
    QString list;
    // The client names a game by its row in this list, so the order must stay that of `games_`.
    for (const SitAndGo& game : games_) list += game.Record() + '^';
    session.Send(PacketWriter(SitGoProtocol::PT_SEND_ROOMINFO).Add("data", list).ToText());
  }

  void Join(Session& session, const Packet& packet) {
    const int row = packet.Int("room_num");
    const int result = row >= 0 && row < std::ssize(games_) ? games_[row].Join(session) : kCannotEnter;
    session.Send(PacketWriter(SitGoProtocol::PT_JOIN_ROOM_RESULT).Add("result", result).ToText());
  }

  // A deque, since growing it does not move the games: timers and sessions keep pointers to them.
  std::deque<SitAndGo> games_;
};

const bool kRegistered = Server::Register<SitAndGoRooms>();

}  // namespace
}  // namespace server
