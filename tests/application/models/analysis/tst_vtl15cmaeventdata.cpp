// The event tables over event entries written by main's event writer: the columns and their
// order in the four forms (with and without RVC events and the polyphase column), the cells of
// the table form and the text form (Mark from the markers, plain names, the flag byte), the
// escaped "<" and ">" of the HTML form, row times and the shifted range, the window of about
// 2000 events fetched on demand, the Waveform column's rules by measure type, and a table
// without an events reader.

#include "Vtl15CegValueTypeNamer.h"
#include "Vtl15CmaEventDataHtml.h"
#include "Vtl15CmaEventDataRaw.h"
#include "Vtl15CmaEventDataTable.h"
#include "Vtl15CmaEventDataTxt.h"
#include "Vtl15CmstEventsMarkers.h"
#include "Vtl15CpaSelection.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CpsOscillogramOverridable.h"

#include "FakeGeneralAnalyzer.h"
#include "FakeSettingsDocuments.h"
#include "RecordedEvents.h"
#include "VtlTest.h"

#include <memory>

using namespace Vtl15;
using VtlTest::EventArchiveFixture;
using VtlTest::InstantWaveforms;
using VtlTest::RecordedEvent;
using VtlTest::RecordedEvents;

namespace {

// The first number is the measure type: 0 for the dip, 5 for the frequency and 37 for the RVC
// event. The same three numbers reappear in the recorded events, and the filters match on them.
const Vtl15CmgValueMacroType kDip(0, 1, 1);
const Vtl15CmgValueMacroType kFrequency(5, 0, 0);
const Vtl15CmgValueMacroType kRvc(37, 1, 1);

using Reader = QSharedPointer<Vtl15IestEventsReader>;
using Waveform = Vtl15CmaEventData::WaveformReader;

// The archive's events reader, counting the pages it is asked for.
class CountingReader final : public Vtl15IestEventsReader
{
public:
    // Takes a share in the wrapped reader, so the wrapper can outlive the pointer it was built
    // from.
    explicit CountingReader(Reader inner)
        : m_inner(std::move(inner))
    {
    }

