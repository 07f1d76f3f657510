// ctest-links: vtl_engines_import vtl_engines_events
// Dot readers and dot lines over the time indexes the import writes: the level that fits the
// pixels, the explicit reader's every time stamp, the sum reader's one per bucket over two
// streams, the linear reader's values spread over each row's interval (also for rows ending
// just after the range), and the table and single-line views of several lines.

#include "ArchiveEntryNames.h"
#include "CebBirchReader.h"
#include "CebGrainReader.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CeimAggregateTimeWriter.h"
#include "Vtl15CeimEventTimeWriter.h"
#include "Vtl15CestDotLinesReaderTable.h"
#include "Vtl15CestExplicitDotReader.h"
#include "Vtl15CestLinearDotReader.h"
#include "Vtl15CestSingleLineDotReaderAdapter.h"
#include "Vtl15CestSumDotReader.h"
#include "VtlTest.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

#include <memory>

using namespace Vtl15;

namespace {

constexpr quint64 kTickNs = 100000;
constexpr quint64 kTenMinutesNs = 600000000000ull;
constexpr quint64 kFastNs = 200000000ull;                 // 200 ms
constexpr quint64 kFirstBeginNs = 1704067200000000000ull; // 2024-01-01 00:00 UTC
constexpr int kRows = 144;                                // one day of 10-minute rows
constexpr int kFastRows = 50;

Vtl15CmtDateTime at(quint64 ns)
{
    return Vtl15CmtDateTime::fromNanoseconds(ns);
}

Vtl15CmtDateTimeRange row(int index, quint64 spanNs)
{
    return Vtl15CmtDateTimeRange(at(kFirstBeginNs + quint64(index) * spanNs),
                                 at(kFirstBeginNs + quint64(index + 1) * spanNs));
}

} // namespace

class TstDotReaders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void levelFitsThePixels_data();
    void levelFitsThePixels();
    void explicitGivesEveryStoredTime();
    void sumGivesOneDotPerBucket();
    void linearSpreadsTheRowValues();
    void linearWithoutBeginIndexSkipsGaps();
    void tableAndSingleLine();

private:
    QSharedPointer<IebGrainReader> grains(const CebGrainReader::LevelNaming& naming) const
    {
        return QSharedPointer<CebGrainReader>::create(*m_archive, naming);
    }

    QTemporaryDir m_dir;
    std::unique_ptr<Vtl15CeaArchiverTRVAR20> m_archive;
};

