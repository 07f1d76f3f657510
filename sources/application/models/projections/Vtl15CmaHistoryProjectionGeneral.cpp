/*
 * Presents an archive as lines of time stamps for measurements, events and waveforms, and turns a
 * selected line and time range into a list of events. bind() sets up two maps, from band line to
 * kind and from kind to reader line, and the other methods go through the kind. slotSelect()
 * stores the selection, clears the results of the last one and runs the select method for the
 * kind. That method fills the counts and, for events and waveforms, the stamps that layer 2 of
 * lineDots() reads, and emits the selected events before signalChanged.
 */
#include "Vtl15CmaHistoryProjectionGeneral.h"

#include "ProjectionsLogging.h"
#include "Vtl15CestAggregatedAD1DotLinesReaderFactory.h"
#include "Vtl15CestGeneralPresentationProvider.h"
#include "Vtl15CmgValueMacroType.h"
#include "Vtl15CmstEventId.h"
#include "Vtl15CmstEventsMarkers.h"
#include "Vtl15IeaArchiver.h"
#include "Vtl15IestDotLinesReader.h"
#include "Vtl15IestEventsReader.h"
#include "Vtl15IestWaveformReader.h"
#include "Vtl15NumericUtilities.h"

#include <QtCore/QDebug>
#include <QtCore/QSet>

#include <algorithm>