    // One pair of first and last index for each call of page(), in call order. It is mutable
    // because page() is const in the interface.
    mutable QVector<QPair<qint64, qint64>> pages;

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
    Events page(Vtl15CmtDateTime start, qint64 first, qint64 last, const Filter& f) const override
    {
        // The request is noted before it is passed on, so it counts whatever the wrapped reader
        // returns. No other method records anything; a table that fetched its rows through
        // events() would leave the list empty.
        pages.append(qMakePair(first, last));
        return m_inner->page(start, first, last, f);
    }
    Events eventsBeginningIn(const Vtl15CmtDateTimeRange& r, const Filter& f) const override
    {
        return m_inner->eventsBeginningIn(r, f);
    }
    Events eventsAt(Vtl15CmtDateTime t) const override { return m_inner->eventsAt(t); }
    Vtl15CmstSingleEvent completeEvent(const Vtl15CmstSingleEvent& e) const override
    {
        return m_inner->completeEvent(e);
    }
    Vtl15CmtDateTimeRange range() const override { return m_inner->range(); }
    int passivePowerMethod() const override { return m_inner->passivePowerMethod(); }

private:
    Reader m_inner;
};

// A dip on day 0 (ticks 1000 to 2000, flag byte 0x0C) and a frequency event on day 1; with rvc
// also a rapid voltage change on day 2.
std::unique_ptr<RecordedEvents> recording(bool rvc)
{
    // The list of measures and the list of events must agree: each event's three type numbers
    // appear among the measures, which is why the RVC branch below extends both.
    QVector<Vtl15CmgValueMacroType> measures{kDip, kFrequency};
    // The fields are the day, the three type numbers, the begin and end ticks within the day, and
    // the flag byte. The events are listed in time order, so the dip is row 0 and the frequency
    // event row 1.
    QVector<RecordedEvent> events{{0, 0, 1, 1, 1000, 2000, 0x0C}, {1, 5, 0, 0, 5000, 6000, 0}};
    if (rvc) {
        measures.append(kRvc);
        // Appended on the last day, so the rows of the other two events keep their indexes with
        // and without RVC.
        events.append({2, 37, 1, 1, 7000, 8000, 0});
    }
    // Callers check the ok member themselves: QVERIFY returns from the enclosing function without
    // a value and so cannot stand in a helper that returns something.
    return std::make_unique<RecordedEvents>(measures, events);
}

QSharedPointer<Vtl15CpaSelection> selection(qint64 shift = 0)
{
    // The available range covers the whole recording here. Tests that need an event cut off at a
    // range end build their own selection.
    auto selection = QSharedPointer<Vtl15CpaSelection>::create(shift, 0);
    selection->setRange(EventArchiveFixture::recording());
    return selection;
}

// The RVC type is in the filter even for recordings without such an event. The column tests still
// expect no RVC columns there, so these columns follow what was recorded and not the filter alone.
QSet<Vtl15CmgValueMacroType> everything()
{
    QSet<Vtl15CmgValueMacroType> filter;
    for (const Vtl15CmgValueMacroType& m : {kDip, kFrequency, kRvc})
        filter.insert(m);
    return filter;
}

// Builds one of the four forms by name with the same events, filter and range, so that their cells
// can be compared row by row. The table form takes none of the three switches and the text form
// just the polyphase one; for these, the other arguments have no effect. A name that matches none
// of the first three gives the raw form, so a misspelt name would test that one.
std::unique_ptr<Vtl15CmaEventData> form(const QString& name, const Reader& events, bool mark,
                                        bool flags, bool polyphase,
                                        const QSharedPointer<Vtl15CmstEventsMarkers>& markers = {})
{
    const QSharedPointer<Vtl15CpaSelection> s = selection();
    std::unique_ptr<Vtl15CmaEventData> table;
    if (name == QLatin1String("table"))
        table.reset(new Vtl15CmaEventDataTable(s, events, markers, {}, {}, {}, {}));
    else if (name == QLatin1String("html"))
        table.reset(
            new Vtl15CmaEventDataHtml(s, events, markers, {}, {}, {}, {}, mark, flags, polyphase));
    else if (name == QLatin1String("txt"))
        table.reset(new Vtl15CmaEventDataTxt(s, events, markers, {}, {}, {}, {}, polyphase));
    else
        table.reset(
            new Vtl15CmaEventDataRaw(s, events, markers, {}, {}, {}, {}, mark, flags, polyphase));
    // The filter and the range are set after construction and together decide which rows the table
    // has; here they let the whole recording through.
    table->setFilter(everything());
    table->setRange(EventArchiveFixture::recording());
    return table;
}

// Joins the headers with "|" so that one comparison covers the number of columns, their order and
// their texts. The target decides how many columns are asked for, while headerText() takes the
// column alone.
QString headers(const Vtl15CmaEventData& table, int target)
{
    QStringList texts;
    for (int c = 0; c < table.columnCount(target); ++c)
        texts.append(table.headerText(c));
    return texts.join(QLatin1Char('|'));
}

} // namespace

class TestEventData : public QObject
{
    Q_OBJECT

private slots:
    void columns_data();
    void columns();
    void cells();
    void exportWritesOneUnitPerQuantity();
    void htmlEscapesTimes();
    void rowTimesAndRange();
    void cacheWindow();
    void waveformColumn_data();
    void waveformColumn();
    void waveformColumnOfRecordingSettings_data();
    void waveformColumnOfRecordingSettings();
    void withoutEventsReader();
};

