/*
 * Edits a field's text in a separate panel and hands it back on confirmation. WindowOpen chooses
 * the panel, copies the field's text into its korInput and sets the language; from then on the
 * on-screen keys change korInput, not the field. PressOK passes the result to inputDone and into
 * the field, then closes. Language and shift also decide the key labels, so whatever changes them
 * calls KeyboardInit afterwards.
 */
#include "shell/korean/gl_input_dlg.h"

#include "platform/input.h"
#include "shell/state/my_info.h"

namespace {

constexpr float kSettleSeconds = 0.2f;
constexpr int kNoKeyboard = -1;
constexpr int kLetterKeyboard = 0;
constexpr int kSymbolKeyboard = 1;

// As if the user had typed it, so that the field's limits and handlers apply.
void Enter(const SceneObject& field, const QString& text) {
  if (!field) return;
  field.SetText({});
  // Whole code points, so that a surrogate pair is not split between two inserts.
  for (const char32_t letter : text.toUcs4()) {
    // Read anew each time, because the field may have refused or changed what was inserted before.
    const int end = field.Get<int>("length");
    QMetaObject::invokeMethod(field.Raw(), "insert", Q_ARG(int, end),
                              Q_ARG(QString, QString::fromUcs4(&letter, 1)));
  }
  // Inserting from code does not count as an edit by the user, so the signal is raised by hand,
  // once the text is complete.
  if (field.Has("echoMode")) QMetaObject::invokeMethod(field.Raw(), "textEdited");
  QMetaObject::invokeMethod(field.Raw(), "editingFinished");
}

}  // namespace

void GLInputDlg::WindowOpen(ContentType contentType, LineType lineType, bool enterSubmit, bool startKor) {
  const bool mobile = MyInfo::Instance()->isMobile;
  if (mobile && keyboards.isEmpty())
    keyboards = SceneObject::Instantiate(keyboardPref, keyboardRoot).Children();
  // A delayed step left from an earlier opening must not act on this one.
  StopAllRoutines();
  set_multiLine(lineType == LineType::MultiLine);
  set_shift(false);
  // With several lines the Enter key is needed for line breaks.
  enterSubmits_ = enterSubmit && !multiLine;
  // Several lines start in Korean whatever startKor says; a password never does.
  GLKorInput::kor = multiLine || (startKor && contentType != ContentType::Password);

  const InputPanelType type =
      multiLine ? (mobile ? MultiMobile : MultiPc) : (mobile ? SingleMobile : SinglePC);
  Panel().SetActive(true);
  for (int i = 0; i < inputPanels.size(); ++i) inputPanels[i].SetActive(i == type);
  korInput = inputPanels[type]["GLInput"].GetComponent<GLKorInput>();
  korInput->Active(contentType, lineType);
  korInput->SetInputText(inputField.Text());
  KeyboardInit();

  After(kSettleSeconds, [=, this] {
    korInput->Active(contentType, lineType);
    if (mobile) ShowKeyboard(kLetterKeyboard);
  });
}

void GLInputDlg::WindowClose() {
  StopAllRoutines();
  Panel().SetActive(false);
  // There is no korInput before the first opening.
  if (korInput) korInput->Clear();
  ShowKeyboard(kNoKeyboard);
}

void GLInputDlg::PressOK() {
  if (!Panel().IsActive()) return;
  // Taken first, because WindowClose clears korInput. inputDone runs while the field still holds
  // its old text.
  const QString text = korInput->GetString();
  if (inputDone) inputDone(text);
  Enter(inputField, text);
  WindowClose();
}

void GLInputDlg::Update() {
  if (!Panel().IsActive()) return;
  // The dialog outlives scenes and windows, but not the field that it edits.
  if (!inputField.IsActiveInHierarchy()) return WindowClose();
  // The panel may close during the delay; PressOK then finds it inactive and does nothing.
  if (enterSubmits_ && Input::KeyDown(Qt::Key_Return)) After(kSettleSeconds, [this] { PressOK(); });
}

void GLInputDlg::PressIme() {
  GLKorInput::kor = !GLKorInput::kor;
  KeyboardInit();
}

void GLInputDlg::PressShift() {
  set_shift(!shift);
  KeyboardInit();
}

void GLInputDlg::PressToggle123() {
  // From the hidden state, too, this leads to the letters.
  ShowKeyboard(keyIndex == kLetterKeyboard ? kSymbolKeyboard : kLetterKeyboard);
}

void GLInputDlg::ShowKeyboard(int index) {
  keyIndex = index;
  for (int i = 0; i < keyboards.size(); ++i) keyboards[i].SetActive(i == index);
}

void GLInputDlg::PressKeyBoard(WebKey* key) {
  if (!key || !korInput) return;
  if (key->type == WebKey::Contrl) return PressControl(key->eng);
  const bool isLetter = key->type == WebKey::Normal;
  // Takes the first character, so the key's text must not be empty.
  const QChar typed = (isLetter ? key->Letter(GLKorInput::kor, shift) : key->eng).front();
  isLetter&& GLKorInput::kor ? korInput->AddKor(typed) : korInput->AddNoKor(typed);
}

void GLInputDlg::PressControl(const QString& action) {
  // Goes through AddKor in either language, unlike the space and the line break.
  if (action == "back") korInput->AddKor(VuHangulLibrary::Hangul::kBackspace);
  if (action == "space") korInput->AddNoKor(' ');
  if (action == "newline") korInput->AddNoKor('\n');
  if (action == "return") PressOK();
}

void GLInputDlg::KeyboardInit() const {
  for (const SceneObject& button : keyboards.value(kLetterKeyboard).Children()) {
    const WebKey* const key = button.GetComponent<WebKey>();
    // Only letter keys depend on language and shift; the others keep their labels.
    if (key && key->type == WebKey::Normal) button.SetText(key->Letter(GLKorInput::kor, shift));
  }
}
