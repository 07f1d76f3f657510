// The events history band over event entries and event time indexes written by main's writers:
// names and colours by measure type, the reactive-energy subscript by method, dots of the
// layers (active events read once per selection begin, the selected line, marked events),
// single and double clicks, the hint of an event chosen elsewhere, and unbound and reduced
// projections.

#include "ArchiveEntryNames.h"
#include "CebGrainReader.h"
#include "Vtl15CeimEventTimeWriter.h"
#include "Vtl15CestDotLinesReaderTable.h"
#include "Vtl15CestExplicitDotReader.h"
#include "Vtl15CmaHistoryProjectionEvents.h"
#include "Vtl15CmstEventsMarkers.h"
#include "Vtl15CpaPlotEvent.h"
#include "Vtl15CpaSelection.h"

#include "RecordedEvents.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>

#include <memory>

using namespace Vtl15;
using VtlTest::EventArchiveFixture;
using VtlTest::RecordedEvent;
using VtlTest::RecordedEvents;

namespace {

// The arguments are type, channel and value: channel 1 is the one
// linesOfOneKindTellTheirChannels() shows as L2. This is the only measure the recording holds
// events for.
const Vtl15CmgValueMacroType kDip(0, 1, 1);
const Vtl15CmgValueMacroType kEnergy(46, 1, 0);
const Vtl15CmgValueMacroType kOtherVoltage(0, 1, 5);

// Three dips on day 0.
const QVector<RecordedEvent> kDips{{0, 0, 1, 1, 1000, 2000, 0},
                                   {0, 0, 1, 1, 36005000, 36806000, 0},
                                   {0, 0, 1, 1, 72009000, 72009500, 0}};

// The events reader of the recording, counting the questions for events at an instant.
class CountingReader final : public Vtl15IestEventsReader
{
public:
    // Takes shared ownership of the wrapped reader, to which every override below forwards, so a
    // projection sees the real recording.
    explicit CountingReader(QSharedPointer<Vtl15IestEventsReader> inner)
        : m_inner(std::move(inner))
    {
    }
    // Never reset, and shared by all tests through m_reader. Compare it with a value taken just
    // before the step under test, not with zero.
    int instantQuestions = 0;

    Status attach() override { return m_inner->attach(); }
    Status detach() override { return m_inner->detach(); }
    Filter macroTypes() const override { return m_inner->macroTypes(); }
    qint64 count(const Vtl15CmtDateTimeRange& r, const Filter& f) const override
    {
        return m_inner->count(r, f);
    }
    qint64 indexOf(const Vtl15CmtDateTimeRange& r, const Filter& f, Vtl15CmtDateTime t,
                   const Vtl15CmgValueMacroType& m) const override
    {
        return m_inner->indexOf(r, f, t, m);
    }
    Events events(const Vtl15CmtDateTimeRange& r, const Filter& f) const override
    {
        return m_inner->events(r, f);
    }
    quint16 presenceFlags(const Vtl15CmtDateTimeRange& r, const Filter& f) const override
    {
        return m_inner->presenceFlags(r, f);
    }
    Events page(Vtl15CmtDateTime s, qint64 first, qint64 last, const Filter& f) const override
    {
        return m_inner->page(s, first, last, f);
    }
    Events eventsBeginningIn(const Vtl15CmtDateTimeRange& r, const Filter& f) const override
    {
        return m_inner->eventsBeginningIn(r, f);
    }
    // The one override that does more than forward: it counts the call, which is how layers() sees
    // whether an answer was read again or kept.
    Events eventsAt(Vtl15CmtDateTime t) const override
    {
        // The interface makes this method const, but the counter is a plain member. The cast is
        // well defined because initTestCase() creates the reader as a non-const object.
        ++const_cast<CountingReader*>(this)->instantQuestions;
        return m_inner->eventsAt(t);
    }
    Vtl15CmstSingleEvent completeEvent(const Vtl15CmstSingleEvent& e) const override
    {
        return m_inner->completeEvent(e);
    }
    Vtl15CmtDateTimeRange range() const override { return m_inner->range(); }
    int passivePowerMethod() const override { return m_inner->passivePowerMethod(); }

private:
    QSharedPointer<Vtl15IestEventsReader> m_inner;
};

// An instant on day 0, in the unit of the begin and end values of kDips.
Vtl15CmtDateTime tick(quint32 t)
{
    return EventArchiveFixture::at(0, t);
}

} // namespace

