// KTableCtrl: what each message does to the table.
#include "matgo/replay/k_matgo_debug.h"
#include "matgo/rules/deal.h"
#include "matgo/table/cards/k_dec_ctrl.h"
#include "matgo/table/k_sound_mgr.h"
#include "matgo/table/k_table_ctrl.h"
#include "matgo/table/k_table_postions.h"
#include "matgo/table/seat/k_player_ctrl.h"
#include "matgo/table/table_kit.h"
#include "matgo/table/windows/k_event_box.h"
#include "matgo/table/windows/k_first_select.h"
#include "matgo/table/windows/k_matgo_score.h"
#include "matgo/table/windows/k_message_box.h"
#include "matgo/table/windows/k_mission.h"
#include "protocol/messages.h"
#include "shell/state/my_info.h"
#include "shell/web/parse.h"

namespace Matgo {
namespace {

using Place = KCardCtrl::Place;

// Turns a failed check into a ReadError, which Handle catches and logs. A check therefore drops
// the message at the point where it stands, and has to come before the first change to the table.
void Require(bool holds, const char* what) {
  if (!holds) throw ReadError(std::string("no such ") + what);
}

// Each of these hands a value of a message back once it is known to be in range.

int ScreenSeat(int serverSeat) {
  // Checked before the mapping, because GetRealSlot turns the server's seat into the screen seat
  // that the table's lists are indexed by.
  Require(IsSeat(serverSeat), "seat");
  return Layout().gameSlot->GetRealSlot(serverSeat);
}

int CheckedCard(int cardnum) {
  Require(IsCardNumber(cardnum), "card");
  return cardnum;
}

int CheckedSlot(int floorindex) {
  Require(IsFloorSlot(floorindex), "floor slot");
  return floorindex;
}

EatPae CheckedPile(EatPae pae) {
  Require(std::ranges::count(kPiles, pae) > 0, "pile");
  return pae;
}

// Numbers beyond `count` are cut off, while a short or unreadable list fails the size test. With a
// count of 10, a list of 12 numbers gives its first 10 and a list of 9 throws.
QList<int> CheckedCards(const QString& text, int count) {
  const QList<int> cards = ParseList(text).value_or(QList<int>()).mid(0, count);
  Require(cards.size() == count && std::ranges::all_of(cards, IsCardNumber), "list of cards");
  return cards;
}

// Takes the server's seat, whereas Layout().Player takes a screen seat. Code that already holds a
// player's `index` must not pass it here, or it would be mapped twice.
KPlayerCtrl& PlayerAt(int serverSeat) { return Layout().Player(ScreenSeat(serverSeat)); }

KMessageBox& MessageBox() { return *KMessageBox::Instance(); }

// Messages that are about a moment of a game, and so have to be shown in their order.
bool IsPartOfPlay(int id) {
  // The test below goes by the numeric order of the ids, so a message numbered between the deal
  // and the floor arrangement counts as play unless it is named here. These three never join the
  // backlog and are handled at once, even while others wait.
  const bool standsAlone = id == PT_MATGO_GIVECARDS || id == PT_MATGO_GAME_RESET || id == PT_MATGO_USER_MONEY;
  return id >= PT_MATGO_GIVECARDS && id <= PT_MATGO_ARRANGE_FLOOR && !standsAlone;
}

void SeatPlayer(int slot, const QString& name, int avata, double money) {
  // The message carries money as a double and the seat shows an int. Converting a double that does
  // not fit is undefined in C++, so it is clamped first: 3000000000 becomes 2147483647, and -5
  // becomes 0.
  constexpr double kMostMoney = std::numeric_limits<int>::max();
  PlayerAt(slot).AddPlayer(MyInfo::GetOutputNick(name), avata,
                           static_cast<int>(std::clamp(money, 0.0, kMostMoney)));
}

void TakeArrival(const S_PT_GAME_ADDPLAYER& player) {
  Log::Info(QString("AddPlayer:%1 %2 %3").arg(player.slot).arg(player.money, 0, 'f', 0).arg(player.name));
  SeatPlayer(player.slot, player.name, player.avata, player.money);
  // SeatPlayer has already thrown if the slot is no seat. The user's own slot keeps the amount as
  // it came, without the clamp that the seat view needs.
  if (player.slot == Layout().gameSlot->slot) Layout().gameSlot->money = player.money;
}

void TakePlayers(const S_PT_GAME_READ_ANS_PLAYERS& list) {
  // Both seats are checked before either is emptied, so a bad list leaves the players as they
  // were. A total of 0 passes and clears the table, and with a total of 1 the second slot is not
  // looked at.
  Require((list.tot < 1 || IsSeat(list.slot1)) && (list.tot < 2 || IsSeat(list.slot2)), "seat");
  for (int seat = 0; seat < kSeats; ++seat) Layout().Player(seat).DeletePlayer();
  if (list.tot >= 1) SeatPlayer(list.slot1, list.name1, list.avata1, list.money1);
  if (list.tot >= 2) SeatPlayer(list.slot2, list.name2, list.avata2, list.money2);
}

void TakeQuestion(const S_PT_MATGO_SELECT_MSG& question) {
  // This type asks nothing. It only brings the game's id, so it leaves before any seat is looked
  // up or any timer stopped.
  if (question.type == Question::GameID) {
    KMatgoDebug::Instance()->gameID = question.data;
    return;
  }
  // A rematch question opens the same window whatever its slot says, so the slot is not checked.
  if (question.type == Question::Rematch) return MessageBox().WindowOpenRematch();

  KPlayerCtrl& player = PlayerAt(question.slot);
  // The one who plays the seat gets the question, and the other side gets a waiting window.
  // ShakeDone is the exception and opens the select window for either seat.
  if (player.IsPlayedHere() || question.type == Question::ShakeDone) {
    MessageBox().WindowOpenSelect(question.type, question.data);
    if (question.type == Question::SelectGukjin) player.GukjinMoveEanble(true);
  } else {
    MessageBox().WindowOpenWaiting(question.type);
  }
  // Stops the clock of the asked seat at both kinds of window, as Update would otherwise play
  // kTimeOut for a seat whose selector is still showing.
  player.SetTimer(false);
}

void TakeHit(const S_PT_MATGO_HIT_FLOOR& hit) {
  KPlayerCtrl& player = PlayerAt(hit.slot);
  // Card and slot are both checked before the first call that changes the hand, so a bad message
  // cannot take a card away without playing it.
  const int cardnum = CheckedCard(hit.cardnum);
  const int slot = CheckedSlot(hit.floorindex);
  if (hit.startType == HitFrom::Deck) {
    // A hit from the deck means that the hand's part of the turn is over, so that is settled
    // before the deck's card flies.
    player.EndHandPlay();
    KDecCtrl::Instance()->HitFloorCard(player.index, cardnum, slot);
  } else {
    // The card leaves the hand first and then flies to the floor, so it is not shown in both
    // places.
    player.GiveUpCard(cardnum);
    player.HitFloorCard(cardnum, slot);
  }
  player.AllOffCardMark();
  KMission::Instance()->Visible(false);
  MessageBox().WindowCloseWaiting();
}

void TakeEvent(const S_PT_MATGO_EVENT_MSG& event) {
  Log::Info("EVENT_MSG:" + KEventBox::NameOf(event.type));
  // Goes by the order of the enum: 초단 and every type after it open the card window. An event type
  // added to the enum must be placed on the right side of 초단.
  if (event.type >= Event::초단) {
    KEventBox::Instance()->WindowCardOpen(event.type);
  } else {
    // The first two characters of the data are passed separately, so "AB" gives "A" and "B". A
    // shorter text gives empty strings, as mid does not fail past the end.
    KEventBox::Instance()->WindowOpen(event.type, event.data.mid(0, 1), event.data.mid(1, 1), event.count);
  }
}

void TakeBomb(const S_PT_MATGO_BOMB_ADDCARD& bomb) {
  // A bomb puts two dummies in the hand, numbered `bomb` and `bomb` + 1, so both must be card
  // numbers. The inner call checks the first and the outer call the second.
  CheckedCard(CheckedCard(bomb.bomb) + 1);
  PlayerAt(bomb.slot).AddBombCard(CheckedCard(bomb.card1), CheckedCard(bomb.card2), CheckedSlot(bomb.card3),
                                  bomb.bomb);
}

void TakePi(const KPlayerCtrl& taker, int cardnum) {
  // Looks in the 피 pile of the seat opposite the taker. The number needs no range check, because
  // one that is not in that pile finds nothing and ends the call without sound or movement.
  KCardCtrl* const card = Layout().Player(OtherSeat(taker.index)).FindEatPae(cardnum, EatPae::피);
  if (!card) return;
  taker.SteelFromPlayer(card);
  Sounds().Output한장줘();
  taker.SortMyPae();
}

void TakeEat(const S_PT_MATGO_EAT_PAE& eat) {
  KPlayerCtrl& player = PlayerAt(eat.slot);
  if (eat.type == EatFrom::Floor) {
    // The card number goes on unchecked because it may be kWholeSlot, and a number that is not on
    // the slot eats nothing.
    Layout().EatFromFloor(player.index, CheckedSlot(eat.floorIndex), eat.cardnum, eat.last,
                          CheckedPile(eat.eatPos));
  } else if (eat.type == EatFrom::Hand) {
    // Here the number must be a real card, since a new card object is made from it. The same
    // number is then given up by the hand.
    Layout().EatFromPlayer(player.index, CheckedCard(eat.cardnum), eat.last, CheckedPile(eat.eatPos));
    player.GiveUpCard(eat.cardnum);
    player.AllOffCardMark();
  } else if (eat.type == EatFrom::Opponent) {
    TakePi(player, eat.cardnum);
  }
  // Brings back the mission window that TakeHit hid while the card was being played.
  KMission::Instance()->Visible(true);
}

void TakeFloorEvent(const S_PT_MATGO_FLOOR_EVENT& event) {
  const QList<KCardCtrl*> cards = Layout().GetFloorCards(event.floor);
  // On the top card, where the rest of the pile cannot cover it.
  if (event.type == FloorEvent::Ppeok && !cards.isEmpty()) cards.last()->Effect(CardEffect::Ppeok);
}

void TakeMoney(const S_PT_MATGO_USER_MONEY& money) {
  // Other roles are ignored before the seat is looked up. Only the receiving seat gets the money
  // effect.
  if (money.type != MoneyRole::Receives && money.type != MoneyRole::Pays) return;
  PlayerAt(money.slot).SetMoney(money.money, money.type == MoneyRole::Receives);
}

void TakeGukjinMove(const S_PT_MATGO_GUKJIN_MOVE& move) {
  // The seat's button merely sends a request. The card moves on the Done step, and only if the
  // source pile still holds the gukjin.
  if (move.type != GukjinMoveStep::Done) return;
  const KPlayerCtrl& player = PlayerAt(move.slot);
  if (KCardCtrl* card = player.GetGukjinCard(move.source))
    card->GukjinMove(player.index, CheckedPile(move.target));
}

void TakeFirstSelect(const S_PT_MATGO_FIRST_SELECT& step) {
  if (step.flag == FirstSelectStep::Offer) {
    KFirstSelect::Instance()->WindowOpen(step.cards);
  } else if (step.flag == FirstSelectStep::Decided) {
    // In this step the `cards` text holds a single server seat. Text that is no number becomes -1,
    // which the seat check refuses.
    KFirstSelect::Instance()->SetFirst(ScreenSeat(ParseInt(step.cards).value_or(-1)));
  }
}

}  // namespace

void KTableCtrl::ReadPacketUpdate(const Packet& packet, int) {
  // A replay has the table and its windows switched off.
  if (KMatgoDebug::Instance()->replaying) return;
  // Once one play message waits, every later one waits behind it, even if it could be shown at
  // once; otherwise it would overtake. Chat, money and other messages outside play go straight
  // through.
  const bool held = IsPartOfPlay(packet.Id()) && (!backlog_.isEmpty() || MustWait(packet));
  if (!held) return Handle(packet);
  backlog_.append(packet);
  // One routine empties the whole backlog, so a second is not started while it runs. Two would
  // take messages from the same list.
  if (!catchingUp_.IsRunning()) catchingUp_ = StartRoutine(CatchUp());
}

// A card can only be moved from where it has arrived.
bool KTableCtrl::MustWait(const Packet& packet) const {
  const auto anyBoundFor = [](Place place) { return Layout().IsAnyCardBoundFor(place); };
  // Hands are settled when no deal and no gathering is running and no loose card is still on its
  // way to a hand.
  const bool handsUnsettled = dealing_.IsRunning() || gathering_.IsRunning() || anyBoundFor(Place::Hand);
  switch (packet.Id()) {
    case PT_MATGO_HIT_FLOOR:
    case PT_MATGO_DECTOPLAYER:
    case PT_MATGO_BOMB_ADDCARD:
      return handsUnsettled;
    case PT_MATGO_EAT_PAE:
    case PT_MATGO_GUKJIN_MOVE:
    case PT_MATGO_ARRANGE_FLOOR:
      // These move cards that may still be landing, so they also wait for flights to the floor and
      // the piles. After a hit, for example, the eat that follows is held until the played card
      // has arrived on its slot.
      return handsUnsettled || anyBoundFor(Place::Floor) || anyBoundFor(Place::Pile);
    default:
      // Messages such as scores and events have no need of their own to wait. They are held only
      // when the backlog already has something in it.
      return false;
  }
}

Routine KTableCtrl::CatchUp() {
  while (!backlog_.isEmpty()) {
    // Asked anew for each message, because handling one can start a flight that the next must wait
    // for. With a hit and an eat queued, the hit is shown, and the eat stays in front, looked at
    // once a frame, until the cards have landed.
    if (MustWait(backlog_.first())) {
      co_await NextFrame();
    } else {
      // Taken off the list before it is handled, so a message that Handle drops does not block
      // those behind it.
      Handle(backlog_.takeFirst());
    }
  }
}

void KTableCtrl::Handle(const Packet& packet) {
  try {
    // Both handlers see every message, and each passes over the ids it does not know. If the first
    // throws, the second is not reached.
    HandleRoomMessage(packet);
    HandleGameMessage(packet);
  } catch (const ReadError& error) {
    // No error line: the lobby's messages share numbers with the room messages, and may still arrive here.
    Log::Warning(QString("Matgo message %1 dropped: %2").arg(packet.Id()).arg(error.what()));
  }
}

void KTableCtrl::HandleRoomMessage(const Packet& packet) {
  switch (packet.Id()) {
    case PT_GAME_ADDPLAYER:
      return TakeArrival(READ_PT_GAME_ADDPLAYER(packet));
    case PT_GAME_READ_ANS_PLAYERS:
      return TakePlayers(READ_PT_GAME_READ_ANS_PLAYERS(packet));
    case PT_GAME_CHAT_ROOM: {
      const S_PT_GAME_CHAT_ROOM chat = READ_PT_GAME_CHAT_ROOM(packet);
      return PlayerAt(chat.slot).SetChatText(chat.str.trimmed());
    }
    case PT_DELETE_PLAYER:
      return PlayerAt(READ_PT_DELETE_PLAYER(packet).slot).DeletePlayer();
    case PT_MATGO_USER_MONEY:
      return TakeMoney(READ_PT_MATGO_USER_MONEY(packet));
    case PT_MATGO_FIRST_SELECT:
      return TakeFirstSelect(READ_PT_MATGO_FIRST_SELECT(packet));
    case PT_MATGO_FIRST_SELECT_DONE: {
      const S_PT_MATGO_FIRST_SELECT_DONE pick = READ_PT_MATGO_FIRST_SELECT_DONE(packet);
      Require(IsSeat(pick.slot), "seat");
      // The pick goes on with the server's seat, checked but not mapped, unlike the decided seat,
      // which TakeFirstSelect hands over as a screen seat.
      return KFirstSelect::Instance()->SetResult(pick.slot, pick.select);
    }
    case PT_MATGO_CPU_GAME: {
      const int flag = READ_PT_MATGO_CPU_GAME(packet);
      // Only a flag of 1 shows the button; any other value hides it. The waiting window closes in
      // both cases.
      cpuGameButton.SetActive(flag == 1);
      Log::Info(QString("MATGO_CPU_GAME:%1").arg(flag));
      return MessageBox().WindowCloseWaiting();
    }
    case PT_STILL_ALIVE:
      // In direct test mode the answer would come back as another probe, for ever.
      if (!IsDirectGame()) Layout().Send(WRITE_PT_STILL_ALIVE());
      return;
    default:
      return;
  }
}

void KTableCtrl::HandleGameMessage(const Packet& packet) {
  switch (packet.Id()) {
    case PT_MATGO_GIVECARDS:
      return TakeDeal(READ_PT_MATGO_GIVECARDS(packet));
    case PT_MATGO_ARRANGE_FLOOR:
      // The handle is kept so that MustWait can hold back hits, draws and eats until the floor has
      // been gathered.
      gathering_ = StartRoutine(ArrangeToFloor());
      return;
    case PT_MATGO_SELECT_MSG:
      return TakeQuestion(READ_PT_MATGO_SELECT_MSG(packet));
    case PT_MATGO_SELECT_MSG_DONE:
      return MessageBox().WindowCloseWaiting();
    case PT_MATGO_SET_CARDMARK: {
      const S_PT_MATGO_SET_CARDMARK hints = READ_PT_MATGO_SET_CARDMARK(packet);
      return PlayerAt(hints.slot).SetCardMark(hints.cardnum, hints.mark);
    }
    case PT_MATGO_SELECT_MYPAE:
      PlayerAt(READ_PT_MATGO_SELECT_MYPAE(packet).slot).BeginTurn();
      return KMission::Instance()->Visible(true);
    case PT_MATGO_HIT_FLOOR:
      return TakeHit(READ_PT_MATGO_HIT_FLOOR(packet));
    case PT_MATGO_DECTOPLAYER: {
      const S_PT_MATGO_DECTOPLAYER draw = READ_PT_MATGO_DECTOPLAYER(packet);
      KPlayerCtrl& player = PlayerAt(draw.slot);
      // The number is needed only where the hand shows faces. At a seat played elsewhere the draw
      // is a hidden card whatever number the message carries, so that number is not checked
      // either.
      return player.DecToPlayer(player.IsPlayedHere() ? CheckedCard(draw.cardnum) : kHiddenCard);
    }
    case PT_MATGO_BOMB_ADDCARD:
      return TakeBomb(READ_PT_MATGO_BOMB_ADDCARD(packet));
    case PT_MATGO_EAT_PAE:
      return TakeEat(READ_PT_MATGO_EAT_PAE(packet));
    case PT_MATGO_GUKJIN_MOVE:
      return TakeGukjinMove(READ_PT_MATGO_GUKJIN_MOVE(packet));
    case PT_MATGO_EVENT_MSG:
      return TakeEvent(READ_PT_MATGO_EVENT_MSG(packet));
    case PT_MATGO_FLOOR_EVENT:
      return TakeFloorEvent(READ_PT_MATGO_FLOOR_EVENT(packet));
    case PT_MATGO_SCORE_INFO: {
      const S_PT_MATGO_SCORE_INFO score = READ_PT_MATGO_SCORE_INFO(packet);
      PlayerAt(score.slot).SetScore(score);
      return MessageBox().WindowCloseWaiting();
    }
    case PT_MATGO_FINAL_SCORE:
      FindComponent<KMatgoScore>()->WindowOpen(Layout().gameSlot->slot, READ_PT_MATGO_FINAL_SCORE(packet));
      return MessageBox().WindowCloseWaiting();
    case PT_MATGO_GAME_RESET:
      GameReset();
      return KMission::Instance()->Visible(false);
    default:
      return;
  }
}

void KTableCtrl::TakeDeal(const S_PT_MATGO_GIVECARDS& deal) {
  // Everything is read and checked before GameReset, so a bad deal leaves the running table
  // untouched.
  const int first = ScreenSeat(deal.first);
  // In direct test mode one list holds the hands of both seats; online it holds a single hand.
  const QList<int> cards = CheckedCards(deal.cards, IsDirectGame() ? kSeats * kHandSize : kHandSize);
  const QList<int> floor = CheckedCards(deal.floor, kDealtSlots);
  const QList<int> mission = ParseList(deal.mission).value_or(QList<int>());
  // Two numbers are used below, and the first must be a mission that has cards. The size test
  // comes first, as it guards the access to mission[0].
  Require(mission.size() >= 2 && !MissionCards(mission[0]).isEmpty(), "mission");

  GameReset();
  // Started after the reset, which clears the table that the new cards are dealt to. While this
  // handle runs, MustWait holds back the moves that follow the deal.
  dealing_ = StartRoutine(GiveCards(first, cards, floor));
  KMission::Instance()->WindowOpen(mission[0], mission[1]);
}

}  // namespace Matgo
