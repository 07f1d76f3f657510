/*
 * Keeps a float vector at the length chosen on construction: setValues refuses another size and
 * clear refills to m_count, so only assigning a whole record changes the count.
 */
#include "Vtl15CmmR35HarmonicValues.h"

#include "Vtl15CegcR35Float.h"
#include "Vtl15NumericUtilities.h"

#include <QtCore/QDebug>

namespace Vtl15 {

// A negative count becomes 0. m_count is declared before m_values, so it is already set when it
// sizes the vector.
Vtl15CmmR35HarmonicValues::Vtl15CmmR35HarmonicValues(int count)
    : m_count(qMax(0, count))
    , m_values(m_count, invalidFloat())
{
}

Vtl15CmmR35HarmonicValues::~Vtl15CmmR35HarmonicValues() = default;

void Vtl15CmmR35HarmonicValues::setValues(const QVector<float>& values)
{
    if (values.size() != m_count) {
        qWarning() << "invalid vector size. a:" << values.size() << "e:" << m_count;
        return;
    }
    m_values = values;
}

void Vtl15CmmR35HarmonicValues::clear()
{
    m_values = QVector<float>(m_count, invalidFloat());
}

bool operator==(const Vtl15CmmR35HarmonicValues& a, const Vtl15CmmR35HarmonicValues& b)
{
    return a.m_count == b.m_count && Vtl15CegcR35Float::isEqual(a.m_values, b.m_values);
}

} // namespace Vtl15