// initTestCase() builds the recording once, and the tests share it together with the reader, the
// markers and the selection. Each test makes its own projections, so lines, clicks and colours do
// not carry over, but a change to the markers or the selection does.
class TstVtl15CmaHistoryProjectionEvents : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void names_data();
    void names();
    void linesNamesAndColours();
    void colourOfEachKind_data();
    void colourOfEachKind();
    void linesOfOneKindTellTheirChannels();
    void layers();
    void clicks();
    void valueTypeHint();
    void unboundAndReduced();

private:
    std::unique_ptr<Vtl15IestDotLinesReader> lines() const;
    std::unique_ptr<Vtl15IestDotLinesReader>
    lines(const QList<Vtl15CmgValueMacroType>& measures) const;
    // Makes a fresh lines table on each call, so one projection can be bound again with another
    // method, as linesNamesAndColours() does.
    void bind(Vtl15CmaHistoryProjectionEvents& p, int method) const
    {
        p.bindLines(lines(), m_reader, m_markers, m_selection, method);
    }
    // Reaches far past the end of the last dip at 72009500, so all three dips lie inside.
    Vtl15CmtDateTimeRange day0() const
    {
        return Vtl15CmtDateTimeRange(EventArchiveFixture::day(0), tick(863999999));
    }

    // Holds the archive that the lines and the reader work on. Members are destroyed in reverse
    // order, so its place before m_reader keeps it alive longer than the tests' own hold on the
    // reader.
    std::unique_ptr<RecordedEvents> m_events;
    QSharedPointer<CountingReader> m_reader;
    QSharedPointer<Vtl15CmstEventsMarkers> m_markers;
    // Layer 1 depends on the begin of this range, so a test that asks for that layer has to set
    // the range first.
    QSharedPointer<Vtl15CpaSelection> m_selection;
};

void TstVtl15CmaHistoryProjectionEvents::initTestCase()
{
    // The signals name their argument types as written inside the namespace.
    qRegisterMetaType<QSet<Vtl15CmgValueMacroType>>("QSet<Vtl15CmgValueMacroType>");
    // QSignalSpy keeps the arguments of a signal as variants and finds their types by name.
    // Without these registrations the tests could not read the ranges and measure sets back from
    // the spies.
    qRegisterMetaType<Vtl15CmtDateTimeRange>("Vtl15CmtDateTimeRange");
    m_events = std::make_unique<RecordedEvents>(QVector<Vtl15CmgValueMacroType>{kDip}, kDips);
    // A failure here makes QtTest skip all test functions, so none of them has to check the
    // recording again.
    QVERIFY(m_events->ok);
    Vtl15CeimEventTimeWriter times(*m_events->fixture.archive, EventArchiveFixture::day(0));
    const Vtl15CmgValueType dip(0, 1, 1);
    // The time writer is fed twice with the same events in the same order: the first pass only
    // counts them, the second appends them. A new dip in kDips takes part in both passes without
    // further changes.
    for (int pass = 0; pass < 2; ++pass) {
        for (const RecordedEvent& event : kDips) {
            if (pass == 0)
                QCOMPARE(times.count(dip, tick(event.begin), false), Status_Ok);
            else
                QCOMPARE(times.append(dip, tick(event.begin), false), Status_Ok);
        }
        // Closes the counting between the two passes. It must not run again after the appends,
        // which finish() ends.
        if (pass == 0)
            QCOMPARE(times.finishCount(), Status_Ok);
    }
    QCOMPARE(times.finish(), Status_Ok);
    // Wraps the recording's own reader, so that what the projections ask through m_reader is
    // counted.
    m_reader = QSharedPointer<CountingReader>::create(m_events->reader);
    m_markers = QSharedPointer<Vtl15CmstEventsMarkers>::create();
    m_selection = QSharedPointer<Vtl15CpaSelection>::create();
}

