#pragma once

#include <QMap>
#include <optional>

#include "platform/component.h"

// The address of the page that hosts the browser build, which that page hands over as one text.
class URLParameters : public Component, public SingleInstance<URLParameters> {
  Q_OBJECT
  QML_ELEMENT

 public:
  using Callback = std::function<void(URLParameters&)>;
  using Parameters = QMap<QString, QString>;

  struct Address {
    QString RawData;
    QString Href;
    QString Hash;
    QString Host;
    QString Hostname;
    QString Pathname;
    QString Port;
    QString Protocol;
    QString Search;
    // Verbatim, not percent-decoded. Names of earlier addresses stay.
    Parameters SearchParameters;
    Parameters HashParameters;
  };

  // The two cipher operations take their key from its first 16 bytes. There is no built-in one.
  FIELD(QString, passPhrase)

  // For the page: href, hash, host, hostname, pathname, port, protocol and search, joined by "|".
  // A text with fewer parts is ignored.
  Q_INVOKABLE void SetAddressComponents(const QString& aData);
  // Marks the address as not there, until the page hands over the next one.
  void Request() { haveInformation_ = false; }

  bool HaveInformation() const { return haveInformation_; }
  const Address& Page() const { return address_; }

  // Both run `callback` at once when the address is already there, and never after `owner` is gone.
  void RegisterOnDone(Component* owner, Callback callback);
  void RegisterOnceOnDone(Component* owner, Callback callback);

  // Base64 to UTF-8 text; empty when `modified` is not Base64.
  static QString ConvertToSimpleDecoding(const QString& modified);
  static double GetDouble(const Parameters& parameters, const QString& aKey, double aDefault);
  static int GetInt(const Parameters& parameters, const QString& aKey, int aDefault);

  // AES-128-CBC between a text and Base64. Nothing when the pass phrase is too short or the input is bad.
  std::optional<QString> AESEncrypt128(const QString& text) const;
  std::optional<QString> AESDecrypt128(const QString& base64) const;

 protected:
  void SetUp() override { RegisterInstance(); }
  void Start() override;

 private:
  struct Listener {
    QPointer<Component> owner;
    Callback callback;
  };

  void Notify(std::vector<Listener> listeners);

  Address address_;
  bool haveInformation_ = false;
  std::vector<Listener> onDone_;
  std::vector<Listener> onDoneOnce_;
};
