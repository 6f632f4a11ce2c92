#pragma once

#include <QMap>
#include <QString>
#include <functional>

namespace server {

struct PageRequest {
  QString method;
  QString page;                   // the path without its leading slash: "Version.aspx"
  QMap<QString, QString> values;  // query and form fields, unescaped

  bool Has(const QString& key) const { return values.contains(key); }
  QString Text(const QString& key) const { return values.value(key); }
  qint64 Number(const QString& key, qint64 fallback = 0) const;
};

struct PageReply {
  enum class Kind { kAnswer, kDrop, kSilence };

  PageReply() = default;
  PageReply(const QString& text) : body(text.toUtf8()) {}
  PageReply(const char* text) : body(text) {}

  static PageReply File(const QByteArray& content, const QByteArray& type);
  static PageReply Error(int status);
  static PageReply Drop();     // closes the connection without an answer
  static PageReply Silence();  // keeps the connection open and never answers

  Kind kind = Kind::kAnswer;
  int status = 200;
  QByteArray type = "text/plain; charset=utf-8";
  QByteArray body;
};

// The web back end: pages by name.
class Pages {
 public:
  using Handler = std::function<PageReply(const PageRequest&)>;

  void Add(const QString& page, Handler handler) { handlers_[page] = std::move(handler); }

  // Until `Restore`, the page gives this reply and its handler does not run.
  void Replace(const QString& page, const PageReply& reply) { replacements_[page] = reply; }
  void Restore(const QString& page) { replacements_.remove(page); }

  PageReply Answer(const PageRequest& request) const;

 private:
  QMap<QString, Handler> handlers_;
  QMap<QString, PageReply> replacements_;
};

}  // namespace server
