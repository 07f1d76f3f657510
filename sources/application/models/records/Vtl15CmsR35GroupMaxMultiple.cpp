/*
 * Sizes a list of maxima from the group's kind, then gives bounds-checked access to single values
 * and compares whole lists.
 */
#include "Vtl15CmsR35GroupMaxMultiple.h"

#include "Vtl15CegcR35Float.h"
#include "Vtl15CmgMap.h"
#include "Vtl15NumericUtilities.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

// The number of values of each multiple kind; any other kind has none.
const Vtl15CmgMap<int, int>& valuesPerKind()
{
    // Built on the first call and reused afterwards; the casts make the pairs match the map's int
    // keys.
    static const Vtl15CmgMap<int, int> counts = Vtl15CmgMap<int, int>()
        << qMakePair(int(Vtl15CmsR35Consts::GroupType_MaxDouble), 2)
        << qMakePair(int(Vtl15CmsR35Consts::GroupType_MaxQuadruple), 4);
    return counts;
}

int valueCountOf(int type)
{
    return valuesPerKind().value(type, 0);
}

} // namespace

// GroupType_MaxQuadruple starts with four values, while a kind absent from the map starts with an
// empty list.
Vtl15CmsR35GroupMaxMultiple::Vtl15CmsR35GroupMaxMultiple(int type)
    : Vtl15CmsR35GroupBase(type)
    , m_values(valueCountOf(type), invalidFloat())
{
}

Vtl15CmsR35GroupMaxMultiple::~Vtl15CmsR35GroupMaxMultiple() = default;

std::unique_ptr<Vtl15CmsR35GroupBase> Vtl15CmsR35GroupMaxMultiple::clone() const
{
    return std::make_unique<Vtl15CmsR35GroupMaxMultiple>(*this);
}

float Vtl15CmsR35GroupMaxMultiple::value(int index) const
{
    return m_values.value(index, invalidFloat());
}

void Vtl15CmsR35GroupMaxMultiple::setValue(int index, float value)
{
    // The bound is the list's present size, not the count for the kind: after setValues() with
    // three values, index 2 is accepted even for GroupType_MaxDouble.
    if (index < 0 || index >= m_values.size()) {
        qWarning() << "value index out of bounds:" << index << "count:" << m_values.size();
        return;
    }
    m_values[index] = value;
}

bool operator==(const Vtl15CmsR35GroupMaxMultiple& a, const Vtl15CmsR35GroupMaxMultiple& b)
{
    return static_cast<const Vtl15CmsR35GroupBase&>(a)
        == static_cast<const Vtl15CmsR35GroupBase&>(b)
        && Vtl15CegcR35Float::isEqual(a.m_values, b.m_values);
}

} // namespace Vtl15
