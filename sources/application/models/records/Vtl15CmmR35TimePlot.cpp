/*
 * Keeps eight floats in one flat vector, the four voltages first and then the four currents. value
 * and setValue both go through indexOf, which logs a bad wire or quantity and answers -1.
 * setValues and clear keep the vector at kValueCount elements, which the index calculation relies
 * on.
 */
#include "Vtl15CmmR35TimePlot.h"

#include "Vtl15CegcR35Float.h"
#include "Vtl15NumericUtilities.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {
constexpr int kWireCount = 4;
constexpr int kQuantityCount = 2;

// Turns the wire identifier into a position from 0 to 3, or -1 for a wire without time-plot
// values.
int wireIndex(Wire wire)
{
    switch (wire) {
    case Wire_L1: return 0;
    case Wire_L2: return 1;
    case Wire_L3: return 2;
    case Wire_N: return 3;
    default: return -1;
    }
}
} // namespace

Vtl15CmmR35TimePlot::Vtl15CmmR35TimePlot()
    : m_values(kValueCount, invalidFloat())
{
}

Vtl15CmmR35TimePlot::~Vtl15CmmR35TimePlot() = default;

int Vtl15CmmR35TimePlot::indexOf(Wire wire, int quantity) const
{
    const int wireNumber = wireIndex(wire);
    if (wireNumber < 0)
        qWarning() << "invalid wire identifier:" << int(wire);
    if (quantity < 0 || quantity >= kQuantityCount)
        qWarning() << "invalid quantity identifier:" << quantity;
    // The current of L3 is 2 + 4 * 1 = 6.
    const int index = wireNumber + kWireCount * quantity;
    if (wireNumber >= 0 && quantity >= 0 && quantity < kQuantityCount && index >= m_values.size())
        qWarning() << "invalid index:" << index;
    // The parts are tested as well as the index, since a bad part can still give an index in
    // range: an unknown wire with quantity 1 gives -1 + 4 = 3, the voltage of N.
    if (wireNumber < 0 || quantity < 0 || quantity >= kQuantityCount || index >= m_values.size()) {
        qWarning() << "invalid argument";
        return -1;
    }
    return index;
}

float Vtl15CmmR35TimePlot::value(Wire wire, int quantity) const
{
    const int index = indexOf(wire, quantity);
    return index < 0 ? invalidFloat() : m_values.at(index);
}

void Vtl15CmmR35TimePlot::setValue(Wire wire, int quantity, float value)
{
    const int index = indexOf(wire, quantity);
    if (index >= 0)
        m_values[index] = value;
}

void Vtl15CmmR35TimePlot::setValues(const QVector<float>& values)
{
    if (values.size() != kValueCount) {
        qWarning() << "invalid argument";
        return;
    }
    m_values = values;
}

void Vtl15CmmR35TimePlot::clear()
{
    m_values = QVector<float>(kValueCount, invalidFloat());
}

bool operator==(const Vtl15CmmR35TimePlot& a, const Vtl15CmmR35TimePlot& b)
{
    return Vtl15CegcR35Float::isEqual(a.m_values, b.m_values);
}

} // namespace Vtl15
