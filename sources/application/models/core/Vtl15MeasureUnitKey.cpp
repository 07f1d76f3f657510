/*
 * Pairs a unit code with its display position through a table indexed by the code. Codes are
 * stored unchecked, so isKnown() is the gate before the table is read.
 */
#include "Vtl15MeasureUnitKey.h"

#include <QtCore/QDebug>

#include <iterator>

namespace Vtl15 {
namespace {

// Display position by unit code (the index is the code).
constexpr int kSortOrderByCode[] = {13, 0, 1, 12, 11, 9, 10, 8, 7, 6, 5, 4, 3, 2};
// Catches a unit added to the enum without a table entry, provided Unit_DegreeCelsius is still the
// highest code. It checks the count only, not that the positions are distinct.
static_assert(std::size(kSortOrderByCode) == MeasureUnitKey::Unit_DegreeCelsius + 1,
              "one display position per unit code");

} // namespace

// Takes any number, even one outside the enum, and keeps it as it is; such a key can still be
// compared and gives its code back.
MeasureUnitKey::MeasureUnitKey(qint32 code)
    : m_code(code)
{
}

MeasureUnitKey MeasureUnitKey::none()
{
    return MeasureUnitKey(Unit_None);
}
MeasureUnitKey MeasureUnitKey::volt()
{
    return MeasureUnitKey(Unit_Volt);
}
MeasureUnitKey MeasureUnitKey::ampere()
{
    return MeasureUnitKey(Unit_Ampere);
}
MeasureUnitKey MeasureUnitKey::hertz()
{
    return MeasureUnitKey(Unit_Hertz);
}
MeasureUnitKey MeasureUnitKey::voltAmpere()
{
    return MeasureUnitKey(Unit_VoltAmpere);
}
MeasureUnitKey MeasureUnitKey::watt()
{
    return MeasureUnitKey(Unit_Watt);
}
MeasureUnitKey MeasureUnitKey::var()
{
    return MeasureUnitKey(Unit_Var);
}
MeasureUnitKey MeasureUnitKey::degree()
{
    return MeasureUnitKey(Unit_Degree);
}
MeasureUnitKey MeasureUnitKey::percent()
{
    return MeasureUnitKey(Unit_Percent);
}
MeasureUnitKey MeasureUnitKey::voltAmpereHour()
{
    return MeasureUnitKey(Unit_VoltAmpereHour);
}
MeasureUnitKey MeasureUnitKey::wattHour()
{
    return MeasureUnitKey(Unit_WattHour);
}
MeasureUnitKey MeasureUnitKey::varHour()
{
    return MeasureUnitKey(Unit_VarHour);
}
MeasureUnitKey MeasureUnitKey::second()
{
    return MeasureUnitKey(Unit_Second);
}
MeasureUnitKey MeasureUnitKey::degreeCelsius()
{
    return MeasureUnitKey(Unit_DegreeCelsius);
}

bool MeasureUnitKey::isKnown() const
{
    // Relies on the codes running from Unit_None to Unit_DegreeCelsius without a gap.
    return m_code >= Unit_None && m_code <= Unit_DegreeCelsius;
}

int MeasureUnitKey::sortOrder() const
{
    if (!isKnown()) {
        qWarning() << "unknown unit" << m_code;
        return kUnknownSortOrder;
    }
    // The check above keeps the index within the table. Code 12 (second) gives 3, and code 0
    // (none) gives 13.
    return kSortOrderByCode[m_code];
}

} // namespace Vtl15