void TestEventData::columns_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<bool>("mark");
    QTest::addColumn<bool>("polyphase");
    QTest::addColumn<bool>("rvc");
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("expected");
    // The Greek capital delta is given by its code point, so the result does not depend on the
    // encoding of the source file. The trailing "|" lets the whole piece be put in front of
    // "Waveform".
    const QString rvc = QStringLiteral("RVC ") + QChar(0x0394) + QStringLiteral("Umax|RVC ")
        + QChar(0x0394) + QStringLiteral("Uss|");
    // The mark switch is false in this row and the Mark column is still expected, because the
    // table form has it without being asked.
    QTest::newRow("table") << "table" << false << false << false << 0
                           << "Mark|Type|Source|Flags|Start|End|Duration|Extremum|Average|"
                              "Threshold|Waveform";
    QTest::newRow("table with RVC")
        << "table" << false << false << true << 0
        << "Mark|Type|Source|Flags|Start|End|Duration|Extremum|Average|Threshold|" + rvc
            + "Waveform";
    // The text and raw forms begin with Flags and have no Mark column here; the table and HTML
    // forms place Flags after the source columns instead.
    QTest::newRow("text without RVC and polyphase")
        << "txt" << false << false << false << 0
        << "Flags|Type|Source|Start|End|Duration|Extremum|Average|Threshold|Waveform";
    QTest::newRow("text with both") << "txt" << false << true << true << 0
                                    << "Flags|Type|Source|Polyph.|Start|End|Duration|Extremum|"
                                       "Average|Threshold|"
            + rvc + "Waveform";
    QTest::newRow("raw") << "raw" << false << true << false << 0
                         << "Flags|Type|Source|Polyph.|Start|End|Duration|Extremum|Average|"
                            "Threshold|Waveform";
    // Target 1 leaves out the Waveform column at the end. The columns before it keep their
    // indexes, so the same column number means the same thing for both targets.
    QTest::newRow("html for the HTML writer")
        << "html" << false << true << false << 1
        << "Type|Source|Polyph.|Flags|Start|End|Duration|Extremum|Average|Threshold";
    QTest::newRow("html with mark") << "html" << true << false << false << 0
                                    << "Mark|Type|Source|Flags|Start|End|Duration|Extremum|"
                                       "Average|Threshold|Waveform";
}

void TestEventData::columns()
{
    QFETCH(QString, form);
    QFETCH(bool, mark);
    QFETCH(bool, polyphase);
    QFETCH(bool, rvc);
    QFETCH(int, target);
    QFETCH(QString, expected);
    const std::unique_ptr<RecordedEvents> events = recording(rvc);
    QVERIFY(events->ok);
    // The fetched string named form hides the helper of the same name, so the call needs the
    // leading "::".
    const std::unique_ptr<Vtl15CmaEventData> table =
        ::form(form, events->reader, mark, true, polyphase);
    QCOMPARE(headers(*table, target), expected);
    QVERIFY(table->isEventTable());
    QCOMPARE(table->tableKind(), int(Reports::ITableData::kEventTable));
    QCOMPARE(table->fixedColumnCount(), 1);
    QCOMPARE(table->rowCount(), rvc ? 3 : 2);
    // The Flags column sits at index 0, 2 or 3 depending on the form and its switches. The loop
    // checks that isFlagsColumn() is true exactly where the header says so.
    for (int c = 0; c < table->columnCount(target); ++c)
        QCOMPARE(table->isFlagsColumn(c), table->headerText(c) == QLatin1String("Flags"));
}

void TestEventData::cells()
{
    const std::unique_ptr<RecordedEvents> events = recording(false);
    QVERIFY(events->ok);
    auto markers = QSharedPointer<Vtl15CmstEventsMarkers>::create();
    // Both tables hold the same markers object, which the test changes after they are built.
    const std::unique_ptr<Vtl15CmaEventData> table =
        form(QStringLiteral("table"), events->reader, true, false, false, markers);
    const std::unique_ptr<Vtl15CmaEventData> text =
        form(QStringLiteral("txt"), events->reader, false, true, false, markers);
    const Vtl15CmstSingleEvent dip = table->eventAt(0);
    QCOMPARE(dip.begin(), EventArchiveFixture::at(0, 1000));
    QCOMPARE(table->eventAt(1).eventId().measureType(), MeasureType(5));

    // Mark: "X" once the user marked the event.
    QCOMPARE(table->cellText(0, 0), QString());
    // The marker is added after the cell has been read once as empty. The next read must show the
    // "X", so the table may not keep a copy of the marks taken at construction or at the first
    // read.
    markers->addEvent(dip);
    QCOMPARE(table->cellText(0, 0), QStringLiteral("X"));
    QCOMPARE(table->cellText(1, 0), QString());

    // Type: the HTML name in the table, the plain event name of a voltage event in the text form.
    QCOMPARE(table->cellText(0, 1), Vtl15CegValueTypeNamer::name(dip.eventId().valueType(), 0));
    QCOMPARE(text->cellText(0, 1), Vtl15CegValueTypeNamer::plainEventName(0, 1, 1));
    QVERIFY(!text->cellText(0, 1).isEmpty());

    // Flags: the flag byte as a number where the form shows flags, else empty.
    QCOMPARE(table->cellText(0, 3), QString());
    // The flag byte 0x0C is written in decimal, 12. A byte of zero is written as "0" and not left
    // empty, which tells "no flags set" from "flags not shown".
    QCOMPARE(text->cellText(0, 0), QStringLiteral("12"));
    QCOMPARE(text->cellText(1, 0), QStringLiteral("0"));

    // Start and Duration have the formatter's texts; rows past the events are empty.
    QVERIFY(!table->cellText(0, 4).isEmpty());
    // Start is column 4 in the table form, after Mark, Type, Source and Flags, but column 3 in the
    // text form, which has no Mark.
    QCOMPARE(table->cellText(0, 4), text->cellText(0, 3));
    // An index past the last row gives a default event, so callers must compare with that or check
    // rowCount() first.
    QCOMPARE(table->eventAt(5), Vtl15CmstSingleEvent());

    // findRow: the frequency event is the second row.
    QCOMPARE(table->findRow(kFrequency, EventArchiveFixture::day(1)), 1);
}

