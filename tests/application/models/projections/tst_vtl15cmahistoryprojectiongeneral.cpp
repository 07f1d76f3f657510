// ctest-links: vtl_engines_import
// The general history band over an archive whose time indexes and event entries main's writers
// made (without recording settings, so without the norm flag): the four visible lines and the
// slices behind them, the dots of each line, the events selection with its counts and the
// highlight of the event waveforms, the waveforms selection with one synthetic event per
// waveform stamp and auxiliary quantity in one ordered list, and selections that give nothing;
// over archives with an R35 recording's identity and settings, the six lines of a norm recording
// and the four without it, laid over the builder's lines family by family.

#include "ArchiveEntryNames.h"
#include "ModelModules.h"
#include "OqtMeterRecordingConfiguration.h"
#include "TestAesEncryptor.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CeimAggregateTimeWriter.h"
#include "Vtl15CeimEventTimeWriter.h"
#include "Vtl15CestAggregatedAD1DotLinesReaderFactory.h"
#include "Vtl15CmaHistoryProjectionGeneral.h"
#include "Vtl15CmgR35CrcCalculator.h"
#include "Vtl15CmsR35GroupRVC.h"
#include "Vtl15CmsR35MeasurementPoint.h"
#include "Vtl15CmstEventsMarkers.h"
#include "Vtl15CssR35v6msMeasurementPoint_Entire.h"
#include "Vtl15IestDotLinesReader.h"

#include "RecordedEvents.h"
#include "VtlTest.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>

#include <algorithm>
#include <memory>

using namespace Vtl15;
using VtlTest::EventArchiveFixture;
using VtlTest::RecordedEvent;
using VtlTest::RecordedEvents;

namespace {

constexpr quint64 kTenMinutesNs = 600000000000ull;
constexpr int kRows = 144;
const Vtl15CmgValueMacroType kDip(0, 1, 1);

Vtl15CmtDateTime at(quint64 ns)
{
    return Vtl15CmtDateTime::fromNanoseconds(ns);
}

// Three dips on day 0; the second has waveforms at its begin and its end.
const QVector<RecordedEvent> kDips{{0, 0, 1, 1, 1000, 2000, 0},
                                   {0, 0, 1, 1, 36005000, 36006000, 0},
                                   {0, 0, 1, 1, 72009000, 72009500, 0}};

// Waveforms at chosen instants, with two auxiliary quantities.
class Waveforms final : public Vtl15IestWaveformReader
{
public:
    QSet<quint64> instants;
    QVector<Vtl15CmgValueType> auxiliary{Vtl15CmgValueType(1, 2, 0), Vtl15CmgValueType(0, 1, 0)};

    Status open() override { return Status_Ok; }
    Status close() override { return Status_Ok; }
    bool isAvailable(const Vtl15CmgValueType&, Vtl15CmtDateTime t) override
    {
        return instants.contains(t.nanoseconds());
    }
    Vtl15SmgrDots read(const Vtl15CmgValueType&, Vtl15CmtDateTime, bool) override { return {}; }
    const QVector<Vtl15CmgValueType>& auxiliaryValueTypes() const override { return auxiliary; }
    const QVector<Vtl15CmgValueType>& valueTypes() const override { return auxiliary; }
};

const QByteArray kIdentityKey = QByteArray::fromHex("00112233445566778899aabbccddeeff");

// The identity record of the R35 format: model, firmware text and serial.
QByteArray r35Identity(const QByteArray& firmware)
{
    QByteArray record(32, '\0');
    record.replace(0, 7, QByteArray("OQT-R35").leftJustified(7, '\0', true));
    record.replace(8, firmware.size(), firmware);
    record.replace(17, 6, QByteArray("AB1234"));
    return TestAes::Encryptor(kIdentityKey).encryptTransposed(record);
}

// The settings image of point 1 of an R35 recording, with or without the norm recording.
QByteArray r35Settings(bool norm)
{
    OqtMeterRecordingConfiguration config;
    if (norm)
        config.configurationFlags().setEn50160(RegistrationStandardMode::EN50160);
    config.setNominalVoltage(230.0f);
    config.setNominalFrequency(Frequency_60Hz);
    config.setMainsType(Mains_WyeN);
    config.setAveragingTime(OqtMeterRecordingConfiguration::ValueKind_General, Averaging_10min);
    config.setAveragingTime(OqtMeterRecordingConfiguration::ValueKind_Voltage, Averaging_200ms);
    config.setAveragingTime(OqtMeterRecordingConfiguration::ValueKind_Current, Averaging_200ms);
    for (int n = 1; n <= 4; ++n) {
        Vtl15CmtDateTime start;
        start.setDateTime(2024, 1, quint8(n), 0, 0, 0);
        Vtl15CmtDateTime stop;
        stop.setDateTime(2024, 2, quint8(n), 0, 0, 0);
        config.setRegistrationInterval(static_cast<Vtl15CmgR35Consts::RegIntervalNumber>(n),
                                       Vtl15CmsTimeInterval(start, stop));
    }
    auto* rvc = config.groups().groupAs<Vtl15CmsR35GroupRVC>(Vtl15CmsR35Consts::GroupId_37_RVC);
    rvc->setFirstValue(1.5f);
    rvc->setSecondValue(-2.25f);
    Vtl15CmsR35MeasurementPoint point;
    point.setPointNumber(Vtl15CmgMeasurementPointNumber(1));
    point.setPointConfiguration(config);
    QByteArray body;
    if (Vtl15CssR35v6msMeasurementPoint_Entire(&point).serialize(body) != Status_Ok)
        return QByteArray();
    return body + Vtl15CmgR35CrcCalculator().calculate(body);
}

} // namespace

