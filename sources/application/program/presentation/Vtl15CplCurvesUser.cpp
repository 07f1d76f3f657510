/*
 * Stores the curve settings of one wire's tab and signals real changes. Indexes pass through two
 * checks, one for the curve kind and one for the colour channel, before they reach an array; a
 * refused index is logged, reads then give a fallback and writes do nothing. liveChannelIndex()
 * turns a kind and a wire into the colour channel that color() and setColor() expect.
 */
#include "Vtl15CplCurvesUser.h"

#include "Vtl15CmgMap.h"
#include "Vtl15WireIndex.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

// Lies outside the colour channels 0 to 7, so color() and setColor() refuse it.
constexpr int kNoLiveChannel = 999;

// Numbers the four wires in a row from the given start: the table's size is read before each
// insertion, so a start of 4 gives L1 4, L2 5, L3 6 and N 7.
Vtl15CmgMap<Wire, int> channels(int first)
{
    Vtl15CmgMap<Wire, int> table;
    for (const Wire wire : {Wire_L1, Wire_L2, Wire_L3, Wire_N})
        table.insert(wire, first + table.size());
    return table;
}

bool isKindIndex(int index)
{
    if (index >= 0 && index < Vtl15CplCurvesUser::kKindCount)
        return true;
    qWarning() << "eIndex" << index << "out of index";
    return false;
}

bool isChannelIndex(int index)
{
    if (index >= 0 && index < Vtl15CplCurvesUser::kChannelCount)
        return true;
    qWarning() << "colorIndex" << index << "out of index";
    return false;
}

} // namespace

Vtl15CplCurvesUser::Vtl15CplCurvesUser(QObject* parent)
    : Vtl15Ipg(parent)
{
}

Vtl15CplCurvesUser::Vtl15CplCurvesUser(const Vtl15CplCurvesUser& other)
    : Vtl15Ipg(other)
{
    *this = other;
}

Vtl15CplCurvesUser& Vtl15CplCurvesUser::operator=(const Vtl15CplCurvesUser& other)
{
    // Writes the members directly, as the setters would emit a signal for each changed value. The
    // copy constructor uses this too, so a new setting must be added here or copies lose it.
    m_visible = other.m_visible;
    m_colors = other.m_colors;
    m_scales = other.m_scales;
    m_background = other.m_background;
    m_grid = other.m_grid;
    return *this;
}

int liveChannelIndex(int quantity, Wire wire)
{
    static const Vtl15CmgMap<Wire, int> voltageChannels = channels(0);
    static const Vtl15CmgMap<Wire, int> currentChannels = channels(4);
    switch (quantity) {
    // An unlisted wire gets 0 for either quantity, which is the voltage channel of L1, even when a
    // current was asked for.
    case Vtl15CplCurvesUser::Index_Voltage: return voltageChannels.value(wire, 0);
    case Vtl15CplCurvesUser::Index_Current: return currentChannels.value(wire, 0);
    default: return kNoLiveChannel;
    }
}

bool Vtl15CplCurvesUser::isVisible(int index) const
{
    // The check must come first: it stops a negative index from being cast to a huge unsigned one.
    return isKindIndex(index) && m_visible[static_cast<size_t>(index)];
}

void Vtl15CplCurvesUser::setVisible(bool visible, int index)
{
    if (!isKindIndex(index) || m_visible[static_cast<size_t>(index)] == visible)
        return;
    m_visible[static_cast<size_t>(index)] = visible;
    emit signalConfigChanged();
}

QColor Vtl15CplCurvesUser::color(int index) const
{
    return isChannelIndex(index) ? m_colors[static_cast<size_t>(index)] : QColor();
}

void Vtl15CplCurvesUser::setColor(const QColor& color, int index)
{
    // Leaving on an equal colour keeps a write-back of unchanged settings from raising a signal.
    if (!isChannelIndex(index) || m_colors[static_cast<size_t>(index)] == color)
        return;
    m_colors[static_cast<size_t>(index)] = color;
    emit signalConfigChanged();
}

int Vtl15CplCurvesUser::scale(int index) const
{
    // The fallback 0 differs from the default scale mode, which is 1.
    return isKindIndex(index) ? m_scales[static_cast<size_t>(index)] : 0;
}

void Vtl15CplCurvesUser::setScale(int mode, int index)
{
    if (!isKindIndex(index) || m_scales[static_cast<size_t>(index)] == mode)
        return;
    m_scales[static_cast<size_t>(index)] = mode;
    emit signalConfigChanged();
}

void Vtl15CplCurvesUser::setBackground(const QColor& color)
{
    if (color == m_background)
        return;
    m_background = color;
    emit signalConfigChanged();
}

void Vtl15CplCurvesUser::setGrid(const QColor& color)
{
    if (color == m_grid)
        return;
    m_grid = color;
    emit signalConfigChanged();
}

} // namespace Vtl15
