/*
 * Holds the drawing attributes of one series and reports edits to them: a setter compares, stores
 * and then signals, so a directly connected slot already reads the new value. The series key has
 * no setter and stays as constructed, which lets Vtl15CpcWaveformConfiguration find records by it.
 */
#include "Vtl15CpcWaveformInfo.h"

#include "Vtl15CegValueTypeNamer.h"

namespace Vtl15 {

Vtl15CpcWaveformInfo::Vtl15CpcWaveformInfo(const Vtl15CmgValueTypeWithUnit& valueTypeWithUnit,
                                           bool visible, const QColor& color, int lineStyle,
                                           int lineWidth, const QString& name, QObject* parent)
    : QObject(parent)
    , m_valueTypeWithUnit(valueTypeWithUnit)
    , m_visible(visible)
    , m_color(color)
    , m_lineStyle(lineStyle)
    , m_lineWidth(lineWidth)
    , m_name(name)
{
}

void Vtl15CpcWaveformInfo::setVisible(bool visible)
{
    // Without this test, a slot that sets the same value again in answer to signalChanged() would
    // recurse without end.
    if (visible == m_visible)
        return;
    m_visible = visible;
    emit signalChanged();
}

void Vtl15CpcWaveformInfo::setColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    emit signalChanged();
}

void Vtl15CpcWaveformInfo::setSecondColor(const QColor& color)
{
    if (color == m_secondColor)
        return;
    m_secondColor = color;
    emit signalChanged();
}

void Vtl15CpcWaveformInfo::setLineStyle(int lineStyle)
{
    if (lineStyle == m_lineStyle)
        return;
    m_lineStyle = lineStyle;
    emit signalChanged();
}

void Vtl15CpcWaveformInfo::setLineWidth(int lineWidth)
{
    if (lineWidth == m_lineWidth)
        return;
    m_lineWidth = lineWidth;
    emit signalChanged();
}

void Vtl15CpcWaveformInfo::setName(const QString& name)
{
    if (name == m_name)
        return;
    m_name = name;
    emit signalChanged();
}

QString Vtl15CpcWaveformInfo::displayName() const
{
    if (!m_name.isEmpty())
        return m_name;
    return Vtl15CegValueTypeNamer::name(m_valueTypeWithUnit.valueType(),
                                        Vtl15CegValueTypeNamer::kStyleHtml);
}

// The value type is compared through range(), not the whole series key; line style takes no part,
// so records that differ only in it are equal.
bool Vtl15CpcWaveformInfo::operator==(const Vtl15CpcWaveformInfo& other) const
{
    return range() == other.range() && m_color == other.m_color
        && m_secondColor == other.m_secondColor && m_lineWidth == other.m_lineWidth;
}

} // namespace Vtl15
