/*
 * Paints the bottom-axis labels of a bar chart in equal columns across the plot width and hands
 * the other axes to the base painter; drawing the bars is left to a deriving chart.
 */
#include "Vtl15CwhXyBar.h"

#include <QtCore/QDebug>
#include <QtGui/QPainter>

namespace Vtl15 {

namespace {

constexpr int kLabelHeightPx = 16;

} // namespace

Vtl15CwhXyBar::Vtl15CwhXyBar(QObject* parent)
    : Vtl15IwhXy(parent)
{
}

Vtl15CwhXyBar::~Vtl15CwhXyBar() = default;

void Vtl15CwhXyBar::paintAxisLabels(QPainter* painter, int axis)
{
    if (axis != 0) {
        Vtl15IwhXy::paintAxisLabels(painter, axis);
        return;
    }
    const QWidget* target = viewport();
    const QStringList labels = scaleRecord(0).labels;
    if (!painter || !target || labels.isEmpty())
        return;
    const double column = double(plotRect().width()) / labels.size();
    const int y = target->height() - topMargin() - bottomMargin() / 2;
    painter->save();
    painter->setPen(gridColor());
    for (int i = 0; i < labels.size(); ++i) {
        // The left edge is cut down from the exact position, so rounding does not add up: 100
        // pixels over 3 labels start at 0, 33 and 66.
        const QRect box(leftMargin() + int(column * i), y, int(column), kLabelHeightPx);
        painter->drawText(box, Qt::AlignHCenter | Qt::AlignVCenter, labels.at(i));
    }
    painter->restore();
}

void Vtl15CwhXyBar::paintData(QPainter*)
{
    qWarning() << "function empty, implement";
}

} // namespace Vtl15
