/*
 * Shows one shared box as an alert or a confirm and runs a stored continuation when it is pressed.
 * The free functions open the box first and store the continuation afterwards, wrapped so that it
 * is tied to its owner. A press takes the continuation out of the box before running it, so a
 * continuation may store a new one without having it wiped.
 */
#include "shell/scenes/alert_box.h"

#include "platform/audio.h"
#include "shell/language/multi_language.h"

namespace {

constexpr int kAlertButton = 0;
constexpr int kConfirmOkButton = 1;
constexpr int kOpeningClip = 0;
constexpr int kClosingClip = 1;

GAlertBox::CallFunc Guarded(Component* owner, GAlertBox::CallFunc then) {
  // The QPointer turns null when the owner is deleted, so the check is made at the press and not
  // here. A null owner means that `then` never runs.
  return [owner = QPointer(owner), then = std::move(then)] {
    if (owner && !owner->IsDestroyed()) then();
  };
}

void ContinueWith(Component* owner, GAlertBox::CallFunc then) {
  GAlertBox::Instance()->callFunc = Guarded(owner, std::move(then));
}

}  // namespace

void GAlertBox::SetUp() {
  if (!Instance()) RegisterInstance();
}

void GAlertBox::WindowAlertOpen(const QString& str) { Open(str, false); }

void GAlertBox::WindowConfirmOpen(const QString& str, const QString& oktext) {
  Open(str, true);
  // This must follow Open, which resets every caption and would overwrite the given text.
  SetOkButtonText(Translate(oktext), kConfirmOkButton);
}

void GAlertBox::Open(const QString& text, bool asConfirm) {
  contText.SetText(Translate(text));
  for (int i = 0; i < buttons.size(); ++i) {
    buttons[i].SetActive((i != kAlertButton) == asConfirm);
    // The box outlives changes of language, so its captions are translated at each opening.
    SetOkButtonText(Translate(buttons[i].Get<QString>("caption")), i);
  }
  confirm = asConfirm;
  Panel().SetActive(true);
  Audio::Play(windowClip.value(kOpeningClip));
}

// Both presses close the box before they continue, so that a continuation can open it again.
void GAlertBox::PressOK() {
  Panel().SetActive(false);
  if (const CallFunc then = std::exchange(callFunc, {})) then();
}

void GAlertBox::PressClose() {
  const CallFunc then = confirm ? confirmCloseFunc : callFunc;
  // Closing a confirm drops its OK continuation without running it.
  callFunc = confirmCloseFunc = {};
  WindowClose();
  if (then) then();
}

void GAlertBox::WindowClose() {
  Panel().SetActive(false);
  Audio::Play(windowClip.value(kClosingClip));
}

void GAlertBox::SetOkButtonText(const QString& t, int idx) { buttons.value(idx).SetText(t); }

void GAlertBox::Log(const QString& t) { debugText.SetText(debugText.Text() + t + "\n"); }

void Alert(const QString& text) {
  // The OK of this alert must not confirm a question that it has replaced on screen.
  GAlertBox* const box = GAlertBox::Instance();
  if (box->IsOpened() && box->confirm) box->callFunc = {};
  box->WindowAlertOpen(text);
}

void Alert(const QString& text, Component* owner, GAlertBox::CallFunc then) {
  Alert(text);
  ContinueWith(owner, std::move(then));
}

void Confirm(const QString& text, Component* owner, GAlertBox::CallFunc onOk) {
  GAlertBox::Instance()->WindowConfirmOpen(text, "확인");
  ContinueWith(owner, std::move(onOk));
}

void AfterAlert(Component* owner, GAlertBox::CallFunc then) {
  GAlertBox& box = *GAlertBox::Instance();
  if (!box.IsOpened() || box.confirm) return then();
  // The chain takes the place of callFunc, so calls nest: with A stored, AfterAlert(B) and then
  // AfterAlert(C) run A, B, C on one press. Each part keeps its own owner check.
  box.callFunc = [before = std::move(box.callFunc), after = Guarded(owner, std::move(then))] {
    if (before) before();
    after();
  };
}
