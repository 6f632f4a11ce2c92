/*
 * Plays one Matgo seat by simple rules from the texts it hears. Hear updates the view with each
 * text and, if its own seat is asked, chooses an answer at once. Say holds that answer back until
 * Step has counted the thinking time down, so the owner has to keep calling Step to get it.
 */
#include "server/matgo/matgo_computer.h"

#include <algorithm>

namespace server {
namespace {

using namespace Matgo;

constexpr double kThinkingSeconds = 0.9;

// How a hand card ranks, apart from the worth of the cards concerned.
constexpr int kBonusAppeal = 100;
// Lifts a card that takes something above those that take nothing, which rank at 0 or below.
constexpr int kMatchAppeal = 20;
constexpr int kDummyAppeal = 0;

constexpr int kAnimalsToKeepGukjin = 4;
constexpr int kFewestCardsForGo = 3;
constexpr int kMostOpposingPointsForGo = 1;

int Worth(int cardnum) {
  const MatgoCard card{cardnum};
  switch (card.WhereType()) {
    case EatPae::광:
      return 6;
    case EatPae::열끗:
    case EatPae::띠:
      return 3;
    case EatPae::피:
      break;
  }
  // The count is doubled, so a card that counts as two is worth 4, more than the 3 of a 띠.
  return 2 * card.Is피();
}

}  // namespace

void MatgoComputer::Hear(const QString& text) {
  const Packet packet(text);
  view_.Read(packet);
  const int seat = view_.Seat();
  if (!packet.Has("slot") || packet.Int("slot") != seat) return;

  if (packet.Id() == PT_MATGO_SELECT_MYPAE) {
    const int cardnum = ChooseCard();
    // The view is changed at once, although the answer itself leaves only after the thinking time.
    view_.Play(cardnum);
    Say(WRITE_PT_MATGO_SELECT_MYPAE_RET(seat, cardnum));
  } else if (packet.Id() == PT_MATGO_SELECT_MSG) {
    const S_PT_MATGO_SELECT_MSG question = READ_PT_MATGO_SELECT_MSG(packet);
    if (question.type > Question::SelectShake) return;  // The other kinds only inform.
    const int button = TakesFirstButton(question) ? kFirstButton : kSecondButton;
    Say(WRITE_PT_MATGO_SELECT_MSG_RET(seat, question.type, button));
  }
}

std::optional<QString> MatgoComputer::Step(double seconds) {
  thinking_ -= seconds;
  // The exchange empties the reply, so each answer is given once; with no answer waiting the
  // result is empty.
  return thinking_ > 0 ? std::nullopt : std::exchange(reply_, std::nullopt);
}

void MatgoComputer::Say(const QString& text) {
  // A new answer replaces one that is still waiting and starts the thinking time afresh.
  reply_ = text;
  thinking_ = kThinkingSeconds;
}

int MatgoComputer::ChooseCard() const {
  // The hand must not be empty, as the maximum of an empty range is undefined. Among equals the
  // first card wins.
  return std::ranges::max(view_.Hand(), {}, [this](int cardnum) { return Appeal(cardnum); });
}

// It takes the most that it can, and else throws away the least.
int MatgoComputer::Appeal(int cardnum) const {
  if (IsBonusCard(cardnum)) return kBonusAppeal;
  if (IsDummyCard(cardnum)) return kDummyAppeal;

  int best_take = 0;
  for (const int slot : view_.Floors().CheckFloorCard(cardnum)) {
    int take = 0;
    for (const MatgoCard& card : view_.Floors()[slot].cards) take += Worth(card.cardnum);
    // Only the best single slot counts. A 광 that takes a lone 띠 ranks 20 + 3 + 6 = 29; with no
    // match it ranks -6, so a plain 피 at -2 is thrown away before it.
    best_take = std::max(best_take, take);
  }
  return best_take > 0 ? kMatchAppeal + best_take + Worth(cardnum) : -Worth(cardnum);
}

bool MatgoComputer::TakesFirstButton(const S_PT_MATGO_SELECT_MSG& question) const {
  const int seat = view_.Seat();
  switch (question.type) {
    case Question::SelectPae: {
      const QList<int> cards = ParseList(question.data).value_or(QList<int>());
      // Equal worth goes to the first card. Data that cannot be parsed reads as two zeros, which
      // is also a tie.
      return Worth(cards.value(0)) >= Worth(cards.value(1));
    }
    case Question::SelectGukjin:
      return view_.User(seat).GetCountEatCard(EatPae::열끗) < kAnimalsToKeepGukjin;
    case Question::SelectGoStop:
      // With three cards in hand and an opponent on 1 point it takes the first button; with two
      // cards, or an opponent on 2 points, the second.
      return view_.Hand().size() >= kFewestCardsForGo &&
             view_.User(OtherSeat(seat)).Points() <= kMostOpposingPointsForGo;
    default:
      return true;
  }
}

}  // namespace server