// The lines the events dot-lines factory makes for these measures: dips, reactive energy (no
// events) and a voltage code without a name.
std::unique_ptr<Vtl15IestDotLinesReader> TstVtl15CmaHistoryProjectionEvents::lines() const
{
    // The order here sets the line numbers used throughout the tests. A new measure belongs at the
    // end, and the tests that expect three lines need a new count.
    return lines(QList<Vtl15CmgValueMacroType>{kDip, kEnergy, kOtherVoltage});
}

// One line per measure, in the order of the list. A measure without recorded events still gets its
// line, whose dots then come out empty.
std::unique_ptr<Vtl15IestDotLinesReader>
TstVtl15CmaHistoryProjectionEvents::lines(const QList<Vtl15CmgValueMacroType>& measures) const
{
    QVector<Vtl15IestDotLinesReader::Line> lines;
    for (const Vtl15CmgValueMacroType& measure : measures) {
        // The lambda captures the measure by value. The loop variable refers into a list that is
        // often a temporary of the caller, so a reference could dangle when an entry name is asked
        // for later.
        const auto grains = QSharedPointer<CebGrainReader>::create(
            *m_events->fixture.archive,
            [measure](int level) { return eventTypeGrainEntryName(measure, level); });
        lines.append({measure, QSharedPointer<Vtl15CestExplicitDotReader>::create(grains)});
    }
    return std::make_unique<Vtl15CestDotLinesReaderTable>(lines);
}

void TstVtl15CmaHistoryProjectionEvents::names_data()
{
    // Each row gives a type and a value, which names() puts on channel 1. An empty name means that
    // the measure has none.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("name");
    QTest::newRow("swells") << 0 << 2 << "Swells";
    QTest::newRow("dips") << 0 << 1 << "Dips";
    QTest::newRow("interruptions") << 0 << 3 << "Interruptions";
    QTest::newRow("other voltage") << 0 << 5 << QString();
    // A polyphase swell (16 + 2) and the dip component on L1 and L2 (32 + 64 + 8 + 1).
    QTest::newRow("polyphase swell") << 0 << 18 << "Swells";
    QTest::newRow("dip component") << 0 << 105 << "Dips";
    // 242 is 240 + 2. The low part alone would be a swell, as in 18 = 16 + 2, but with 240 above
    // it the value has no name.
    QTest::newRow("selector byte 240") << 0 << 242 << QString();
    QTest::newRow("cos") << 9 << 0 << QString::fromUtf8("cos(\xcf\x86)");
    QTest::newRow("rvc") << 37 << 1 << "Rapid voltage changes";
    // macroTypeName() leaves the placeholder in the text. lineName() is where it turns into the
    // subscript of the bound method.
    QTest::newRow("energy QL+") << 46 << 0 << "Energy Q#PassiveMethod#L+";
    QTest::newRow("power Q1") << 128 << 0 << "Power Q<sub>1</sub>";
    QTest::newRow("energy QC+") << 208 << 0 << "Energy Q#PassiveMethod#C+";
    // The subscript is fixed here: names() asks an unbound projection, whose method is 1, and
    // still gets B. Only the names with the placeholder follow the method.
    QTest::newRow("power Q") << 6 << 0 << "Power Q<sub>B</sub>";
    QTest::newRow("tan phi C-") << 203 << 0 << QString::fromUtf8("tan(\xcf\x86)C-");
    QTest::newRow("voltage DC") << 20 << 0 << "Voltage DC";
    QTest::newRow("current DC") << 21 << 0 << "Current DC";
    QTest::newRow("flicker Plt") << 28 << 0 << "Flicker Plt";
    QTest::newRow("transient") << 35 << 0 << "Transient";
    QTest::newRow("waveshape") << 49 << 0 << "Waveshape variations U";
    QTest::newRow("phase jumps") << 50 << 0 << "Phase jumps U";
    QTest::newRow("harmonic phase angles have no events") << 17 << 0 << QString();
    QTest::newRow("temperature has no events") << 36 << 0 << QString();
    QTest::newRow("unknown") << 99 << 0 << QString();
    // The upper end of the quint8 that names() casts the type to; a larger number in a row would
    // wrap round to another type.
    QTest::newRow("largest code") << 255 << 0 << QString();
}

