/*
 * Turns mouse and key input into a selected column and a changed bar value, and paints the bars
 * and the limit line from the same series. Input passes acceptsInput() first, then ends in
 * selectColumn() or storeValue(), which update the state and ask for a repaint. A new selection is
 * announced by selectColumn() itself, a new value by the caller of storeValue(). The bars and the
 * limit are both scaled against their series' maximum, so a series whose maximum is not positive
 * is not drawn.
 */
#include "Vtl15CwhXyBarSettingsHarmonics.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QLinearGradient>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include <cmath>

namespace Vtl15 {

namespace {

// A column is 28 units wide, its bar 22; the bars start 5 pixels right of the margin and the
// drawing leaves 4 pixels of the plot width unused.
constexpr double kColumnUnits = 28.0;
constexpr double kBarUnits = 22.0;
constexpr int kBarsInsetPx = 5;
constexpr int kBarsSparePx = 4;
constexpr int kLimitPenWidthPx = 2;
constexpr int kLimitLabelGapPx = 5;
constexpr int kLimitLabelWidthPx = 45;
constexpr int kLimitLabelHeightPx = 20;
constexpr double kKeyStepDivisor = 200.0;

// The stops lie in painter coordinates between from and to, not relative to a bar. Every bar
// filled with this gradient therefore shows the same colour at the same height, and only tall bars
// reach the colours near to.
QLinearGradient barGradient(int from, int to, bool enabled)
{
    QLinearGradient gradient(0, from, 0, to);
    if (enabled) {
        gradient.setColorAt(0.0, QColor(0, 255, 255));
        gradient.setColorAt(0.5, QColor(0, 255, 0));
        gradient.setColorAt(0.75, QColor(255, 255, 0));
        gradient.setColorAt(1.0, QColor(255, 0, 0));
    } else {
        gradient.setColorAt(0.0, QColor(159, 159, 159));
        gradient.setColorAt(0.5, QColor(175, 175, 175));
        gradient.setColorAt(0.75, QColor(191, 191, 191));
        gradient.setColorAt(1.0, QColor(207, 207, 207));
    }
    return gradient;
}

} // namespace

Vtl15CwhXyBarSettingsHarmonics::Vtl15CwhXyBarSettingsHarmonics(QObject* parent)
    : Vtl15CwhXyBar(parent)
{
}

Vtl15CwhXyBarSettingsHarmonics::~Vtl15CwhXyBarSettingsHarmonics() = default;

// The one gate for mouse and keys; it also covers a chart that has no viewport yet.
bool Vtl15CwhXyBarSettingsHarmonics::acceptsInput() const
{
    return m_editable && viewport() && viewport()->isEnabled();
}

// Nothing is consumed here: the base filter sees each event after the selection or the value has
// changed.
bool Vtl15CwhXyBarSettingsHarmonics::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && acceptsInput())
            selectColumnAt(mouse->localPos());
    } else if (event->type() == QEvent::MouseMove) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A move event reports no single button, so the held ones are compared. Equality means the
        // left button alone; holding a second button pauses the drag.
        if (mouse->buttons() == Qt::LeftButton && acceptsInput() && m_selectedColumn >= 0)
            dragValueTo(mouse->localPos());
    }
    return Vtl15CwhXyBar::eventFilter(watched, event);
}

void Vtl15CwhXyBarSettingsHarmonics::selectColumnAt(const QPointF& position)
{
    const int n = valueCount(kBars);
    if (n <= 0)
        return;
    // Pixels for one unit of the column grid. With a plot 560 pixels wide and 10 columns a unit is
    // 2 pixels and a column 56, so a click 120 pixels right of the margin gives 120 / 56 = 2.14,
    // column 2.
    const double unit = plotRect().width() / (n * kColumnUnits);
    if (unit <= 0)
        return;
    const double offset = (std::round(position.x()) - leftMargin()) / (kColumnUnits * unit);
    // Must be tested before the cast: int() cuts towards zero, so -0.5 would otherwise select
    // column 0.
    if (offset < 0)
        return;
    const int column = int(offset);
    if (column < n)
        selectColumn(column);
}

