#pragma once

#include <QtCore/QVector>
#include <QtCore/QtGlobal>

namespace Vtl15 {

// One plotted sample: a 64-bit time key and its value (NaN for none).
struct Vtl15SmgrDot
{
    qint64 x = 0;
    double y = qQNaN();
};

using Vtl15SmgrDots = QVector<Vtl15SmgrDot>;

} // namespace Vtl15
