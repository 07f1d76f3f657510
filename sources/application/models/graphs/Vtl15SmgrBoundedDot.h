#pragma once

#include "Vtl15SmgrDot.h"

#include <QtCore/QMetaType>

#include <cmath>

namespace Vtl15 {

// One sample of a bounded plot model: its lowest and highest value with their positions, the
// horizontal extent it covers (0 for a single time stamp) and its position. A single value v at
// t is lower = upper = (t, v), width 0, position t; a NaN value marks a gap. Two samples compare
// equal when all fields do, NaN values counting as equal; a default sample is all 0.
struct Vtl15SmgrBoundedDot
{
    Vtl15SmgrDot lower{0, 0};
    Vtl15SmgrDot upper{0, 0};
    qint64 width = 0;
    qint64 position = 0;

    static Vtl15SmgrBoundedDot single(qint64 t, double value)
    {
        return Vtl15SmgrBoundedDot{{t, value}, {t, value}, 0, t};
    }

    friend bool operator==(const Vtl15SmgrBoundedDot& a, const Vtl15SmgrBoundedDot& b)
    {
        const auto same = [](const Vtl15SmgrDot& p, const Vtl15SmgrDot& q) {
            return p.x == q.x && (p.y == q.y || (std::isnan(p.y) && std::isnan(q.y)));
        };
        return same(a.lower, b.lower) && same(a.upper, b.upper) && a.width == b.width
            && a.position == b.position;
    }
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15SmgrBoundedDot)
