#pragma once

#include "Vtl15ImmR35.h"

#include <QtCore/QVector>

namespace Vtl15 {

// The values of one harmonic quantity of one wire: exactly count floats, not-a-number until
// delivered.
class Vtl15CmmR35HarmonicValues : public Vtl15ImmR35
{
public:
    explicit Vtl15CmmR35HarmonicValues(int count = 0);
    Vtl15CmmR35HarmonicValues(const Vtl15CmmR35HarmonicValues&) = default;
    Vtl15CmmR35HarmonicValues& operator=(const Vtl15CmmR35HarmonicValues&) = default;
    ~Vtl15CmmR35HarmonicValues() override;

    int count() const { return m_count; }
    const QVector<float>& values() const { return m_values; }
    // Only a vector of count values is taken; another logs "invalid vector size. a: n e: count"
    // and changes nothing.
    void setValues(const QVector<float>& values);

    // count not-a-number values.
    void clear() override;

    friend bool operator==(const Vtl15CmmR35HarmonicValues& a, const Vtl15CmmR35HarmonicValues& b);
    friend bool operator!=(const Vtl15CmmR35HarmonicValues& a, const Vtl15CmmR35HarmonicValues& b)
    {
        return !(a == b);
    }

private:
    int m_count = 0;
    QVector<float> m_values;
};

} // namespace Vtl15