class TstVtl15CmaHistoryProjectionGeneral : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void linesWithoutNormRecording();
    void eventsSelection();
    void waveformsSelection();
    void selectionsWithoutResult_data();
    void selectionsWithoutResult();
    void linesOfTheRecordedFamilies_data();
    void linesOfTheRecordedFamilies();

private:
    Vtl15CmtDateTimeRange day0() const
    {
        return Vtl15CmtDateTimeRange(EventArchiveFixture::day(0),
                                     EventArchiveFixture::at(0, 863999999));
    }
    quint64 ns(int dip, bool end) const
    {
        return EventArchiveFixture::at(0, end ? kDips[dip].end : kDips[dip].begin).nanoseconds();
    }

    std::unique_ptr<RecordedEvents> m_events;
    QSharedPointer<Vtl15IeaArchiver> m_archive;
    QSharedPointer<Waveforms> m_waveforms;
    QSharedPointer<Vtl15CmstEventsMarkers> m_markers;
    QSharedPointer<Vtl15CmaHistoryProjectionGeneral> m_projection;
};

void TstVtl15CmaHistoryProjectionGeneral::initTestCase()
{
    // The signal names its argument type as written inside the namespace.
    qRegisterMetaType<QVector<Vtl15CmstSingleEvent>>("QVector<Vtl15CmstSingleEvent>");
    m_events = std::make_unique<RecordedEvents>(QVector<Vtl15CmgValueMacroType>{kDip}, kDips);
    QVERIFY(m_events->ok);
    Vtl15CeaArchiverTRVAR20& archive = *m_events->fixture.archive;

    // A day of 10-minute user rows, every sixth with a waveform at its end.
    const quint64 first = EventArchiveFixture::day(0).nanoseconds();
    const auto row = [first](int i) {
        return Vtl15CmtDateTimeRange(at(first + quint64(i) * kTenMinutesNs),
                                     at(first + quint64(i + 1) * kTenMinutesNs));
    };
    Vtl15CeimAggregateTimeWriter rows(
        archive, 0, false, Averaging_10min, [first](Vtl15CmtDateTime end) {
            return (end.nanoseconds() - first) / kTenMinutesNs % 6 == 0;
        });
    for (int i = 0; i < kRows; ++i)
        QCOMPARE(rows.count(Averaging_10min, row(i)), Status_Ok);
    QCOMPARE(rows.finishCount(Averaging_10min), Status_Ok);
    for (int i = 0; i < kRows; ++i)
        QCOMPARE(rows.append(Averaging_10min, row(i)), Status_Ok);
    QCOMPARE(rows.finishAppend(Averaging_10min), Status_Ok);

    // The event time indexes of the same dips.
    Vtl15CeimEventTimeWriter times(archive, EventArchiveFixture::day(0));
    const Vtl15CmgValueType dip(0, 1, 1);
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < kDips.size(); ++i) {
            const bool waveform = i == 1;
            const Vtl15CmtDateTime begin = at(ns(i, false));
            if (pass == 0) {
                QCOMPARE(times.count(dip, begin, waveform), Status_Ok);
                if (waveform)
                    QCOMPARE(times.countEnd(at(ns(i, true)), true), Status_Ok);
            } else {
                QCOMPARE(times.append(dip, begin, waveform), Status_Ok);
                if (waveform)
                    QCOMPARE(times.appendEnd(at(ns(i, true)), true), Status_Ok);
            }
        }
        if (pass == 0)
            QCOMPARE(times.finishCount(), Status_Ok);
    }
    QCOMPARE(times.finish(), Status_Ok);

    m_archive = QSharedPointer<Vtl15IeaArchiver>(&archive, [](Vtl15IeaArchiver*) {});
    m_waveforms = QSharedPointer<Waveforms>::create();
    m_waveforms->instants = {ns(1, false), ns(1, true)};
    m_markers = QSharedPointer<Vtl15CmstEventsMarkers>::create();
    m_projection = QSharedPointer<Vtl15CmaHistoryProjectionGeneral>::create();
    QSignalSpy changed(m_projection.data(), &Vtl15ImaHistoryProjection::signalChanged);
    m_projection->bind(m_archive, m_events->reader, m_markers, m_waveforms);
    QCOMPARE(changed.count(), 1);
}

