/*
 * Drives two message displays. WindowTopMsg is pushed its text by the topMessage signal and hides
 * after a delay, while WindowTopGongji compares its text with noticeMsg on each Update and scrolls
 * it round and round.
 */
#include "lobby/main/top_bar.h"

#include "lobby/login/lobby_global_window.h"
#include "platform/audio.h"
#include "shell/language/multi_language.h"

namespace {

constexpr float kMessageSeconds = 3;

constexpr float kOpeningWidth = 800;
constexpr float kLeastTextWidth = 1000;
constexpr float kTextHeight = 60;
constexpr float kTextY = -2;
constexpr float kScrollSpeed = 60;

}  // namespace

void WindowTopMsg::SetUp() {
  RegisterInstance();
  connect(LobbyGlobalWindow::Instance(), &LobbyGlobalWindow::topMessage, this, &WindowTopMsg::WindowOpen);
}

void WindowTopMsg::WindowOpen(const QString& str) {
  const SceneObject box = Object().Child(0);
  text.SetText(Translate(str));
  box.SetActive(true);
  Audio::Play(audioClip);
  // Cancels the hiding still pending from an earlier message, which would cut this one short.
  StopAllRoutines();
  After(kMessageSeconds, [box] { box.SetActive(false); });
}

void WindowTopGongji::SetText(const QString& str) {
  shown_ = str;
  gonjiText.SetText(str);
  const float width = std::max(gonjiText.Get<float>("implicitWidth"), kLeastTextWidth);
  gonjiText.SetSize({width, kTextHeight});
  // A text 1000 wide gives (1000 + 800) / 2 = 900. Centred there, its left edge is at 400, the
  // opening's right edge, so it starts just out of sight.
  tx_ = hx_ = (width + kOpeningWidth) / 2;
  gonjiText.SetAnchoredPosition({tx_, kTextY});
}

void WindowTopGongji::Update() {
  if (shown_ != LobbyGlobalWindow::noticeMsg) SetText(LobbyGlobalWindow::noticeMsg);
  if (shown_.isEmpty()) return;
  gonjiText.SetAnchoredPosition({tx_, kTextY});
  tx_ -= kScrollSpeed * DeltaTime();
  if (tx_ < -hx_) tx_ = hx_;
}