// The tables show every voltage with its own prefix; the CSV form writes all of them in volts, so
// that a column of one quantity never mixes mV and V.
void TestEventData::exportWritesOneUnitPerQuantity()
{
    // The last two numbers of each event are its extremum and its average in volts. One event lies
    // far below one volt and the other at mains level, so a form that picks a prefix per value
    // would write them in different units.
    RecordedEvents events(
        {kDip},
        {{0, 0, 1, 1, 1000, 2000, 0, 0.05f, 0.02f}, {0, 0, 1, 1, 3000, 4000, 0, 230.5f, 228.0f}});
    QVERIFY(events.ok);
    const std::unique_ptr<Vtl15CmaEventData> table =
        form(QStringLiteral("table"), events.reader, false, false, false);
    const std::unique_ptr<Vtl15CmaEventData> raw =
        form(QStringLiteral("raw"), events.reader, false, true, false);
    // Looks a column up by its header, since the same quantity has a different index in each form.
    // It returns -1 for an unknown header; the check for > 0 below stops the test before such an
    // index reaches cellText().
    const auto column = [](const Vtl15CmaEventData& data, const char* header) {
        for (int c = 0; c < data.columnCount(0); ++c) {
            if (data.headerText(c) == QLatin1String(header))
                return c;
        }
        return -1;
    };
    // The forms are expected to write numbers in the default locale, so the expected texts are
    // built with it too; a fixed "0.05000" would fail where the decimal separator is a comma.
    const QLocale locale;
    const auto volts = [&locale](double value, int decimals, const char* unit) {
        return locale.toString(value, 'f', decimals) + QLatin1Char(' ') + QLatin1String(unit);
    };
    const int extremum = column(*raw, "Extremum");
    const int average = column(*raw, "Average");
    QVERIFY(extremum > 0 && average > 0);
    // The unit stays V for the small value, and the number gets more decimals instead: 0.05 is
    // written with five and 230.5 below with one. With one decimal the small value would read 0.1.
    QCOMPARE(raw->cellText(0, extremum), volts(0.05, 5, "V"));
    QCOMPARE(raw->cellText(0, average), volts(0.02, 5, "V"));
    QCOMPARE(raw->cellText(1, extremum), volts(230.5, 1, "V"));
    QCOMPARE(raw->cellText(1, average), volts(228.0, 1, "V"));
    // The table keeps the prefix of each value.
    QCOMPARE(table->cellText(0, column(*table, "Extremum")),
             volts(50.0, 2, "") + QCoreApplication::translate("QObject", "short_mili") + "V");
    // At 230.5 V no prefix is needed, so the table and the raw form write the same text for this
    // event.
    QCOMPARE(table->cellText(1, column(*table, "Extremum")), volts(230.5, 1, "V"));
}