void TstVtl15CmaHistoryProjectionEvents::names()
{
    QFETCH(int, type);
    QFETCH(int, value);
    QFETCH(QString, name);
    // No lines are bound: the name follows from the measure alone.
    const Vtl15CmaHistoryProjectionEvents p(1);
    QCOMPARE(p.macroTypeName(Vtl15CmgValueMacroType(quint8(type), 1, value)), name);
}

void TstVtl15CmaHistoryProjectionEvents::linesNamesAndColours()
{
    Vtl15CmaHistoryProjectionEvents p(1);
    QCOMPARE(Vtl15CmaHistoryProjectionEvents::eventKinds(1).size(), 46);
    // The length has to be given because the first byte is zero. Without it the constructor would
    // stop there and yield an empty array.
    QCOMPARE(Vtl15CmaHistoryProjectionEvents::eventKinds(0), QByteArray("\x00\x23", 2));
    bind(p, 0);
    QCOMPARE(p.lineCount(), 3u);
    QCOMPARE(p.lineMacroTypes(0), QVector<Vtl15CmgValueMacroType>{kDip});
    QVERIFY(p.lineMacroTypes(3).isEmpty());
    QCOMPARE(p.lineName(0), QStringLiteral("Dips"));
    // Method 0 gives the subscript B, and the binding with method 1 below gives 1. The text around
    // the subscript stays the same.
    QCOMPARE(p.lineName(1), QStringLiteral("Energy Q<sub>B</sub>L+"));
    QCOMPARE(p.lineName(2), QString());
    QCOMPARE(p.lineSummary(0), QString());
    bind(p, 1);
    QCOMPARE(p.lineName(1), QStringLiteral("Energy Q<sub>1</sub>L+"));

    // Until setPlotEvent() is called, the colours equal those of a default-constructed plot event:
    // style 2 for dips and 21 for reactive energy.
    const Vtl15CpaPlotEvent defaults;
    QCOMPARE(p.lineColor(0), defaults.eventStyle(2).color());
    QCOMPARE(p.lineColor(1), defaults.eventStyle(21).color());
    QVERIFY(!p.lineColor(2).isValid());
    QVERIFY(!p.lineColor(3).isValid());
    Vtl15CpaPlotEvent configured;
    configured.setEventStyle(2, Vtl15CpaPlotMeasurePhaseType(QColor(1, 2, 3)));
    // The new style shows at the next lineColor() call, without binding the lines again.
    p.setPlotEvent(&configured);
    QCOMPARE(p.lineColor(0), QColor(1, 2, 3));
}

