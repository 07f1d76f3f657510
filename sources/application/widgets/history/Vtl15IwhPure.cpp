#include "Vtl15IwhPure.h"

#include "Vtl15CwhScale.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15IwhPure::Vtl15IwhPure() = default;

Vtl15IwhPure::~Vtl15IwhPure() = default;

Vtl15IwhPure::Series* Vtl15IwhPure::series(int index)
{
    return index >= 0 && index < kSeriesCount ? &m_series[size_t(index)] : nullptr;
}

const Vtl15IwhPure::Series* Vtl15IwhPure::series(int index) const
{
    return index >= 0 && index < kSeriesCount ? &m_series[size_t(index)] : nullptr;
}

Vtl15IwhPure::Scale* Vtl15IwhPure::scaleAt(int index)
{
    return index >= 0 && index < kScaleCount ? &m_scales[size_t(index)] : nullptr;
}

const Vtl15IwhPure::Scale* Vtl15IwhPure::scaleAt(int index) const
{
    return index >= 0 && index < kScaleCount ? &m_scales[size_t(index)] : nullptr;
}

void Vtl15IwhPure::setSeriesColor(const QColor& color, int index)
{
    if (Series* s = series(index))
        s->brush.setColor(color);
}

qint64 Vtl15IwhPure::secondValue(int index, int element) const
{
    const Series* s = series(index);
    if (!s || element < 0 || element >= s->secondValues.size())
        return 0;
    return s->secondValues.at(element);
}

void Vtl15IwhPure::setScaleTitle(const QString& title, int scale)
{
    if (Scale* s = scaleAt(scale))
        s->title = title;
}

void Vtl15IwhPure::setScaleLabels(const QStringList& labels, int scale)
{
    if (Scale* s = scaleAt(scale))
        s->labels = labels;
}

void Vtl15IwhPure::setScaleColorSeries(int seriesIndex, int scale)
{
    if (Scale* s = scaleAt(scale))
        s->colorSeries = seriesIndex;
}

void Vtl15IwhPure::setScaleTitleBlack(int black, int scale)
{
    if (Scale* s = scaleAt(scale))
        s->titleBlack = black;
}

Vtl15IwhPure::Scale Vtl15IwhPure::scaleRecord(int scale) const
{
    const Scale* s = scaleAt(scale);
    return s ? *s : Scale();
}

void Vtl15IwhPure::setGrid(int columns, int rows)
{
    m_gridColumns = columns;
    m_gridRows = rows;
}

void Vtl15IwhPure::setMargins(int left, int right, int top, int bottom)
{
    m_left = left;
    m_right = right;
    m_top = top;
    m_bottom = bottom;
}

void Vtl15IwhPure::updateViewport()
{
    if (m_viewport)
        m_viewport->update();
}

QRect Vtl15IwhPure::plotRect() const
{
    if (!m_viewport)
        return QRect(QPoint(0, 0), QPoint(-1, -1));
    return QRect(QPoint(m_left, m_top),
                 QPoint(m_viewport->width() - 1 - m_right, m_viewport->height() - 1 - m_bottom));
}

void Vtl15IwhPure::setSeriesRange(float minimum, float maximum, int index)
{
    if (Series* s = series(index)) {
        s->minimum = minimum;
        s->maximum = maximum;
    }
}

void Vtl15IwhPure::setSeriesValues(const QVector<float>& values, int index)
{
    if (Series* s = series(index)) {
        s->values = values;
        s->values.squeeze();
    }
}

void Vtl15IwhPure::setSeriesValues(const QVector<double>& values, int index)
{
    Series* s = series(index);
    if (!s)
        return;
    s->values.resize(values.size());
    s->values.squeeze();
    for (int i = 0; i < values.size(); ++i)
        s->values[i] = float(values.at(i));
}

void Vtl15IwhPure::setSeriesBrush(const QBrush& brush, int index)
{
    if (Series* s = series(index))
        s->brush = brush;
}

void Vtl15IwhPure::setSeriesVisible(bool visible, int index)
{
    Series* s = series(index);
    if (!s)
        return;
    s->visible = visible ? 1 : 0;
    refresh();
}

void Vtl15IwhPure::setSeriesInt(int value, int index)
{
    if (Series* s = series(index))
        s->value = value;
}

void Vtl15IwhPure::setSeriesGeometry(int a, int b, int c, int d, int index)
{
    if (Series* s = series(index))
        s->geometry = {{a, b, c, d}};
}

int Vtl15IwhPure::seriesCount() const
{
    int count = 0;
    while (count < kSeriesCount && !m_series[size_t(count)].values.isEmpty())
        ++count;
    return count;
}

int Vtl15IwhPure::valueCount(int index) const
{
    const Series* s = series(index);
    return s ? s->values.size() : 0;
}

float Vtl15IwhPure::value(int index, int element) const
{
    const Series* s = series(index);
    if (!s || element < 0 || element >= s->values.size())
        return 0.0F;
    return s->values.at(element);
}

Vtl15IwhPure::Series Vtl15IwhPure::seriesRecord(int index) const
{
    const Series* s = series(index);
    return s ? *s : Series();
}

QColor Vtl15IwhPure::seriesColor(int index) const
{
    const Series* s = series(index);
    return s ? s->brush.color() : QColor(Qt::black);
}

void Vtl15IwhPure::setScale(Vtl15CwhScale* scale)
{
    m_scale.reset(scale);
}

Vtl15CwhScale* Vtl15IwhPure::scale() const
{
    if (!m_scale)
        qWarning() << "scale doesn't exist";
    return m_scale.get();
}

void Vtl15IwhPure::addScaleChoice(const QString& text, int id)
{
    if (Vtl15CwhScale* chooser = scale())
        chooser->addChoice(text, id);
}

void Vtl15IwhPure::checkScaleChoice(int state, int id)
{
    if (Vtl15CwhScale* chooser = scale())
        chooser->setChoiceChecked(state, id);
}

void Vtl15IwhPure::clearScaleChoices()
{
    if (Vtl15CwhScale* chooser = scale())
        chooser->clearChoices();
}

} // namespace Vtl15
