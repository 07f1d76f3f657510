#pragma once

#include <QtCore/QVector>
#include <QtCore/QtGlobal>

namespace Zul {

// The zoom steps of one plot axis: extents in world units, from the full extent down by a
// factor of (1 + step) a rung, and the present rung (0 = widest).
class ZoomLadder
{
public:
    // Rungs extent / g for g = 1, g * (1 + step) ... while g < maxFactor, each rounded to the
    // nearest integer (halves up). A step of 0 or less, or a factor of 1 or less, leaves the
    // ladder empty. The index returns to 0.
    void build(qint64 extent, double step, double maxFactor);
    // One rung narrower, unless at the last.
    void stepIn();
    // One rung wider, unless at the first.
    void stepOut();
    // The extent at the present rung; 0 for an empty ladder.
    qint64 current() const;
    qint64 last() const { return m_extents.isEmpty() ? 0 : m_extents.last(); }
    int index() const { return m_index; }
    int size() const { return m_extents.size(); }
    const QVector<qint64>& extents() const { return m_extents; }

private:
    QVector<qint64> m_extents;
    int m_index = 0;
};

// The key of a plot button: bits 0-2 the axis, bits 3-5 the action, bit 6 a scroll-bar flag.
// Keys order by their byte.
class PlotButtonKey
{
public:
    static constexpr quint8 kActionZoomMode = 0;
    static constexpr quint8 kActionZoomBack = 1;
    static constexpr quint8 kActionClose = 4;

    constexpr PlotButtonKey(quint8 axis, quint8 action, bool scrollBar = false)
        : m_code(quint8((axis & 0x7) | ((action & 0x7) << 3) | (scrollBar ? 0x40 : 0)))
    {
    }

    constexpr quint8 axis() const { return m_code & 0x7; }
    constexpr quint8 action() const { return (m_code >> 3) & 0x7; }
    constexpr bool scrollBar() const { return (m_code & 0x40) != 0; }
    constexpr quint8 code() const { return m_code; }

    friend constexpr bool operator<(PlotButtonKey a, PlotButtonKey b)
    {
        return a.m_code < b.m_code;
    }
    friend constexpr bool operator==(PlotButtonKey a, PlotButtonKey b)
    {
        return a.m_code == b.m_code;
    }

private:
    quint8 m_code;
};

} // namespace Zul
