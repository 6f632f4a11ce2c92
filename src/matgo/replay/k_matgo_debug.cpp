/*
 * Records the table as frames and plays a stored log back. Record gathers the cards from the
 * KMatgoTransformCards components and appends a frame; Upload posts the whole log. SetUp decides
 * by debugMode whether this is a replay, and Start, which relies on that, fetches the log of that
 * id. PressFrame then moves `offset` and Setting draws the frame there. Both uses share
 * frameDatas, so loading a log replaces what was recorded.
 */
#include "matgo/replay/k_matgo_debug.h"

#include "matgo/messages/card_list.h"
#include "matgo/replay/k_matgo_transform_cards.h"
#include "matgo/table/table_kit.h"
#include "shell/language/multi_language_to_scene.h"
#include "shell/scenes/alert_box.h"
#include "shell/scenes/scene_mgr.h"
#include "shell/state/my_info.h"
#include "shell/state/project_info.h"
#include "shell/web/page.h"

namespace Matgo {
namespace {

constexpr qreal kFloorScale = 0.8;
constexpr qreal kSeatScale = 0.5;

Page LogPage(const QString& id, const QString& type) {
  return Page("GameLogs.aspx").With("userid", id).With("type", type);
}

// The field of `frame` that a source fills; null for a title that the log does not know.
QString* FieldFor(FrameData& frame, const KMatgoTransformCards& source) {
  // The floor belongs to no seat, so it is matched before the index is looked at.
  if (source.title == "floor") return &frame.floor;
  if (!IsSeat(source.index)) return nullptr;
  FramePlayer& player = frame.framePlayer.at(source.index);
  const QHash<QString, QString*> fields = {{"mypae", &player.mypae},
                                           {"K", &player.kEat},
                                           {"T", &player.tEat},
                                           {"F", &player.fEat},
                                           {"P", &player.pEat}};
  return fields.value(source.title);
}

QList<int> CardsOf(const QString& list) { return ParseList(list).value_or(QList<int>()); }

}  // namespace

void KMatgoDebug::SetUp() {
  RegisterInstance();
  set_replaying(!MyInfo::Instance()->debugMode.isEmpty());
}

void KMatgoDebug::Start() {
  if (replaying) StartRoutine(Fetch(MyInfo::Instance()->debugMode));
}

void KMatgoDebug::GiveCards() {
  // Recorded first, so that the count below includes the new deal.
  Record(FrameAction::카드나눠주기);
  if (std::ranges::count(frameDatas, FrameAction::카드나눠주기, &FrameData::action) <= kMostGames) return;

  const auto dealFrom = [this](auto start) {
    return std::ranges::find(start, frameDatas.cend(), FrameAction::카드나눠주기, &FrameData::action);
  };
  // Drops the oldest game by erasing up to the second deal. With a limit of 2 and deals at frames
  // 0, 30 and 55, frames 0 to 29 go and the log starts with a deal again.
  frameDatas.erase(frameDatas.cbegin(), dealFrom(dealFrom(frameDatas.cbegin()) + 1));
}

void KMatgoDebug::Record(FrameAction action, int card) {
  // kHiddenCard means that the action names no card, and leaves the field empty.
  FrameData frame{.action = action, .pae = card == kHiddenCard ? QString() : QString::number(card)};
  for (const KMatgoTransformCards* source : FindComponents<KMatgoTransformCards>()) {
    if (QString* field = FieldFor(frame, *source)) *field = source->CalcCards();
  }
  frameDatas.append(frame);
}

bool KMatgoDebug::LoadFrames(const QString& text) {
  // Damaged text leaves the log empty, and the frames held before are gone in either case.
  frameDatas = ReadFrames(text).value_or(QList<FrameData>());
  set_offset(0);
  return !frameDatas.isEmpty();
}

void KMatgoDebug::PressUpload() {
  if (!press) StartRoutine(Upload());
}

Routine KMatgoDebug::Upload() {
  // Held until the routine ends, whether the upload succeeds or not; PressUpload does nothing
  // meanwhile.
  const auto busy = press.Hold();
  const HttpReply reply = co_await LogPage(gameID, "write").With("gamelog", SaveFrames()).Post();
  if (reply.Ok()) {
    Alert("게임을 저장했습니다.");
  } else {
    Log::Warning(reply.error);
  }
}

// `id` is taken by value because EndReplay may clear debugMode while the reply is awaited.
Routine KMatgoDebug::Fetch(QString id) {
  const HttpReply reply = co_await LogPage(id, "read").Post();
  if (!reply.Ok()) Log::Warning(reply.error);
  set_unreadable(!LoadFrames(reply.text));
  if (unreadable) co_return;

  WindowOpen();
  At("Window").SetActive(true);
  Setting();
}

void KMatgoDebug::PressFrame(int n) {
  if (frameDatas.isEmpty()) return;
  const qsizetype last = frameDatas.size() - 1;
  qsizetype next = qsizetype{offset} + n;
  // A step past either end lands on the opposite end and does not carry the rest over: of 10
  // frames, 8 + 5 goes to 0 and 2 - 5 goes to 9.
  if (next > last) {
    next = 0;
  } else if (next < 0) {
    next = last;
  }
  set_offset(static_cast<int>(next));
  Setting();
}

void KMatgoDebug::Setting() {
  set_frameCount(static_cast<int>(frameDatas.size()));
  // An empty log ends here, after its count of 0 has been set.
  if (offset < 0 || offset >= frameCount) return;
  const FrameData& frame = frameDatas[offset];
  At("Window/TextStatus").SetText(TranslateLabel(NameOf(frame.action)));

  const FloorCards floor = ReadFloor(frame.floor).value_or(FloorCards());
  for (int slot = 0; slot < FLOORTOT; ++slot) {
    LayPictures(cardPref, At("Window/Floor").Child(slot), floor.at(slot), kFloorScale);
  }
  for (int seat = 0; seat < kSeats; ++seat) ShowSeat(seat, frame.framePlayer.at(seat));
}

void KMatgoDebug::ShowSeat(int seat, const FramePlayer& player) const {
  // The scene names the seats from 1, so seat 0 is found under "1".
  const SceneObject root = At("Window")[QString::number(seat + 1)];
  for (const EatPae pae : kPiles)
    LayPictures(cardPref, root[PileRowName(pae)], CardsOf(player.Pile(pae)), kSeatScale);

  QList<int> hand = CardsOf(player.mypae);
  // The opponent's hand keeps its size but shows no faces: seven cards become seven hidden ones.
  if (seat != kOwnSeat) hand.fill(kHiddenCard);
  LayPictures(cardPref, root["My"], hand, kSeatScale);
}

void KMatgoDebug::PressLobby() const {
  EndReplay();
  SceneMgr::Instance()->ChangeScene(kLobbyScene, /*fade=*/true);
}

// However the replay ends, the next table must reach the server again.
void KMatgoDebug::EndReplay() const {
  // Outside a replay both settings keep the values they have.
  if (!replaying) return;
  MyInfo::Instance()->debugMode.clear();
  ProjectInfo::Instance()->directGame = false;
}

}  // namespace Matgo
