// ctest-links: vtl_engines_import vtl_engines_events
// The dot lines of the general band, the aggregated-data families and the events band over an
// archive whose time indexes the import's writers made but whose recording settings are
// missing: the user family's rows and oscillogram marks and the five event lines, the
// oscillogram line before its group's line, a measure type filled only in its first group, and
// no event lines without recorded event measures.

#include "ArchiveEntryNames.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CeimAggregateTimeWriter.h"
#include "Vtl15CeimEventTimeWriter.h"
#include "Vtl15CestAggregatedAD1DotLinesReaderFactory.h"
#include "Vtl15CestEventsDotLinesFactory.h"
#include "VtlTest.h"

#include <QtCore/QTemporaryDir>

#include <algorithm>
#include <memory>

using namespace Vtl15;

namespace {

constexpr quint64 kTenMinutesNs = 600000000000ull;
constexpr quint64 kFirstBeginNs = 1704067200000000000ull; // 2024-01-01 00:00 UTC
constexpr quint64 kDayNs = 24 * 3600000000000ull;
constexpr int kRows = 144;
constexpr int kEvents = 40;

Vtl15CmtDateTime at(quint64 ns)
{
    return Vtl15CmtDateTime::fromNanoseconds(ns);
}

Vtl15CmtDateTimeRange row(int index)
{
    return Vtl15CmtDateTimeRange(at(kFirstBeginNs + quint64(index) * kTenMinutesNs),
                                 at(kFirstBeginNs + quint64(index + 1) * kTenMinutesNs));
}

} // namespace

class TstDotLinesFactories : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void generalLinesWithoutNormRecording();
    void groupsOfMeasureTypes();
    void eventLinesNeedRecordedMeasures();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Vtl15CeaArchiverTRVAR20> m_archive;
};

void TstDotLinesFactories::initTestCase()
{
    m_archive = std::make_unique<Vtl15CeaArchiverTRVAR20>();
    QCOMPARE(m_archive->create(m_dir.filePath("lines.trvar20"), 1), Status_Ok);
    // A day of 10-minute user rows, every sixth with a waveform at its end.
    Vtl15CeimAggregateTimeWriter rows(
        *m_archive, 0, false, Averaging_10min, [](Vtl15CmtDateTime end) {
            return (end.nanoseconds() - kFirstBeginNs) / kTenMinutesNs % 6 == 0;
        });
    for (int i = 0; i < kRows; ++i)
        QCOMPARE(rows.count(Averaging_10min, row(i)), Status_Ok);
    QCOMPARE(rows.finishCount(Averaging_10min), Status_Ok);
    for (int i = 0; i < kRows; ++i)
        QCOMPARE(rows.append(Averaging_10min, row(i)), Status_Ok);
    QCOMPARE(rows.finishAppend(Averaging_10min), Status_Ok);

    // Dips every 25 minutes, every other one with a waveform and its end.
    Vtl15CeimEventTimeWriter events(*m_archive, at(kFirstBeginNs));
    const Vtl15CmgValueType dip(0, 1, 2);
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < kEvents; ++i) {
            const Vtl15CmtDateTime begin = at(kFirstBeginNs + quint64(i) * 1500000000000ull);
            const Vtl15CmtDateTime end = at(begin.nanoseconds() + 1000000000ull);
            const bool waveform = i % 2 == 0;
            if (pass == 0) {
                QCOMPARE(events.count(dip, begin, waveform), Status_Ok);
                if (waveform)
                    QCOMPARE(events.countEnd(end, true), Status_Ok);
            } else {
                QCOMPARE(events.append(dip, begin, waveform), Status_Ok);
                if (waveform)
                    QCOMPARE(events.appendEnd(end, true), Status_Ok);
            }
        }
        if (pass == 0)
            QCOMPARE(events.finishCount(), Status_Ok);
    }
    QCOMPARE(events.finish(), Status_Ok);
}

