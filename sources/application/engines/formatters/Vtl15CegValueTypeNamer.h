#pragma once

#include "Vtl15CmgValueType.h"

#include <QtCore/QDebug>
#include <QtCore/QObject>
#include <QtCore/QString>

namespace Vtl15 {

class Vtl15CmgValueMacroType;

// Names of measured quantities as tables, plot legends, event lists and reports show them, in a
// plain and an HTML form. Everything is static; the object only serves as translation context
// ("Vtl15::Vtl15CegValueTypeNamer"). All operations may be called from any thread: the tables are
// read-only and the process-wide settings (quadrant flag, label and averaging sources) are atomic.
class Vtl15CegValueTypeNamer final : public QObject
{
    Q_OBJECT

public:
    // Name styles of composeName.
    static constexpr int kStyleHtmlWithValue = 0; // HTML, then "<br>%1" for the caller's value
    static constexpr int kStyleHtml = 1;
    static constexpr int kStylePlain = 2; // plain, aggregates end in "%1" for the caller's value

    // Averaging code that asks for no averaging text.
    static constexpr quint8 kNoAveraging = 255;

    // Top bit of the flag byte of phaseSuffix: the series is marked with an asterisk.
    static constexpr quint8 kMarkedSeries = 0x80;

    // Source of the label of a measurement channel (for the mains system of the opened recording).
    using PhaseLabelFunction = QString (*)(quint8 channel, quint8 measureType);
    // Source of the text of an averaging period.
    using AveragingTextFunction = QString (*)(quint8 averaging);

    explicit Vtl15CegValueTypeNamer(QObject* parent = nullptr);

    // The placeholder that the names of quantities of the two reactive-power methods hold where
    // the method's subscript goes: "#PassiveMethod#".
    static QString methodPlaceholder();

    // Base name of a measure type. A type without a name writes the warning "unknown type" and
    // gives an empty text.
    static QString plainName(quint8 measureType);
    static QString htmlName(quint8 measureType);

    // Event text of a measure type for an event code (the value of the value type: the event kind,
    // or a voltage-event code) on a channel; harmonic events show the order (-1: none). Types
    // without event texts give "unknown(%1)" with the type in hexadecimal.
    static QString plainEventName(quint8 measureType, qint32 value, quint8 channel,
                                  int harmonicOrder = Vtl15CmgValueType::kNoHarmonicOrder);
    static QString htmlEventName(quint8 measureType, qint32 value, quint8 channel,
                                 int harmonicOrder = Vtl15CmgValueType::kNoHarmonicOrder);

    // "Polyphase Dip", "Polyphase Swell" or "Polyphase Interruption" by the event kind of the
    // code; empty for other kinds.
    static QString polyphaseEventName(qint32 value);

    // Suffix of the statistic ("short_minimum" ...), the event kind ("ev %1") or, for per-phase
    // voltage events, the labels of the phases concerned.
    static QString aggregateSuffix(quint8 measureType, qint32 value);

    // Label of the channel, with an asterisk for marked series (flag byte with kMarkedSeries set)
    // on the current channels and beyond.
    static QString phaseSuffix(quint8 measureType, quint8 channel, quint8 flags);

    // The name with every method placeholder replaced by "<sub>1</sub>" when either flag is set,
    // else by "<sub>B</sub>".
    static QString insertMethodSubscript(const QString& name, bool firstMethod, bool secondMethod);

    // Process-wide: set when the loaded recording names its powers by quadrant (P+, QL+ ...).
    static void setQuadrantFlag(bool quadrant);
    static bool quadrantFlag();

    // Full name of a value type: base name, order, phase, statistic, averaging period (when
    // withAveraging is set), "S" for the alternate series; or its event name. Styles other than
    // 0, 1 and 2 give the HTML event name.
    static QString composeName(const Vtl15CmgValueType& valueType, quint8 averaging, int style,
                               bool withAveraging);
    // composeName without averaging.
    static QString name(const Vtl15CmgValueType& valueType, int style);

    // The channel label from the installed source, or plainPhaseLabel when none is installed.
    static QString phaseLabel(quint8 channel, quint8 measureType);
    // The labels of a mains system with phases: "L1", "L2", "L3", "N-PE", "L12" ... "L3-PE",
    // "Any" for 254, empty for 14 and unknown channels.
    static QString plainPhaseLabel(quint8 channel);
    // Installs the label source of the application (nullptr restores plainPhaseLabel).
    static void setPhaseLabelFunction(PhaseLabelFunction function);

    // The averaging text from the installed source; empty (and so left out of names) while none
    // is installed.
    static QString averagingText(quint8 averaging);
    // Installs the averaging formatter of the reports (nullptr removes it).
    static void setAveragingTextFunction(AveragingTextFunction function);
};

// Log form of a value type: its plain name without the value place " %1".
QDebug operator<<(QDebug debug, const Vtl15CmgValueType& valueType);

// Log form of a macro type: "%1(%2)" with the plain name of its bytes taken as a value type and
// its hash key as eight hexadecimal digits.
QDebug operator<<(QDebug debug, const Vtl15CmgValueMacroType& macroType);

} // namespace Vtl15
