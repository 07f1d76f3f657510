#pragma once

#include "Vtl15CegrGraphFixedYRange.h"

#include <QtCore/QString>

namespace Vtl15 {

// The date-time graph of the energy-cost plots: a fixed-range graph on a transparent background
// with black scales whose vertical ranges never reach below zero (costs only grow) and whose left
// scale is titled with the cost in the report's currency. No right scale is painted. GUI thread.
class Vtl15CegrGraphTariff : public Vtl15CegrGraphFixedYRange
{
    Q_OBJECT

public:
    static constexpr qint64 kFixedRangeLimit = 1000000;

    Vtl15CegrGraphTariff(QPair<int, int> scalePainterPair, PenWidth penWidth,
                         QObject* parent = nullptr);
    ~Vtl15CegrGraphTariff() override;

    QString currency() const { return m_currency; }
    void setCurrency(const QString& currency) { m_currency = currency; }

    // The horizontal scale as the base paints it (without setting its grid colour), every
    // vertical range made zero based, and the left scale titled "Cost [currency]".
    void paintScales(QPainter* painter, const Vtl15CegeCoordinateMatrix& view,
                     const Vtl15CmgeRect64& sceneRect, bool grid, bool labels) override;

private:
    QString m_currency;
};

} // namespace Vtl15