void TstDotReaders::initTestCase()
{
    m_archive = std::make_unique<Vtl15CeaArchiverTRVAR20>();
    QCOMPARE(m_archive->create(m_dir.filePath("dots.trvar20"), 1), Status_Ok);
    // A day of 10-minute rows (every sixth with a waveform) and 50 rows of 200 ms, as the import
    // writes their time indexes.
    Vtl15CeimAggregateTimeWriter rows(
        *m_archive, 0, false, Averaging_10min, [](Vtl15CmtDateTime end) {
            return (end.nanoseconds() - kFirstBeginNs) / kTenMinutesNs % 6 == 0;
        });
    for (int i = 0; i < kRows; ++i)
        QCOMPARE(rows.count(Averaging_10min, row(i, kTenMinutesNs)), Status_Ok);
    for (int i = 0; i < kFastRows; ++i)
        QCOMPARE(rows.count(Averaging_200ms, row(i, kFastNs)), Status_Ok);
    QCOMPARE(rows.finishCount(Averaging_10min), Status_Ok);
    QCOMPARE(rows.finishCount(Averaging_200ms), Status_Ok);
    for (int i = 0; i < kRows; ++i)
        QCOMPARE(rows.append(Averaging_10min, row(i, kTenMinutesNs)), Status_Ok);
    for (int i = 0; i < kFastRows; ++i)
        QCOMPARE(rows.append(Averaging_200ms, row(i, kFastNs)), Status_Ok);
    QCOMPARE(rows.finishAppend(Averaging_10min), Status_Ok);
    QCOMPARE(rows.finishAppend(Averaging_200ms), Status_Ok);

    // Events every 25 minutes, every other one with a waveform (and its end 1 s later).
    Vtl15CeimEventTimeWriter events(*m_archive, at(kFirstBeginNs));
    const Vtl15CmgValueType dip(0, 1, 2);
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < 40; ++i) {
            const Vtl15CmtDateTime begin = at(kFirstBeginNs + quint64(i) * 1500000000000ull);
            const bool waveform = i % 2 == 0;
            const Vtl15CmtDateTime end = at(begin.nanoseconds() + 1000000000ull);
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

void TstDotReaders::levelFitsThePixels_data()
{
    QTest::addColumn<quint64>("spanNs");
    QTest::addColumn<quint32>("pixels");
    QTest::addColumn<int>("level");
    QTest::newRow("under two ticks per pixel") << 199999ull << 1u << 0;
    QTest::newRow("two ticks per pixel") << 200000ull << 1u << 1;
    QTest::newRow("one second over ten pixels") << 1000000000ull << 10u << 9;
    QTest::newRow("every pixel asked") << kTenMinutesNs << Vtl15IestDotReader::kAllPixels << 0;
    QTest::newRow("no pixels counts as one") << 400000ull << 0u << 2;
}

void TstDotReaders::levelFitsThePixels()
{
    QFETCH(quint64, spanNs);
    QFETCH(quint32, pixels);
    QFETCH(int, level);
    const Vtl15CmtDateTimeRange range(at(kFirstBeginNs), at(kFirstBeginNs + spanNs));
    QCOMPARE(Vtl15IestDotReader::level(range, pixels), level);
}

void TstDotReaders::explicitGivesEveryStoredTime()
{
    Vtl15CestExplicitDotReader ends(
        grains([](int level) { return a1EndGrainEntryName(0, Averaging_10min, level); }));
    // Rows 10 to 19 end inside [row 10 end, row 19 end].
    const Vtl15CmtDateTimeRange range(row(10, kTenMinutesNs).end(), row(19, kTenMinutesNs).end());
    const QVector<Vtl15CmtDateTime> all = ends.dots(range, Vtl15IestDotReader::kAllPixels);
    QCOMPARE(all.size(), 10);
    for (int i = 0; i < all.size(); ++i)
        QCOMPARE(all[i], row(10 + i, kTenMinutesNs).end());

    // The whole day on ten pixels: far fewer dots, all within the range.
    const Vtl15CmtDateTimeRange day(at(kFirstBeginNs), row(kRows - 1, kTenMinutesNs).end());
    const QVector<Vtl15CmtDateTime> thin = ends.dots(day, 10);
    QVERIFY(!thin.isEmpty());
    QVERIFY(thin.size() < kRows / 4);
    for (const Vtl15CmtDateTime& t : thin)
        QVERIFY(day.begin() <= t && t <= day.end());

    // Oscillogram marks: the ends of every sixth row.
    Vtl15CestExplicitDotReader marks(
        grains([](int level) { return a1OscGrainEntryName(0, level); }));
    QCOMPARE(marks.dots(day, Vtl15IestDotReader::kAllPixels).size(), kRows / 6);

    // A missing grain set answers nothing.
    Vtl15CestExplicitDotReader none(
        grains([](int level) { return a1EndGrainEntryName(2, Averaging_10min, level); }));
    QVERIFY(none.dots(day, Vtl15IestDotReader::kAllPixels).isEmpty());
}

void TstDotReaders::sumGivesOneDotPerBucket()
{
    const QSharedPointer<IebGrainReader> without = grains(eventGrainNeEntryName);
    const QSharedPointer<IebGrainReader> with = grains(eventGrainBeEntryName);
    const Vtl15CmtDateTimeRange day(at(kFirstBeginNs), at(kFirstBeginNs + 24 * 3600000000000ull));

    // Every pixel: both streams merged in order.
    Vtl15CestSumDotReader sum({without, with});
    const QVector<Vtl15CmtDateTime> all = sum.dots(day, Vtl15IestDotReader::kAllPixels);
    QCOMPARE(all.size(), 40);
    QVERIFY(std::is_sorted(all.begin(), all.end()));

    // Few pixels: at most one dot per bucket of the level.
    const quint32 pixels = 8;
    const int level = Vtl15IestDotReader::level(day, pixels);
    const QVector<Vtl15CmtDateTime> thin = sum.dots(day, pixels);
    QVERIFY(!thin.isEmpty());
    for (int i = 1; i < thin.size(); ++i)
        QVERIFY((thin[i].nanoseconds() / kTickNs) >> level > (thin[i - 1].nanoseconds() / kTickNs)
                >> level);

    // A reader sharing a stream still answers after another reader of it is gone.
    Vtl15CestExplicitDotReader alone(with);
    {
        Vtl15CestSumDotReader other({with});
    }
    QCOMPARE(alone.dots(day, Vtl15IestDotReader::kAllPixels).size(), 20);
}

void TstDotReaders::linearSpreadsTheRowValues()
{
    IedDataStoragePtr storage;
    QCOMPARE(m_archive->entry(a1BeginIndexEntryName(0, Averaging_200ms), storage), Status_Ok);
    const int values = 10;
    Vtl15CestLinearDotReader reader(
        grains([](int level) { return a1EndGrainEntryName(0, Averaging_200ms, level); }),
        QSharedPointer<CebBirchReader>::create(storage), Vtl15CmtDateTimeSpan(kFastNs), values);

    // Rows 5 to 9 entirely: ten dots per row, 20 ms apart, from just after its begin to its end.
    const Vtl15CmtDateTimeRange range(at(row(5, kFastNs).begin().nanoseconds() + 1),
                                      row(9, kFastNs).end());
    const QVector<Vtl15CmtDateTime> dots = reader.dots(range, Vtl15IestDotReader::kAllPixels);
    QCOMPARE(dots.size(), 5 * values);
    for (int i = 0; i < dots.size(); ++i)
        QCOMPARE(dots[i], at(row(5, kFastNs).begin().nanoseconds() + quint64(i + 1) * 20000000ull));

    // A range ending inside row 12 still gets the row's leading values (and the last of row 11).
    const Vtl15CmtDateTime inside = at(row(12, kFastNs).begin().nanoseconds() + 50000000ull);
    const QVector<Vtl15CmtDateTime> cut = reader.dots(
        Vtl15CmtDateTimeRange(row(12, kFastNs).begin(), inside), Vtl15IestDotReader::kAllPixels);
    QCOMPARE(cut.size(), 3);
    QCOMPARE(cut.last(), at(row(12, kFastNs).begin().nanoseconds() + 40000000ull));
}

void TstDotReaders::linearWithoutBeginIndexSkipsGaps()
{
    // The 10-minute rows have no begin index without EN 50160: the index does not open, and a
    // row after a gap brings no dots.
    IedDataStoragePtr missing;
    m_archive->entry(a1BeginIndexEntryName(0, Averaging_10min), missing);
    QVERIFY(!missing);
    Vtl15CestLinearDotReader reader(
        grains([](int level) { return a1EndGrainEntryName(0, Averaging_10min, level); }),
        QSharedPointer<CebBirchReader>::create(missing), Vtl15CmtDateTimeSpan(kTenMinutesNs), 4);
    const Vtl15CmtDateTimeRange range(row(0, kTenMinutesNs).begin(), row(9, kTenMinutesNs).end());
    QVERIFY(reader.dots(range, Vtl15IestDotReader::kAllPixels).isEmpty());
}

void TstDotReaders::tableAndSingleLine()
{
    const auto ends = QSharedPointer<Vtl15CestExplicitDotReader>::create(
        grains([](int level) { return a1EndGrainEntryName(0, Averaging_10min, level); }));
    const auto marks = QSharedPointer<Vtl15CestExplicitDotReader>::create(
        grains([](int level) { return a1OscGrainEntryName(0, level); }));
    const Vtl15CmgValueMacroType power(5, 254, 254);
    const Vtl15CmgValueMacroType waveforms(253, 254, 254);
    const QVector<Vtl15IestDotLinesReader::Line> lines = {{power, ends}, {waveforms, marks}};
    const Vtl15CmtDateTimeRange range(at(kFirstBeginNs), row(11, kTenMinutesNs).end());

    Vtl15CestDotLinesReaderTable table(lines);
    QCOMPARE(table.lineCount(), 2);
    QCOMPARE(table.lineValueTypes(1), QVector<Vtl15CmgValueMacroType>{waveforms});
    QCOMPARE(table.dots(0, range).size(), 12);
    QCOMPARE(table.dots(1, range).size(), 2);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Invalid line index 2"));
    QVERIFY(table.dots(2, range).isEmpty());

    // One line of both: the dots one line after the other, every label.
    Vtl15CestSingleLineDotReaderAdapter single(lines);
    QCOMPARE(single.lineCount(), 1);
    QCOMPARE(single.lineValueTypes(0), (QVector<Vtl15CmgValueMacroType>{power, waveforms}));
    const QVector<Vtl15CmtDateTime> both = single.dots(0, range);
    QCOMPARE(both.size(), 14);
    QCOMPARE(both.mid(12), table.dots(1, range));

    QCOMPARE(Vtl15CestSingleLineDotReaderAdapter({}).lineCount(), 0);
}

VTL_TEST_MAIN_CORE(TstDotReaders)
#include "tst_dotreaders.moc"
