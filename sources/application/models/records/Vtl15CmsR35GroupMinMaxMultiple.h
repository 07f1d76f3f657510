#pragma once

#include "Vtl15CmsR35GroupBase.h"
#include "Vtl15CmsR35ValueRange.h"

#include <QtCore/QVector>

namespace Vtl15 {

// A group with several value ranges, one per quadrant or part of its quantity: two for kind
// MinMaxDouble, four for kind MinMaxQuadruple. Every range starts unset (NaN).
class Vtl15CmsR35GroupMinMaxMultiple : public Vtl15CmsR35GroupBase
{
public:
    // Another kind than the two above gives a group without ranges.
    explicit Vtl15CmsR35GroupMinMaxMultiple(int type = Vtl15CmsR35Consts::GroupType_MinMaxDouble);
    Vtl15CmsR35GroupMinMaxMultiple(const Vtl15CmsR35GroupMinMaxMultiple&) = default;
    Vtl15CmsR35GroupMinMaxMultiple& operator=(const Vtl15CmsR35GroupMinMaxMultiple&) = default;
    ~Vtl15CmsR35GroupMinMaxMultiple() override;

    std::unique_ptr<Vtl15CmsR35GroupBase> clone() const override;

    const QVector<Vtl15CmsR35ValueRange>& ranges() const { return m_ranges; }
    void setRanges(const QVector<Vtl15CmsR35ValueRange>& ranges) { m_ranges = ranges; }
    int rangeCount() const { return m_ranges.size(); }
    // The range of a 0-based index; an index outside the list gives an unset range.
    Vtl15CmsR35ValueRange range(int index) const;
    // Replaces the range of a 0-based index; an index outside the list is logged and ignored.
    void setRange(int index, const Vtl15CmsR35ValueRange& range);

    // The parameter configurations, the same number of ranges and equal ranges (NaN-aware).
    friend bool operator==(const Vtl15CmsR35GroupMinMaxMultiple& a,
                           const Vtl15CmsR35GroupMinMaxMultiple& b);
    friend bool operator!=(const Vtl15CmsR35GroupMinMaxMultiple& a,
                           const Vtl15CmsR35GroupMinMaxMultiple& b)
    {
        return !(a == b);
    }

private:
    QVector<Vtl15CmsR35ValueRange> m_ranges;
};

} // namespace Vtl15