namespace Vtl15 {

namespace {

// The analyzer type of the R18 models, which record no user family beside the norm one.
constexpr int kR18AnalyzerType = 0;
constexpr int kVisibleKinds = 6;
// Dot-lines reader layout: two lines (rows, oscillogram marks) per data family, then the two
// event sums and the three event streams.
constexpr int kLinesPerFamily = 2;
// Must equal the number of rows in kEventKindLines, because bind() subtracts it from the reader's
// line count to find the families.
constexpr int kEventLines = 5;

struct KindText
{
    int kind;
    const char* name;
    // Text with %n for the count; null marks a kind that has no summary and whose name is not
    // translated.
    const char* summary;
};

const KindText kKindTexts[] = {
    {Vtl15CmaHistoryProjectionGeneral::Kind_MeasurementsStandard,
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionGeneral", "Measurements (Standard)"),
     QT_TRANSLATE_N_NOOP("Vtl15::Vtl15CmaHistoryProjectionGeneral", "Measurements (Standard) %n")},
    {Vtl15CmaHistoryProjectionGeneral::Kind_MeasurementsUser,
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionGeneral", "Measurements (User)"),
     QT_TRANSLATE_N_NOOP("Vtl15::Vtl15CmaHistoryProjectionGeneral", "Measurements (User) %n")},
    {Vtl15CmaHistoryProjectionGeneral::Kind_Events,
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionGeneral", "Events"),
     QT_TRANSLATE_N_NOOP("Vtl15::Vtl15CmaHistoryProjectionGeneral", "Events %n")},
    {Vtl15CmaHistoryProjectionGeneral::Kind_WaveformsStandard,
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionGeneral", "Waveforms (Standard)"),
     QT_TRANSLATE_N_NOOP("Vtl15::Vtl15CmaHistoryProjectionGeneral", "Waveforms (Standard) %n")},
    {Vtl15CmaHistoryProjectionGeneral::Kind_WaveformsUser,
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionGeneral", "Waveforms (User)"),
     QT_TRANSLATE_N_NOOP("Vtl15::Vtl15CmaHistoryProjectionGeneral", "Waveforms (User) %n")},
    {Vtl15CmaHistoryProjectionGeneral::Kind_WaveformsEvents,
     QT_TRANSLATE_NOOP("Vtl15::Vtl15CmaHistoryProjectionGeneral", "Waveforms (Events)"),
     QT_TRANSLATE_N_NOOP("Vtl15::Vtl15CmaHistoryProjectionGeneral", "Waveforms (Events) %n")},
    {Vtl15CmaHistoryProjectionGeneral::Kind_SliceEventNoOscillogram, "SliceEventNoOscillogram",
     nullptr},
    {Vtl15CmaHistoryProjectionGeneral::Kind_SliceEventBeginOscillogram,
     "SliceEventBeginOscillogram", nullptr},
    {Vtl15CmaHistoryProjectionGeneral::Kind_SliceEventEndsOscillogram, "SliceEventEndsOcillogram",
     nullptr},
};

// Returns null for a kind without texts, such as Kind_None for an unknown line.
const KindText* kindText(int kind)
{
    for (const KindText& text : kKindTexts) {
        if (text.kind == kind)
            return &text;
    }
    return nullptr;
}

// The keys of the waveforms selection: interruptions, swells and dips of current (type 1) and
// voltage (type 0), each on every channel.
struct WaveformKey
{
    quint8 measureType;
    qint32 value;
};
const WaveformKey kWaveformKeys[] = {{1, 2}, {1, 1}, {0, 3}, {0, 2}, {0, 1}};

// Reader line of each kind per layout: (kind, family, line within the family); the event kinds
// follow all families.
struct FamilyLine
{
    int kind;
    int offset;
};
const FamilyLine kEventKindLines[] = {
    {Vtl15CmaHistoryProjectionGeneral::Kind_Events, 0},
    {Vtl15CmaHistoryProjectionGeneral::Kind_WaveformsEvents, 1},
    {Vtl15CmaHistoryProjectionGeneral::Kind_SliceEventNoOscillogram, 2},
    {Vtl15CmaHistoryProjectionGeneral::Kind_SliceEventBeginOscillogram, 3},
    {Vtl15CmaHistoryProjectionGeneral::Kind_SliceEventEndsOscillogram, 4},
};

// Both bounds belong to the range, so a time equal to range.end() is inside.
bool inClosedRange(const Vtl15CmtDateTimeRange& range, Vtl15CmtDateTime t)
{
    return !(t < range.begin()) && !(range.end() < t);
}

// The order of the merged selection: events without begin first, then begin, measure type,
// value and channel.
bool eventBefore(const Vtl15CmstSingleEvent& a, const Vtl15CmstSingleEvent& b)
{
    if (a.hasBegin() != b.hasBegin())
        return !a.hasBegin();
    // After the first test either both events have a begin or neither has, so asking a alone is
    // enough. Two events without begin go straight on to the comparison of their ids.
    if (a.hasBegin() && a.begin() != b.begin())
        return a.begin() < b.begin();
    const Vtl15CmstEventId& ia = a.eventId();
    const Vtl15CmstEventId& ib = b.eventId();
    if (ia.measureType() != ib.measureType())
        return ia.measureType() < ib.measureType();
    if (ia.selector() != ib.selector())
        return ia.selector() < ib.selector();
    return ia.channel() < ib.channel();
}

} // namespace

Vtl15CmaHistoryProjectionGeneral::Vtl15CmaHistoryProjectionGeneral(QObject* parent)
    : Vtl15ImaHistoryProjection(parent)
{
}

// The explicit reset makes this hold whatever order the members are declared in.
Vtl15CmaHistoryProjectionGeneral::~Vtl15CmaHistoryProjectionGeneral()
{
    // The lines hold grain readers of the archive: they go first.
    m_lines.reset();
}

void Vtl15CmaHistoryProjectionGeneral::bind(
    const QSharedPointer<Vtl15IeaArchiver>& archive,
    const QSharedPointer<Vtl15IestEventsReader>& events,
    const QSharedPointer<Vtl15CmstEventsMarkers>& markers,
    const QSharedPointer<Vtl15IestWaveformReader>& waveforms)
{
    // Must precede the assignment of the archive, which may free the old one while its lines still
    // read it.
    m_lines.reset();
    m_archive = archive;
    m_lineKinds.clear();
    m_readerLines.clear();
    m_lineCount = 0;

    // Binding the same markers again would otherwise connect them twice and repeat each change
    // signal, and replaced markers could still trigger one.
    if (m_markers)
        disconnect(m_markers.data(), nullptr, this, nullptr);
    m_events = events;
    m_markers = markers;
    m_waveforms = waveforms;
    if (m_markers) {
        connect(m_markers.data(), &Vtl15CmstEventsMarkers::signalDataChanged, this,
                &Vtl15ImaHistoryProjection::signalChanged);
    }

    if (m_archive) {
        m_lines = createGeneralDotLines(*m_archive);

        // The reference below points into this provider, which therefore has to stay a named local
        // and not a temporary.
        const Vtl15CestGeneralPresentationProvider provider(*m_archive);
        const Vtl15CpsGeneral& general = provider.general();
        QVector<int> kinds;
        // Without the norm flag only the user family is shown. With it the norm family comes
        // first, and the user family is added just for other analyzer types with supported
        // firmware.
        if (!general.isEn50160()) {
            kinds = {Kind_MeasurementsUser, Kind_WaveformsUser};
        } else if (general.analyzerType() != kR18AnalyzerType && general.isFirmwareSupported()) {
            kinds = {Kind_MeasurementsStandard, Kind_WaveformsStandard, Kind_MeasurementsUser,
                     Kind_WaveformsUser};
        } else {
            kinds = {Kind_MeasurementsStandard, Kind_WaveformsStandard};
        }
        kinds << Kind_Events << Kind_WaveformsEvents;
        // Taken before the slice kinds are appended: they get line numbers, but lie beyond
        // lineCount(). With both families the band has 6 lines, and the slice kinds are 6, 7 and
        // 8.
        m_lineCount = kinds.size();
        kinds << Kind_SliceEventNoOscillogram << Kind_SliceEventBeginOscillogram
              << Kind_SliceEventEndsOscillogram;
        for (int i = 0; i < kinds.size(); ++i)
            m_lineKinds.insert(uint(i), kinds[i]);

        // The reader lines of each kind follow the families the builder found, so that an
        // archive whose user family the band does not show (the R18 models under a norm)
        // still finds its event streams: the norm family first when the norm flag is on.
        const int families = std::max(0, (m_lines->lineCount() - kEventLines) / kLinesPerFamily);
        QVector<QPair<int, int>> familyKinds;
        if (general.isEn50160())
            familyKinds << qMakePair(int(Kind_MeasurementsStandard), int(Kind_WaveformsStandard));
        familyKinds << qMakePair(int(Kind_MeasurementsUser), int(Kind_WaveformsUser));
        for (int family = 0; family < std::min(families, int(familyKinds.size())); ++family) {
            m_readerLines.insert(familyKinds[family].first, family * kLinesPerFamily);
            m_readerLines.insert(familyKinds[family].second, family * kLinesPerFamily + 1);
        }
        for (const FamilyLine& line : kEventKindLines)
            m_readerLines.insert(line.kind, families * kLinesPerFamily + line.offset);
    }

    m_counts.clear();
    emit signalChanged();
}

int Vtl15CmaHistoryProjectionGeneral::lineKind(uint line) const
{
    return m_lineKinds.value(line, Kind_None);
}

// The reverse of lineKind(). It also finds the slice kinds, so the result can lie at or above
// lineCount(); -1 means that the archive has no such line.
int Vtl15CmaHistoryProjectionGeneral::lineOfKind(int kind) const
{
    for (auto it = m_lineKinds.constBegin(); it != m_lineKinds.constEnd(); ++it) {
        if (it.value() == kind)
            return int(it.key());
    }
    return -1;
}

// Returns -1 without lines, for a kind not mapped, and for a mapped line the reader does not have.
// Callers then return no dots.
int Vtl15CmaHistoryProjectionGeneral::readerLine(int kind) const
{
    if (!m_lines)
        return -1;
    const int line = m_readerLines.value(kind, -1);
    return line < m_lines->lineCount() ? line : -1;
}

QVector<Vtl15CmtDateTime>
Vtl15CmaHistoryProjectionGeneral::kindDots(int kind, const Vtl15CmtDateTimeRange& range,
                                           int pixels) const
{
    const int line = readerLine(kind);
    if (line < 0)
        return {};
    // A pixels value of -1, as passed by selectMeasurements(), arrives at the reader as
    // 4294967295.
    return m_lines->dots(line, range, quint32(pixels));
}

QString Vtl15CmaHistoryProjectionGeneral::lineSummary(uint line) const
{
    const int kind = lineKind(line);
    const KindText* text = kindText(kind);
    if (!text || !text->summary)
        return QString();
    // The count picks the plural form and replaces %n: 12 events read "Events 12" when there is no
    // translation.
    return tr(text->summary, nullptr, count(kind));
}

QString Vtl15CmaHistoryProjectionGeneral::lineName(uint line) const
{
    const KindText* text = kindText(lineKind(line));
    if (!text)
        return QString();
    if (!text->summary)
        return QString::fromLatin1(text->name);
    return tr(text->name);
}

// Both measurement kinds share style 0 and the three waveform kinds style 2. White is left for the
// slice kinds and unknown lines.
QColor Vtl15CmaHistoryProjectionGeneral::lineColor(uint line) const
{
    const Vtl15CpaPlotGeneral& styles = m_plotGeneral ? *m_plotGeneral : m_defaultPlotGeneral;
    switch (lineKind(line)) {
    case Kind_MeasurementsStandard:
    case Kind_MeasurementsUser: return styles.style(0).color();
    case Kind_Events: return styles.style(1).color();
    case Kind_WaveformsStandard:
    case Kind_WaveformsUser:
    case Kind_WaveformsEvents: return styles.style(2).color();
    default: return QColor(Qt::white);
    }
}

uint Vtl15CmaHistoryProjectionGeneral::lineCount() const
{
    return uint(m_lineCount);
}

// Both inputs must be in ascending order, as std::merge requires. Equal stamps are all kept: 1, 4
// and 2, 4 give 1, 2, 4, 4.
QVector<Vtl15CmtDateTime>
Vtl15CmaHistoryProjectionGeneral::mergeDots(const QVector<Vtl15CmtDateTime>& first,
                                            const QVector<Vtl15CmtDateTime>& second)
{
    QVector<Vtl15CmtDateTime> merged;
    merged.reserve(first.size() + second.size());
    std::merge(first.begin(), first.end(), second.begin(), second.end(),
               std::back_inserter(merged));
    return merged;
}

// Layer 0 holds the dots of a line in the given range, layer 2 those that belong to the current
// selection, layer 4 the begins of the marked events. Other layers are empty.
QVector<Vtl15CmtDateTime>
Vtl15CmaHistoryProjectionGeneral::lineDots(const Vtl15CmtDateTimeRange& range, uint line, int layer,
                                           int pixels) const
{
    if (!m_lines)
        return {};
    const int kind = lineKind(line);
    switch (layer) {
    case 0: {
        const int readerIndex = readerLine(kind);
        if (readerIndex < 0)
            return {};
        return m_lines->dots(readerIndex, range, quint32(pixels));
    }
    case 2: {
        // This layer uses the selected range and not the range passed in, so it stays with the
        // selection whatever part is displayed.
        const int selected = m_selectedKind;
        const auto either = [](int k, int a, int b) { return k == a || k == b; };
        // Selecting either line of a family puts the family's waveform stamps on both of its
        // lines.
        if (either(selected, Kind_MeasurementsStandard, Kind_WaveformsStandard)
            && either(kind, Kind_MeasurementsStandard, Kind_WaveformsStandard))
            return kindDots(Kind_WaveformsStandard, m_selectedRange, pixels);
        if (either(selected, Kind_MeasurementsUser, Kind_WaveformsUser)
            && either(kind, Kind_MeasurementsUser, Kind_WaveformsUser))
            return kindDots(Kind_WaveformsUser, m_selectedRange, pixels);
        if (selected == Kind_Events && kind == Kind_Events)
            return kindDots(Kind_Events, m_selectedRange, pixels);
        // The begins come from the reader's own stream, the ends from the list selectEvents() has
        // gathered.
        if (selected == Kind_Events && kind == Kind_WaveformsEvents)
            return mergeDots(kindDots(Kind_SliceEventBeginOscillogram, m_selectedRange, pixels),
                             m_waveformEnds);
        if (selected == Kind_WaveformsEvents && kind == Kind_Events)
            return m_waveformBegins;
        if (selected == Kind_WaveformsEvents && kind == Kind_WaveformsEvents)
            return mergeDots(m_waveformBegins, m_waveformEnds);
        // Reached for lines unrelated to the selection: a selected user family leaves the norm
        // lines and the event lines without dots here.
        return {};
    }
    case 4: {
        QVector<Vtl15CmtDateTime> marked;
        if (kind != Kind_Events || !m_markers)
            return marked;
        for (const Vtl15CmstSingleEvent& event : m_markers->events()) {
            if (inClosedRange(range, event.begin()))
                marked.append(event.begin());
        }
        return marked;
    }
    default: return {};
    }
}

// A line of unknown or slice kind only clears the last results and emits nothing.
void Vtl15CmaHistoryProjectionGeneral::slotSelect(const uint uiLine,
                                                  const Vtl15CmtDateTimeRange& rTimeRange)
{
    m_selectedKind = lineKind(uiLine);
    m_selectedRange = rTimeRange;
    // The select methods append to these lists and add to the counts, so results of an earlier
    // selection would pile up without the clearing.
    m_waveformBegins.clear();
    m_waveformEnds.clear();
    m_counts.clear();

    switch (m_selectedKind) {
    case Kind_Events: selectEvents(); break;
    case Kind_MeasurementsStandard:
    case Kind_MeasurementsUser:
        // The argument is evaluated first, so the counts are complete before any receiver runs. If
        // a reader is missing, an empty list is still sent.
        emit signalEventsSelected(selectMeasurements(m_selectedKind));
        emit signalChanged();
        break;
    case Kind_WaveformsStandard:
    case Kind_WaveformsUser:
    case Kind_WaveformsEvents: selectWaveforms(); break;
    default: break;
    }
}

// Makes one event of zero length for each pair of waveform stamp and auxiliary value type: 3
// stamps and 2 types give 6 events. selectWaveforms() uses it too, to add the waveforms of a
// family.
QVector<Vtl15CmstSingleEvent> Vtl15CmaHistoryProjectionGeneral::selectMeasurements(int kind)
{
    QVector<Vtl15CmstSingleEvent> result;
    if (!m_lines || !m_waveforms || !m_events)
        return result;
    const int waveformKind =
        kind == Kind_MeasurementsStandard ? Kind_WaveformsStandard : Kind_WaveformsUser;
    m_counts[kind] = kindDots(kind, m_selectedRange, -1).size();
    const QVector<Vtl15CmtDateTime> stamps = kindDots(waveformKind, m_selectedRange, -1);
    const QVector<Vtl15CmgValueType>& valueTypes = m_waveforms->auxiliaryValueTypes();
    // Added and not assigned, because selectWaveforms() may already have counted event waveforms
    // under this kind: 4 found there and 6 here make 10.
    m_counts[waveformKind] += stamps.size() * valueTypes.size();

    result.reserve(stamps.size() * valueTypes.size());
    for (const Vtl15CmtDateTime& t : stamps) {
        const quint64 ns = t.nanoseconds();
        // The remainder of a day in nanoseconds, divided into the time units of the event id. It
        // serves as both begin and end, since the event has no length.
        const quint32 timeOfDay =
            quint32((ns % Vtl15CmstSingleEvent::kDayNs) / Vtl15CmstEventId::kTimeUnitNs);
        for (const Vtl15CmgValueType& valueType : valueTypes) {
            // The two invalid floats are there because such an event carries no measured values.
            const Vtl15CmstEventId id(0, quint8(valueType.measureType()),
                                      quint8(valueType.channel()), Vtl15CmstEventId::kTimeBits, 0,
                                      0, quint8(valueType.value()), timeOfDay, timeOfDay,
                                      invalidFloat(), invalidFloat());
            result.append(Vtl15CmstSingleEvent(id, t, t));
        }
    }
    return result;
}

void Vtl15CmaHistoryProjectionGeneral::selectEvents()
{
    if (!m_events)
        return;
    const Vtl15IestEventsReader::Filter all = m_events->macroTypes();
    // The arguments are evaluated only while debug output of the category is enabled, so this
    // extra count normally costs nothing.
    qCDebug(lcProjections) << "events in range" << m_events->count(m_selectedRange, all);
    // Only events that begin in the range are taken, whereas selectWaveforms() also accepts those
    // that merely end in it.
    const QVector<Vtl15CmstSingleEvent> events = m_events->eventsBeginningIn(m_selectedRange, all);
    m_counts[Kind_Events] = events.size();
    qCDebug(lcProjections) << "events beginning in range" << events.size();

    if (m_waveforms) {
        for (const Vtl15CmstSingleEvent& event : events) {
            const Vtl15CmgValueType valueType = event.eventId().valueType();
            // Begin and end count separately, so an event with a waveform at both adds 2. Begins
            // are not stored, as lineDots() gets them from the reader.
            if (event.hasBegin() && m_waveforms->isAvailable(valueType, event.begin()))
                ++m_counts[Kind_WaveformsEvents];
            if (event.hasEnd() && m_waveforms->isAvailable(valueType, event.end())) {
                ++m_counts[Kind_WaveformsEvents];
                m_waveformEnds.append(event.end());
            }
        }
    }
    emit signalEventsSelected(events);
    emit signalChanged();
}

void Vtl15CmaHistoryProjectionGeneral::selectWaveforms()
{
    if (!m_events)
        return;
    const QSet<quint8> channels = m_events->channels();
    Vtl15IestEventsReader::Filter filter;
    // Each key is widened to the macro types of the recorded channels, and the union forms a
    // single filter for one query.
    for (const WaveformKey& key : kWaveformKeys) {
        filter.unite(Vtl15CmgValueMacroType::macroTypeSet(
            Vtl15CmgValueType(key.measureType, Vtl15CmgValueMacroType::kAnyChannel, key.value),
            channels, true));
    }

    QVector<Vtl15CmstSingleEvent> result;
    if (m_waveforms) {
        for (const Vtl15CmstSingleEvent& event : m_events->events(m_selectedRange, filter)) {
            const bool beginIn = event.hasBegin() && inClosedRange(m_selectedRange, event.begin());
            const bool endIn = event.hasEnd() && inClosedRange(m_selectedRange, event.end());
            // An event with both ends outside is dropped even if it covers the whole range: for a
            // range of 10 to 20, 5 to 30 is skipped and 5 to 15 is kept.
            if (!beginIn && !endIn)
                continue;
            const Vtl15CmgValueType valueType = event.eventId().valueType();
            bool found = false;
            // Once an event is kept, both of its ends are tested, also the one outside the range:
            // for 5 to 15 the begin at 5 is stored if it has a waveform.
            if (event.hasBegin() && m_waveforms->isAvailable(valueType, event.begin())) {
                m_waveformBegins.append(event.begin());
                ++m_counts[m_selectedKind];
                found = true;
            }
            if (event.hasEnd() && m_waveforms->isAvailable(valueType, event.end())) {
                m_waveformEnds.append(event.end());
                ++m_counts[m_selectedKind];
                found = true;
            }
            // The event is listed once, even where its two ends have added two waveforms to the
            // count.
            if (found) {
                result.append(event);
                ++m_counts[Kind_Events];
            }
        }
    }
    // mergeDots() needs ascending lists. The order of the events alone would not ensure this for
    // the ends, as a later event may end earlier.
    std::sort(m_waveformBegins.begin(), m_waveformBegins.end());
    std::sort(m_waveformEnds.begin(), m_waveformEnds.end());

    // For a family line the waveforms recorded with its measurements join those of the events;
    // Kind_WaveformsEvents keeps the events alone.
    if (m_selectedKind == Kind_WaveformsStandard)
        result += selectMeasurements(Kind_MeasurementsStandard);
    else if (m_selectedKind == Kind_WaveformsUser)
        result += selectMeasurements(Kind_MeasurementsUser);
    // The appended measurement events have to be interleaved with the others by time. The stable
    // sort keeps events that compare equal in the order they were added.
    std::stable_sort(result.begin(), result.end(), eventBefore);

    emit signalEventsSelected(result);
    emit signalChanged();
}

} // namespace Vtl15
