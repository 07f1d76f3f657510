#pragma once

#include "Vtl15ImmR35.h"
#include "Vtl15Wire.h"

#include <QtCore/QVector>

namespace Vtl15 {

// The live time-plot values of an R35-family analyzer: voltage and current of L1, L2, L3 and N,
// element wire index + 4 * quantity (0 voltage, 1 current); not-a-number until delivered.
class Vtl15CmmR35TimePlot : public Vtl15ImmR35
{
public:
    static constexpr int kValueCount = 8;

    Vtl15CmmR35TimePlot();
    Vtl15CmmR35TimePlot(const Vtl15CmmR35TimePlot&) = default;
    Vtl15CmmR35TimePlot& operator=(const Vtl15CmmR35TimePlot&) = default;
    ~Vtl15CmmR35TimePlot() override;

    // A wire other than L1, L2, L3, N or a quantity other than 0 and 1 is logged ("invalid wire
    // identifier:", "invalid quantity identifier:", then "invalid argument"): value gives
    // not-a-number, setValue changes nothing.
    float value(Wire wire, int quantity) const;
    void setValue(Wire wire, int quantity, float value);
    const QVector<float>& values() const { return m_values; }
    // Only eight values are taken; another count logs "invalid argument".
    void setValues(const QVector<float>& values);

    void clear() override;

    friend bool operator==(const Vtl15CmmR35TimePlot& a, const Vtl15CmmR35TimePlot& b);
    friend bool operator!=(const Vtl15CmmR35TimePlot& a, const Vtl15CmmR35TimePlot& b)
    {
        return !(a == b);
    }

private:
    // The element of a wire and quantity, -1 (logged) for none.
    int indexOf(Wire wire, int quantity) const;

    QVector<float> m_values;
};

} // namespace Vtl15
