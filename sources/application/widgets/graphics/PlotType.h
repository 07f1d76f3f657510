#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>

namespace Vtl15 {

// The kind of a plot, carried with its scene through the viewport's signalSceneChanged: 0 none,
// 1 mains signalling, 2 waveform, 3 transient, 4 RMS, 5 value/duration, 6 ANSI/CBEMA, 7 time
// plot. Kinds 1 to 4 are event plots; they and 7 are time plots.
class PlotType
{
public:
    enum Kind : int {
        None = 0,
        MainsSignalling = 1,
        Waveform = 2,
        Transient = 3,
        Rms = 4,
        ValueDuration = 5,
        AnsiCbema = 6,
        TimePlot = 7
    };

    PlotType() = default;
    // Not explicit: a plot kind is given as its number.
    PlotType(int value)
        : m_value(value)
    {
    }
    PlotType& operator=(int value)
    {
        m_value = value;
        return *this;
    }

    int value() const { return m_value; }
    // The translated title with its placeholders ("%1", "%2") for the caller; empty for none and
    // for values outside the table.
    QString title() const;
    bool isEventPlot() const;
    bool isTimePlot() const;

    friend bool operator==(const PlotType& a, const PlotType& b) { return a.m_value == b.m_value; }
    friend bool operator!=(const PlotType& a, const PlotType& b) { return a.m_value != b.m_value; }

private:
    int m_value = None;
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::PlotType)
