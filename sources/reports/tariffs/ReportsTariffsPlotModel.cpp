/*
 * Presents one tariff's running cost to the tariff graph. The constructor stores the time stamps
 * with the costs as the sole series, and data() reduces that series for the width asked for.
 */
#include "ReportsTariffsPlotModel.h"

namespace Vtl15 {

ReportsTariffsPlotModel::ReportsTariffsPlotModel(const QVector<qint64>& times,
                                                 const QVector<float>& costs, qint64 period,
                                                 QObject* parent)
    : Vtl15ImstBoundedDataPlotModel(parent)
    , m_data(period)
{
    m_data.setData(times, {costs});
}

Vtl15CmgValueTypeWithUnit ReportsTariffsPlotModel::valueType() const
{
    return Vtl15CmgValueTypeWithUnit(Vtl15CmgValueType(), undefinedAveraging, 0);
}

QPair<qint64, qint64> ReportsTariffsPlotModel::horizontalRange() const
{
    // Checked first because first() and last() need a non-empty vector.
    if (m_data.times().isEmpty())
        return {0, 0};
    return {m_data.times().first(), m_data.times().last()};
}

QVector<Vtl15SmgrBoundedDot> ReportsTariffsPlotModel::data(qint64 from, qint64 to,
                                                           unsigned pixelCount)
{
    // Series 0 is the cost series the constructor stored.
    return m_data.sampleRange(0, from, to, pixelCount, 1);
}

} // namespace Vtl15
