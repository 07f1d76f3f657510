/*
 * Sorts active-power samples into classes by two limits fixed at construction; classify and
 * classifyByValueTypes share split and differ only in what makes them answer standardReport
 * instead.
 */
#include "ReportsPowerZeroLimit.h"

namespace Reports {

ReportsPowerZeroLimit::ReportsPowerZeroLimit(
    const QVector<ReportsPowerZero>& classes, double limit,
    const QVector<Vtl15::Vtl15CmgValueTypeWithUnit>& valueTypes)
    : m_classes(classes)
    , m_valueTypes(valueTypes)
{
    // Runs after the initializer list because isStandardOnly reads m_classes; a standard-only list
    // discards the given limit.
    m_upperLimit = isStandardOnly() ? 0.0 : limit;
}

bool ReportsPowerZeroLimit::isOnly(ReportsPowerZero powerClass) const
{
    return m_classes.size() == 1 && m_classes.first() == powerClass;
}

bool ReportsPowerZeroLimit::isStandardOnly() const
{
    return isOnly(standardReport);
}

QPair<double, bool> ReportsPowerZeroLimit::overZero() const
{
    return qMakePair(m_upperLimit, isOnly(powerOverZero));
}

QPair<double, bool> ReportsPowerZeroLimit::underZero() const
{
    return qMakePair(m_lowerLimit, isOnly(powerUnderZero));
}

ReportsPowerZero ReportsPowerZeroLimit::split(double power) const
{
    // Strict comparisons leave both limits in powerEqualsZero: with an upper limit of 100, 100 and
    // 0 stay there, while -0.1 is powerUnderZero.
    if (power > m_upperLimit)
        return powerOverZero;
    if (power < m_lowerLimit)
        return powerUnderZero;
    return powerEqualsZero;
}

ReportsPowerZero ReportsPowerZeroLimit::classify(double power) const
{
    return isStandardOnly() ? standardReport : split(power);
}

ReportsPowerZero ReportsPowerZeroLimit::classifyByValueTypes(double power) const
{
    return m_valueTypes.isEmpty() ? standardReport : split(power);
}

} // namespace Reports
