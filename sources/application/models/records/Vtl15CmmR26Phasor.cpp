/*
 * Holds the phasor as one flat row that is replaced only as a whole.
 */
#include "Vtl15CmmR26Phasor.h"

#include "Vtl15CegcR35Float.h"
#include "Vtl15NumericUtilities.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmmR26Phasor::Vtl15CmmR26Phasor()
    : m_values(kValueCount, invalidFloat())
{
}

Vtl15CmmR26Phasor::~Vtl15CmmR26Phasor() = default;

void Vtl15CmmR26Phasor::setValues(const QVector<float>& values)
{
    // Keeps the length at fifteen, so that k * 5 + j stays in range: the current angle of L3 is at
    // 2 * 5 + 3 = 13.
    if (values.size() != kValueCount) {
        qWarning() << "Invalid argument";
        return;
    }
    m_values = values;
}

bool operator==(const Vtl15CmmR26Phasor& a, const Vtl15CmmR26Phasor& b)
{
    return Vtl15CegcR35Float::isEqual(a.m_values, b.m_values);
}

} // namespace Vtl15