void TestEventData::htmlEscapesTimes()
{
    const std::unique_ptr<RecordedEvents> events = recording(false);
    QVERIFY(events->ok);
    auto s = QSharedPointer<Vtl15CpaSelection>::create(0, 0);
    // The available range ends inside the dip: its end and duration are written as "> ...".
    s->setRange(
        Vtl15CmtDateTimeRange(EventArchiveFixture::day(0), EventArchiveFixture::at(0, 1500)));
    // With flags on and mark and polyphase off, the HTML form has two columns and Flags before
    // Start. The text form has Flags and the same two, so Duration is column 5 in both.
    Vtl15CmaEventDataHtml html(s, events->reader, {}, {}, {}, {}, {}, false, true, false);
    Vtl15CmaEventDataTxt text(s, events->reader, {}, {}, {}, {}, {}, false);
    // The casts give both pointers the base type; a braced list of two different pointer types has
    // no common element type for the loop.
    for (Vtl15CmaEventData* table :
         {static_cast<Vtl15CmaEventData*>(&html), static_cast<Vtl15CmaEventData*>(&text)}) {
        // The table's range is the whole recording and so wider than the available range. The dip
        // from tick 1000 to 2000 is therefore still a row, although the available range ends at
        // tick 1500 within it.
        table->setFilter(everything());
        table->setRange(EventArchiveFixture::recording());
    }
    const int htmlDuration = 5; // Type, Source, Flags, Start, End, Duration
    const int textDuration = 5; // Flags, Type, Source, Start, End, Duration
    QCOMPARE(html.headerText(htmlDuration), QStringLiteral("Duration"));
    QCOMPARE(text.headerText(textDuration), QStringLiteral("Duration"));
    // The text form gives the unescaped wording, so the HTML cell can be checked against it
    // without fixing the duration itself. The check for "> " makes sure that there is something to
    // escape.
    const QString plain = text.cellText(0, textDuration);
    QVERIFY2(plain.startsWith(QLatin1String("> ")), qPrintable(plain));
    // The replacement is made on a copy because replace() changes the string it is called on.
    QCOMPARE(html.cellText(0, htmlDuration), QString(plain).replace(">", "&gt;"));
    // End stands one column before Duration and is cut off by the same range end, so it carries
    // the escaped sign as well.
    QVERIFY(html.cellText(0, htmlDuration - 1).startsWith(QLatin1String("&gt; ")));
    QVERIFY(!html.cellText(0, htmlDuration).contains(QLatin1Char('>')));
}

void TestEventData::rowTimesAndRange()
{
    const std::unique_ptr<RecordedEvents> events = recording(false);
    QVERIFY(events->ok);
    const qint64 shift = 3600ll * 1000 * 1000 * 1000;
    auto s = QSharedPointer<Vtl15CpaSelection>::create(shift, 2);
    // The available range begins at tick 1500, inside the dip that runs from 1000 to 2000, and the
    // frequency event lies wholly within it. One row thus has its time moved to the range begin
    // and the other keeps its own.
    s->setRange(
        Vtl15CmtDateTimeRange(EventArchiveFixture::at(0, 1500), EventArchiveFixture::at(4, 0)));
    Vtl15CmaEventDataTable table(s, events->reader, {}, {}, {}, {}, {});
    table.setFilter(everything());
    table.setRange(EventArchiveFixture::recording());
    QCOMPARE(table.timeShift(), shift);
    QCOMPARE(table.timeShiftMode(), 2);
    // The dip begins before the available range: its row time is the range begin, shifted.
    QCOMPARE(table.rowDateTime(0).nanoseconds(),
             EventArchiveFixture::at(0, 1500).nanoseconds() + quint64(shift));
    // This event begins inside the available range, so its row time is its own begin plus the
    // shift.
    QCOMPARE(table.rowDateTime(1).nanoseconds(),
             EventArchiveFixture::at(1, 5000).nanoseconds() + quint64(shift));
    // The reported range is the one given to setRange(), not the narrower available range of the
    // selection. Both ends are moved by the shift, like the row times.
    const Vtl15CmtDateTimeRange range = table.dateTimeRange();
    QCOMPARE(range.begin().nanoseconds(),
             EventArchiveFixture::recording().begin().nanoseconds() + quint64(shift));
    QCOMPARE(range.end().nanoseconds(),
             EventArchiveFixture::recording().end().nanoseconds() + quint64(shift));

    // A filter of the frequency alone recounts the rows.
    table.setFilter({kFrequency});
    // The frequency event moves from row 1 to row 0, so a row index is valid just for the filter
    // it was obtained with.
    QCOMPARE(table.rowCount(), 1);
    QCOMPARE(table.eventAt(0).eventId().measureType(), MeasureType(5));
}

