/*
 * Turns a fixed list of offers into cash tables and hands each to CashRooms, which takes
 * ownership. The work is done in the constructor of a class that registers itself with the server,
 * so no other code has to name it.
 */
#include "server/cash_rooms.h"
#include "server/holdem/cash_table.h"

namespace server {
namespace {

enum Speed { kFast, kNormal, kSlow };

// The buy-in limits scale with the stakes: a small blind of 500 makes a big blind of 1000, so
// players bring 20,000 to 200,000.
constexpr int kFewestBigBlinds = 20;
constexpr int kMostBigBlinds = 200;

struct Offer {
  PokerGame game;
  int seats;
  int computer_players;
  Stakes stakes;
  Speed speed;
  const char* title;
  bool locked = false;
};

// Room 200 and up. A table's last seat is always left free.
constexpr Offer kOffers[] = {
    {PokerGame::kHoldem, 6, 4, {500, 0}, kNormal, "홀덤 라운지"},
    {PokerGame::kHoldem, 9, 8, {1000, 200}, kNormal, "홀덤 메인 홀"},
    {PokerGame::kHoldem, 3, 2, {100, 0}, kSlow, "홀덤 입문"},
    {PokerGame::kOmaha, 6, 4, {500, 0}, kNormal, "오마하 라운지"},
    {PokerGame::kOmaha, 9, 7, {1000, 0}, kNormal, "오마하 메인 홀"},
    {PokerGame::kOmaha, 3, 2, {100, 0}, kSlow, "오마하 입문"},
    {PokerGame::kShortDeck, 6, 5, {500, 100}, kFast, "6Plus 라운지"},
    {PokerGame::kShortDeck, 9, 6, {1000, 200}, kNormal, "6Plus 메인 홀"},
    {PokerGame::kShortDeck, 3, 2, {100, 0}, kSlow, "6Plus 입문"},
    {PokerGame::kHoldem, 6, 3, {500, 0}, kNormal, "비밀의 방", true},
    {PokerGame::kHoldem, 6, 0, {100, 0}, kSlow, "친구와 함께"},
};

// Indexed by the number of the PokerGame, so an offer of a further game needs a colour here as
// well.
constexpr const char* kTitleColors[] = {"#5FD3A6", "#7FB2FF", "#FF9C9C"};  // by game

// Opens the poker tables of the lobby's list.
class HouseTables {
 public:
  explicit HouseTables(Server& server) {
    for (const Offer& offer : kOffers) {
      const int game = static_cast<int>(offer.game);
      RoomTerms terms{.game = game,
                      .seats = offer.seats,
                      .small_blind = offer.stakes.small_blind,
                      .min_buy_in = kFewestBigBlinds * offer.stakes.BigBlind(),
                      .max_buy_in = kMostBigBlinds * offer.stakes.BigBlind(),
                      .ante = offer.stakes.ante,
                      .speed = offer.speed,
                      .title = offer.title,
                      .title_color = kTitleColors[game]};
      // All locked tables share the one password from the settings; the others leave it unset.
      if (offer.locked) terms.password = Password(server.settings.room_password);
      server.Get<CashRooms>().Add(
          std::make_unique<CashTable>(server, std::move(terms), offer.computer_players));
    }
  }
};

// Exists for its side effect: initialising it registers the class.
const bool kRegistered = Server::Register<HouseTables>();

}  // namespace
}  // namespace server
