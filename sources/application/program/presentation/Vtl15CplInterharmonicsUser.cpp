#include "Vtl15CplInterharmonicsUser.h"

#include "Vtl15MeasureType.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

bool isIndex(int index, const char* what)
{
    if (index >= 0 && index < Vtl15CplInterharmonicsUser::kIndexCount)
        return true;
    qWarning() << what << index << "out of index";
    return false;
}

} // namespace

const Vtl15CmgMap<Vtl15CplInterharmonicsUser::Unit, QString>&
Vtl15CplInterharmonicsUser::unitNames()
{
    static const Vtl15CmgMap<Unit, QString> kNames = Vtl15CmgMap<Unit, QString>()
        << qMakePair(Unit_Native, QStringLiteral("Native"))
        << qMakePair(Unit_Percentage, QStringLiteral("Percentage"));
    return kNames;
}

int Vtl15CplInterharmonicsUser::valueTypeIndex(int measureType)
{
    if (measureType == MTVoltageInterharmonics)
        return Index_Voltage;
    if (measureType == MTCurrentInterharmonics)
        return Index_Current;
    qWarning() << "invalid value type" << measureType;
    return Index_Voltage;
}

int Vtl15CplInterharmonicsUser::valueTypeIndex(const Vtl15CmgValueType& valueType)
{
    return valueTypeIndex(int(valueType.measureType()));
}

Vtl15CplInterharmonicsUser::Vtl15CplInterharmonicsUser(QObject* parent)
    : Vtl15Ipg(parent)
{
}

Vtl15CplInterharmonicsUser::Vtl15CplInterharmonicsUser(const Vtl15CplInterharmonicsUser& other)
    : Vtl15Ipg(other)
{
    *this = other;
}

Vtl15CplInterharmonicsUser&
Vtl15CplInterharmonicsUser::operator=(const Vtl15CplInterharmonicsUser& other)
{
    m_visible = other.m_visible;
    m_colors = other.m_colors;
    m_scales = other.m_scales;
    m_scaleFlag = other.m_scaleFlag;
    m_activity = other.m_activity;
    m_unit = other.m_unit;
    m_tidReference = other.m_tidReference;
    m_mode3d = other.m_mode3d;
    m_freeView = other.m_freeView;
    m_background = other.m_background;
    m_grid = other.m_grid;
    return *this;
}

bool Vtl15CplInterharmonicsUser::isVisible(int index) const
{
    return isIndex(index, "eIndex") && m_visible[static_cast<size_t>(index)];
}

void Vtl15CplInterharmonicsUser::setVisible(bool visible, int index)
{
    if (!isIndex(index, "eIndex") || m_visible[static_cast<size_t>(index)] == visible)
        return;
    m_visible[static_cast<size_t>(index)] = visible;
    emit signalConfigChanged();
}

QColor Vtl15CplInterharmonicsUser::color(int index) const
{
    return isIndex(index, "colorIndex") ? m_colors[static_cast<size_t>(index)] : QColor();
}

void Vtl15CplInterharmonicsUser::setColor(const QColor& color, int index)
{
    if (!isIndex(index, "colorIndex") || m_colors[static_cast<size_t>(index)] == color)
        return;
    m_colors[static_cast<size_t>(index)] = color;
    emit signalConfigChanged();
}

int Vtl15CplInterharmonicsUser::scale(int index) const
{
    return isIndex(index, "eIndex") ? m_scales[static_cast<size_t>(index)] : 0;
}

void Vtl15CplInterharmonicsUser::setScale(int mode, int index)
{
    if (!isIndex(index, "eIndex") || m_scales[static_cast<size_t>(index)] == mode)
        return;
    m_scales[static_cast<size_t>(index)] = mode;
    emit signalConfigChanged();
}

void Vtl15CplInterharmonicsUser::setActivity(bool activity)
{
    if (activity == m_activity)
        return;
    m_activity = activity;
    emit signalConfigChanged();
}

void Vtl15CplInterharmonicsUser::setUnit(int unit)
{
    if (unit == m_unit)
        return;
    m_unit = unit;
    emit signalConfigChanged();
}

void Vtl15CplInterharmonicsUser::setTidReference(int reference)
{
    if (reference == m_tidReference)
        return;
    m_tidReference = reference;
    emit signalConfigChanged();
}

void Vtl15CplInterharmonicsUser::setMode3d(bool mode3d)
{
    if (mode3d == m_mode3d)
        return;
    m_mode3d = mode3d;
    emit signalConfigChanged();
}

void Vtl15CplInterharmonicsUser::setFreeView(bool freeView)
{
    if (freeView == m_freeView)
        return;
    m_freeView = freeView;
    emit signalConfigChanged();
}

void Vtl15CplInterharmonicsUser::setBackground(const QColor& color)
{
    if (color == m_background)
        return;
    m_background = color;
    emit signalConfigChanged();
}

void Vtl15CplInterharmonicsUser::setGrid(const QColor& color)
{
    if (color == m_grid)
        return;
    m_grid = color;
    emit signalConfigChanged();
}

void Vtl15CplInterharmonicsUser::setScaleFlag(bool flag)
{
    if (m_scaleFlag == flag)
        return;
    m_scaleFlag = flag;
    emit signalConfigChanged();
}

} // namespace Vtl15
