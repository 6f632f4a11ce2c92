#pragma once

#include "matgo/replay/frame_log.h"
#include "platform/busy_flag.h"
#include "platform/component.h"

namespace Matgo {

// Records the table after every move and stores the log on request. In a table that was opened for a replay
// (MyInfo::debugMode) it fetches that log instead and steps through it in its child "Window".
class KMatgoDebug : public Component, public SingleInstance<KMatgoDebug> {
  Q_OBJECT
  QML_ELEMENT

 public:
  // The log keeps this many games; at a longer sitting the oldest ones go.
  static constexpr int kMostGames = 20;

  POINTER_FIELD(QQmlComponent, cardPref)
  // The id under which the log is stored. The server names it.
  FIELD(QString, gameID)
  // The frame that is shown, and how many there are to show.
  LIVE_FIELD(int, offset)
  LIVE_FIELD(int, frameCount)
  LIVE_FIELD(bool, replaying)
  // The log to replay could not be fetched or read.
  LIVE_FIELD(bool, unreadable)
  QList<FrameData> frameDatas;
  BusyFlag press;

  // Each of these appends a frame.
  void GiveCards();
  void PaeFloorHit(int card) { Record(FrameAction::선택패바닥치기, card); }
  void DecFloorHit(int card) { Record(FrameAction::덱바닥치기, card); }
  void EatMyPae() { Record(FrameAction::패먹기); }
  void SteelPi(int card) { Record(FrameAction::상대피뺏기, card); }
  void FloorToFloor() { Record(FrameAction::패합치기); }
  void DecToPlayer(int card) { Record(FrameAction::덱에서내패로, card); }

  Q_INVOKABLE QString SaveFrames() const { return WriteFrames(frameDatas); }
  // A damaged text leaves no frames and gives false.
  Q_INVOKABLE bool LoadFrames(const QString& text);
  Q_INVOKABLE void PressUpload();

  // Steps `n` frames on or back; past either end it goes to the other.
  Q_INVOKABLE void PressFrame(int n);
  Q_INVOKABLE void Setting();
  Q_INVOKABLE void WindowOpen() const { At("Panel").SetActive(true); }
  Q_INVOKABLE void WindowClose() const { At("Panel").SetActive(false); }
  // Leaves the replay for the lobby.
  Q_INVOKABLE void PressLobby() const;

 protected:
  void SetUp() override;
  void Start() override;
  void OnDestroy() override { EndReplay(); }

 private:
  void Record(FrameAction action, int card = kHiddenCard);
  Routine Upload();
  Routine Fetch(QString id);
  void ShowSeat(int seat, const FramePlayer& player) const;
  void EndReplay() const;
};

}  // namespace Matgo