void TstVtl15CmaHistoryProjectionEvents::colourOfEachKind_data()
{
    // The rows cover the styles 1 to 28 except 2, the dips, which linesNamesAndColours() checks.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("style"); // 0: black
    QTest::newRow("swells") << 0 << 2 << 1;
    QTest::newRow("interruptions") << 0 << 3 << 3;
    QTest::newRow("crest factor U") << 2 << 0 << 4;
    QTest::newRow("unbalance U") << 25 << 0 << 5;
    QTest::newRow("flicker Pst") << 27 << 0 << 6;
    QTest::newRow("flicker Plt") << 28 << 0 << 7;
    QTest::newRow("frequency") << 4 << 0 << 8;
    QTest::newRow("current DC shares current's") << 21 << 0 << 9;
    QTest::newRow("crest factor I") << 3 << 0 << 10;
    QTest::newRow("unbalance I") << 26 << 0 << 11;
    QTest::newRow("K-factor") << 24 << 0 << 12;
    QTest::newRow("PF") << 10 << 0 << 13;
    QTest::newRow("cos phi") << 9 << 0 << 14;
    QTest::newRow("tan phi C+") << 205 << 0 << 15;
    QTest::newRow("power P") << 5 << 0 << 16;
    QTest::newRow("power Q1") << 128 << 0 << 17;
    QTest::newRow("power S") << 7 << 0 << 18;
    QTest::newRow("power SN") << 129 << 0 << 19;
    QTest::newRow("energy P") << 12 << 0 << 20;
    QTest::newRow("energy QC+") << 208 << 0 << 21;
    QTest::newRow("energy S") << 14 << 0 << 22;
    QTest::newRow("TID U") << 31 << 0 << 23;
    QTest::newRow("TID I") << 32 << 0 << 24;
    QTest::newRow("interharmonics U") << 29 << 0 << 25;
    QTest::newRow("interharmonics I") << 30 << 0 << 26;
    QTest::newRow("phase jumps") << 50 << 0 << 27;
    QTest::newRow("rapid voltage changes, last style") << 37 << 1 << 28;
    // Style 0 expects black, a valid colour. That differs from the voltage value without a name,
    // whose colour is invalid.
    QTest::newRow("temperature") << 36 << 0 << 0;
}

void TstVtl15CmaHistoryProjectionEvents::colourOfEachKind()
{
    QFETCH(int, type);
    QFETCH(int, value);
    QFETCH(int, style);
    Vtl15CmaHistoryProjectionEvents p(1);
    // A single line of the kind under test is enough, since its colour does not need any recorded
    // events.
    p.bindLines(lines({Vtl15CmgValueMacroType(quint8(type), 1, value)}), m_reader, m_markers,
                m_selection, 1);
    // Every style its own colour, so that a neighbour's is told apart.
    Vtl15CpaPlotEvent configured;
    // Style numbers start at 1 and include kStyleCount. Starting at 0 or stopping one short would
    // leave the last style at its default colour or set one that the table uses for black.
    for (int number = 1; number <= Vtl15CpaPlotEvent::kStyleCount; ++number)
        configured.setEventStyle(number, Vtl15CpaPlotMeasurePhaseType(QColor(number, 100, 200)));
    p.setPlotEvent(&configured);
    // For example, frequency expects style 8 and so QColor(8, 100, 200). A kind mapped to the
    // neighbouring style would show 7 or 9 as its red part.
    QCOMPARE(p.lineColor(0), style == 0 ? QColor(Qt::black) : QColor(style, 100, 200));
}

