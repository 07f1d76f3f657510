/*
 * Looks up the title and the flags of a plot kind in one static table keyed by the kind's number.
 * The three PlotType methods go through kindOf, which falls back to the row of None, so a PlotType
 * made from an unlisted number still gives an answer.
 */
#include "PlotType.h"

#include "Vtl15CmgMap.h"

#include <QtCore/QCoreApplication>

namespace Vtl15 {

namespace {

struct PlotKind
{
    // Must not be null, as title() reads its first character.
    const char* title;
    bool eventPlot;
    bool timePlot;
};

const Vtl15CmgMap<int, PlotKind>& plotKinds()
{
    using Row = QPair<int, PlotKind>;
    // Built on the first call and shared from then on. The macro only marks the texts for
    // translation; title() translates them at each call under the same "QObject" context.
    static const Vtl15CmgMap<int, PlotKind> kinds = Vtl15CmgMap<int, PlotKind>()
        << Row(PlotType::None, {"", false, false})
        << Row(PlotType::MainsSignalling,
               {QT_TRANSLATE_NOOP("QObject", "Mains signalling (%1%2)"), true, true})
        << Row(PlotType::Waveform, {QT_TRANSLATE_NOOP("QObject", "Waveform (%1)"), true, true})
        << Row(PlotType::Transient, {QT_TRANSLATE_NOOP("QObject", "Transient (%1)"), true, true})
        << Row(PlotType::Rms, {QT_TRANSLATE_NOOP("QObject", "RMS (%1)"), true, true})
        << Row(PlotType::ValueDuration,
               {QT_TRANSLATE_NOOP("QObject", "Value/duration"), false, false})
        << Row(PlotType::AnsiCbema, {QT_TRANSLATE_NOOP("QObject", "ANSI/CBEMA"), false, false})
        << Row(PlotType::TimePlot, {QT_TRANSLATE_NOOP("QObject", "Time plot"), false, true});
    return kinds;
}

// The row of the value; the row of none for values outside the table.
PlotKind kindOf(int value)
{
    return plotKinds().value(value, plotKinds().value(PlotType::None));
}

} // namespace

QString PlotType::title() const
{
    const PlotKind kind = kindOf(m_value);
    return *kind.title ? QCoreApplication::translate("QObject", kind.title) : QString();
}

bool PlotType::isEventPlot() const
{
    return kindOf(m_value).eventPlot;
}

bool PlotType::isTimePlot() const
{
    return kindOf(m_value).timePlot;
}

} // namespace Vtl15
