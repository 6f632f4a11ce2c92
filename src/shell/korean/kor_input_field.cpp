/*
 * Routes text fields to the shared input dialog. ConvertFields attaches a WebGLKorInputField to
 * each suitable field, and that component opens the dialog when a press on the field is released.
 * InputToGLInput feeds it with newly made objects in the browser build, or with the whole stage
 * through Convert.
 */
#include "shell/korean/kor_input_field.h"

#include "platform/device.h"
#include "platform/stage.h"
#include "shell/korean/gl_input_dlg.h"

namespace {

void ConvertFields(const QList<SceneObject>& objects) {
  for (const SceneObject& object : objects) {
    // A field may be offered more than once, by Convert and by the signal; a second component
    // would open the dialog twice for one press.
    if (!object.IsTextField() || object.Name().contains('_') || object.GetComponent<WebGLKorInputField>())
      continue;
    (new WebGLKorInputField)->AttachTo(object);
  }
}

}  // namespace

void WebGLKorInputField::SetUp() {
  Object().On("released(QQuickMouseEvent*)", this, [this] { OpenDialog(); });
}

void WebGLKorInputField::OpenDialog() const {
  const SceneObject field = Object();
  if (field.Get<bool>("readOnly")) return;
  const bool singleLine = field.Has("echoMode");
  // Every echo mode other than 0, the normal one, counts as a password.
  const bool masked = field.Get<int>("echoMode") != 0;
  const auto hints = Qt::InputMethodHints::fromInt(field.Get<int>("inputMethodHints"));

  GLInputDlg* const dialog = GLInputDlg::Instance();
  // Set first, so that the dialog knows its field when it opens.
  dialog->inputField = field;
  dialog->WindowOpen(masked ? ContentType::Password : ContentType::Standard,
                     singleLine ? LineType::SingleLine : LineType::MultiLine, enterSubmit,
                     !hints.testAnyFlags(Qt::ImhLatinOnly | Qt::ImhPreferLatin | Qt::ImhDigitsOnly));
}

void InputToGLInput::SetUp() {
  if (!Device::IsBrowser()) return;
  SceneObject::Instantiate(dialog, Object());
  connect(&Stage::Instance(), &Stage::instantiated, this, ConvertFields);
}

void InputToGLInput::Convert() { ConvertFields(Stage::Instance().Root().Descendants()); }