// The dips of three phases and of the polyphase series, the polyphase swell on two phases, the
// swell component of L1 (32 + 8 + 2) on L1 and the two rapid voltage changes of L1, its own (2)
// and its part of a polyphase one (3): each line has a name of its own.
void TstVtl15CmaHistoryProjectionEvents::linesOfOneKindTellTheirChannels()
{
    Vtl15CmaHistoryProjectionEvents p(1);
    // Method 0 is bound, hence the B in the last expected name.
    p.bindLines(lines(QList<Vtl15CmgValueMacroType>{
                    Vtl15CmgValueMacroType(0, 0, 1), Vtl15CmgValueMacroType(0, 1, 1),
                    Vtl15CmgValueMacroType(0, 2, 1), Vtl15CmgValueMacroType(0, 8, 1),
                    Vtl15CmgValueMacroType(0, 0, 18), Vtl15CmgValueMacroType(0, 1, 18),
                    Vtl15CmgValueMacroType(0, 0, 42), Vtl15CmgValueMacroType(37, 0, 2),
                    Vtl15CmgValueMacroType(37, 0, 3), kEnergy}),
                m_reader, m_markers, m_selection, 0);
    // Channels 0, 1 and 2 become L1, L2 and L3, and channel 8 adds nothing. The suffix appears
    // because several dip lines are bound: in the standard set the dips of channel 1 are alone and
    // are called just "Dips". For 42 the phase in brackets comes from the value, not from the
    // channel.
    const QStringList expected{QStringLiteral("Dips L1"),
                               QStringLiteral("Dips L2"),
                               QStringLiteral("Dips L3"),
                               QStringLiteral("Dips"),
                               QStringLiteral("Polyphase Swell L1"),
                               QStringLiteral("Polyphase Swell L2"),
                               QStringLiteral("Swells [L1]"),
                               QStringLiteral("Rapid voltage changes"),
                               QStringLiteral("Polyphase RVC"),
                               QStringLiteral("Energy Q<sub>B</sub>L+")};
    QStringList names;
    for (uint line = 0; line < p.lineCount(); ++line)
        names << p.lineName(line);
    // Comparing the whole lists also catches a missing or an extra line.
    QCOMPARE(names, expected);
    // The components take the colour of their kind.
    const Vtl15CpaPlotEvent defaults;
    QCOMPARE(p.lineColor(4), defaults.eventStyle(1).color());
    QCOMPARE(p.lineColor(6), defaults.eventStyle(1).color());
}

void TstVtl15CmaHistoryProjectionEvents::layers()
{
    Vtl15CmaHistoryProjectionEvents p(1);
    bind(p, 0);
    const QVector<Vtl15CmtDateTime> begins{tick(kDips[0].begin), tick(kDips[1].begin),
                                           tick(kDips[2].begin)};
    // The arguments after the range are the line and then the layer. Layer 0 holds every event of
    // the line, each dot at the begin of its event.
    QCOMPARE(p.lineDots(day0(), 0, 0, -1), begins);
    QVERIFY(p.lineDots(day0(), 1, 0, -1).isEmpty());
    QVERIFY(p.lineDots(day0(), 0, 2, -1).isEmpty());

    // Layer 1: the dip in progress at the selection's begin; asked twice, read once.
    m_selection->setSelectedRange(tick(kDips[1].begin + 100), tick(kDips[2].end));
    const int before = m_reader->instantQuestions;
    QCOMPARE(p.lineDots(day0(), 0, 1, -1), QVector<Vtl15CmtDateTime>{begins[1]});
    QCOMPARE(p.lineDots(day0(), 0, 1, -1), QVector<Vtl15CmtDateTime>{begins[1]});
    // The second call was answered without a new question to the reader. The difference counts
    // because other tests use the same counter.
    QCOMPARE(m_reader->instantQuestions, before + 1);
    QVERIFY(p.lineDots(day0(), 1, 1, -1).isEmpty());

    // Layer 3: the selected line only, read in the selected range.
    const Vtl15CmtDateTimeRange firstTwo(begins[0], begins[1]);
    p.slotSelect(0, firstTwo);
    // All of day 0 is asked for, yet the third dip is missing: this layer uses the range given to
    // slotSelect(), which ends at the second begin.
    QCOMPARE(p.lineDots(day0(), 0, 3, -1), (QVector<Vtl15CmtDateTime>{begins[0], begins[1]}));
    QVERIFY(p.lineDots(day0(), 1, 3, -1).isEmpty());

    // Layer 4: marked events of the line in the range, both ends included.
    const Vtl15IestEventsReader::Events events = m_reader->allEvents(day0());
    QCOMPARE(events.size(), 3);
    // Created only now, so that the redraw caused by slotSelect() above is not counted.
    QSignalSpy changed(&p, &Vtl15ImaHistoryProjection::signalChanged);
    m_markers->setEvents({events[0], events[2]});
    // The projection listens to the shared markers and asks for one redraw per new set of events.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(p.lineDots(Vtl15CmtDateTimeRange(begins[0], begins[2]), 0, 4, -1),
             (QVector<Vtl15CmtDateTime>{begins[0], begins[2]}));
    // The range ends at the second dip, which is not marked, and the third lies outside, so only
    // the first is left.
    QCOMPARE(p.lineDots(firstTwo, 0, 4, -1), QVector<Vtl15CmtDateTime>{begins[0]});
    QVERIFY(p.lineDots(day0(), 1, 4, -1).isEmpty());
    // The markers are shared with the tests that run after this one, so they are emptied again.
    m_markers->setEvents({});
}

