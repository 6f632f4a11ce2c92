#pragma once

#include <QColor>
#include <QString>

// The server names a hand in Korean: one hand word, perhaps with the ranks that make it.
struct HandName {
  QString text;
  QColor color = Qt::black;
};

// The name with its hand word in English, and that word's colour.
HandName InEnglish(const QString& name);
QColor ColorOfHand(const QString& name);
// A rough strength, for comparing names.
int DegreeOfHand(const QString& name);
// Gold, blue or green for the best starting hands, black for the rest.
QColor ColorOfStartingHand(int card1, int card2);
