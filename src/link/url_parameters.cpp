/*
 * Keeps the hosting page's address and tells listeners when it arrives. SetAddressComponents
 * splits the text, fills the fields and both parameter maps, and then runs the callbacks: standing
 * ones for each address, one-time ones for the next address alone. A callback registered while the
 * address is there runs at once, and Request makes later ones wait again. The decoding and cipher
 * helpers do not touch the address.
 */
#include "link/url_parameters.h"

#include <openssl/evp.h>

namespace {

// A piece counts only with exactly one "=": "?a=1&b&c=2=3" stores just a = 1. A repeated name
// keeps its last value.
void TakeParameters(QStringView text, QChar lead, URLParameters::Parameters& parameters) {
  while (text.startsWith(lead)) text = text.sliced(1);
  for (const QStringView piece : text.split(u'&')) {
    const QList<QStringView> pair = piece.split(u'=');
    if (pair.size() == 2) parameters[pair[0].toString()] = pair[1].toString();
  }
}

QByteArray FromBase64(const QString& text) {
  // The abort option rejects the whole text at a bad character, where the default would skip it.
  const auto result = QByteArray::fromBase64Encoding(text.toUtf8(), QByteArray::AbortOnBase64DecodingErrors);
  return result ? *result : QByteArray();
}

// The values are those that EVP_CipherInit_ex expects for its direction.
enum Direction { kDecrypt = 0, kEncrypt = 1 };

// The key doubles as the initialisation vector.
std::optional<QByteArray> RunCipher(Direction direction, const QString& passPhrase, const QByteArray& input) {
  constexpr int kBlockBytes = 16;
  const QByteArray phrase = passPhrase.toUtf8();
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                               EVP_CIPHER_CTX_free);
  // The length is counted in UTF-8 bytes, not characters. OpenSSL reads 16 bytes through the bare
  // pointer below, so a shorter phrase must not get that far.
  if (phrase.size() < kBlockBytes || !cipher) return std::nullopt;

  // Padding adds up to one block, so there is room for it: 20 bytes encrypt to 32 in a buffer of
  // 36, which is then cut to size.
  QByteArray output(input.size() + kBlockBytes, '\0');
  const auto* key = reinterpret_cast<const uchar*>(phrase.constData());
  const auto* from = reinterpret_cast<const uchar*>(input.constData());
  auto* to = reinterpret_cast<uchar*>(output.data());
  int body = 0;
  int tail = 0;
  // The final step writes behind the `body` bytes already there. When decrypting, it fails on
  // wrong padding, and the result is nothing.
  const bool done = EVP_CipherInit_ex(cipher.get(), EVP_aes_128_cbc(), nullptr, key, key, direction) &&
                    EVP_CipherUpdate(cipher.get(), to, &body, from, static_cast<int>(input.size())) &&
                    EVP_CipherFinal_ex(cipher.get(), to + body, &tail);
  return done ? std::optional(output.first(body + tail)) : std::nullopt;
}

}  // namespace

void URLParameters::Start() {
  After(0, [this] { Request(); });
}

void URLParameters::SetAddressComponents(const QString& aData) {
  const std::array fields = {&address_.Href,     &address_.Hash, &address_.Host,     &address_.Hostname,
                             &address_.Pathname, &address_.Port, &address_.Protocol, &address_.Search};
  const QStringList parts = aData.split(u'|');
  // Tested before anything is stored, so a short text leaves the previous address whole.
  if (parts.size() < std::ssize(fields)) return;

  address_.RawData = aData;
  for (int i = 0; i < std::ssize(fields); ++i) *fields[i] = parts[i];
  TakeParameters(address_.Search, u'?', address_.SearchParameters);
  TakeParameters(address_.Hash, u'#', address_.HashParameters);

  // Set before the callbacks run, so that one which registers another finds the address there. The
  // one-time list is emptied before its callbacks run.
  haveInformation_ = true;
  Notify(onDone_);
  Notify(std::exchange(onDoneOnce_, {}));
}

void URLParameters::RegisterOnDone(Component* owner, Callback callback) {
  // Entries whose owner is gone are removed here, so the list does not grow with each reload of a
  // scene.
  std::erase_if(onDone_, [](const Listener& listener) { return !listener.owner; });
  onDone_.push_back({owner, callback});
  if (haveInformation_) callback(*this);
}

void URLParameters::RegisterOnceOnDone(Component* owner, Callback callback) {
  if (haveInformation_) {
    callback(*this);
  } else {
    onDoneOnce_.push_back({owner, std::move(callback)});
  }
}

// Takes a copy, because a callback may register another.
void URLParameters::Notify(std::vector<Listener> listeners) {
  for (const auto& [owner, callback] : listeners) {
    if (owner && !owner->IsDestroyed()) callback(*this);
  }
}

QString URLParameters::ConvertToSimpleDecoding(const QString& modified) {
  return QString::fromUtf8(FromBase64(modified));
}

double URLParameters::GetDouble(const Parameters& parameters, const QString& aKey, double aDefault) {
  bool valid = false;
  // A missing key reads as an empty text, which is no number either, so the default covers both
  // cases.
  const double value = parameters.value(aKey).toDouble(&valid);
  return valid ? value : aDefault;
}

int URLParameters::GetInt(const Parameters& parameters, const QString& aKey, int aDefault) {
  bool valid = false;
  const int value = parameters.value(aKey).toInt(&valid);
  return valid ? value : aDefault;
}

std::optional<QString> URLParameters::AESEncrypt128(const QString& text) const {
  const auto bytes = RunCipher(kEncrypt, passPhrase, text.toUtf8());
  return bytes ? std::optional(QString::fromLatin1(bytes->toBase64())) : std::nullopt;
}

std::optional<QString> URLParameters::AESDecrypt128(const QString& base64) const {
  // Bad Base64 becomes an empty input, which fails in the cipher's final step and so gives
  // nothing.
  const auto bytes = RunCipher(kDecrypt, passPhrase, FromBase64(base64));
  return bytes ? std::optional(QString::fromUtf8(*bytes)) : std::nullopt;
}
