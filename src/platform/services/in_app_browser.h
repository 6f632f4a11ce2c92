#pragma once

#include "platform/component.h"

// A browser view inside the application.
class InAppBrowser : public Component {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  struct Options {
    QString pageTitle;
    QString closeCaption;
    int closeMargin = 0;
    bool hidesHistoryButtons = false;
  };

  virtual void Open(const QString& url, const Options& options) = 0;
};

// A view that cannot lay a page out: it fetches the page, and its scene shows the start of the text.
class StandInBrowser : public InAppBrowser {
  Q_OBJECT
  QML_ELEMENT

 public:
  LIVE_FIELD(bool, showing)
  LIVE_FIELD(QString, pageText)
  LIVE_FIELD(QString, closeCaption)

  void Open(const QString& url, const Options& options) override;
  Q_INVOKABLE void PressClose();

 private:
  Routine Fetch(QString url);
};
