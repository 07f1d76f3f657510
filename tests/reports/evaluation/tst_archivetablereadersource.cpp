// ctest-labels: integration
// ctest-links: vtl_agents_core vtl_engines_presentation vtl_simulator
// The norm evaluation's table readers over an imported recording of the simulator's card,
// recorded against EN 50160: the columns asked as the evaluation asks them (the time flags and a
// quantity, neither with a harmonic order) are found in the norm's record and read back the
// signal the simulator recorded.

#include "ArchiveTableReaderSource.h"
#include "EvaluationStatistics.h"
#include "ImportThreadRun.h"
#include "ModelModules.h"
#include "RecordedPointSource.h"
#include "SimCard.h"
#include "SimRecordingCard.h"
#include "TestFiles.h"
#include "UserFolders.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15MeasureChannel.h"
#include "Vtl15MeasureType.h"
#include "VtlTest.h"

#include <QtCore/QDateTime>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

using namespace Vtl15;

namespace {

// Writes one simulated day to a card, imports it into an archive on disk and reads that archive
// back through the table source of the evaluation. initTestCase() does the slow part once, and the
// tests share the archive, opened read-only. Each test builds its columns with seriesTypes() and
// asks the source for a reader, which is either checked against the recorded signal or expected to
// be null.
const QDate kDay(2026, 1, 1);
constexpr int kTenMinutesPerDay = 144;
constexpr qint32 kAverage = 130;
constexpr qint32 kInstant = 131;

using VtlTest::testKey;

// The range runs from midnight to the next midnight. Adding 1 to the day works only while kDay is
// not the last day of its month.
Vtl15CmtDateTimeRange dayRange()
{
    return Vtl15CmtDateTimeRange(
        Vtl15CmtDateTime::fromDate(kDay.year(), kDay.month(), kDay.day()),
        Vtl15CmtDateTime::fromDate(kDay.year(), kDay.month(), kDay.day() + 1));
}

} // namespace

class TstArchiveTableReaderSource : public QObject
{
    Q_OBJECT