void TstVtl15CmaHistoryProjectionGeneral::linesWithoutNormRecording()
{
    Vtl15CmaHistoryProjectionGeneral& p = *m_projection;
    QCOMPARE(p.lineCount(), 4u);
    const QStringList names{"Measurements (User)",
                            "Waveforms (User)",
                            "Events",
                            "Waveforms (Events)",
                            "SliceEventNoOscillogram",
                            "SliceEventBeginOscillogram",
                            "SliceEventEndsOcillogram",
                            QString()};
    for (int line = 0; line < names.size(); ++line)
        QCOMPARE(p.lineName(uint(line)), names[line]);
    QCOMPARE(p.lineKind(7), int(Vtl15CmaHistoryProjectionGeneral::Kind_None));
    QCOMPARE(p.lineOfKind(Vtl15CmaHistoryProjectionGeneral::Kind_MeasurementsStandard), -1);
    QCOMPARE(p.lineOfKind(Vtl15CmaHistoryProjectionGeneral::Kind_SliceEventBeginOscillogram), 5);
    // A kind never counted shows 0; slices have no summary.
    QCOMPARE(p.lineSummary(2), QStringLiteral("Events 0"));
    QCOMPARE(p.lineSummary(5), QString());

    // Every line, slices included, reads the builder's line of its kind.
    const std::unique_ptr<Vtl15CestDotLinesReaderTable> lines = createGeneralDotLines(*m_archive);
    QCOMPARE(lines->lineCount(), 7);
    for (int line = 0; line < 7; ++line)
        QCOMPARE(p.lineDots(day0(), uint(line), 0, -1), lines->dots(line, day0()));
    QCOMPARE(p.lineDots(day0(), 2, 0, -1).size(), kDips.size());
    QCOMPARE(p.lineDots(day0(), 3, 0, -1),
             (QVector<Vtl15CmtDateTime>{at(ns(1, false)), at(ns(1, true))}));
    QVERIFY(p.lineDots(day0(), 7, 0, -1).isEmpty());
    QVERIFY(p.lineDots(day0(), 0, 1, -1).isEmpty());

    // Default general styles; no kind is white.
    QCOMPARE(p.lineColor(0), QColor("#9a9ea3"));
    QCOMPARE(p.lineColor(1), QColor("#8ae1e9"));
    QCOMPARE(p.lineColor(2), QColor("#0000ff"));
    QCOMPARE(p.lineColor(3), QColor("#8ae1e9"));
    QCOMPARE(p.lineColor(4), QColor(Qt::white));

    // Marked events on the events line only, in the range with both ends.
    QSignalSpy changed(m_projection.data(), &Vtl15ImaHistoryProjection::signalChanged);
    const Vtl15IestEventsReader::Events events = m_events->reader->allEvents(day0());
    QCOMPARE(events.size(), kDips.size());
    m_markers->setEvents({events[0], events[2]});
    QVERIFY(changed.count() >= 1);
    const Vtl15CmtDateTimeRange fromSecond(events[0].begin(), events[2].begin());
    QCOMPARE(p.lineDots(fromSecond, 2, 4, -1),
             (QVector<Vtl15CmtDateTime>{events[0].begin(), events[2].begin()}));
    QVERIFY(p.lineDots(fromSecond, 3, 4, -1).isEmpty());
    m_markers->setEvents({});
}