void Vtl15CwhXyBarSettingsHarmonics::dragValueTo(const QPointF& position)
{
    // setSelectedColumn() stores its argument unchecked, so the selection can lie beyond the
    // current number of bars.
    if (m_selectedColumn >= valueCount(kBars))
        return;
    const float maximum = seriesRecord(kBars).maximum;
    const int height = plotRect().height();
    if (maximum <= 0 || height <= 0)
        return;
    const double y = std::round(position.y());
    // Maps the mouse height back to a value, with the top margin standing for the maximum. For a
    // maximum of 10, a height of 200 and a top margin of 20, y = 70 gives 10 - 50 / 20 = 7.5.
    // Positions above or below the plot are held to the maximum or to 0.
    const float value =
        qBound(0.0F, float(maximum - (y - topMargin()) / (height / double(maximum))), maximum);
    // Moves that leave the value as it is, such as sideways ones, cause no repaint and no signal.
    if (value == this->value(kBars, m_selectedColumn))
        return;
    storeValue(value);
    emit signalGraphChanged(m_selectedColumn, value);
}

// The column is stored before the signal goes out, so a receiver that asks selectedColumn() gets
// the new one. The signal is also sent when the same column is selected again, for example by Home
// on column 0.
void Vtl15CwhXyBarSettingsHarmonics::selectColumn(int column)
{
    m_selectedColumn = column;
    updateViewport();
    emit signalBarSelected(column);
}

// Writes into the series itself and emits nothing; dragValueTo() and keyPress() send
// signalGraphChanged() after it.
void Vtl15CwhXyBarSettingsHarmonics::storeValue(float value)
{
    Series* bars = series(kBars);
    if (!bars || m_selectedColumn < 0 || m_selectedColumn >= bars->values.size())
        return;
    bars->values[m_selectedColumn] = value;
    updateViewport();
}

void Vtl15CwhXyBarSettingsHarmonics::keyPress(QKeyEvent* event)
{
    const int n = valueCount(kBars);
    // The keys need an existing selection: with -1 even Home and End do nothing until a column has
    // been selected by a double click or setSelectedColumn().
    if (!acceptsInput() || m_selectedColumn < 0 || m_selectedColumn >= n)
        return;
    const Series bars = seriesRecord(kBars);
    // A series from 0 to 10 moves by 0.05 for each key press.
    const float step = float((bars.maximum - bars.minimum) / kKeyStepDivisor);
    const float current = value(kBars, m_selectedColumn);
    switch (event->key()) {
    case Qt::Key_Home: selectColumn(0); return;
    case Qt::Key_End: selectColumn(n - 1); return;
    case Qt::Key_Left:
        if (m_selectedColumn > 0)
            selectColumn(m_selectedColumn - 1);
        return;
    case Qt::Key_Right:
        if (m_selectedColumn < n - 1)
            selectColumn(m_selectedColumn + 1);
        return;
    case Qt::Key_Up: storeValue(qMin(current + step, bars.maximum)); break;
    case Qt::Key_Down: storeValue(qMax(current - step, bars.minimum)); break;
    case Qt::Key_PageUp: storeValue(bars.maximum); break;
    case Qt::Key_PageDown: storeValue(bars.minimum); break;
    default: return;
    }
    // Reached by the four value keys only, since moving the selection returns above with its own
    // signal. The value is read back after storing, and it is sent even if it was already at its
    // bound.
    emit signalGraphChanged(m_selectedColumn, value(kBars, m_selectedColumn));
}

void Vtl15CwhXyBarSettingsHarmonics::paint()
{
    QWidget* target = viewport();
    if (!target)
        return;
    QPainter painter(target);
    painter.setRenderHint(QPainter::Antialiasing);
    paintBackground(&painter);
    drawBars(&painter, kBars);
    // After the bars, so that the dashed line stays visible across them.
    drawBars(&painter, kLimit);
    for (int axis : {0, 1, 2})
        paintAxisLabels(&painter, axis);
    for (int axis : {1, 2})
        paintAxisTitle(&painter, axis);
}

