/*
 * Paints the parts of an x-y chart in three independent passes that share only the margins, the
 * plot rectangle and the scale records of the base class. Each pass reads the viewport size anew,
 * so a resize needs no preparation, and each leaves early before touching the painter when it has
 * nothing to draw on. The background pass fills the whole viewport and so has to come before
 * labels and titles.
 */
#include "Vtl15IwhXy.h"

#include <QtGui/QPainter>

namespace Vtl15 {

namespace {

// Label boxes of the side axes.
constexpr int kSideLabelHalfWidthPx = 25;
constexpr int kSideLabelWidthPx = 50;
constexpr int kSideLabelHeightPx = 20;
// Half the label height, which centres a side label's box on the level it names.
constexpr int kSideLabelRaisePx = 10;
constexpr int kRightLabelGapPx = 4;
constexpr int kBottomLabelShiftPx = 10;
// The title box, centred on its anchor.
const QRect kTitleBox(QPoint(-80, -10), QPoint(79, 9));
constexpr int kSideTitleInsetPx = 15;
constexpr int kBottomTitleRaisePx = 5;
// Degrees; a negative angle turns counterclockwise in Qt, so the title reads from bottom to top.
// The right axis uses it too.
constexpr int kAngleLeftAxis = -90;

} // namespace

Vtl15IwhXy::Vtl15IwhXy(QObject* parent)
    : Vtl15Iwh(parent)
{
}

Vtl15IwhXy::~Vtl15IwhXy() = default;

QColor Vtl15IwhXy::axisColor(int axis) const
{
    const Scale record = scaleRecord(axis);
    QColor color = record.titleBlack ? QColor(Qt::black) : seriesColor(record.colorSeries);
    // A series colour may be translucent; text in it is drawn opaque.
    color.setAlpha(255);
    return color;
}

void Vtl15IwhXy::paintBackground(QPainter* painter)
{
    const QWidget* target = viewport();
    if (!painter || !target)
        return;
    const int width = target->width();
    const int height = target->height();
    painter->save();
    // QRect built from two corners includes both, hence the -1 to end on the last pixel.
    painter->fillRect(QRect(QPoint(0, 0), QPoint(width - 1, height - 1)),
                      QBrush(backgroundColor(), Qt::SolidPattern));
    const QRect plot = plotRect();
    painter->setPen(QPen(gridColor()));
    painter->drawRect(plot);
    painter->setPen(QPen(gridColor(), 1, Qt::SolidLine));
    const int columns = gridColumns();
    // The frame already stands for the first and last grid line, so only the inner ones are drawn.
    // With 5 columns, a plot 400 wide and a left margin of 50, they fall at x = 150, 250 and 350.
    // With 2 columns or fewer the loop does not run, which also keeps columns - 1 from being a
    // zero divisor.
    for (int i = 1; i <= columns - 2; ++i) {
        const int x = leftMargin() + i * plot.width() / (columns - 1);
        painter->drawLine(x, topMargin(), x, height - bottomMargin());
    }
    const int rows = gridRows();
    for (int i = 1; i <= rows - 2; ++i) {
        const int y = topMargin() + i * plot.height() / (rows - 1);
        painter->drawLine(leftMargin(), y, width - rightMargin(), y);
    }
    painter->restore();
}

void Vtl15IwhXy::paintAxisLabels(QPainter* painter, int axis)
{
    const QWidget* target = viewport();
    if (!painter || !target || axis < 0 || axis > 2)
        return;
    const QStringList labels = scaleRecord(axis).labels;
    if (labels.isEmpty())
        return;
    const int width = target->width();
    const int height = target->height();
    const QRect plot = plotRect();
    // A single label stands at the start of its axis.
    const int steps = qMax(1, labels.size() - 1);
    painter->save();
    if (axis == 0) {
        painter->setPen(gridColor());
        // The step stays fractional and only the final position is cut to an integer, so rounding
        // does not add up along the axis. A width of 400 and 5 labels give a step of 100; with a
        // left margin of 50 the texts start at x = 40, 140 and so on to 440.
        const double step = double(plot.width()) / steps;
        for (int i = 0; i < labels.size(); ++i)
            painter->drawText(QPoint(int(step * i - kBottomLabelShiftPx + leftMargin()),
                                     height - bottomMargin() / 2),
                              labels.at(i));
    } else {
        painter->setPen(axisColor(axis));
        const double step = double(plot.height()) / steps;
        // The left box is centred in its margin: a margin of 60 gives x = 5, leaving 5 pixels on
        // either side. The right box starts just beyond the plot.
        const int x = axis == 1 ? leftMargin() / 2 - kSideLabelHalfWidthPx
                                : width - rightMargin() + kRightLabelGapPx;
        const Qt::Alignment alignment = axis == 1 ? Qt::AlignRight : Qt::AlignLeft;
        for (int i = 0; i < labels.size(); ++i) {
            // Widget y grows downwards, so label 0 sits at the lower end and later labels climb.
            const int y = int(height - bottomMargin() - step * i - kSideLabelRaisePx);
            painter->drawText(QRect(x, y, kSideLabelWidthPx, kSideLabelHeightPx), int(alignment),
                              labels.at(i));
        }
    }
    painter->restore();
}

void Vtl15IwhXy::paintAxisTitle(QPainter* painter, int axis)
{
    const QWidget* target = viewport();
    if (!painter || !target || axis < 0 || axis > 3)
        return;
    const int width = target->width();
    const int height = target->height();
    // The middle of the plot area, not of the widget: height 300, top margin 20 and bottom margin
    // 40 give 20 + 240 / 2 = 140.
    const int middleY = topMargin() + (height - bottomMargin() - topMargin()) / 2;
    QPoint anchor;
    int angle = 0;
    switch (axis) {
    case 0:
        anchor = QPoint(rightMargin() + (width - leftMargin() - rightMargin()) / 2,
                        height - kBottomTitleRaisePx);
        break;
    case 1:
        anchor = QPoint(kSideTitleInsetPx, middleY);
        angle = kAngleLeftAxis;
        break;
    case 2:
        anchor = QPoint(width - kSideTitleInsetPx, middleY);
        angle = kAngleLeftAxis;
        break;
    default: break;
    }
    painter->save();
    QColor color = axis == 1 || axis == 2 ? axisColor(axis) : QColor(Qt::black);
    color.setAlpha(255);
    painter->setPen(color);
    // Moving first and rotating second turns the text about its anchor; the other way round the
    // anchor itself would swing about the widget's corner. The title box is given relative to this
    // point, and the restore below undoes both.
    painter->translate(anchor);
    painter->rotate(angle);
    painter->drawText(kTitleBox, Qt::AlignHCenter | Qt::AlignVCenter, scaleRecord(axis).title);
    painter->restore();
}

} // namespace Vtl15