void TstDotLinesFactories::generalLinesWithoutNormRecording()
{
    const std::unique_ptr<Vtl15CestDotLinesReaderTable> lines = createGeneralDotLines(*m_archive);
    // User rows, user oscillograms, the two event sums and the three event streams.
    QCOMPARE(lines->lineCount(), 7);
    const Vtl15CmtDateTimeRange day(at(kFirstBeginNs), at(kFirstBeginNs + kDayNs));
    QCOMPARE(lines->dots(1, day).size(), kRows / 6);
    QCOMPARE(lines->dots(2, day).size(), kEvents);     // without and with waveform
    QCOMPARE(lines->dots(3, day).size(), kEvents);     // with waveform, and their ends
    QCOMPARE(lines->dots(4, day).size(), kEvents / 2); // without waveform
    QCOMPARE(lines->dots(5, day).size(), kEvents / 2); // with waveform
    QCOMPARE(lines->dots(6, day).size(), kEvents / 2); // ends
    // Which stream each event line reads: dip 0 begins at midnight with a waveform and ends a
    // second later, dip 1 begins at 00:25 without one.
    const Vtl15CmtDateTime first = at(kFirstBeginNs);
    const Vtl15CmtDateTime firstEnd = at(kFirstBeginNs + 1000000000ull);
    const Vtl15CmtDateTime second = at(kFirstBeginNs + 1500000000000ull);
    const QVector<Vtl15CmtDateTime> sumOfBegins = lines->dots(2, day);
    QVERIFY(sumOfBegins.contains(first) && sumOfBegins.contains(second));
    QVERIFY(!sumOfBegins.contains(firstEnd));
    const QVector<Vtl15CmtDateTime> withWaveform = lines->dots(3, day);
    QVERIFY(withWaveform.contains(first) && withWaveform.contains(firstEnd));
    QVERIFY(!withWaveform.contains(second));
    QCOMPARE(lines->dots(4, day).first(), second);
    QCOMPARE(lines->dots(5, day).first(), first);
    QCOMPARE(lines->dots(6, day).first(), firstEnd);
    for (int line = 0; line < lines->lineCount(); ++line)
        QCOMPARE(lines->lineValueTypes(line), QVector<Vtl15CmgValueMacroType>(1));
}

void TstDotLinesFactories::groupsOfMeasureTypes()
{
    const Vtl15CestAggregatedAD1DotLinesReaderFactory factory(*m_archive, 0);
    const Vtl15CestAggregatedAD1DotLinesReaderFactory::Columns columns = factory.lineColumns();
    QVERIFY(!columns.isEmpty());
    const Vtl15SmstColumnDescription& oscillogram = columns.last();
    QCOMPARE(int(oscillogram.valueType().measureType()), 253);
    QCOMPARE(int(oscillogram.dataType()), int(DataType_VirtualOscillogram));
    QCOMPARE(oscillogram.a1Kind(), 0);

    // The oscillogram column goes to the first group naming 253: its marks come before the
    // group's own line; the second group keeps a default column there.
    const QByteArray waveforms(1, char(253));
    const std::unique_ptr<Vtl15CestDotLinesReaderTable> lines =
        factory.createLinesForMeasureTypes({waveforms, waveforms});
    QCOMPARE(lines->lineCount(), 3);
    const Vtl15CmgValueMacroType marks(253, Vtl15CmgValueMacroType::kAnyChannel,
                                       Vtl15CmgValueMacroType::kAnyValue);
    QCOMPARE(lines->lineValueTypes(0), QVector<Vtl15CmgValueMacroType>{marks});
    QCOMPARE(lines->lineValueTypes(1), QVector<Vtl15CmgValueMacroType>{marks});
    QVERIFY(lines->lineValueTypes(2) != QVector<Vtl15CmgValueMacroType>{marks});
    const Vtl15CmtDateTimeRange day(at(kFirstBeginNs), at(kFirstBeginNs + kDayNs));
    QCOMPARE(lines->dots(0, day).size(), kRows / 6);

    // One line per column, the oscillogram marks before the oscillogram column's own line.
    const std::unique_ptr<Vtl15CestDotLinesReaderTable> all = factory.createAll();
    const auto oscillogramColumns =
        std::count_if(columns.begin(), columns.end(), [](const Vtl15SmstColumnDescription& c) {
            return int(c.valueType().measureType()) == 253;
        });
    QCOMPARE(all->lineCount(), int(columns.size() + oscillogramColumns));
}

void TstDotLinesFactories::eventLinesNeedRecordedMeasures()
{
    // Without the recording's settings no event measure is on: no lines, in both forms.
    Vtl15CestEventsDotLinesFactory factory;
    factory.setArchive(m_archive.get(), 1);
    QCOMPARE(factory.create(QByteArray(1, char(0)))->lineCount(), 0);
    factory.setArchive(m_archive.get(), 0);
    QCOMPARE(factory.create(QByteArray(1, char(0)))->lineCount(), 0);
    factory.setArchive(nullptr, 1);
    QCOMPARE(factory.create(QByteArray(1, char(0)))->lineCount(), 0);
}

VTL_TEST_MAIN_CORE(TstDotLinesFactories)
#include "tst_dotlinesfactories.moc"