    VtlTest::TemporaryUserFolders m_folders;
    // The directory is deleted with its contents when this member is destroyed, so the archive
    // inside must be released first, as cleanupTestCase() does.
    QTemporaryDir m_dir;
    QSharedPointer<Vtl15IeaArchiver> m_archive;

private slots:
    void initTestCase()
    {
        // The card below is written with the same testKey(), so the override has to be in place
        // before the import reads it.
        QVERIFY(Vtl15CecCryptoController::setAnalyzerKeyOverride(testKey()));
        installProgramModels(true);
        installRecordedPointSource();
        const QString card = m_dir.filePath(QStringLiteral("card"));
        QVERIFY(Vtl::SimCard::generate(card, Vtl::SimR35Identity(), 7, {}, testKey()));
        // Adds the recorded day to the card made just before, so the directory, identity and key
        // must match those of generate().
        QVERIFY(Vtl::SimRecordingCard::writeDays(card, Vtl::SimR35Identity(), testKey(), kDay, 1));
        const QString archive = m_dir.filePath(QStringLiteral("recording.trvar20"));
        VtlTest::ImportRun run;
        run.range = dayRange();
        // Comparing the texts rather than the codes makes a failure print the name of the status.
        QCOMPARE(statusToString(VtlTest::runImportThread(card, archive, run)),
                 statusToString(Status_Ok));
        // The concrete type is needed for open() with a mode. The member is set only after that
        // succeeded, as a failed QCOMPARE returns early.
        auto stored = QSharedPointer<Vtl15CeaArchiverTRVAR20>::create();
        QCOMPARE(stored->open(archive, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
        m_archive = stored;
    }

    void cleanupTestCase()
    {
        m_archive.reset();
        // The override is static state and would otherwise outlast this test object.
        Vtl15CecCryptoController::clearAnalyzerKeyOverride();
    }

    void readsTheNormRecordAsTheEvaluationAsks_data()
    {
        QTest::addColumn<int>("measureType");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("averaging");
        // Rows in the day: 24 * 6 = 144 at ten minutes and 24 / 2 = 12 at two hours.
        QTest::addColumn<int>("rows");
        QTest::addColumn<double>("expected");
        QTest::newRow("L1 voltage, 10 min") << int(MTVoltage) << int(MeasureChannel_L1N) << kAverage
                                            << int(Averaging_10min) << kTenMinutesPerDay << 230.0;
        QTest::newRow("L3 voltage, 10 min") << int(MTVoltage) << int(MeasureChannel_L3N) << kAverage
                                            << int(Averaging_10min) << kTenMinutesPerDay << 230.0;
        QTest::newRow("L2 Pst") << int(MTVoltagePst) << int(MeasureChannel_L2N) << kInstant
                                << int(Averaging_10min) << kTenMinutesPerDay << 0.0;
        // Known at the end of each two hours only.
        QTest::newRow("L1 Plt, 2 h") << int(MTVoltagePlt) << int(MeasureChannel_L1N) << kInstant
                                     << int(Averaging_120min) << 12 << 0.0;
    }
    void readsTheNormRecordAsTheEvaluationAsks()
    {
        QFETCH(int, measureType);
        QFETCH(int, channel);
        QFETCH(int, value);
        QFETCH(int, averaging);
        QFETCH(int, rows);
        QFETCH(double, expected);
        // A new cache for each data row keeps results of an earlier row from answering this one.
        const Reports::ArchiveTableReaderSource source(m_archive,
                                                       Vtl15CmgModelCatalogue::instance(),
                                                       QSharedPointer<RamSortingCache>::create());
        // The norm's record of a supported analyzer.
        QCOMPARE(source.schemaPoint(), 1);
        // The time flags at ten minutes and the quantity, as the evaluation's series reader asks
        // for them.
        const QVector<Vtl15CmgValueTypeWithUnit> columns = Reports::seriesTypes(
            quint8(Averaging_10min), Vtl15CmgValueType(quint8(measureType), quint8(channel), value),
            quint8(averaging), 0);
        const std::unique_ptr<Vtl15IestTableReader> reader =
            source.create(quint8(averaging), columns, dayRange(), 1.0, 1.0);
        // A null reader is how the source says it has no table, so this check must come before the
        // first use.
        QVERIFY(reader);
        QCOMPARE(int(reader->rowCount()), rows);
        // The seek puts the reader on the first row, which value() then reads. Column 0 holds the
        // time flags and column 1 the quantity.
        QVERIFY(reader->seekFirstNotBefore(dayRange().begin()).isValid());
        // Rounded to hundredths, 229.996 and 230.0 both give 23000. The fuzzy comparison of
        // doubles is relative and would accept nothing but an exact zero for the 0.0 rows.
        QCOMPARE(qRound(reader->value(1) * 100), qRound(expected * 100));
    }

    // A quantity the recording's configuration did not register (the simulator's card keeps no
    // currents): the evaluation gets no table, and no warning is written, for that is no fault.
    void offersNoTableOfAQuantityNotKept_data()
    {
        QTest::addColumn<int>("measureType");
        QTest::addColumn<int>("channel");
        QTest::newRow("L1 current") << int(MTCurrent) << int(MeasureChannel_L1);
        QTest::newRow("N current") << int(MTCurrent) << int(MeasureChannel_N);
    }
    void offersNoTableOfAQuantityNotKept()
    {
        QFETCH(int, measureType);
        QFETCH(int, channel);
        const Reports::ArchiveTableReaderSource source(m_archive,
                                                       Vtl15CmgModelCatalogue::instance(),
                                                       QSharedPointer<RamSortingCache>::create());
        const QVector<Vtl15CmgValueTypeWithUnit> columns =
            Reports::seriesTypes(quint8(Averaging_10min),
                                 Vtl15CmgValueType(quint8(measureType), quint8(channel), kAverage),
                                 quint8(Averaging_10min), 0);
        // Static, because a lambda used as a message handler is a plain function pointer and
        // cannot capture a local. It is initialised only once, hence the reset for each data row.
        static int warnings = 0;
        warnings = 0;
        const QtMessageHandler before =
            qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString&) {
                if (type != QtDebugMsg && type != QtInfoMsg)
                    ++warnings;
            });
        // The result is stored and checked only after the old handler is back: a failing QVERIFY
        // returns at once and would leave the counting handler installed.
        const bool made =
            bool(source.create(quint8(Averaging_10min), columns, dayRange(), 1.0, 1.0));
        qInstallMessageHandler(before);
        QVERIFY(!made);
        QCOMPARE(warnings, 0);
    }
};

VTL_TEST_MAIN_CORE(TstArchiveTableReaderSource)
#include "tst_archivetablereadersource.moc"
