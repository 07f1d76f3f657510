/*
 * Paints the time spans of each line as filled bars. drawData() asks the projection for a line's
 * dots in the visible range, a flat list in which begins and ends alternate, and drawSpans() turns
 * each pair into one bar. Both planes share the line's top and bar height, so orange drawn second
 * covers the grey where they overlap.
 */
#include "Vtl15CwhHistorySpan.h"

#include "HistoryLogging.h"

#include <QtGui/QFont>
#include <QtGui/QPainter>

#include <algorithm>

namespace Vtl15 {

namespace {

const QColor kPlaneZeroColor(Qt::gray);
const QColor kPlaneThreeColor(QStringLiteral("#fb7602"));
constexpr int kTitleX = 10;

} // namespace

Vtl15CwhHistorySpan::Vtl15CwhHistorySpan(int lineStacking, QObject* parent,
                                         QAbstractSlider* verticalSlider)
    : Vtl15CwhHistory(lineStacking, parent, verticalSlider)
{
}

Vtl15CwhHistorySpan::~Vtl15CwhHistorySpan() = default;

double Vtl15CwhHistorySpan::spanHeight() const
{
    // A line height of 30 gives 15, while 20 gives 12.5 and 40 about 16.67; drawData() cuts off
    // the fraction.
    return qBound(kMinimumSpanHeightPx, lineHeight() / 2.0, kMaximumSpanHeightPx);
}

void Vtl15CwhHistorySpan::drawSpans(QPainter& painter, const QVector<Vtl15CmtDateTime>& times,
                                    int top, int height, const QColor& color)
{
    const qint64 width = viewportRect().width();
    for (int k = 0; k + 1 < times.size(); k += 2) {
        // Clamped to the viewport before the narrowing to int: ends at pixels -40 and 25 give a
        // bar 25 wide from 0.
        const qint64 x1 =
            qBound<qint64>(0, toPixel(static_cast<double>(times[k].nanoseconds())), width);
        const qint64 x2 =
            qBound<qint64>(0, toPixel(static_cast<double>(times[k + 1].nanoseconds())), width);
        // A span whose ends share a pixel still gets a bar one pixel wide.
        painter.fillRect(QRect(static_cast<int>(x1), top,
                               static_cast<int>(std::max<qint64>(x2 - x1, 1)), height),
                         color);
    }
}

void Vtl15CwhHistorySpan::drawData(QPainter& painter, const Vtl15CmtDateTimeRange& visible)
{
    Vtl15ImaHistoryProjection* lines = projection();
    if (!lines)
        return;
    const int barHeight = static_cast<int>(spanHeight());
    const int half = barHeight / 2;
    painter.setFont(QFont(QStringLiteral("Arial"), 8, 0));
    painter.setPen(Qt::black);
    const uint count = lines->lineCount();
    const bool titled = showsLineTitles();
    for (uint i = 0; i < count; ++i) {
        const int top = static_cast<int>(lineY(static_cast<int>(i)) - half);
        const QVector<Vtl15CmtDateTime> spans = lines->lineDots(visible, i, 0, 1);
        // Without whole pairs the line is skipped altogether, its orange bars and title included.
        if (spans.size() % 2 != 0) {
            qCWarning(lcWidgetsHistory) << "Invalid count of times";
            continue;
        }
        drawSpans(painter, spans, top, barHeight, kPlaneZeroColor);
        // A trailing begin without its end is left out.
        drawSpans(painter, lines->lineDots(visible, i, 3, 1), top, barHeight, kPlaneThreeColor);
        // The y given is the text's baseline, so the title stands just above the bar.
        if (titled)
            painter.drawText(kTitleX, top, lines->lineName(i));
    }
}

} // namespace Vtl15
