#pragma once

#include <optional>

#include "platform/http.h"
#include "platform/scene_object.h"

// What the cashier's and the shop's dialogs share in handling a reply.

// A balance as the back end writes it: a number that is not negative, and may be wider than 32 bits.
std::optional<double> ParseBalance(const QString& text);

// Stores the main channel's money and shows it in `label`.
void SetMoney(double money, const SceneObject& label);

// After a request that may have moved money without the client hearing of it.
void ReadBalancesAgain();
// The same, for a failed page call that may have reached the back end.
void ReadBalancesIfInDoubt(const HttpReply& failure);

// For a negative code that the page does not define, and for a reply that is not the number it should be.
void AlertRefused();

// An alert with `value` in place of "{0}". The value goes in after the translation, which it would mislead.
void AlertWith(const QString& format, const QString& value);

// The MD5 digest of the text's ASCII bytes, in lower-case hexadecimal. Any other character counts as "?".
QString AsciiMd5(const QString& text);