void TstVtl15CmaHistoryProjectionGeneral::eventsSelection()
{
    Vtl15CmaHistoryProjectionGeneral& p = *m_projection;
    QSignalSpy selected(m_projection.data(),
                        &Vtl15CmaHistoryProjectionGeneral::signalEventsSelected);
    QSignalSpy changed(m_projection.data(), &Vtl15ImaHistoryProjection::signalChanged);
    p.slotSelect(2, day0());
    QCOMPARE(selected.count(), 1);
    QCOMPARE(changed.count(), 1);
    const auto events = selected.takeFirst().at(0).value<QVector<Vtl15CmstSingleEvent>>();
    QCOMPARE(events.size(), 3);
    QCOMPARE(p.count(Vtl15CmaHistoryProjectionGeneral::Kind_Events), 3);
    QCOMPARE(p.count(Vtl15CmaHistoryProjectionGeneral::Kind_WaveformsEvents), 2);
    QCOMPARE(p.lineSummary(2), QStringLiteral("Events 3"));
    QCOMPARE(p.lineSummary(3), QStringLiteral("Waveforms (Events) 2"));
    QCOMPARE(p.lineSummary(0), QStringLiteral("Measurements (User) 0"));

    // Highlights: the events line, and on the waveforms line the begin stream with the ends.
    QCOMPARE(p.lineDots(day0(), 2, 2, -1), p.lineDots(day0(), 2, 0, -1));
    QCOMPARE(p.lineDots(day0(), 3, 2, -1),
             (QVector<Vtl15CmtDateTime>{at(ns(1, false)), at(ns(1, true))}));
    QVERIFY(p.lineDots(day0(), 0, 2, -1).isEmpty());
}

void TstVtl15CmaHistoryProjectionGeneral::waveformsSelection()
{
    Vtl15CmaHistoryProjectionGeneral& p = *m_projection;
    QSignalSpy selected(m_projection.data(),
                        &Vtl15CmaHistoryProjectionGeneral::signalEventsSelected);
    p.slotSelect(1, day0());
    QCOMPARE(selected.count(), 1);
    const auto events = selected.takeFirst().at(0).value<QVector<Vtl15CmstSingleEvent>>();

    const QVector<Vtl15CmtDateTime> stamps = p.lineDots(day0(), 1, 0, -1);
    // The last user waveform, at midnight, lies after the day.
    QCOMPARE(stamps.size(), kRows / 6 - 1);
    // The dip with waveforms, and one synthetic whole event per stamp and auxiliary quantity.
    QCOMPARE(events.size(), 1 + 2 * stamps.size());
    QCOMPARE(p.count(Vtl15CmaHistoryProjectionGeneral::Kind_Events), 1);
    QCOMPARE(p.count(Vtl15CmaHistoryProjectionGeneral::Kind_WaveformsUser), 2 + 2 * stamps.size());
    QCOMPARE(p.count(Vtl15CmaHistoryProjectionGeneral::Kind_MeasurementsUser),
             p.lineDots(day0(), 0, 0, -1).size());
    int synthetic = 0;
    for (int i = 0; i < events.size(); ++i) {
        const Vtl15CmstSingleEvent& e = events[i];
        if (i > 0)
            QVERIFY(!(e.begin() < events[i - 1].begin()));
        if (e.begin().nanoseconds() == ns(1, false)) {
            QCOMPARE(e.end().nanoseconds(), ns(1, true));
            continue;
        }
        QVERIFY(stamps.contains(e.begin()));
        QCOMPARE(e.end(), e.begin());
        QCOMPARE(
            int(e.eventId().beginField()),
            int((e.begin().nanoseconds() - EventArchiveFixture::day(0).nanoseconds()) / 100000));
        QVERIFY(e.hasBegin() && e.hasEnd());
        QVERIFY(qIsNaN(e.eventId().firstValue()));
        ++synthetic;
    }
    QCOMPARE(synthetic, 2 * stamps.size());
    // At one stamp the voltage quantity (type 0) comes before the current one (type 1).
    const auto stamp =
        std::find_if(events.begin(), events.end(),
                     [&](const Vtl15CmstSingleEvent& e) { return e.begin() == stamps.first(); });
    QVERIFY(stamp != events.end());
    QCOMPARE(int(stamp->eventId().measureType()), 0);
    QCOMPARE(int((stamp + 1)->eventId().measureType()), 1);

    // The highlight of both user lines is the user waveform line.
    QCOMPARE(p.lineDots(day0(), 0, 2, -1), stamps);
    QCOMPARE(p.lineDots(day0(), 1, 2, -1), stamps);
    QVERIFY(p.lineDots(day0(), 2, 2, -1).isEmpty());

    // Waveforms (Events): the begins on the events line, begins and ends on its own line.
    p.slotSelect(3, day0());
    QCOMPARE(p.count(Vtl15CmaHistoryProjectionGeneral::Kind_WaveformsEvents), 2);
    QCOMPARE(p.lineDots(day0(), 2, 2, -1), QVector<Vtl15CmtDateTime>{at(ns(1, false))});
    QCOMPARE(p.lineDots(day0(), 3, 2, -1),
             (QVector<Vtl15CmtDateTime>{at(ns(1, false)), at(ns(1, true))}));
}

