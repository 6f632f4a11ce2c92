#pragma once

#include <QString>

// The month's charges of the signed-in user on this device, kept in the preferences so that no sign-in,
// restart or retry forgets one. Each entry counts once, by its id; a new month starts empty. The monthly
// limit is held against `Figure()`.
namespace ChargeLedger {

enum class Standing {
  // A purchase paid at the store whose credit has not come, so no figure of the server holds it.
  Uncredited,
  // Credited or asked for since the last sign-in, whose figure therefore cannot hold it.
  SinceSignIn,
  // The figure of the last sign-in is taken to hold it.
  InServerFigure,
};

// Adds an entry unless one with this id is there already.
void Count(const QString& id, qint64 amount, Standing standing);
// A purchase's credit has come.
void Settle(const QString& id);
// A charge that was refused or is known never to have left.
void Remove(const QString& id);
// Counts a bank charge as it is asked for, and gives the id by which its answer may remove it.
QString CountCharge(qint64 amount);

// Takes the server's figure of the month's charges, which a sign-in brings.
void SignedIn(qint64 serverFigure);
// The largest of what this device has counted, the server's figure with what that cannot hold, and the
// figure before the last sign-in with what has counted since. Only a removal lowers it within a month.
qint64 Figure();

}  // namespace ChargeLedger