void TestEventData::cacheWindow()
{
    QVector<RecordedEvent> dips;
    // Writes 700 dips on each of five days. Within a day they begin 1000 ticks apart and last 500,
    // so none overlaps the next and the order in time equals i. For i = 701 the day is 1 and the
    // dip runs from tick 2000 to 2500.
    for (int i = 0; i < 3500; ++i)
        dips.append({i / 700, 0, 1, 1, quint32(1000 + (i % 700) * 1000),
                     quint32(1500 + (i % 700) * 1000), 0});
    RecordedEvents events({kDip}, dips);
    QVERIFY(events.ok);
    // The table reads through the counting wrapper, so each page it fetches is recorded.
    auto counting = QSharedPointer<CountingReader>::create(events.reader);
    Vtl15CmaEventDataTable table(selection(), counting, {}, {}, {}, {}, {});
    table.setFilter({kDip});
    table.setRange(EventArchiveFixture::recording());
    QCOMPARE(table.rowCount(), 3500);
    // The reference list comes from the inner reader directly, so fetching it leaves the recorded
    // pages alone.
    const Vtl15IestEventsReader::Events all =
        events.reader->events(EventArchiveFixture::recording(), {kDip});

    QCOMPARE(table.eventAt(0), all.at(0));
    // At the start of the list the window cannot reach back 1000 rows, so it begins at 0 and still
    // spans the full 2000.
    QCOMPARE(counting->pages, (QVector<QPair<qint64, qint64>>{{0, 2000}}));
    QCOMPARE(table.eventAt(2500), all.at(2500));
    // Row 2500 lies outside the first window. The new one reaches 1000 rows to each side: 2500 -
    // 1000 = 1500 and 2500 + 1000 = 3500.
    QCOMPARE(counting->pages.last(), qMakePair(qint64(1500), qint64(3500)));
    // Rows 3400 and 1500 both lie in the window from 1500 to 3500, the second right at its begin,
    // so neither may cause another page; the count below stays at 2.
    QCOMPARE(table.eventAt(3400), all.at(3400));
    QCOMPARE(table.eventAt(1500), all.at(1500));
    QCOMPARE(counting->pages.size(), 2);
    // A new range drops the window.
    table.setRange(EventArchiveFixture::recording());
    // The same row was served from the window just before. The range set again is equal to the old
    // one, but the window is dropped all the same and a third page is needed.
    QCOMPARE(table.eventAt(1500), all.at(1500));
    QCOMPARE(counting->pages.size(), 3);
    // Row 3600 is past the 3500 rows, so it yields a default event.
    QCOMPARE(table.eventAt(3600), Vtl15CmstSingleEvent());
}

void TestEventData::waveformColumn_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("w1");
    QTest::addColumn<QString>("w3");
    QTest::addColumn<QString>("w4");
    QTest::addColumn<QString>("expected");
    // Each reader reports a record at the event's begin ("b"), end ("e") or both.
    QTest::newRow("frequency, both ends in W1") << 5 << "be"
                                                << ""
                                                << ""
                                                << "X";
    QTest::newRow("frequency, begin only") << 5 << "b"
                                           << ""
                                           << "be"
                                           << "";
    // For a transient a record in W3 is required: the row after this one has W1 at both ends but
    // nothing in W3 and stays empty.
    QTest::newRow("transient, W3 and W1 at begin") << 35 << "b"
                                                   << "b"
                                                   << ""
                                                   << "X";
    QTest::newRow("transient, W1 only") << 35 << "be"
                                        << ""
                                        << ""
                                        << "";
    QTest::newRow("RVC, W1 at begin") << 37 << "b"
                                      << ""
                                      << ""
                                      << "X";
    // For a control signal the record at the end in W4 decides. It suffices without anything in
    // W1, whereas the next row has W1 at both ends and W4 at the begin and stays empty.
    QTest::newRow("control signal, W4 at end") << 33 << ""
                                               << ""
                                               << "e"
                                               << "X";
    QTest::newRow("control signal, W1 both ends") << 33 << "be"
                                                  << ""
                                                  << "b"
                                                  << "";
    // Records in every reader do not give a dip its mark. The recording settings have to log it as
    // well, which the second set of rows covers.
    QTest::newRow("dip, not logged") << 0 << "be"
                                     << "be"
                                     << "be"
                                     << "";
}

