/*
 * Makes buttons react to being pressed with a sound or a dimmed colour. ButtonAudioClip attaches a
 * KeyButtonListener to each new button that has none, and both listeners follow their button's
 * `pressed` property through OnHeldChanged.
 */
#include "shell/packs/button_listeners.h"

#include "platform/audio.h"
#include "platform/stage.h"
#include "shell/web/parse.h"

namespace {

void OnHeldChanged(Component& listener, std::function<void(bool held)> handler) {
  const SceneObject button = listener.Object();
  button.On("pressedChanged()", &listener, [&listener, button, handler = std::move(handler)] {
    // The signal can still arrive after the listener was marked as destroyed.
    if (!listener.IsDestroyed()) handler(button.Get<bool>("pressed"));
  });
}

}  // namespace

void ButtonAudioClip::SetUp() {
  connect(&Stage::Instance(), &Stage::instantiated, this, &ButtonAudioClip::GiveSounds);
}

void ButtonAudioClip::GiveSounds(const QList<SceneObject>& objects) const {
  for (const SceneObject& object : objects) {
    if (!object.IsButton() || object.GetComponent<KeyButtonListener>()) continue;
    const std::optional<int> number =
        ParseIndex(object.Name().section('_', 1, 1), static_cast<int>(clickClip.size()));
    auto* const listener = new KeyButtonListener;
    // For "Bet_2" the part after the "_" is "2". A missing, unreadable or too large number falls
    // back to clip 0, and an empty list gives an empty clip.
    listener->clip = clickClip.value(number.value_or(0));
    listener->AttachTo(object);
  }
}

void KeyButtonListener::SetUp() {
  OnHeldChanged(*this, [this](bool held) {
    // Must come before `pressed` is updated, because the sound plays only if the button was not
    // yet held.
    if (held) PressSoundButtonClick();
    pressed = held;
  });
}

void KeyButtonListener::PressSoundButtonClick() const {
  if (!pressed) Audio::Play(clip);
}

void KeyImageListener::SetUp() {
  constexpr float kDim = 0.8f;
  // The colour is taken once, at set-up; each release restores it, over a colour set since.
  saveCol = Object().Color();
  pressCol = QColor::fromRgbF(saveCol.redF() * kDim, saveCol.greenF() * kDim, saveCol.blueF() * kDim,
                              saveCol.alphaF() * kDim);
  OnHeldChanged(*this, [this](bool held) { Object().SetColor(held ? pressCol : saveCol); });
}
