#pragma once

#include "Vtl15Status.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace Vtl15 {

// The SIM codes of the R35 GSM telegrams (PIN, PUK, a PIN change): each code Latin-1, NUL padded
// to 8 bytes, the codes one after the other.
namespace SimCardCodes {

constexpr int kCodeBytes = 8;

// output becomes the codes in order. A code longer than 8 characters gives
// Status_ArgumentInvalid with output unchanged.
Status write(const QStringList& codes, QByteArray& output);
// Exactly 8 bytes for each of count codes, else Status_SizeInvalid and codes is unchanged;
// otherwise codes becomes them in order.
Status read(const QByteArray& input, int count, QStringList& codes);

} // namespace SimCardCodes
} // namespace Vtl15
