/*
 * Sizes a list of value ranges from the group's kind, then reads and replaces single ranges with a
 * bounds check and compares whole lists.
 */
#include "Vtl15CmsR35GroupMinMaxMultiple.h"

#include "Vtl15CmgMap.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

// The number of ranges of each multiple kind; any other kind has none.
const Vtl15CmgMap<int, int>& rangesPerKind()
{
    static const Vtl15CmgMap<int, int> counts = Vtl15CmgMap<int, int>()
        << qMakePair(int(Vtl15CmsR35Consts::GroupType_MinMaxDouble), 2)
        << qMakePair(int(Vtl15CmsR35Consts::GroupType_MinMaxQuadruple), 4);
    return counts;
}

int rangeCountOf(int type)
{
    return rangesPerKind().value(type, 0);
}

} // namespace

// GroupType_MinMaxDouble starts with two default-constructed ranges; a kind absent from the map
// gets a count of 0 and an empty list.
Vtl15CmsR35GroupMinMaxMultiple::Vtl15CmsR35GroupMinMaxMultiple(int type)
    : Vtl15CmsR35GroupBase(type)
    , m_ranges(rangeCountOf(type))
{
}

Vtl15CmsR35GroupMinMaxMultiple::~Vtl15CmsR35GroupMinMaxMultiple() = default;

std::unique_ptr<Vtl15CmsR35GroupBase> Vtl15CmsR35GroupMinMaxMultiple::clone() const
{
    return std::make_unique<Vtl15CmsR35GroupMinMaxMultiple>(*this);
}

Vtl15CmsR35ValueRange Vtl15CmsR35GroupMinMaxMultiple::range(int index) const
{
    // QVector::value() returns a default-constructed range for a negative or too large index, so
    // no check is needed here.
    return m_ranges.value(index);
}

void Vtl15CmsR35GroupMinMaxMultiple::setRange(int index, const Vtl15CmsR35ValueRange& range)
{
    // setRanges() can change the list's length, so the check uses the present size instead of the
    // count for the kind.
    if (index < 0 || index >= m_ranges.size()) {
        qWarning() << "range index out of bounds:" << index << "count:" << m_ranges.size();
        return;
    }
    m_ranges[index] = range;
}

bool operator==(const Vtl15CmsR35GroupMinMaxMultiple& a, const Vtl15CmsR35GroupMinMaxMultiple& b)
{
    return static_cast<const Vtl15CmsR35GroupBase&>(a)
        == static_cast<const Vtl15CmsR35GroupBase&>(b)
        && a.m_ranges == b.m_ranges;
}

} // namespace Vtl15
