/*
 * Brings the client to a hold'em table, either in a room of the local server or at one that exists
 * only through the messages passed to Receive. In the second case OpenTable must come before Deal,
 * which relies on its seat count.
 */
#include "support/holdem_test.h"

#include "shell/state/my_info.h"

void HoldemTest::EnterRoom(int room, const QStringList& options) {
  if (!driver) SignIn("demo", options);
  TableVisit::Enter(*driver, room);
}

bool HoldemTest::PlayUntil(const std::function<bool()>& done, double seconds) {
  // The condition is tested before each frame, so nothing is played if it already holds.
  for (const double latest = Clock::Now() + seconds; !done(); TableVisit::PlayFrame(*driver)) {
    if (Clock::Now() > latest) return false;
  }
  return true;
}

void HoldemTest::OpenTable(int seats, HoldemType game, const QStringList& options) {
  if (!driver) SignIn("demo", options);
  // Filled in before the scene opens, so that the table finds its seats and game ready.
  GameSlot& table = MainSlot();
  table.sitCount = seats;
  table.holdemType = game;
  table.sBlind = 50;
  TableVisit::OpenScene(*driver);

  QString list;
  for (int seat = 0; seat < seats; ++seat) {
    const QString name = seat == kOwnSeat ? MyInfo::Instance()->userNick : QString("Player%1").arg(seat);
    list += QString("%1,%2,10000,0,%1@").arg(seat).arg(name);
  }
  Receive(WRITE_PT_HM_SIT_PLAYER_INFO(list));
  // Drops what the client has sent so far, so a test sees only later answers.
  Sent();
}

void HoldemTest::Deal(const QList<short>& ownCards) {
  std::array<short, 9> seats{};
  // With six seats this gives 1 to 6 and three zeros.
  std::iota(seats.begin(), seats.begin() + MainSlot().sitCount, 1);
  Receive(WRITE_PT_GAME_RESET(0));
  // The number of cards picks the message: four make it an Omaha hand.
  if (ownCards.size() == kMostHoleCards) {
    Receive(WRITE_PT_HM_OMAHA_CARD_GIVE(1, "0", seats, {ownCards[0]}, {ownCards[1]}, {ownCards[2]},
                                        {ownCards[3]}, {}, 0, {}));
  } else {
    Receive(WRITE_PT_HM_CARD_GIVE(1, "0", seats, {ownCards[0]}, {ownCards[1]}, {}, 0, {}));
  }
  ASSERT_TRUE(StepUntil([] { return Seat(kOwnSeat).open; }));
  Sent();
}

QList<int> HoldemTest::FacesIn(const SceneObject& object) {
  QList<int> faces;
  for (const SceneObject& part : object.Descendants()) {
    const Sprite sprite = part.GetSprite();
    const bool isFace = sprite.startsWith("cards") && !part.Name().isEmpty();
    if (isFace && part.IsActiveInHierarchy()) faces.append(sprite.section('/', 1).toInt());
  }
  return faces;
}
