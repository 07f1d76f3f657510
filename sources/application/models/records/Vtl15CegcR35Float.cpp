/*
 * Builds the vector comparison on the scalar one, so both treat NaN alike.
 */
#include "Vtl15CegcR35Float.h"

#include <cmath>

namespace Vtl15 {

Vtl15CegcR35Float::~Vtl15CegcR35Float() = default;

bool Vtl15CegcR35Float::isEqual(float a, float b)
{
    const bool aIsNaN = std::isnan(a);
    const bool bIsNaN = std::isnan(b);
    // NaN == NaN is false in IEEE arithmetic, so without this branch a vector holding a NaN would
    // differ from its own copy.
    if (aIsNaN || bIsNaN)
        return aIsNaN && bIsNaN;
    return a == b;
}

bool Vtl15CegcR35Float::isEqual(const QVector<float>& a, const QVector<float>& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (!isEqual(a.at(i), b.at(i)))
            return false;
    }
    return true;
}

} // namespace Vtl15
