#pragma once

#include <QString>

// How far the credit of one purchase has come, kept in the preferences. The back end cannot tell a repeated
// credit request from a new one, so only this record keeps a purchase from being credited twice.
class CreditRecord {
 public:
  enum class State {
    // The device has not seen the purchase before.
    New,
    // No request for it has left.
    Unsent,
    // A request may have left, and no success has come back.
    InDoubt,
    Credited,
  };

  explicit CreditRecord(const QString& token);

  // What stands for the token wherever it is kept, as the token is the proof of payment.
  static QString Digest(const QString& token);

  State GetState() const;
  // Also makes the purchase the signed-in user's.
  void SetState(State state) const;
  // Whether somebody else made the purchase on this device.
  bool IsAnotherUsers() const;

  bool operator==(const CreditRecord&) const = default;

 private:
  QString key_;
};
