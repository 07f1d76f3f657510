/*
 * Paints the scales of a cost graph in a fixed order: horizontal scale, vertical range update,
 * left scale. Painting changes state on the way, since it marks the commander's ranges zero based
 * and has them updated before the left range is read. The scale painters come by reference from
 * the base, so what is set on them here outlasts the call.
 */
#include "Vtl15CegrGraphTariff.h"

#include "Vtl15Bank.h"
#include "Vtl15CetfTariffsCurrencyFormater.h"
#include "Vtl15CmgrVerticalRange.h"
#include "Vtl15CmgrVerticalRangeCommander.h"
#include "Vtl15IegrDraw.h"
#include "Vtl15ImgrWaveform.h"

#include <algorithm>
#include <cmath>

namespace Vtl15 {

Vtl15CegrGraphTariff::Vtl15CegrGraphTariff(QPair<int, int> scalePainterPair, PenWidth penWidth,
                                           QObject* parent)
    : Vtl15CegrGraphFixedYRange(Vtl15CmgrInt64Range(-kFixedRangeLimit, kFixedRangeLimit), 0,
                                scalePainterPair, QColor(Qt::transparent), QColor(Qt::black), false,
                                std::move(penWidth), parent)
{
}

Vtl15CegrGraphTariff::~Vtl15CegrGraphTariff() = default;

void Vtl15CegrGraphTariff::paintScales(QPainter* painter, const Vtl15CegeCoordinateMatrix& view,
                                       const Vtl15CmgeRect64& sceneRect, bool grid, bool labels)
{
    const QPair<qint64, qint64> horizontal = horizontalRange();
    if (horizontal.first <= horizontal.second) {
        const Vtl15CegrCoordinateMatrix matrix = graphMatrix(view);
        Vtl15CegrHorizontalScalePainter& horizontalPainter = horizontalScalePainter();
        // The first waveform's drawer decides how far the labels shift, so without labels,
        // waveforms or a drawer the painter keeps its earlier shift and maximum order.
        if (labels && !waveforms().empty() && waveforms().front()->draw()) {
            horizontalPainter.setLabelShift(waveforms().front()->draw()->horizontalShift(matrix));
            horizontalPainter.setMaximumOrder(horizontalEnd());
        }
        horizontalPainter.paint(painter, matrix, horizontalQuantity(), horizontalScaleType(), grid,
                                labels);
    }
    Vtl15CmgrVerticalRangeCommander* commander = verticalRangeCommander();
    if (!commander)
        return;
    const QList<Vtl15CmgrVerticalRange*>& ranges = commander->ranges();
    // A null entry stops the loop below and cancels the update, though the ranges ahead of it are
    // already zero based by then.
    const bool complete = std::none_of(ranges.cbegin(), ranges.cend(),
                                       [](const Vtl15CmgrVerticalRange* r) { return !r; });
    for (Vtl15CmgrVerticalRange* range : ranges) {
        if (!range)
            break;
        range->setZeroBased(true);
    }
    if (complete)
        commander->updateRanges();

    Vtl15CmgrVerticalRange* left = commander->selectedRange(Bank_Left);
    if (!left)
        return;
    const QRectF plot = plotRect(view.deviceRect());
    const Vtl15CegrCoordinateMatrix matrix =
        waveformMatrix(plot, view.sceneRect(), left->range(), sceneRect.top(), sceneRect.bottom());
    Vtl15CegrVerticalScalePainter& scalePainter = verticalScalePainter(Bank_Left);
    // Black is lent to the painter for this call: the colour read here is put back after painting,
    // while the title, reference and prefix settings stay.
    const QColor labelColor = scalePainter.labelColor();
    if (labels) {
        const Vtl15CmgrDoubleRange values = left->range();
        scalePainter.setLabelColor(Qt::black);
        scalePainter.setTitle(
            Vtl15CetfTariffsCurrencyFormater(m_currency).costTitle(float(values.to())));
        scalePainter.setTwoDecimalsBelowHundred(true);
        // The larger magnitude of the two ends serves as the reference: a range of 0 to 250 gives
        // 250.
        scalePainter.setReference(std::max(std::fabs(values.from()), std::fabs(values.to())));
        scalePainter.setAutoPrefix(true);
    }
    scalePainter.paint(painter, matrix, verticalScaleType(), grid, labels);
    scalePainter.setLabelColor(labelColor);
}

} // namespace Vtl15