void TstVtl15CmaHistoryProjectionEvents::clicks()
{
    Vtl15CmaHistoryProjectionEvents p(1);
    bind(p, 0);
    QSignalSpy changed(&p, &Vtl15ImaHistoryProjection::signalChanged);
    QSignalSpy single(&p, &Vtl15ImaHistoryProjectionEvents::signalSingleClickMacrotypeSelect);
    QSignalSpy twice(&p, &Vtl15ImaHistoryProjectionEvents::signalDoubleClickMacrotypeSelect);

    // The emitted range starts at the first event of the line in the range.
    const Vtl15CmtDateTimeRange range(tick(10000), tick(80000000));
    // The first dip, 1000 to 2000, is over before the range starts at 10000. The emitted range
    // therefore begins at the second dip, 36005000, and keeps its end.
    p.slotSingleClickSelect(0, range);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(single.count(), 1);
    QCOMPARE(single.first().at(0).value<QSet<Vtl15CmgValueMacroType>>(),
             QSet<Vtl15CmgValueMacroType>{kDip});
    QCOMPARE(single.first().at(1).value<Vtl15CmtDateTimeRange>(),
             Vtl15CmtDateTimeRange(tick(kDips[1].begin), range.end()));
    // Only the emitted range is moved to the event; the projection stores the range as it was
    // clicked.
    QCOMPARE(p.selectedRange(), range);
    QCOMPARE(p.selectedLine(), 0u);

    // A line without events keeps the range's begin; a double click has its own signal.
    p.slotDoubleClickSelect(1, range);
    QCOMPARE(twice.count(), 1);
    QCOMPARE(twice.first().at(1).value<Vtl15CmtDateTimeRange>(), range);
    // Still 1 from the first click: a double click does not emit the single-click signal as well.
    QCOMPARE(single.count(), 1);

    // A line beyond the count stores the click and redraws, no selection.
    p.slotSelect(7, range);
    QCOMPARE(changed.count(), 3);
    QCOMPARE(p.selectedLine(), 7u);
    QCOMPARE(single.count(), 1);
    QCOMPARE(twice.count(), 1);

    // A range ending before the line's first event in it shrinks to its end (and warns).
    const Vtl15CmtDateTimeRange reversed(tick(kDips[2].begin), tick(kDips[0].begin));
    p.slotSelect(0, reversed);
    // slotSelect() on an existing line emits the single-click signal. With the begin at 72009000
    // and the end at 1000, the emitted range is 1000 to 1000.
    QCOMPARE(single.count(), 2);
    QCOMPARE(single.last().at(1).value<Vtl15CmtDateTimeRange>(),
             Vtl15CmtDateTimeRange(reversed.end(), reversed.end()));
}

