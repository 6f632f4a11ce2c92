/*
 * Turns key presses into text through the Hangul composer and copies the result into the field.
 * Each frame Update tries the editing keys first and reads the character keys only if none of
 * those went down; both type through AddKor or AddNoKor. The composer holds the real text and Show
 * overwrites the field with it, so a change made in the field alone is lost at the next key.
 */
#include "shell/korean/gl_kor_input.h"

#include "platform/input.h"
#include "shell/state/my_info.h"

namespace {

// What each key types, position by position.
constexpr QStringView kEng = u"asdfghjkl;'qwertyuiop[]zxcvbnm,./0123456789";
// The four tables run in parallel: index 11 is q, Q, ㅂ and ㅃ. A key added to one must be added to
// all at the same place.
constexpr QStringView kShiftEng = u"ASDFGHJKL:\"QWERTYUIOP{}ZXCVBNM<>?)!@#$%^&*(";
constexpr QStringView kKor = u"ㅁㄴㅇㄹㅎㅗㅓㅏㅣ;'ㅂㅈㄷㄱㅅㅛㅕㅑㅐㅔ[]ㅋㅌㅊㅍㅠㅜㅡ,./0123456789";
constexpr QStringView kShiftKor = u"ㅁㄴㅇㄹㅎㅗㅓㅏㅣ:\"ㅃㅉㄸㄲㅆㅛㅕㅑㅒㅖ{}ㅋㅌㅊㅍㅠㅜㅡ<>?)!@#$%^&*(";

// TextInput's echo modes.
constexpr int kEchoNormal = 0;
constexpr int kEchoPassword = 2;

// Qt's codes for letter keys are those of the capitals, so 'a' must become 'A' before the cast.
bool WentDown(QChar printed) { return Input::KeyDown(static_cast<Qt::Key>(printed.toUpper().unicode())); }

}  // namespace

void GLKorInput::SetUp() {
  if (!input) input = Object().Child(0);
}

void GLKorInput::Active(ContentType content, LineType line) {
  contentType = content;
  lineType = line;
  if (input.Has("echoMode"))
    input.Set("echoMode", content == ContentType::Password ? kEchoPassword : kEchoNormal);
  input.Focus();
  // Qt does not turn the cursor on by itself when a read-only field gains focus.
  input.Set("cursorVisible", true);
}

void GLKorInput::SetInputText(const QString& text) {
  hangul.SetText(text);
  Show();
}

void GLKorInput::AddKor(QChar ch) {
  hangul.Input(ch);
  Show();
}

void GLKorInput::AddNoKor(QChar ch) {
  hangul.InputNoKorea(ch);
  Show();
}

void GLKorInput::Show() const {
  input.SetText(hangul.Text());
  // Set after the text, because the position must lie within it.
  input.Set("cursorPosition", hangul.Text().size());
}

void GLKorInput::Update() {
  if (MyInfo::Instance()->isMobile || !input.IsInteractable()) return;
  if (Input::KeyUp(Qt::Key_AltGr)) kor = !kor;
  if (!ReadEditingKey()) ReadCharacterKeys();
}

bool GLKorInput::ReadEditingKey() {
  if (Input::KeyDown(Qt::Key_Backspace)) {
    AddKor(VuHangulLibrary::Hangul::kBackspace);
  } else if (Input::KeyDown(Qt::Key_Return)) {
    // In a single-line field Return still counts as handled, but types nothing.
    if (lineType == LineType::MultiLine) AddNoKor('\n');
  } else if (Input::KeyDown(Qt::Key_Space)) {
    AddNoKor(' ');
  } else {
    return false;
  }
  return true;
}

void GLKorInput::ReadCharacterKeys() {
  const bool shift = Input::KeyHeld(Qt::Key_Shift);
  for (qsizetype key = 0; key < kEng.size(); ++key) {
    // With Shift, Qt names a digit or punctuation key by its shifted character.
    if (!WentDown(kEng[key]) && !WentDown(kShiftEng[key])) continue;
    if (kor) {
      AddKor((shift ? kShiftKor : kKor)[key]);
    } else {
      AddNoKor((shift ? kShiftEng : kEng)[key]);
    }
  }
}
