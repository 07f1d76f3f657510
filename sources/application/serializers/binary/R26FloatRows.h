#pragma once

#include "Vtl15Status.h"

#include <QtCore/QByteArray>
#include <QtCore/QVector>

namespace Vtl15 {

// The blocks of R26 live values are rows of little-endian IEEE-754 floats, 4 bytes each.

// Replaces output with the row; Status_Ok.
Status writeR26FloatRow(const QVector<float>& row, QByteArray& output);

// How a block's length is checked: exactly the row's bytes, or at least them (the rest ignored,
// a shorter input logs "Invalid size:" with the lengths).
enum class R26RowLength {
    Exact,
    AtLeast
};

// Reads as many floats as row holds into row; on failure (Status_SizeInvalid) row is unchanged.
Status readR26FloatRow(QVector<float>& row, const QByteArray& input, R26RowLength length);

} // namespace Vtl15
