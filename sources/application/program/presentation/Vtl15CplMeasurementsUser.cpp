#include "Vtl15CplMeasurementsUser.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

bool isGroupIndex(int index)
{
    if (index >= 0 && index < Vtl15CplMeasurementsUser::kGroupCount)
        return true;
    qWarning() << "eIndex" << index << "out of index";
    return false;
}

} // namespace

const QList<Vtl15CplMeasurementsUser::Index> Vtl15CplMeasurementsUser::allIndexes =
    QList<Vtl15CplMeasurementsUser::Index>()
    << Index_Voltage << Index_Current << Index_Power << Index_Energy << Index_Factors
    << Index_Unbalance << Index_Temperature;

Vtl15CplMeasurementsUser::Vtl15CplMeasurementsUser(QObject* parent)
    : Vtl15Ipg(parent)
{
}

Vtl15CplMeasurementsUser::Vtl15CplMeasurementsUser(const Vtl15CplMeasurementsUser& other)
    : Vtl15Ipg(other)
{
    *this = other;
}

Vtl15CplMeasurementsUser& Vtl15CplMeasurementsUser::operator=(const Vtl15CplMeasurementsUser& other)
{
    m_visible = other.m_visible;
    m_colors = other.m_colors;
    m_thdMode = other.m_thdMode;
    m_energyMode = other.m_energyMode;
    m_autoScale = other.m_autoScale;
    return *this;
}

bool Vtl15CplMeasurementsUser::isVisible(int index) const
{
    return isGroupIndex(index) && m_visible[static_cast<size_t>(index)];
}

void Vtl15CplMeasurementsUser::setVisible(bool visible, int index)
{
    if (!isGroupIndex(index) || m_visible[static_cast<size_t>(index)] == visible)
        return;
    m_visible[static_cast<size_t>(index)] = visible;
    emit signalConfigChanged();
}

QColor Vtl15CplMeasurementsUser::color(int index) const
{
    return isGroupIndex(index) ? m_colors[static_cast<size_t>(index)] : QColor();
}

void Vtl15CplMeasurementsUser::setColor(const QColor& color, int index)
{
    if (!isGroupIndex(index) || m_colors[static_cast<size_t>(index)] == color)
        return;
    m_colors[static_cast<size_t>(index)] = color;
    emit signalConfigChanged();
}

void Vtl15CplMeasurementsUser::setThdMode(int mode)
{
    if (mode == m_thdMode)
        return;
    m_thdMode = mode;
    emit signalConfigChanged();
}

void Vtl15CplMeasurementsUser::setEnergyMode(int mode)
{
    if (mode == m_energyMode)
        return;
    m_energyMode = mode;
    emit signalConfigChanged();
}

void Vtl15CplMeasurementsUser::setAutoScale(bool autoScale)
{
    if (autoScale == m_autoScale)
        return;
    m_autoScale = autoScale;
    emit signalConfigChanged();
}

Vtl15CmgValueTypeWithUnit measurementGroupValueType(int index)
{
    Vtl15CmgValueType valueType;
    valueType.setHarmonicOrder(index);
    return Vtl15CmgValueTypeWithUnit(valueType, undefinedAveraging,
                                     Vtl15CmgValueTypeWithUnit::kDefaultUnit);
}

} // namespace Vtl15
