#pragma once

#include <QtCore/QVector>

namespace Vtl15 {

// The float equality of the R35 configuration records: two NaNs (two "no value" markers) are
// equal, a NaN and a number are not, two numbers only when exactly equal.
class Vtl15CegcR35Float
{
public:
    virtual ~Vtl15CegcR35Float();

    static bool isEqual(float a, float b);
    // The same length and every pair equal by the rule above.
    static bool isEqual(const QVector<float>& a, const QVector<float>& b);
};

} // namespace Vtl15
