#pragma once

#include "Vtl15CmsR35GroupBase.h"

#include <QtCore/QVector>

namespace Vtl15 {

// A group with several maxima, one per quadrant or part of its quantity: two for kind MaxDouble,
// four for kind MaxQuadruple. Every value starts unset (NaN).
class Vtl15CmsR35GroupMaxMultiple : public Vtl15CmsR35GroupBase
{
public:
    // Another kind than the two above gives a group without values.
    explicit Vtl15CmsR35GroupMaxMultiple(int type = Vtl15CmsR35Consts::GroupType_MaxDouble);
    Vtl15CmsR35GroupMaxMultiple(const Vtl15CmsR35GroupMaxMultiple&) = default;
    Vtl15CmsR35GroupMaxMultiple& operator=(const Vtl15CmsR35GroupMaxMultiple&) = default;
    ~Vtl15CmsR35GroupMaxMultiple() override;

    std::unique_ptr<Vtl15CmsR35GroupBase> clone() const override;

    const QVector<float>& values() const { return m_values; }
    void setValues(const QVector<float>& values) { m_values = values; }
    int valueCount() const { return m_values.size(); }
    // The value of a 0-based index; an index outside the list gives NaN.
    float value(int index) const;
    // Replaces the value of a 0-based index; an index outside the list is logged and ignored.
    void setValue(int index, float value);

    // The parameter configurations, the same number of values and equal values (NaN-aware).
    friend bool operator==(const Vtl15CmsR35GroupMaxMultiple& a,
                           const Vtl15CmsR35GroupMaxMultiple& b);
    friend bool operator!=(const Vtl15CmsR35GroupMaxMultiple& a,
                           const Vtl15CmsR35GroupMaxMultiple& b)
    {
        return !(a == b);
    }

private:
    QVector<float> m_values;
};

} // namespace Vtl15
