/*
 * Turns the recorded events of an archive into the lines of a band and gives each line its name
 * and colour. bind() has the factory build a lines reader for the measure types of eventKinds()
 * and passes it to bindLines(), which stores the reactive power method, drops the cached name
 * flags and hands the reader to the base class. Names and colours are worked out on demand from
 * the macro types of a line through the constant tables below. Measure type 0, the voltage events,
 * is told apart by value, the other types by code alone.
 */
#include "Vtl15CmaHistoryProjectionEvents.h"

#include "Vtl15CegValueTypeNamer.h"
#include "Vtl15CestEventsDotLinesFactory.h"
#include "Vtl15CestGeneralPresentationProvider.h"
#include "Vtl15IeaArchiver.h"
#include "Vtl15IestDotLinesReader.h"
#include "Vtl15MeasureChannel.h"
#include "Vtl15VoltageEventCodes.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>

namespace Vtl15 {

namespace {

// Line order of the measure types with all kinds.
const quint8 kAllKinds[] = {0,   35, 20,  1,  21, 4,  27, 28,  25,  26,  2,  3,   22,  23,  15, 16,
                            31,  32, 29,  30, 33, 34, 24, 10,  9,   11,  45, 203, 204, 205, 5,  6,
                            128, 8,  129, 7,  12, 13, 46, 206, 207, 208, 14, 49,  50,  37};
// Voltage events and transients.
const quint8 kReducedKinds[] = {0, 35};

// Context of the names translated in the general context.
enum NameContext {
    // Looked up with tr(), so in the context of this class.
    Context_Class,
    // Looked up in the QObject context, the one the table entries are marked with.
    Context_General,
    // Shown as it stands, read as UTF-8 and not translated.
    Context_None,
    // A pattern whose %1 takes the method placeholder before the lookup; lineKind() later replaces
    // the placeholder.
    Context_Energy
};

struct KindName
{
    quint8 code;
    const char* name;
    NameContext context;
};

// Searched by code. Each non-zero code of kAllKinds needs an entry here, as a type without one
// gets an empty name and lineKind() passes over it. Code 0 is absent because kVoltageKinds names
// it by value.
const KindName kNames[] = {
    {1, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionEvents", "Current I"), Context_Class},
    {2, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionEvents", "Crest factor U"),
     Context_Class},
    {3, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionEvents", "Crest factor I"),
     Context_Class},
    {4, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionEvents", "Frequency f"), Context_Class},
    {5, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionEvents", "Power P"), Context_Class},
    {6, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionEvents", "Power Q<sub>B</sub>"),
     Context_Class},
    {7, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionEvents", "Power S"), Context_Class},
    {8, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionEvents", "Power D"), Context_Class},
    {9, "cos(\xcf\x86)", Context_None},
    {10, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionEvents", "PF"), Context_Class},
    {11, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionEvents", "tan(\xcf\x86)"),
     Context_Class},
    {12, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionEvents", "Energy P"), Context_Class},
    {13, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionEvents", "Energy Q"), Context_Class},
    {14, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionEvents", "Energy S"), Context_Class},
    {15, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionEvents", "Harmonics U"), Context_Class},
    {16, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionEvents", "Harmonics I"), Context_Class},
    {20, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionEvents", "Voltage DC"), Context_Class},
    {21, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionEvents", "Current DC"), Context_Class},
    {22, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionEvents", "THD U"), Context_Class},
    {23, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionEvents", "THD I"), Context_Class},
    {24, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionEvents", "K-factor"), Context_Class},
    {25, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionEvents", "Unbalance U"), Context_Class},
    {26, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionEvents", "Unbalance I"), Context_Class},
    {27, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionEvents", "Flicker Pst"), Context_Class},
    {28, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionEvents", "Flicker Plt"), Context_Class},
    {29, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionEvents", "Interharmonics U"),
     Context_Class},
    {30, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionEvents", "Interharmonics I"),
     Context_Class},
    {31, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionEvents", "TID U"), Context_Class},
    {32, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionEvents", "TID I"), Context_Class},
    {33, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionEvents", "Control signals UR1"),
     Context_Class},
    {34, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionEvents", "Control signals UR2"),
     Context_Class},
    {35, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionEvents", "Transient"), Context_Class},
    {37, QT_TRANSLATE_NOOP("QObject", "Rapid voltage changes"), Context_General},
    {45, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionEvents", "tan(\xcf\x86)L+"),
     Context_Class},
    {203, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionEvents", "tan(\xcf\x86)C-"),
     Context_Class},
    {204, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionEvents", "tan(\xcf\x86)L-"),
     Context_Class},
    {205, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionEvents", "tan(\xcf\x86)C+"),
     Context_Class},
    {46, "Q%1L+", Context_Energy},
    {206, "Q%1C-", Context_Energy},
    {207, "Q%1L-", Context_Energy},
    {208, "Q%1C+", Context_Energy},
    {49, QT_TRANSLATE_NOOP("QObject", "Waveshape variations U"), Context_General},
    {50, QT_TRANSLATE_NOOP("QObject", "Phase jumps U"), Context_General},
    {128, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionEvents", "Power Q<sub>1</sub>"),
     Context_Class},
    {129, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionEvents", "Power S<sub>N</sub>"),
     Context_Class},
};

// Voltage events by value, tested in this order.
struct VoltageKind
{
    qint32 value;
    const char* name;
    // Index passed to eventStyle(); kStyles goes on from 4, so voltage events share no style with
    // the other types.
    int style;
};
const VoltageKind kVoltageKinds[] = {
    {2, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionEvents", "Swells"), 1},
    {1, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionEvents", "Dips"), 2},
    {3, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionEvents", "Interruptions"), 3},
};

// Event style of each measure type other than voltage events.
struct KindStyle
{
    quint8 code;
    int style;
};
// Several codes may share a style: 11, 45, 203, 204 and 205 all map to 15. A code missing here is
// drawn black by lineColor().
const KindStyle kStyles[] = {
    {2, 4},    {25, 5},   {27, 6},  {28, 7},  {4, 8},    {1, 9},    {21, 9},   {3, 10},   {26, 11},
    {24, 12},  {10, 13},  {9, 14},  {11, 15}, {45, 15},  {203, 15}, {204, 15}, {205, 15}, {5, 16},
    {6, 17},   {128, 17}, {7, 18},  {8, 19},  {129, 19}, {12, 20},  {13, 21},  {46, 21},  {206, 21},
    {207, 21}, {208, 21}, {14, 22}, {22, 23}, {31, 23},  {23, 24},  {32, 24},  {15, 25},  {29, 25},
    {16, 26},  {30, 26},  {20, 27}, {33, 27}, {34, 27},  {35, 27},  {49, 27},  {50, 27},  {37, 28},
};

// A voltage code that names the phases of a polyphase event or its component is a swell, dip or
// interruption by its low three bits.
bool isPhaseCode(const Vtl15CmgValueMacroType& macroType)
{
    const quint8 code = quint8(macroType.measureType());
    return isPerPhaseVoltageEvent(code, macroType.value())
        || isPolyphaseVoltageEvent(code, macroType.value());
}

// Returns null when no row matches, which the callers turn into an empty name or an invalid
// colour. Both callers pass macro types of measure type 0, so rebuilding the type with 0 loses
// nothing.
const VoltageKind* voltageKind(const Vtl15CmgValueMacroType& macroType)
{
    // The value of a phase code holds more than the kind and would match no row, so it is cut down
    // to the kind first. Low bits 010, for example, give 2, hence Swells with style 1.
    const Vtl15CmgValueMacroType kindType = isPhaseCode(macroType)
        ? Vtl15CmgValueMacroType(0, quint8(macroType.channel()), eventKind(macroType.value()))
        : macroType;
    for (const VoltageKind& kind : kVoltageKinds) {
        // The probe carries the channel of the macro type itself, which leaves the value to decide
        // the match.
        if (kindType.matches(Vtl15CmgValueType(0, quint8(macroType.channel()), kind.value)))
            return &kind;
    }
    return nullptr;
}

} // namespace

Vtl15CmaHistoryProjectionEvents::Vtl15CmaHistoryProjectionEvents(int allKinds, QObject* parent)
    : Vtl15ImaHistoryProjectionEvents(parent)
    , m_allKinds(allKinds)
{
}

// The base class keeps the lines, and its destructor runs after m_archive is gone. Leaving the
// release to it could free the archive while its lines still exist.
Vtl15CmaHistoryProjectionEvents::~Vtl15CmaHistoryProjectionEvents()
{
    // The lines read the archive's grain entries: they go before the archive.
    releaseLines();
}

QByteArray Vtl15CmaHistoryProjectionEvents::eventKinds(int allKinds)
{
    // Only the value 1 selects the full list. The size is passed explicitly because the first code
    // is 0, which would otherwise end the array as a terminator.
    if (allKinds == 1)
        return QByteArray(reinterpret_cast<const char*>(kAllKinds), int(sizeof(kAllKinds)));
    return QByteArray(reinterpret_cast<const char*>(kReducedKinds), int(sizeof(kReducedKinds)));
}

void Vtl15CmaHistoryProjectionEvents::bind(const QSharedPointer<Vtl15IeaArchiver>& archive,
                                           const QSharedPointer<Vtl15IestEventsReader>& events,
                                           const QSharedPointer<Vtl15CmstEventsMarkers>& markers,
                                           const QSharedPointer<Vtl15CpaSelection>& selection)
{
    // Must come before the assignment below, which may drop the last reference to the old archive.
    releaseLines();
    m_archive = archive;
    // Without an archive the method of the previous binding stays in force; it starts as 1.
    int method = m_reactivePowerMethod;
    Vtl15CestEventsDotLinesFactory factory;
    if (m_archive) {
        method = Vtl15CestGeneralPresentationProvider(*m_archive).general().passivePowerMethod();
        // The factory gets a plain pointer, so m_archive has to keep the archive alive for as long
        // as the lines exist.
        factory.setArchive(m_archive.data(), m_allKinds);
    } else {
        factory.setArchive(nullptr, m_allKinds);
    }
    // The order of the codes returned by eventKinds() sets the order of the lines. This runs
    // without an archive too, so that events, markers and selection are bound in either case.
    bindLines(factory.create(eventKinds(m_allKinds)), events, markers, selection, method);
}

// Takes ownership of the lines. It leaves m_archive as it is, so a direct caller must itself keep
// alive whatever its lines read.
void Vtl15CmaHistoryProjectionEvents::bindLines(
    std::unique_ptr<Vtl15IestDotLinesReader> lines,
    const QSharedPointer<Vtl15IestEventsReader>& events,
    const QSharedPointer<Vtl15CmstEventsMarkers>& markers,
    const QSharedPointer<Vtl15CpaSelection>& selection, int reactivePowerMethod)
{
    m_reactivePowerMethod = reactivePowerMethod;
    // lineName() rebuilds the flags when their number differs from the line count. New lines of
    // the same number, say 12 after 12, would go unnoticed without this clearing.
    m_sharedNames.clear();
    bindSources(std::move(lines), events, markers, selection);
}

// May return a name that still holds the method placeholder; lineKind() replaces it. An empty
// string means that the type has no name.
QString
Vtl15CmaHistoryProjectionEvents::macroTypeName(const Vtl15CmgValueMacroType& macroType) const
{
    const quint8 code = quint8(macroType.measureType());
    if (code == 0) {
        const VoltageKind* kind = voltageKind(macroType);
        return kind ? tr(kind->name) : QString();
    }
    for (const KindName& name : kNames) {
        if (name.code != code)
            continue;
        switch (name.context) {
        case Context_Class: return tr(name.name);
        case Context_General: return QCoreApplication::translate("QObject", name.name);
        case Context_None: return QString::fromUtf8(name.name);
        case Context_Energy: {
            // The placeholder goes in before the translation, so the lookup key is the text with
            // the placeholder and not the one with %1.
            const QString pattern =
                QString::fromLatin1(name.name).arg(Vtl15CegValueTypeNamer::methodPlaceholder());
            // The temporary byte array lives until the end of the statement, so the pointer stays
            // valid during tr().
            return tr("Energy ") + tr(pattern.toUtf8().constData());
        }
        }
    }
    return QString();
}

// The first macro type with a name decides for the whole line, and those without one are skipped.
// The result has an empty head when none qualifies, which callers must check before they use the
// type.
Vtl15CmaHistoryProjectionEvents::LineKind Vtl15CmaHistoryProjectionEvents::lineKind(uint line) const
{
    for (const Vtl15CmgValueMacroType& type : lineMacroTypes(line)) {
        LineKind kind;
        kind.head = macroTypeName(type);
        if (kind.head.isEmpty())
            continue;
        // Any non-zero method counts as true here.
        if (kind.head.contains(Vtl15CegValueTypeNamer::methodPlaceholder()))
            kind.head = Vtl15CegValueTypeNamer::insertMethodSubscript(
                kind.head, m_reactivePowerMethod != 0, false);
        // The events of a polyphase disturbance and of its phase components have lines of
        // their own beside the plain swells, dips, interruptions and rapid voltage changes.
        const quint8 code = quint8(type.measureType());
        // A polyphase event replaces the head altogether, while a phase component keeps the plain
        // head, such as Dips, and adds its phases separately. Types that match none of the three
        // tests keep the name from the table.
        if (isPolyphaseVoltageEvent(code, type.value()))
            kind.head = Vtl15CegValueTypeNamer::polyphaseEventName(type.value());
        else if (isPerPhaseVoltageEvent(code, type.value()))
            kind.phases = Vtl15CegValueTypeNamer::aggregateSuffix(code, type.value());
        else if (isPolyphaseRvcCode(code, type.value()))
            kind.head = Vtl15CegValueTypeNamer::name(
                Vtl15CmgValueType(code, quint8(MeasureChannel_NPE), type.value()),
                Vtl15CegValueTypeNamer::kStylePlain);
        kind.type = type;
        return kind;
    }
    return LineKind();
}

QString Vtl15CmaHistoryProjectionEvents::lineName(uint line) const
{
    // The line check also protects the indexed access to m_sharedNames further down.
    if (m_allKinds == 0 || !hasLine(line))
        return QString();
    const LineKind kind = lineKind(line);
    if (kind.head.isEmpty())
        return QString();
    // A measure recorded on several channels has a line per channel: its channel tells them
    // apart.
    if (m_sharedNames.size() != int(lineCount())) {
        // Runs over all lines once per binding, since a name is shared or not only in comparison
        // with the others. Two lines named Frequency f give a count of 2 and are both flagged; a
        // single Transient gives 1 and is not.
        QHash<QString, int> uses;
        QVector<QString> names;
        for (uint each = 0; each < lineCount(); ++each) {
            const LineKind other = lineKind(each);
            // The phases belong to the key, so Dips with and without phases count as different
            // names. The line break keeps head and phases apart.
            names.append(other.head + QLatin1Char('\n') + other.phases);
            ++uses[names.last()];
        }
        m_sharedNames.clear();
        for (const QString& each : names)
            m_sharedNames.append(uses.value(each) > 1);
    }
    QStringList parts{kind.head};
    if (m_sharedNames.at(int(line)))
        parts << Vtl15CegValueTypeNamer::phaseSuffix(quint8(kind.type.measureType()),
                                                     quint8(kind.type.channel()), 0);
    if (!kind.phases.isEmpty())
        parts << QStringLiteral("[%1]").arg(kind.phases);
    // An empty channel suffix would leave a double space in the joined name. Head Dips, an empty
    // suffix and phases AB give "Dips [AB]".
    parts.removeAll(QString());
    return parts.join(QLatin1Char(' '));
}

// An unknown line gives an invalid colour, and a line without macro types or with an unlisted code
// gives black. Styles are read on every call, so a changed configuration shows at the next one.
QColor Vtl15CmaHistoryProjectionEvents::lineColor(uint line) const
{
    if (!hasLine(line))
        return QColor();
    const QVector<Vtl15CmgValueMacroType> types = lineMacroTypes(line);
    if (types.isEmpty())
        return QColor(Qt::black);
    const Vtl15CpaPlotEvent& styles = m_plotEvent ? *m_plotEvent : m_defaultPlotEvent;
    // Takes the first macro type whether or not it has a name, unlike lineKind().
    const Vtl15CmgValueMacroType& first = types.first();
    const quint8 code = quint8(first.measureType());
    if (code == 0) {
        const VoltageKind* kind = voltageKind(first);
        return kind ? styles.eventStyle(kind->style).color() : QColor();
    }
    // Channel and value play no part here: code 128 gets style 17, the same as code 6.
    for (const KindStyle& style : kStyles) {
        if (style.code == code)
            return styles.eventStyle(style.style).color();
    }
    return QColor(Qt::black);
}

} // namespace Vtl15