void TstVtl15CmaHistoryProjectionGeneral::selectionsWithoutResult_data()
{
    QTest::addColumn<uint>("line");
    QTest::newRow("slice") << 4u;
    QTest::newRow("last slice") << 6u;
    QTest::newRow("no kind") << 9u;
}

void TstVtl15CmaHistoryProjectionGeneral::selectionsWithoutResult()
{
    QFETCH(uint, line);
    Vtl15CmaHistoryProjectionGeneral& p = *m_projection;
    p.slotSelect(2, day0());
    QSignalSpy selected(m_projection.data(),
                        &Vtl15CmaHistoryProjectionGeneral::signalEventsSelected);
    QSignalSpy changed(m_projection.data(), &Vtl15ImaHistoryProjection::signalChanged);
    p.slotSelect(line, day0());
    QCOMPARE(selected.count(), 0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(p.count(Vtl15CmaHistoryProjectionGeneral::Kind_Events), 0);
    QCOMPARE(p.lineSummary(2), QStringLiteral("Events 0"));

    // Without readers: the measurements selection emits an empty list, the others nothing.
    Vtl15CmaHistoryProjectionGeneral unbound;
    QSignalSpy none(&unbound, &Vtl15CmaHistoryProjectionGeneral::signalEventsSelected);
    unbound.bind(m_archive, {}, {}, {});
    unbound.slotSelect(2, day0());
    QCOMPARE(none.count(), 0);
    unbound.slotSelect(0, day0());
    QCOMPARE(none.count(), 1);
    QVERIFY(none.first().at(0).value<QVector<Vtl15CmstSingleEvent>>().isEmpty());
}

void TstVtl15CmaHistoryProjectionGeneral::linesOfTheRecordedFamilies_data()
{
    QTest::addColumn<bool>("norm");
    QTest::addColumn<QStringList>("names"); // the visible lines, then the first slice
    QTest::newRow("norm recording of a supported analyzer")
        << true
        << QStringList{"Measurements (Standard)",
                       "Waveforms (Standard)",
                       "Measurements (User)",
                       "Waveforms (User)",
                       "Events",
                       "Waveforms (Events)",
                       "SliceEventNoOscillogram"};
    QTest::newRow("without the norm recording")
        << false
        << QStringList{"Measurements (User)", "Waveforms (User)", "Events", "Waveforms (Events)",
                       "SliceEventNoOscillogram"};
}

void TstVtl15CmaHistoryProjectionGeneral::linesOfTheRecordedFamilies()
{
    QFETCH(bool, norm);
    QFETCH(QStringList, names);
    // The program's models, installed once for the whole run.
    static const bool installed = installProgramModels(false);
    QVERIFY(installed);
    QVERIFY(Vtl15CecCryptoController::setAnalyzerKeyOverride(kIdentityKey));
    QTemporaryDir folder;
    auto archive = QSharedPointer<Vtl15CeaArchiverTRVAR20>::create();
    QCOMPARE(archive->create(folder.filePath("general.trvar20"), 1), Status_Ok);
    const QByteArray image = r35Settings(norm);
    QVERIFY(!image.isEmpty());
    QCOMPARE(archive->addEntryData(analyzerEntryName(), r35Identity("1.45"), false), Status_Ok);
    QCOMPARE(archive->addEntryData(configEntryName(), image, false), Status_Ok);

    Vtl15CmaHistoryProjectionGeneral p;
    p.bind(archive, m_events->reader, m_markers, m_waveforms);
    Vtl15CecCryptoController::clearAnalyzerKeyOverride();
    QCOMPARE(p.lineCount(), uint(names.size() - 1));
    for (int line = 0; line < names.size(); ++line)
        QCOMPARE(p.lineName(uint(line)), names.at(line));
    // The builder lays out the same families: two lines each, then the five event lines.
    const std::unique_ptr<Vtl15IestDotLinesReader> lines = createGeneralDotLines(*archive);
    const int families = (names.size() - 1 - 2) / 2;
    QCOMPARE(lines->lineCount(), 2 * families + 5);
    p.bind({}, {}, {}, {});
}

VTL_TEST_MAIN_CORE(TstVtl15CmaHistoryProjectionGeneral)
#include "tst_vtl15cmahistoryprojectiongeneral.moc"
