#pragma once

#include <QString>

#include "platform/routine.h"

// Where the web back end is, and the current language. Roots end in "/".
class WWWLocated {
 public:
  static inline QString root;
  static inline QString casinoRoot;
  static inline QString language = "kor";

  static QString MakeURL(const QString& str) { return root + str; }
  static QString MakeCasinoURL(const QString& str) { return casinoRoot + str; }
  static void SetRoot(const QString& str) { root = casinoRoot = str; }
  static void SetCasinoRoot(const QString& str) { casinoRoot = str; }

  // The column of the translation tables: 0 Korean (and anything unknown), 1 Mongolian, 2 English.
  static int LanguageToIndex() { return IsMongolian() ? 1 : language == "eng" ? 2 : 0; }
  static bool IsMongolian() { return language == "mon"; }

  // Requests `url` and tells only whether that worked.
  static Task<bool> RequestURL(QString url);
};