void TestEventData::waveformColumn()
{
    QFETCH(int, type);
    QFETCH(QString, w1);
    QFETCH(QString, w3);
    QFETCH(QString, w4);
    QFETCH(QString, expected);
    const Vtl15CmgValueMacroType measure(quint8(type), 1, 1);
    RecordedEvents events({measure}, {{1, quint8(type), 1, 1, 4000, 9000, 0}});
    QVERIFY(events.ok);
    // The test keeps its own pointers to the readers it passes to the table, so it can fill them
    // after the table is built, once the event's exact times are known.
    const auto w1Reader = QSharedPointer<InstantWaveforms>::create();
    const auto w2Reader = QSharedPointer<InstantWaveforms>::create();
    const auto w3Reader = QSharedPointer<InstantWaveforms>::create();
    const auto w4Reader = QSharedPointer<InstantWaveforms>::create();
    Vtl15CmaEventDataTable table(selection(), events.reader, {}, w1Reader, w2Reader, w3Reader,
                                 w4Reader);
    table.setFilter({measure});
    table.setRange(EventArchiveFixture::recording());
    // The event's own begin and end (a transient's begin carries its offset within the tick).
    const Vtl15CmstSingleEvent event = table.eventAt(0);
    // A reader answers by exact nanosecond, so the instants are taken from the event as the table
    // returns it and not computed from the ticks above.
    const auto fill = [&event](InstantWaveforms& reader, const QString& ends) {
        if (ends.contains(QLatin1Char('b')))
            reader.instants.insert(event.begin().nanoseconds());
        if (ends.contains(QLatin1Char('e')))
            reader.instants.insert(event.end().nanoseconds());
    };
    fill(*w1Reader, w1);
    // W2 has records at both ends in every row of the test. A table that consulted it would find
    // them, and the zero count of questions at the end shows that it is not asked at all.
    fill(*w2Reader, QStringLiteral("be"));
    fill(*w3Reader, w3);
    fill(*w4Reader, w4);
    const QSharedPointer<InstantWaveforms>& w2 = w2Reader;
    QCOMPARE(table.rowCount(), 1);
    // Waveform is the last column for target 0, whatever stands before it.
    const int last = table.columnCount(0) - 1;
    QCOMPARE(table.headerText(last), QStringLiteral("Waveform"));
    QCOMPARE(table.cellText(0, last), expected);
    QCOMPARE(w2->questions, 0);
}

void TestEventData::waveformColumnOfRecordingSettings_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("w1");
    QTest::addColumn<bool>("norm");
    QTest::addColumn<int>("analyzerType");
    QTest::addColumn<bool>("logged");
    QTest::addColumn<int>("startMode");
    QTest::addColumn<QString>("expected");
    QTest::newRow("dip under the norm, R18 type") << 0 << "be" << true << 0 << false << 0 << "X";
    // The norm logs the waveforms of voltage events whatever the analyzer.
    QTest::newRow("dip under the norm, other type") << 0 << "be" << true << 1 << false << 0 << "X";
    // The norm does not replace the records: with the one at the end missing, the cell stays
    // empty.
    QTest::newRow("dip under the norm, begin only") << 0 << "b" << true << 0 << false << 0 << "";
    QTest::newRow("phase jump under the norm, R18 type")
        << 50 << "be" << true << 0 << false << 0 << "X";
    // For a phase jump the analyzer does matter under the norm: types 0 and 2 give the mark, and
    // type 1 in the next row does not, with the same records.
    QTest::newRow("phase jump under the norm, R26 type")
        << 50 << "be" << true << 2 << false << 0 << "X";
    QTest::newRow("phase jump under the norm, other type")
        << 50 << "be" << true << 1 << false << 0 << "";
    QTest::newRow("waveshape under the norm, R18 type, end only")
        << 49 << "e" << true << 0 << false << 0 << "";
    // Here the norm is off and the measurement point itself logs the event, which works with
    // analyzer type 1 too. Records at both ends are still required, as the next row shows.
    QTest::newRow("dip logged by the point") << 0 << "be" << false << 1 << true << 0 << "X";
    QTest::newRow("dip logged by the point, end only") << 0 << "e" << false << 1 << true << 0 << "";
    QTest::newRow("phase jump logged by the point") << 50 << "be" << false << 1 << true << 0 << "X";
    // Start mode 4 marks a current event without a single record and without logging. With start
    // mode 0 below, even records at both ends are not enough.
    QTest::newRow("current, inrush start without records")
        << 1 << "" << false << 1 << false << 4 << "X";
    QTest::newRow("current, other start, both ends, not logged")
        << 1 << "be" << false << 1 << false << 0 << "";
}

