#pragma once

#include "ReportsValueKeys.h"
#include "Vtl15CmgValueTypeWithUnit.h"

#include <QtCore/QPair>
#include <QtCore/QVector>

namespace Reports {

// The classifier that sorts the samples of a norm report into power classes by their active
// power: above the upper limit power consumption, below the lower limit (always 0) generation,
// within both the suspended state; a limit whose class list is only standardReport makes no
// split. The value types name the active-power series that decide the class.
class ReportsPowerZeroLimit
{
public:
    ReportsPowerZeroLimit(const QVector<ReportsPowerZero>& classes, double limit,
                          const QVector<Vtl15::Vtl15CmgValueTypeWithUnit>& valueTypes);
    ReportsPowerZeroLimit(const ReportsPowerZeroLimit&) = default;
    ReportsPowerZeroLimit& operator=(const ReportsPowerZeroLimit&) = default;
    virtual ~ReportsPowerZeroLimit() = default;

    bool isStandardOnly() const;
    QVector<ReportsPowerZero> classes() const { return m_classes; }
    double upperLimit() const { return m_upperLimit; }
    double lowerLimit() const { return m_lowerLimit; }
    // The upper limit, and whether the class list is exactly powerOverZero.
    QPair<double, bool> overZero() const;
    // The lower limit, and whether the class list is exactly powerUnderZero.
    QPair<double, bool> underZero() const;
    // A NaN power compares false with both limits and counts as powerEqualsZero.
    ReportsPowerZero classify(double power) const;
    bool hasValueTypes() const { return !m_valueTypes.isEmpty(); }
    QVector<Vtl15::Vtl15CmgValueTypeWithUnit> valueTypes() const { return m_valueTypes; }
    // As classify, but without value types the class is standardReport.
    ReportsPowerZero classifyByValueTypes(double power) const;

private:
    bool isOnly(ReportsPowerZero powerClass) const;
    ReportsPowerZero split(double power) const;

    QVector<ReportsPowerZero> m_classes;
    double m_upperLimit = 0.0;
    double m_lowerLimit = 0.0;
    QVector<Vtl15::Vtl15CmgValueTypeWithUnit> m_valueTypes;
};

} // namespace Reports