void TstVtl15CmaHistoryProjectionEvents::valueTypeHint()
{
    Vtl15CmaHistoryProjectionEvents p(1);
    bind(p, 0);
    QSignalSpy hint(&p, &Vtl15ImaHistoryProjection::signaViewLinkHint);
    const Vtl15CmtDateTime t = tick(kDips[1].begin);
    // The energy line has no events at all, so the hint needs only a line with the same quantity
    // and channel, not an event at t.
    p.slotSelectValueType(Vtl15CmgValueType(46, 1, 0), t);
    QCOMPARE(hint.count(), 1);
    QCOMPARE(hint.last().at(0).value<Vtl15CmtDateTimeRange>(), Vtl15CmtDateTimeRange(t, t));
    QCOMPARE(hint.last().at(1).toUInt(), 1u);
    QCOMPARE(p.selectedLine(), 1u);

    // The same quantity on a channel no line carries is not found either.
    p.slotSelectValueType(Vtl15CmgValueType(46, 3, 0), t);
    QCOMPARE(hint.count(), 2);
    // A miss still sends a hint, and the invalid begin of its range is how a receiver tells it
    // from a hit.
    QVERIFY(!hint.last().at(0).value<Vtl15CmtDateTimeRange>().begin().isValid());
    p.slotSelectValueType(Vtl15CmgValueType(0, 1, 1), t);
    QCOMPARE(hint.last().at(1).toUInt(), 0u);
    p.slotSelectValueType(Vtl15CmgValueType(46, 1, 0), t);

    // No line carries frequency: an invalid range and the line chosen before.
    p.slotSelectValueType(Vtl15CmgValueType(4, 0, 0), t);
    // Five calls, five hints: one for each, found or not.
    QCOMPARE(hint.count(), 5);
    QVERIFY(!hint.last().at(0).value<Vtl15CmtDateTimeRange>().begin().isValid());
    QCOMPARE(hint.last().at(1).toUInt(), 1u);
    // A miss keeps the chosen line but drops the stored range.
    QVERIFY(!p.selectedRange().begin().isValid());
}

void TstVtl15CmaHistoryProjectionEvents::unboundAndReduced()
{
    Vtl15CmaHistoryProjectionEvents unbound(1);
    QSignalSpy changed(&unbound, &Vtl15ImaHistoryProjection::signalChanged);
    QCOMPARE(unbound.lineCount(), 0u);
    QCOMPARE(unbound.lineName(0), QString());
    QVERIFY(!unbound.lineColor(0).isValid());
    QVERIFY(unbound.lineDots(day0(), 0, 0, -1).isEmpty());
    // Without bound lines the click is ignored: no redraw and no stored line. A bound projection
    // does store a line beyond its count, as clicks() shows.
    unbound.slotSelect(0, day0());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(unbound.selectedLine(), Vtl15ImaHistoryProjectionEvents::kNoLine);
    QCOMPARE(unbound.reactivePowerMethod(), 1);

    // The reduced band has no line names; an archive without recorded event measures no lines.
    Vtl15CmaHistoryProjectionEvents reduced(0);
    // The same lines and method as in the other tests, so the empty name below comes from the 0
    // given to the constructor.
    bind(reduced, 0);
    QCOMPARE(reduced.lineName(0), QString());
    // The fixture keeps ownership of the archive. The deleter that does nothing stops the shared
    // pointer from destroying it a second time.
    reduced.bind(
        QSharedPointer<Vtl15IeaArchiver>(m_events->fixture.archive.get(), [](Vtl15IeaArchiver*) {}),
        m_reader, m_markers, m_selection);
    // bind() replaces the three lines bound just before, so none of them may remain.
    QCOMPARE(reduced.lineCount(), 0u);
    // QCOMPARE needs the same type on both sides, hence the conversion to a pointer to the
    // interface. The check is that the projection hands back this very reader.
    QCOMPARE(reduced.eventsReader(), QSharedPointer<Vtl15IestEventsReader>(m_reader));
}

VTL_TEST_MAIN_CORE(TstVtl15CmaHistoryProjectionEvents)
#include "tst_vtl15cmahistoryprojectionevents.moc"
