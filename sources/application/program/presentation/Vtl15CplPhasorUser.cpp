/*
 * Holds the display settings in two arrays with a shared index, plus the grid colour, start angle
 * and auto-scale choice. Each setter checks or limits its input, leaves early when nothing would
 * change, and otherwise stores and emits signalConfigChanged(). valueType() is separate from this
 * state: it turns a type index into the key under which the type's waveform information is found.
 */
#include "Vtl15CplPhasorUser.h"

#include "Vtl15MeasureType.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

// The shown-unit code of a quantity in its own unit.
constexpr qint32 kQuantityUnit = 0;
// Four types plus the background give the valid indexes 0 to 4, matching the size of both arrays.
constexpr int kIndexCount = Vtl15CplPhasorUser::kTypeCount + 1;

bool isFlagIndex(int index)
{
    if (index >= 0 && index < kIndexCount)
        return true;
    qWarning() << "eIndex" << index << "out of index";
    return false;
}

bool isColorIndex(int index)
{
    if (index >= 0 && index < kIndexCount)
        return true;
    qWarning() << "colorIndex" << index << "out of index";
    return false;
}

} // namespace

const QList<Vtl15CplPhasorUser::Index> Vtl15CplPhasorUser::allIndexes =
    QList<Vtl15CplPhasorUser::Index>()
    << Index_Voltage << Index_Current << Index_Angle << Index_Type;

Vtl15CplPhasorUser::Vtl15CplPhasorUser(QObject* parent)
    : Vtl15Ipg(parent)
{
}

Vtl15CplPhasorUser::Vtl15CplPhasorUser(const Vtl15CplPhasorUser& other)
    : Vtl15Ipg(other)
{
    *this = other;
}

Vtl15CplPhasorUser& Vtl15CplPhasorUser::operator=(const Vtl15CplPhasorUser& other)
{
    m_visible = other.m_visible;
    m_colors = other.m_colors;
    m_grid = other.m_grid;
    m_angle = other.m_angle;
    m_autoScale = other.m_autoScale;
    return *this;
}

Vtl15CmgValueTypeWithUnit Vtl15CplPhasorUser::valueType(int index)
{
    Vtl15CmgValueType valueType;
    if (index == Index_Voltage)
        valueType.setMeasureType(MTVoltage);
    else if (index == Index_Current)
        valueType.setMeasureType(MTCurrent);
    // The angle and the type both leave the measure type unset, so the order alone tells their
    // keys apart: 2 for the angle, 3 for the type.
    valueType.setHarmonicOrder(index);
    // Shown in the quantity's own unit (volts, amperes; none for the angle and the type).
    return Vtl15CmgValueTypeWithUnit(valueType, undefinedAveraging, kQuantityUnit);
}

bool Vtl15CplPhasorUser::isVisible(int index) const
{
    if (!isFlagIndex(index))
        return false;
    // The result is derived and the flag itself is untouched: with flags 0, 1, 1 the angle reads
    // as hidden, and switching the voltage on shows it again without another call for index 2.
    if (index == Index_Angle)
        return m_visible[Index_Voltage] && m_visible[Index_Current] && m_visible[Index_Angle];
    return m_visible[static_cast<size_t>(index)];
}

void Vtl15CplPhasorUser::setVisible(bool visible, int index)
{
    // Compares with the stored flag, not with isVisible(): setting index 2 to true while the
    // voltage is hidden emits nothing if flag 2 was already set. The index test must stay first,
    // as it guards the array access.
    if (!isFlagIndex(index) || m_visible[static_cast<size_t>(index)] == visible)
        return;
    m_visible[static_cast<size_t>(index)] = visible;
    emit signalConfigChanged();
}

QColor Vtl15CplPhasorUser::color(int index) const
{
    return isColorIndex(index) ? m_colors[static_cast<size_t>(index)] : QColor();
}

void Vtl15CplPhasorUser::setColor(const QColor& color, int index)
{
    if (!isColorIndex(index) || m_colors[static_cast<size_t>(index)] == color)
        return;
    m_colors[static_cast<size_t>(index)] = color;
    emit signalConfigChanged();
}

void Vtl15CplPhasorUser::setBackground(const QColor& color)
{
    // Background and colour index 4 are one stored value, so both setters share the same change
    // test and signal.
    setColor(color, kBackgroundIndex);
}

void Vtl15CplPhasorUser::setGrid(const QColor& color)
{
    if (color == m_grid)
        return;
    m_grid = color;
    emit signalConfigChanged();
}

void Vtl15CplPhasorUser::setAngle(quint32 degrees)
{
    // Limits instead of wrapping, so 360 becomes 359 and not 0. Limiting before the comparison
    // means that 400 after 359 is no change and emits nothing.
    const quint32 stored = qMin(degrees, kMaximumAngleDegrees);
    if (stored == m_angle)
        return;
    m_angle = stored;
    emit signalConfigChanged();
}

void Vtl15CplPhasorUser::setAutoScale(bool autoScale)
{
    if (autoScale == m_autoScale)
        return;
    m_autoScale = autoScale;
    emit signalConfigChanged();
}

} // namespace Vtl15
