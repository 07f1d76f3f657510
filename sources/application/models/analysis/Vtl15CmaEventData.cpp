/*
 * Turns the recorded events of a time range and filter into table rows. setRange() and setFilter()
 * recount the rows, eventAt() fetches events in pages through a cache, and cellFor() formats one
 * field of an event. Since some columns are optional, a shown column number is first translated
 * into a fixed column id, which headers and cells then use. Times are kept unshifted inside and
 * get the selection's time shift only on output. The waveform readers serve just to decide whether
 * an event has a waveform mark.
 */
#include "Vtl15CmaEventData.h"

#include "Vtl15AnalyzerType.h"
#include "Vtl15CegControlSignalsFormater.h"
#include "Vtl15CegValueTypeNamer.h"
#include "Vtl15CeoSingleEventFormater.h"
#include "Vtl15CmgMap.h"
#include "Vtl15CmstEventsMarkers.h"
#include "Vtl15CpaSelection.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CpsOscillogramOverridable.h"
#include "Vtl15IasSettingsDocuments.h"
#include "Vtl15IestEventsReader.h"
#include "Vtl15IestWaveformReader.h"

#include <QtCore/QCoreApplication>

#include <algorithm>

namespace Vtl15 {

namespace {

// Must equal the context in the QT_TRANSLATE_NOOP entries below, or the lookup finds no
// translation and the English text is shown.
const char* const kContext = "Vtl15::Vtl15CmaEventData";
const QString kMarkedText = QStringLiteral("X");

// The header of each column kind. Only the words of the two RVC headers are translated; "RVC "
// and the delta sign stay as they are.
const Vtl15CmgMap<int, const char*>& headerTexts()
{
    // The keys are the column ids. The macro only marks the words for extraction; the translation
    // itself happens in columnHeader() on each call, so the table can be static.
    static const Vtl15CmgMap<int, const char*> table = Vtl15CmgMap<int, const char*>()
        << QPair<int, const char*>(0, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaEventData", "Mark"))
        << QPair<int, const char*>(1, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaEventData", "Type"))
        << QPair<int, const char*>(2, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaEventData", "Source"))
        << QPair<int, const char*>(3, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaEventData", "Polyph."))
        << QPair<int, const char*>(4, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaEventData", "Flags"))
        << QPair<int, const char*>(5, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaEventData", "Start"))
        << QPair<int, const char*>(6, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaEventData", "End"))
        << QPair<int, const char*>(7, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaEventData", "Duration"))
        << QPair<int, const char*>(8, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaEventData", "Extremum"))
        << QPair<int, const char*>(9, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaEventData", "Average"))
        << QPair<int, const char*>(10, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaEventData", "Threshold"))
        << QPair<int, const char*>(11, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaEventData", "Umax"))
        << QPair<int, const char*>(12, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaEventData", "Uss"))
        << QPair<int, const char*>(13, QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaEventData", "Waveform"));
    return table;
}

// The on-screen column order; the HTML form shares it.
const QVector<int>& tableOrder()
{
    static const QVector<int> order{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    return order;
}

// The column order of the text and raw forms.
const QVector<int>& textOrder()
{
    // Flags (4) moves to the front and Mark (0) is left out; the other ids keep the order of the
    // on-screen table.
    static const QVector<int> order{4, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    return order;
}

// How the Waveform column decides for a measure type: the rule of every other type is "both
// ends in W1".
enum class WaveformRule {
    // Both ends of the event in W1, and also a condition on the measurement point's settings.
    Logged,
    // A matching start mode is enough by itself; otherwise the Logged rule applies.
    InrushOrLogged,
    EndInW4,
    BeginInW3AndW1,
    BeginInW1
};

const Vtl15CmgMap<quint8, WaveformRule>& waveformRules()
{
    // Keyed by measure type. A type added to the program without an entry here falls under the
    // default rule in hasWaveform().
    static const Vtl15CmgMap<quint8, WaveformRule> table = Vtl15CmgMap<quint8, WaveformRule>()
        << qMakePair(quint8(0), WaveformRule::Logged)
        << qMakePair(quint8(1), WaveformRule::InrushOrLogged)
        << qMakePair(quint8(33), WaveformRule::EndInW4)
        << qMakePair(quint8(34), WaveformRule::EndInW4)
        << qMakePair(quint8(35), WaveformRule::BeginInW3AndW1)
        << qMakePair(quint8(37), WaveformRule::BeginInW1)
        << qMakePair(quint8(49), WaveformRule::Logged)
        << qMakePair(quint8(50), WaveformRule::Logged);
    return table;
}

constexpr int kInrushStartMode = 4;
constexpr int kEventOscillogramSource = Vtl15CpsOscillogramOverridable::OscillogramSource_Event;

// The settings document of the opened recording; a default document while the program has
// installed none (tests of tables without a recording).
const Vtl15Cps& recordingSettings()
{
    // Static because the function returns a reference, which must stay valid after the call.
    static const Vtl15Cps fallback;
    Vtl15IasSettingsDocuments* documents = Vtl15IasSettingsDocuments::installed();
    return documents ? documents->settings(Vtl15CmaEventData::kRecordingDocument) : fallback;
}

// A missing reader counts as having no record, so callers can pass any of the readers without a
// null test.
bool recordAt(const Vtl15CmaEventData::WaveformReader& reader, const Vtl15CmgValueType& valueType,
              Vtl15CmtDateTime t)
{
    return reader && reader->isAvailable(valueType, t);
}

} // namespace

// Counts nothing yet: the rows are counted when setRange() or setFilter() is called.
Vtl15CmaEventData::Vtl15CmaEventData(const QSharedPointer<Vtl15CpaSelection>& selection,
                                     const QSharedPointer<Vtl15IestEventsReader>& events,
                                     const QSharedPointer<Vtl15CmstEventsMarkers>& markers,
                                     const WaveformReader& w1, const WaveformReader& w2,
                                     const WaveformReader& w3, const WaveformReader& w4,
                                     bool showMarkColumn, bool showFlags, bool showPolyphaseColumn,
                                     QObject* parent)
    : Vtl15ImaData(parent)
    , m_selection(selection)
    , m_events(events)
    , m_markers(markers)
    , m_waveforms{{w1, w2, w3, w4}}
    , m_showMarkColumn(showMarkColumn)
    , m_showFlags(showFlags)
    , m_showPolyphaseColumn(showPolyphaseColumn)
{
}

Vtl15CmaEventData::~Vtl15CmaEventData() = default;

QString Vtl15CmaEventData::columnHeader(int id)
{
    const auto it = headerTexts().constFind(id);
    if (it == headerTexts().constEnd())
        return {};
    const QString text = QCoreApplication::translate(kContext, it.value());
    // The two RVC titles are put together here, giving for example "RVC ΔUmax" from the translated
    // word "Umax".
    if (id == Column_RvcUmax || id == Column_RvcUss)
        return QStringLiteral("RVC ") + QChar(0x0394) + text;
    return text;
}

QString Vtl15CmaEventData::headerText(int column) const
{
    return columnHeader(columnId(column));
}

bool Vtl15CmaEventData::hasRvcColumns() const
{
    return m_events && m_events->hasMeasureType37();
}

// Drops the ids of hidden columns and keeps the given order, so the position in the result is the
// shown column number. With Mark hidden, the table order starts at id 1 and shown column 0 is
// Type.
QVector<int> Vtl15CmaEventData::presentColumns(const QVector<int>& order) const
{
    const bool rvc = hasRvcColumns();
    QVector<int> present;
    for (int id : order) {
        if ((id == Column_Mark && !m_showMarkColumn)
            || (id == Column_Polyphase && !m_showPolyphaseColumn)
            || ((id == Column_RvcUmax || id == Column_RvcUss) && !rvc))
            continue;
        present.append(id);
    }
    return present;
}

int Vtl15CmaEventData::columnId(int column) const
{
    const QVector<int> present = presentColumns(tableOrder());
    // An out-of-range column gives -1, which columnHeader() and cellFor() both turn into an empty
    // text.
    return column >= 0 && column < present.size() ? present.at(column) : -1;
}

int Vtl15CmaEventData::textFormColumnId(int column) const
{
    const QVector<int> present = presentColumns(textOrder());
    // Unlike columnId(), an out-of-range column gives the Waveform id here.
    return column >= 0 && column < present.size() ? present.at(column) : int(Column_Waveform);
}

// The subtractions for Mark, Polyphase and the two RVC columns mirror the tests in
// presentColumns(). An optional column added in one place must be added in the other, or the count
// and the ids drift apart.
int Vtl15CmaEventData::columnCount(int target) const
{
    int count = kColumnKinds;
    if (!m_showMarkColumn)
        --count;
    if (!m_showPolyphaseColumn)
        --count;
    if (!hasRvcColumns())
        count -= 2;
    // columnId() knows nothing of the target, so the remaining columns keep their ids and the cut
    // falls at the end of the row.
    if (target == 1)
        --count;
    return count;
}

bool Vtl15CmaEventData::isFlagsColumn(int column) const
{
    return columnId(column) == Column_Flags;
}

qint64 Vtl15CmaEventData::timeShift() const
{
    return m_selection ? m_selection->timeShift() : 0;
}

int Vtl15CmaEventData::timeShiftMode() const
{
    return m_selection ? m_selection->timeShiftMode() : 0;
}

Vtl15CmtDateTimeRange Vtl15CmaEventData::dateTimeRange() const
{
    const qint64 shift = timeShift();
    // The sum is unsigned, and a negative shift still works because it wraps around: 100 +
    // quint64(-5) gives 95.
    const Vtl15CmtDateTime begin(m_range.begin().nanoseconds() + quint64(shift));
    const Vtl15CmtDateTime end(m_range.end().nanoseconds() + quint64(shift));
    // A reversed range collapses to its end, so the begin passed on is not later than the end.
    return Vtl15CmtDateTimeRange(end < begin ? end : begin, end);
}

Vtl15CmtDateTime Vtl15CmaEventData::rowDateTime(int row) const
{
    if (!m_events)
        return {};
    const Vtl15CmtDateTime available =
        m_selection ? m_selection->availableRange().begin() : Vtl15CmtDateTime();
    // An event that began before the available range is shown from the start of that range. Both
    // times are unshifted here, so the comparison must come before the shift is added.
    const Vtl15CmtDateTime begin = std::max(available, eventAt(row).begin());
    return Vtl15CmtDateTime(begin.nanoseconds() + quint64(timeShift()));
}

// Range and filter decide which event a row number stands for, so the cached page has to go
// whenever either changes. A start of -1 marks the cache as empty.
void Vtl15CmaEventData::recount()
{
    m_cache.clear();
    m_cacheStart = -1;
    m_rowCount = m_events ? int(m_events->count(m_range, m_filter)) : 0;
}

void Vtl15CmaEventData::setRange(const Vtl15CmtDateTimeRange& range)
{
    m_range = range;
    recount();
}

void Vtl15CmaEventData::setFilter(const Filter& filter)
{
    m_filter = filter;
    recount();
}

int Vtl15CmaEventData::findRow(const Vtl15CmgValueMacroType& macroType, Vtl15CmtDateTime t) const
{
    if (!m_events)
        return -1;
    // Searches with the same range and filter as recount(), so that the result fits the current
    // row numbers.
    return int(m_events->indexOf(m_range, m_filter, t, macroType));
}

Vtl15CmstSingleEvent Vtl15CmaEventData::eventAt(int row) const
{
    if (row < 0 || !m_events)
        return {};
    // A new page is loaded only when the row lies outside the cached window, which keeps the many
    // cell requests of one row, and scrolling nearby, from reading the events again.
    if (m_cacheStart == -1 || row < m_cacheStart || row > m_cacheStart + kCacheWindow) {
        // Centres the page on the row without going below row 0. With a half window of 50, row 10
        // asks for 0 to 100 and row 200 for 150 to 250.
        const int middle = std::max(row, kCacheHalfWindow);
        m_cache = m_events->page(m_range.begin(), middle - kCacheHalfWindow,
                                 middle + kCacheHalfWindow, m_filter);
        m_cacheStart = middle - kCacheHalfWindow;
    }
    const int at = row - m_cacheStart;
    // The page may hold fewer events than asked for, as near the end of the data, so a row beyond
    // it gives a default event.
    return at >= 0 && at < m_cache.size() ? m_cache.at(at) : Vtl15CmstSingleEvent();
}

QString Vtl15CmaEventData::typeText(const Vtl15CmstSingleEvent& event, const Vtl15Cps& settings,
                                    int nameStyle) const
{
    Q_UNUSED(settings)
    const Vtl15CmstEventId& id = event.eventId();
    const Vtl15CmgValueType valueType = id.valueType();
    QString text;
    // Only measure type 0 in the plain style takes its name from the event namer, which also uses
    // the channel. The other cases use the value type's name, with a method subscript if the
    // reader reports a non-zero passive power method.
    if (nameStyle == Vtl15CegValueTypeNamer::kStylePlain && quint8(id.measureType()) == 0) {
        text = Vtl15CegValueTypeNamer::plainEventName(0, valueType.value(), id.channel());
    } else {
        const bool method = m_events && m_events->passivePowerMethod() != 0;
        text = Vtl15CegValueTypeNamer::insertMethodSubscript(
            Vtl15CegValueTypeNamer::name(valueType, nameStyle), method, false);
    }
    // Runs for both kinds of name and may extend the text in place, so it has to stay last.
    controlSignals().appendFrequency(quint8(id.measureType()), text, outputStyle());
    return text;
}

bool Vtl15CmaEventData::hasWaveform(const Vtl15CmstSingleEvent& event,
                                    const Vtl15Cps& settings) const
{
    const Vtl15CmstEventId& id = event.eventId();
    const quint8 measureType = quint8(id.measureType());
    Vtl15CmgValueType valueType = id.valueType();
    // Waveform records are looked up under the channel shown for these settings, which replaces
    // the one in the event's value type.
    valueType.setChannel(id.displayChannel(settings));
    const WaveformReader& w1 = m_waveforms[0];
    const WaveformReader& w3 = m_waveforms[2];
    const WaveformReader& w4 = m_waveforms[3];
    // Worked out before the rules because both the Logged rule and the default rule need it.
    const bool bothEndsInW1 =
        recordAt(w1, valueType, event.begin()) && recordAt(w1, valueType, event.end());
    const Vtl15CpsMeasurementPoint& point = settings.currentMeasurementPoint();
    // Besides both ends in W1, the settings must either have the event oscillogram checked for
    // this measure type, or have EN 50160 on together with one of the two analyzer types.
    const auto logged = [&]() {
        if (!bothEndsInW1)
            return false;
        const int analyzerType = point.general().analyzerType();
        return point.oscillogram().isChecked(kEventOscillogramSource, measureType)
            || (point.general().isEn50160()
                && (analyzerType == AnalyzerType_R18 || analyzerType == AnalyzerType_R26));
    };
    const auto rule = waveformRules().constFind(measureType);
    if (rule == waveformRules().constEnd())
        return bothEndsInW1;
    switch (rule.value()) {
    case WaveformRule::Logged: return logged();
    case WaveformRule::InrushOrLogged:
        // With this start mode the mark is set without asking W1 at all.
        return point.general().startMode() == kInrushStartMode || logged();
    case WaveformRule::EndInW4: return recordAt(w4, valueType, event.end());
    case WaveformRule::BeginInW3AndW1:
        // Only the begin is looked up, but it must be in both readers; the end of the event plays
        // no part.
        return recordAt(w3, valueType, event.begin()) && recordAt(w1, valueType, event.begin());
    case WaveformRule::BeginInW1: return recordAt(w1, valueType, event.begin());
    }
    // Each enumerator returns inside the switch; this gives the function a result for any other
    // value.
    return bothEndsInW1;
}

// Fetches the event through the page cache and builds a formatter for it on each call. The column
// is a position in the on-screen order, so a number counted in the text order must not be passed
// in as it is.
QString Vtl15CmaEventData::cellFor(int row, int column, int nameStyle) const
{
    if (!m_events)
        return {};
    const Vtl15CmstSingleEvent event = eventAt(row);
    const Vtl15Cps& settings = recordingSettings();
    const Vtl15CmtDateTimeRange visible =
        m_selection ? m_selection->availableRange() : Vtl15CmtDateTimeRange();
    // The export (CSV) writes each quantity's values in one unit, without the prefix per value
    // that the tables and reports show.
    const Vtl15CeoSingleEventFormater formatter(
        settings, event, visible, timeShift(),
        outputStyle() == kOutputStyleRaw ? Vtl15CeoSingleEventFormater::ValueUnits::UnitAlone
                                         : Vtl15CeoSingleEventFormater::ValueUnits::Prefixed);
    switch (columnId(column)) {
    case Column_Mark: return m_markers && m_markers->isMarked(event) ? kMarkedText : QString();
    case Column_Type: return typeText(event, settings, nameStyle);
    case Column_Source: return formatter.channelText();
    case Column_Polyphase: return formatter.phaseBitsText();
    // Switching the flags off empties the cells but keeps the column, so the column numbers after
    // it do not move.
    case Column_Flags: return m_showFlags ? QString::number(event.eventId().tag()) : QString();
    case Column_Start: return formatter.beginText();
    case Column_End: return formatter.endText();
    case Column_Duration: return formatter.durationText();
    case Column_Extremum: return formatter.extremeValueText();
    case Column_Average: return formatter.averageValueText();
    case Column_Threshold: return formatter.thresholdText();
    case Column_RvcUmax: return formatter.rvcFirstValueText();
    case Column_RvcUss: return formatter.rvcSecondValueText();
    case Column_Waveform: return hasWaveform(event, settings) ? kMarkedText : QString();
    default: return {};
    }
}

QString Vtl15CmaEventData::cellText(int row, int column) const
{
    return cellFor(row, column, Vtl15CegValueTypeNamer::kStyleHtmlWithValue);
}

} // namespace Vtl15
