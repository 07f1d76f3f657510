/*
 * Paints one horizontal and two vertical scales into an image that is then thrown away, once per
 * process. Nothing is returned or shown, so the only lasting result is what the painters and Qt
 * set up on first use. The scales share one plot rectangle and one time span, and use the graphs'
 * own margins.
 */
#include "ScaleWarmUp.h"

#include "Vtl15CegrCoordinateMatrix.h"
#include "Vtl15CegrGraph.h"
#include "Vtl15CegrGraphAnalysisTimeplot.h"
#include "Vtl15CegrHorizontalScalePainter.h"
#include "Vtl15CegrVerticalScalePainter.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

namespace Vtl15 {

namespace {

// The picture: a plot area a few hundred pixels wide within the graphs' margins.
constexpr int kPlotWidthPx = 300;
constexpr int kPlotHeightPx = 150;
// A year from 2026-01-01 in nanoseconds since the epoch, and the values of a voltage.
constexpr qint64 kYearStartNs = 1767225600LL * 1000000000LL;
// 2026 has 365 days, so the span ends exactly at the start of 2027. The LL on the first factor
// keeps the whole product in 64 bits.
constexpr qint64 kYearNs = 365LL * 24 * 3600 * 1000000000LL;
constexpr double kLowestValue = 207.5;
constexpr double kHighestValue = 252.5;

} // namespace

namespace ScaleWarmUp {

void run()
{
    // A plain flag without locking, so calls must come from one thread.
    static bool done = false;
    if (done)
        return;
    // Set before the painting, so that a nested call would return at once.
    done = true;
    const int left = Vtl15CegrGraph::kMarginLeftPx;
    const int top = Vtl15CegrGraph::kMarginTopPx;
    const int right = Vtl15CegrGraph::kMarginRightPx;
    const int bottom = Vtl15CegrGraph::kMarginBottomPx;
    QImage image(left + kPlotWidthPx + right, top + kPlotHeightPx + bottom,
                 QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents until it is filled.
    image.fill(Qt::white);
    // Declared after the image and thus destroyed before it, as QPainter requires of its device.
    QPainter painter(&image);
    const QRectF plot(left, top, kPlotWidthPx, kPlotHeightPx);

    Vtl15CegrHorizontalScalePainter horizontal;
    horizontal.setMargins(left, top, right, bottom);
    horizontal.setGridColor(Qt::black);
    horizontal.paint(
        &painter,
        Vtl15CegrCoordinateMatrix(plot,
                                  Vtl15CmgrRect(Vtl15CmgrPoint(kYearStartNs, 0.0),
                                                Vtl15CmgrPoint(kYearStartNs + kYearNs, 1.0))),
        Vtl15CegrGraphAnalysisTimeplot::kHorizontalQuantity, 0, true, true);

    const Vtl15CegrCoordinateMatrix values(
        plot,
        Vtl15CmgrRect(Vtl15CmgrPoint(kYearStartNs, kLowestValue),
                      Vtl15CmgrPoint(kYearStartNs + kYearNs, kHighestValue)));
    // A fresh painter for each side, so no setting carries over from side 0 to side 1.
    for (const int side : {0, 1}) {
        Vtl15CegrVerticalScalePainter vertical;
        vertical.setMargins(left, top, right, bottom);
        vertical.setSide(side);
        vertical.setTitle(QStringLiteral("All U [V]"));
        vertical.setReference(kHighestValue);
        vertical.setAutoPrefix(true);
        vertical.setLabelColor(Qt::black);
        vertical.setGridColor(Qt::black);
        vertical.paint(&painter, values, 0, true, true);
    }
}

} // namespace ScaleWarmUp

} // namespace Vtl15
