#pragma once

#include "Vtl15CmgValueTypeWithUnit.h"
#include "Vtl15ImstBoundedDataPlotModel.h"

#include <QtCore/QPair>
#include <QtCore/QVector>

namespace Vtl15 {

// A bounded plot model over a fixed list of bars (harmonic orders, limit bars): each bar is a
// bounded sample covering the positions from position - width + 1 to position. For a range drawn
// on fewer pixels than there are bars, the bars of each pixel bucket are merged into one bar with
// the bucket's lowest and highest value. Derived models fill the bars. GUI thread.
class Vtl15ImstLimitBoundedDataPlotModel : public Vtl15ImstBoundedDataPlotModel
{
    Q_OBJECT

public:
    explicit Vtl15ImstLimitBoundedDataPlotModel(const Vtl15CmgValueTypeWithUnit& valueType,
                                                QObject* parent = nullptr);

    Vtl15CmgValueTypeWithUnit valueType() const override;
    // From the first shown bar's left end to one past the last bar's position; (0, 0) without
    // bars, and also when the only bar is the hidden first one.
    QPair<qint64, qint64> horizontalRange() const override;
    // The bars that intersect [from, to - 1], merged per bucket of the pixel count; empty for an
    // empty range, without bars or for a pixel count of 0.
    QVector<Vtl15SmgrBoundedDot> data(qint64 from, qint64 to, unsigned pixelCount) override;

    const QVector<Vtl15SmgrBoundedDot>& bars() const { return m_bars; }
    bool isFirstHidden() const { return m_hideFirst; }

    // The bar of one value at x: from 0 down to a negative value or up to a positive one, width
    // 1; a NaN value gives lower y NaN and upper y 0.
    static Vtl15SmgrBoundedDot valueBar(qint64 x, double value);

protected:
    void setBars(const QVector<Vtl15SmgrBoundedDot>& bars) { m_bars = bars; }
    void setFirstHidden(bool hidden) { m_hideFirst = hidden; }

private:
    QVector<Vtl15SmgrBoundedDot> m_bars;
    bool m_hideFirst = false;
    Vtl15CmgValueTypeWithUnit m_valueType;
};

} // namespace Vtl15
