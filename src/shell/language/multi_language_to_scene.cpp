/*
 * Reads a scene's translation table and rewrites the visible texts of its objects. Two triggers
 * lead to Translate: the stage's signal for newly made objects, and a delayed pass over this
 * object and its descendants. Translate passes each text through GetString, which looks it up by
 * its Hangul syllables alone. The table is read before the signal is connected, so it is ready for
 * the first objects.
 */
#include "shell/language/multi_language_to_scene.h"

#include "platform/assets.h"
#include "platform/stage.h"
#include "shell/language/multi_language.h"
#include "shell/web/parse.h"
#include "shell/web/www_located.h"

namespace {

constexpr float kSettleSeconds = 0.5f;

// Digits, spaces and signs drop out: "충전 (1)" gives "충전". A text without Hangul gives an empty
// key.
QString KeyOf(const QString& text) {
  QString key;
  std::ranges::copy_if(text, std::back_inserter(key), IsHangulSyllable);
  return key;
}

}  // namespace

void MultiLanguageToScene::SetUp() {
  ReadTable();
  connect(&Stage::Instance(), &Stage::instantiated, this, [this](const QList<SceneObject>& made) {
    if (IsActive() && WWWLocated::IsMongolian()) Translate(made);
  });
}

void MultiLanguageToScene::Start() {
  After(kSettleSeconds, [this] { SetAllTextTransfer(true); });
}

void MultiLanguageToScene::ReadTable() {
  const QList<QStringList> records = ParseList(Assets::Text("Language/" + sceneName).value_or(""), "@", "^");
  for (int i = 0; i < records.size(); ++i) {
    const QStringList& parts = records[i];
    // The third part must be present, though its content is not used. A record of another length
    // is logged with its number, counted from 0, and left out.
    if (parts.size() != 3) {
      Log::Error(QString("Language/%1, record %2: %3").arg(sceneName).arg(i).arg(parts.join('^').trimmed()));
      continue;
    }
    const QString key = KeyOf(parts[0]);
    // The first of several records with the same key wins. Empty keys stay out, so texts without
    // Hangul are left as they are.
    if (!key.isEmpty() && !translations_.contains(key)) translations_.insert(key, parts[1].trimmed());
  }
}

void MultiLanguageToScene::SetAllTextTransfer(bool koreanpass) {
  if (!koreanpass || WWWLocated::LanguageToIndex() != 0) Translate(QList{Object()} + Object().Descendants());
}

void MultiLanguageToScene::Translate(const QList<SceneObject>& objects) const {
  for (const SceneObject& object : objects) {
    // In a text field only the placeholder is translated, so what the user has typed stays
    // untouched.
    const char* const property = object.IsTextField() ? "placeholderText" : "text";
    if (!object.Has(property)) continue;
    const auto text = object.Get<QString>(property);
    const QString translated = GetString(text);
    if (translated != text) object.Set(property, translated);
  }
}

QString MultiLanguageToScene::GetString(const QString& str) const {
  if (WWWLocated::IsMongolian()) return GetEngString(str);
  const bool matches =
      !strictCheck && WWWLocated::LanguageToIndex() == 0 && translations_.contains(KeyOf(str));
  return matches ? KeyOf(str) : str;
}

QString MultiLanguageToScene::GetEngString(const QString& str) const {
  return strictCheck ? str : translations_.value(KeyOf(str), str);
}

QString TranslateLabel(const QString& kor) {
  if (!WWWLocated::IsMongolian()) return kor;
  for (const MultiLanguageToScene* table : FindComponents<MultiLanguageToScene>(Among::All)) {
    // The first table that changes the text wins; a translation equal to the Korean counts as
    // none.
    if (const QString translated = table->GetString(kor); translated != kor) return translated;
  }
  return kor;
}
