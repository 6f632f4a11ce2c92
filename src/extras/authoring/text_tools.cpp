#include "extras/authoring/text_tools.h"

#include <QFont>
#include <QQuickItem>

namespace {

constexpr char kThemedField[] = "QQuickTextField";

void SetFamily(const SceneObject& text, const QString& family) {
  auto font = text.Get<QFont>("font");
  font.setFamily(family);
  text.Set("font", font);
}

// The object's name behind those of its four nearest ancestors.
QString NamePath(const SceneObject& object) { return object.Path().section('/', -5) + "/"; }

}  // namespace

void NullTextSetting::Visit(Which which, bool assign) const {
  const auto visit = [&](const QString& header, const QList<SceneObject>& texts, const QString& family) {
    Log::Info(header);
    for (const SceneObject& text : texts) {
      if (which == Which::WithoutFont && text.Get<QFont>("font").family() != QFont().family()) continue;
      if (assign) SetFamily(text, family);
      Log::Info(NamePath(text));
    }
  };
  visit("======>Find Text", PlainTexts(), setFont);
  visit("======>Find RichLabel", RichTexts(), fontAsset);
}

void NullTextSetting::SettingInputFontSize() const {
  for (const SceneObject& field : EveryOfClass(kThemedField)) {
    auto font = field.Get<QFont>("font");
    font.setPixelSize(fontSize);
    field.Set("font", font);
    Log::Info(field.Name());
  }
}

QList<SceneObject> UITextFontSetting::PlainFields() const {
  return Every([](const SceneObject& object) {
    return object.Raw()->inherits("QQuickTextInput") && !object.Raw()->inherits(kThemedField);
  });
}

void UITextFontSetting::ChangeInputField() const {
  for (const SceneObject& old : PlainFields()) {
    const SceneObject field =
        SceneObject::Instantiate(inputFieldTextPref, SceneObject(old.Item()->parentItem()));
    field.Item()->stackBefore(old.Item());
    field.SetActive(old.IsActive());
    for (const char* property :
         {"objectName", "x", "y", "width", "height", "echoMode", "maximumLength", "readOnly"}) {
      field.Set(property, old.Raw()->property(property));
    }
    if (old.Find("Placeholder").IsActive()) field.Set("placeholderText", old["Placeholder"].Text());
  }
  DeleteOldInputFields();
}

void UITextFontSetting::DeleteOldInputFields() const {
  for (const SceneObject& field : PlainFields()) field.Destroy();
}

void UITextFontSetting::ChangeInputFieldFonts() const {
  for (const SceneObject& field : EveryOfClass(kThemedField)) SetFamily(field, inputFieldFont);
}
