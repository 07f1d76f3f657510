#pragma once

#include "Vtl15CmstPlotData.h"
#include "Vtl15ImstBoundedDataPlotModel.h"

namespace Vtl15 {

// The running cost of one tariff as a bounded plot model of the tariff graph: the record's time
// stamps and costs (NaN marks a gap), reduced per pixel column. GUI thread.
class ReportsTariffsPlotModel final : public Vtl15ImstBoundedDataPlotModel
{
    Q_OBJECT

public:
    ReportsTariffsPlotModel(const QVector<qint64>& times, const QVector<float>& costs,
                            qint64 period, QObject* parent = nullptr);

    Vtl15CmgValueTypeWithUnit valueType() const override;
    // From the first to the last time stamp; (0, 0) without any.
    QPair<qint64, qint64> horizontalRange() const override;
    qint64 resolution() const override { return m_data.period(); }
    QVector<Vtl15SmgrBoundedDot> data(qint64 from, qint64 to, unsigned pixelCount) override;

private:
    Vtl15CmstPlotData m_data;
};

} // namespace Vtl15