void TestEventData::waveformColumnOfRecordingSettings()
{
    QFETCH(int, type);
    QFETCH(QString, w1);
    QFETCH(bool, norm);
    QFETCH(int, analyzerType);
    QFETCH(bool, logged);
    QFETCH(int, startMode);
    QFETCH(QString, expected);
    // Declared before the documents, so it is destroyed after them; the measurement point is
    // handed just a plain pointer to it.
    FakeGeneralAnalyzer analyzer;
    analyzer.type = analyzerType;
    FakeSettingsDocuments documents;
    // A reference into the document, so the settings below change what the table will read and not
    // a copy.
    Vtl15CpsMeasurementPoint& point =
        documents.documents[Vtl15CmaEventData::kRecordingDocument].currentMeasurementPoint();
    point.general().setAnalyzer(&analyzer);
    point.general().setEn50160(norm);
    point.general().setStartMode(quint8(startMode));
    // The event and its waveform are switched by the same value, so a row is either fully logged
    // by the point or not at all.
    point.event().setEventChecked(type, logged);
    point.oscillogram().setChecked(Vtl15CpsOscillogramOverridable::OscillogramSource_Event, type,
                                   logged);
    // The installed documents are global to the process. The previous pointer is kept so that it
    // can be put back before the local documents go out of scope.
    Vtl15IasSettingsDocuments* const before = Vtl15IasSettingsDocuments::installed();
    Vtl15IasSettingsDocuments::setInstalled(&documents);

    const Vtl15CmgValueMacroType measure(quint8(type), 1, 1);
    RecordedEvents events({measure}, {{1, quint8(type), 1, 1, 4000, 9000, 0}});
    const auto w1Reader = QSharedPointer<InstantWaveforms>::create();
    // Just W1 is supplied, so the marks expected in these rows must come about without the other
    // three readers.
    Vtl15CmaEventDataTable table(selection(), events.reader, {}, w1Reader, {}, {}, {});
    table.setFilter({measure});
    table.setRange(EventArchiveFixture::recording());
    const Vtl15CmstSingleEvent event = table.eventAt(0);
    if (w1.contains(QLatin1Char('b')))
        w1Reader->instants.insert(event.begin().nanoseconds());
    if (w1.contains(QLatin1Char('e')))
        w1Reader->instants.insert(event.end().nanoseconds());
    // The cell is read while the test's documents are still installed, because its text depends on
    // them.
    const QString text = table.cellText(0, table.columnCount(0) - 1);
    // Restored before the first check: a failing QVERIFY or QCOMPARE returns at once and would
    // leave a pointer to the destroyed local documents installed for the tests that follow. New
    // checks belong below this line.
    Vtl15IasSettingsDocuments::setInstalled(before);
    QVERIFY(events.ok);
    QCOMPARE(table.rowCount(), 1);
    QCOMPARE(text, expected);
}

void TestEventData::withoutEventsReader()
{
    // A missing reader is a valid state: the table has no rows, cells are empty, times and events
    // are default values, and a search gives -1. Callers can thus build the table before an
    // archive is open.
    Vtl15CmaEventDataTable table(selection(), {}, {}, {}, {}, {}, {});
    QCOMPARE(table.rowCount(), 0);
    QCOMPARE(table.cellText(0, 1), QString());
    QCOMPARE(table.rowDateTime(0), Vtl15CmtDateTime());
    QCOMPARE(table.findRow(kDip, EventArchiveFixture::day(0)), -1);
    QCOMPARE(table.eventAt(0), Vtl15CmstSingleEvent());
}

VTL_TEST_MAIN_CORE(TestEventData)
#include "tst_vtl15cmaeventdata.moc"
