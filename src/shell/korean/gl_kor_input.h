#pragma once

#include "hangul/hangul.h"
#include "platform/component.h"

enum class ContentType { Standard = 0, Password = 7 };
enum class LineType { SingleLine, MultiLine };

// Types into a text field through the client's own composer, from the physical keyboard and from on-screen
// keys.
class GLKorInput : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  // By default the first child. It must be read-only, so that keys reach it only through the composer.
  OBJECT_FIELD(input)
  // Korean or English, for the whole run.
  static inline bool kor = true;
  ContentType contentType = ContentType::Standard;
  LineType lineType = LineType::SingleLine;

  void SetInput(const SceneObject& field) { input = field; }
  void Active(ContentType content, LineType line);
  Q_INVOKABLE void ClearRound() { input.Focus(); }
  // Typing goes on after `text`.
  Q_INVOKABLE void SetInputText(const QString& text);
  Q_INVOKABLE void Clear() { SetInputText({}); }
  Q_INVOKABLE QString GetString() const { return hangul.Text(); }
  void AddKor(QChar ch);
  void AddNoKor(QChar ch);

 protected:
  void SetUp() override;
  void Update() override;

 private:
  void Show() const;
  bool ReadEditingKey();
  void ReadCharacterKeys();

  VuHangulLibrary::Hangul hangul;
};