namespace {

// A value's share of the scale's maximum, within 0 and 1; -1 for a value without one (a norm
// that sets no limit for the order gives NaN), which draws nothing.
double barShare(float value, float maximum)
{
    const double share = double(value) / double(maximum);
    // Checked before the clamp: NaN has no order against 0 and 1, and the result must stay
    // distinct from a real share of 0, which draws the limit on the baseline.
    if (!std::isfinite(share))
        return -1.0;
    return qBound(0.0, share, 1.0);
}

} // namespace

void Vtl15CwhXyBarSettingsHarmonics::drawBars(QPainter* painter, int index)
{
    const Series record = seriesRecord(index);
    const QWidget* target = viewport();
    if (!target || record.values.isEmpty() || !record.visible)
        return;
    const bool enabled = target->isEnabled();
    const QRect plot = plotRect();
    const int width = target->width();
    const int height = target->height();
    const int baseline = height - bottomMargin();
    const int span = baseline - topMargin();
    // The limit is one line over the full plot width, taken from the first value of its series.
    // Its label stands right of the plot, which is why this branch sets no clip.
    if (index == kLimit) {
        if (record.maximum <= 0)
            return;
        const double share = barShare(record.values.first(), record.maximum);
        if (share < 0.0)
            return;
        painter->save();
        painter->setPen(QPen(enabled ? QColor(0, 0, 255) : QColor(127, 127, 127), kLimitPenWidthPx,
                             Qt::DashLine));
        // Widget y grows downwards, so the share is taken off the baseline: a share of 0.5 with
        // the baseline at 220 and a span of 200 gives y = 120.
        const int y = int(baseline - share * span);
        painter->drawLine(leftMargin(), y, width - rightMargin(), y);
        painter->drawText(QRect(width - rightMargin() + kLimitLabelGapPx,
                                y - kLimitLabelHeightPx / 2, kLimitLabelWidthPx,
                                kLimitLabelHeightPx),
                          Qt::AlignLeft | Qt::AlignVCenter, m_limitLabel);
        painter->restore();
        return;
    }
    const Series bars = seriesRecord(kBars);
    const int n = bars.values.size();
    if (bars.maximum <= 0 || n == 0)
        return;
    // If right minus left is 564, 10 columns give (564 - 4) / 280 = 2 pixels a unit: each bar is
    // 44 pixels wide, followed by a gap of 12.
    const double unit = (plot.right() - plot.left() - kBarsSparePx) / (n * kColumnUnits);
    const double barWidth = kBarUnits * unit;
    const QLinearGradient gradient =
        barGradient(height - topMargin() - bottomMargin(), topMargin(), enabled);
    painter->save();
    painter->setClipRect(plot, Qt::ReplaceClip);
    painter->setPen(Qt::NoPen);
    // Shared by the fill and the selection mark, so both cover exactly the same rectangle. The -1
    // of a value without a share becomes a height of 0.
    auto barRect = [&](int k) {
        const int h = int(qMax(0.0, barShare(bars.values.at(k), bars.maximum)) * span);
        return QRectF(leftMargin() + kBarsInsetPx + kColumnUnits * unit * k, baseline - h, barWidth,
                      h);
    };
    for (int k = 0; k < n; ++k)
        painter->fillRect(barRect(k), QBrush(gradient));
    if (m_selectedColumn >= 0 && m_selectedColumn < n) {
        const QRectF bar = barRect(m_selectedColumn);
        // The red is partly transparent and lets the gradient show through; a disabled chart gets
        // no red and repeats its grey fill.
        if (enabled)
            painter->fillRect(bar, QBrush(QColor(255, 0, 0, 96), Qt::SolidPattern));
        else
            painter->fillRect(bar, QBrush(gradient));
        painter->setPen(QPen(gridColor(), 1, Qt::DotLine));
        const int x = int(bar.x() + barWidth / 2);
        // Leads from the top edge down to the selected bar; the clip set above trims it to the
        // plot.
        painter->drawLine(QPointF(x, 0), QPointF(x, bar.top()));
    }
    painter->restore();
}

} // namespace Vtl15
