#pragma once

#include <QtCore/QPair>
#include <QtCore/QSharedPointer>

#include <functional>

class QObject;

namespace Vtl15 {

class GraphScaleRange;
class Vtl15ImgrWaveform;

// What a graph asks of the vertical-range commander that groups its waveforms' value ranges onto
// the left (bank 0) and the right (bank 1) vertical scale. The commander lives beside the
// waveforms; the program installs a factory with setFactory, and every graph asks it for its own
// commander when it is built. Without a factory a graph has no commander: it paints only its
// background and warns "no range". GUI thread.
class GraphRangeCommander
{
public:
    using Factory = std::function<QSharedPointer<GraphRangeCommander>()>;

    GraphRangeCommander() = default;
    GraphRangeCommander(const GraphRangeCommander&) = delete;
    GraphRangeCommander& operator=(const GraphRangeCommander&) = delete;
    virtual ~GraphRangeCommander();

    // The object that emits signalQuantityTypeChanged() and signalRangeSelectionChanged(); the
    // graph connects to them by their signatures.
    virtual QObject* notifier() = 0;
    virtual void addWaveform(Vtl15ImgrWaveform* waveform) = 0;
    virtual void removeWaveform(Vtl15ImgrWaveform* waveform) = 0;
    // Recomputes every range from its waveforms' data.
    virtual void updateRanges() = 0;
    // The (from, to) interval to paint the waveform with; (0, 0) for an unknown waveform.
    virtual QPair<double, double> verticalRange(Vtl15ImgrWaveform* waveform) const = 0;
    // The range shown on the scale of the bank, or null; both banks may show the same range.
    virtual GraphScaleRange* selectedRange(int bank) const = 0;

    // A null factory removes the installed one.
    static void setFactory(const Factory& factory);
    // A new commander from the installed factory; null without one.
    static QSharedPointer<GraphRangeCommander> create();
};

} // namespace Vtl15
