// ctest-labels: integration
// ctest-links: vtl_simulator vtl_simrecordings vtl_engines_presentation vtl_models_plots
// The overviews an import leaves: the simulator's card of two weeks imported through the
// importer thread with the step the program installs at an import's end, which makes them before
// the import ends, then, right after the import's end and without waiting for anything, a time
// plot of the standard point's 10-minute quantities over the whole recording opened as the
// measurements preview opens it. Its first computation reads no row:
// the overview of the point's table is there, and its bounds and the screens coarser than the
// rows draw what the plot's own overview of its rows draws. A plot of quantities in units other
// than those the table is kept in (of another harmonics display), or of a part of the recording,
// reads its rows. Each point's table overview is, to the bit, the one made of all the table's
// rows read at once. The archive's bytes are those of the import; a failed import leaves no
// overview, nor does a making stopped at the program's end.

#include "AggregateTableReaders.h"
#include "ArchiveEntryNames.h"
#include "ImportThreadRun.h"
#include "ImportedArchiveOverviews.h"
#include "ModelModules.h"
#include "RecordedPointSource.h"
#include "SimCard.h"
#include "SimRecordingCard.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CestMeasurementsColumns.h"
#include "Vtl15CestSchemaProvider.h"
#include "Vtl15CmstA1Files.h"
#include "Vtl15CmstAggregatedBoundedDataPlotModel.h"
#include "Vtl15CmstAggregatedPlotData.h"
#include "Vtl15CmstRowOverview.h"
#include "Vtl15CmstRowOverviewFile.h"
#include "Vtl15MeasureType.h"
#include "VtlTest.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtCore/QTemporaryDir>

#include <cmath>

using namespace Vtl15;

namespace {

const QByteArray kKey = QByteArray::fromHex("00112233445566778899aabbccddeeff");
const QDate kFirstDay(2026, 1, 1);
constexpr int kDays = 14;
constexpr int kPointStandard = Vtl15CestMeasurementsColumns::kPointStandard;
// As many columns as the preview plots at once.
constexpr int kPlotColumns = 24;
constexpr qint64 kPeriodNs = 600ll * 1000000000;
// The longest the making of the overviews after an import is waited for.
constexpr int kOverviewsMs = 60000;

QByteArray fileHash(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result();
}

// The plot the measurements preview opens of the standard point's columns over the range,
// computed, with the overviews of the user's cache folder; or, with a reference folder, with
// only an overview of its own kept there, which its first computation makes of its rows.
struct Plot
{
    std::shared_ptr<Vtl15CmstAggregatedPlotData> data;
    Vtl15CmtDateTimeRange range;
};

Plot openPlot(const Vtl15CeaArchiverTRVAR20& archive, const Vtl15CestSchemaProvider& schema,
              const QVector<Vtl15CmgValueTypeWithUnit>& columns, const Vtl15CmtDateTimeRange& range,
              const QString& referenceFolder = QString())
{
    const Vtl15CmstA1Files files(schema.a1Schema()->columns());
    const ColumnAveraging choice =
        columnAveraging(schema, columns, ColumnAveraging(Averaging_10min, false));
    std::shared_ptr<Vtl15IestTableReader> reader(
        createTableReader(archive, schema, choice, files.files(), columns, range, qQNaN(), qQNaN(),
                          QSharedPointer<RamSortingCache>()));
    Plot plot{std::make_shared<Vtl15CmstAggregatedPlotData>(reader, range), range};
    if (!referenceFolder.isEmpty()) {
        plot.data->setOverviewFile(std::make_shared<Vtl15CmstRowOverviewFile>(
            archive.fileName(), "reference", referenceFolder));
    } else {
        plot.data->setOverviewFile(std::make_shared<Vtl15CmstRowOverviewFile>(
            archive.fileName(),
            Vtl15CmstRowOverviewFile::plotKey(kPointStandard, Averaging_10min, columns, range,
                                              qQNaN(), qQNaN())));
        plot.data->setTableOverviewFile(std::make_shared<Vtl15CmstRowOverviewFile>(
            archive.fileName(),
            Vtl15CmstRowOverviewFile::tableKey(kPointStandard, Averaging_10min,
                                               choice.decorated())));
    }
    plot.data->calculate(nullptr);
    return plot;
}

} // namespace

class TstImportedArchiveOverviews : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // The user's cache folder of this run.
        qputenv("XDG_CACHE_HOME", m_home.filePath(QStringLiteral("cache")).toUtf8());
        QVERIFY(Vtl15CecCryptoController::setAnalyzerKeyOverride(kKey));
        QVERIFY(installProgramModels(true));
        installRecordedPointSource();
        installImportedArchiveOverviews();
        const QString card = m_home.filePath(QStringLiteral("card"));
        QVERIFY(Vtl::SimCard::generate(card, Vtl::SimR35Identity(), 7, {}, kKey));
        QVERIFY(
            Vtl::SimRecordingCard::writeDays(card, Vtl::SimR35Identity(), kKey, kFirstDay, kDays));
        m_archive = m_home.filePath(QStringLiteral("imported.trvar20"));
        // The first plot may come at once after the import's end: nothing is waited for.
        QCOMPARE(VtlTest::runImportThread(card, m_archive), Status_Ok);
        m_archiveHash = fileHash(m_archive);
        QVERIFY(!m_archiveHash.isEmpty());
    }

    void cleanupTestCase()
    {
        Vtl15CeimImporterQThread::setImportedArchiveStep({});
        Vtl15CeimImporterQThread::setWrittenRowsWatch({});
        Vtl15CecCryptoController::clearAnalyzerKeyOverride();
    }

    void firstPlotAfterTheImport_data()
    {
        // The preview's harmonics display (whose units the columns are in: 0 as it opens, 1 the
        // harmonics relative to the fundamental), from which day on the rows are plotted (0: the
        // whole recording, from one period before its first row), and whether the plot reads
        // its rows.
        QTest::addColumn<int>("harmonics");
        QTest::addColumn<int>("fromDay");
        QTest::addColumn<bool>("readsRows");
        QTest::newRow("the whole recording") << 0 << 0 << false;
        QTest::newRow("harmonics in another unit") << 1 << 0 << true;
        QTest::newRow("from the second day") << 0 << 1 << true;
    }

    void firstPlotAfterTheImport()
    {
        QFETCH(int, harmonics);
        QFETCH(int, fromDay);
        QFETCH(bool, readsRows);
        Vtl15CeaArchiverTRVAR20 archive;
        QCOMPARE(archive.open(m_archive, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
        const Vtl15CestSchemaProvider schema(archive, kPointStandard);
        QVERIFY(schema.a1Schema());
        // The quantities a user picks in the preview, in the units it shows them in: at most ten
        // of every measure of the 10-minute rows (of both files of its rows), voltage harmonics
        // among them.
        QVector<Vtl15CmgValueTypeWithUnit> columns;
        QMap<quint8, int> picked;
        const Vtl15CmstA1Files files(schema.a1Schema()->columns());
        for (const Vtl15CmstA1Files::FileColumn& file : files.files()) {
            const quint8 measure = quint8(file.column.valueType().measureType());
            if (file.column.averaging() != Averaging_10min
                || file.rowAveraging == Averaging_Undefined
                || (measure >= MTSpan && measure <= MTCoefficientCurrent)
                || measure == MTOscillogram || measure == MTFlickerFlags || measure == MTUnknown
                || columns.size() == kPlotColumns || picked.value(measure) == 10)
                continue;
            const Vtl15CmgValueTypeWithUnit column(
                file.column.valueType(), Averaging(file.column.averaging()),
                Vtl15CestMeasurementsColumns::shownUnit(file.column.valueType(), harmonics, false));
            if (!columns.contains(column)) {
                columns.append(column);
                ++picked[measure];
            }
        }
        QCOMPARE(columns.size(), kPlotColumns);
        const QDateTime first(kFirstDay.addDays(fromDay), QTime(0, 10), Qt::UTC);
        const Vtl15CmtDateTimeRange range(
            Vtl15CmtDateTime(Vtl15CmtDateTime::fromQDateTime(first).nanoseconds() - kPeriodNs),
            Vtl15CmtDateTime::fromQDateTime(
                QDateTime(kFirstDay.addDays(kDays), QTime(0, 0), Qt::UTC)));

        const Plot plot = openPlot(archive, schema, columns, range);
        const QTemporaryDir reference;
        const Plot rows = openPlot(archive, schema, columns, range, reference.path());
        QCOMPARE(plot.data->rowsLoaded() > 0, readsRows);
        QVERIFY(!plot.data->overview().isEmpty());
        QCOMPARE(plot.data->rowCount(), rows.data->rowCount());
        QVERIFY(rows.data->rowCount() > 144 * (kDays - 1 - fromDay));
        const qint64 from = qint64(range.begin().nanoseconds());
        const qint64 to = qint64(range.end().nanoseconds());
        const qint64 day = 144 * kPeriodNs;
        for (int c = 0; c < columns.size(); ++c) {
            Vtl15CmstAggregatedBoundedDataPlotModel model(plot.data, range, c);
            Vtl15CmstAggregatedBoundedDataPlotModel drawn(rows.data, range, c);
            // The bounds, a screen of the 2-hour groups, one of the 8-hour groups, and a day's
            // zoom finer than the groups, which draws the rows of the day.
            QCOMPARE(model.data(from, to, 1), drawn.data(from, to, 1));
            const QVector<Vtl15SmgrBoundedDot> screen = model.data(from, to, 150);
            QVERIFY(screen.size() >= 12 * (kDays - fromDay));
            QCOMPARE(screen, drawn.data(from, to, 150));
            QCOMPARE(model.data(from, to, 40), drawn.data(from, to, 40));
            QCOMPARE(model.data(from + 3 * day, from + 4 * day, 1000),
                     drawn.data(from + 3 * day, from + 4 * day, 1000));
        }
        // The plot's first opening left the archive as the import wrote it.
        archive.close();
        QCOMPARE(fileHash(m_archive), m_archiveHash);
    }

    // The overview of each point's table the import left is, to the bit, the one made of every
    // row of the table read at once (the plot data's rows and Vtl15CmstRowOverview::fromRows):
    // the same series, in the same order under the same names, the same groups and values.
    void tableOverviewIsThatOfItsRows_data()
    {
        QTest::addColumn<int>("point");
        QTest::newRow("user point") << int(Vtl15CestMeasurementsColumns::kPointUser);
        QTest::newRow("standard point") << kPointStandard;
    }

    void tableOverviewIsThatOfItsRows()
    {
        QFETCH(int, point);
        QVERIFY(waitForImportedArchiveOverviews(kOverviewsMs));
        Vtl15CeaArchiverTRVAR20 archive;
        QCOMPARE(archive.open(m_archive, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
        const Vtl15CestSchemaProvider schema(archive, point);
        QVERIFY(schema.a1Schema());
        // Every 10-minute quantity a user plots but the TDD and the THD calculated from the
        // currents, in the units the preview opens with, file after file as the stored files are
        // named, each file's in the order of the schema.
        QMap<QString, QVector<Vtl15CmgValueTypeWithUnit>> byFile;
        QVector<Vtl15CmgValueTypeWithUnit> seen;
        const Vtl15CmstA1Files files(schema.a1Schema()->columns());
        for (const Vtl15CmstA1Files::FileColumn& file : files.files()) {
            const quint8 measure = quint8(file.column.valueType().measureType());
            if (file.column.averaging() != Averaging_10min
                || file.rowAveraging == Averaging_Undefined
                || (measure >= MTSpan && measure <= MTCoefficientCurrent)
                || measure == MTOscillogram || measure == MTFlickerFlags || measure == MTUnknown
                || measure == MTTDD || measure == quint8(MTCurrentTHDCalculated))
                continue;
            const Vtl15CmgValueTypeWithUnit column(
                file.column.valueType(), Averaging(file.column.averaging()),
                Vtl15CestMeasurementsColumns::shownUnit(file.column.valueType(), 0, false));
            if (seen.contains(column))
                continue;
            seen.append(column);
            byFile[a1EndIndexEntryName(file.column.a1Kind(), file.rowAveraging)].append(column);
        }
        QVector<Vtl15CmgValueTypeWithUnit> columns;
        for (const QVector<Vtl15CmgValueTypeWithUnit>& ofFile : qAsConst(byFile))
            columns += ofFile;
        QVERIFY(columns.size() > kPlotColumns);
        const ColumnAveraging choice =
            columnAveraging(schema, columns, ColumnAveraging(Averaging_10min, false));
        const Vtl15CmtDateTimeRange everyRow(Vtl15CmtDateTime(1),
                                             Vtl15CmtDateTime(quint64(1) << 62));
        std::shared_ptr<Vtl15IestTableReader> reader(
            createTableReader(archive, schema, choice, files.files(), columns, everyRow, qQNaN(),
                              qQNaN(), QSharedPointer<RamSortingCache>()));
        QVERIFY(reader);
        QCOMPARE(reader->columnCount(), columns.size());
        Vtl15CmstAggregatedPlotData rows(reader, everyRow);
        rows.calculate(nullptr);
        const Vtl15CmstPlotData& read = rows.plotData();
        QCOMPARE(read.times().size(), 144 * kDays);
        const Vtl15CmstRowOverview whole =
            Vtl15CmstRowOverview::fromRows(read.period(), read.times(), read.series());
        QList<QByteArray> names;
        for (int c = 0; c < columns.size(); ++c)
            names.append(Vtl15CmstRowOverviewFile::columnKey(reader->columnValueType(c)));

        const Vtl15CmstRowOverviewFile file(
            m_archive,
            Vtl15CmstRowOverviewFile::tableKey(point, Averaging_10min, choice.decorated()));
        QList<QByteArray> kept;
        std::optional<Vtl15CmstRowOverview> made = file.load(&kept);
        QVERIFY(made);
        for (int l = 0; l < made->levels().size(); ++l)
            QVERIFY(file.loadLevel(*made, l));
        QCOMPARE(kept, names);
        QCOMPARE(made->rowCount(), whole.rowCount());
        QVERIFY(*made == whole);
    }

    // The overview of each point's table made from the rows as the import wrote them is, to the
    // bit, the one read back from the archive it wrote: the same files, byte for byte (the same
    // series under the same names, the same groups and values), and no table read back.
    void madeAsWrittenIsTheReadBackOne()
    {
        const QTemporaryDir written;
        const QTemporaryDir readBack;
        const QString archive = m_home.filePath(QStringLiteral("watched.trvar20"));
        int fromRows = -1;
        Status kept = Status_NotSet;
        Vtl15CeimImporterQThread::setImportedArchiveStep(
            [&](const QString& path, const std::atomic_bool&, Vtl15IeimWrittenRows* watched) {
                kept = makeTableOverviews(path, written.path(), nullptr, watched, &fromRows);
            });
        const Status imported =
            VtlTest::runImportThread(m_home.filePath(QStringLiteral("card")), archive);
        installImportedArchiveOverviews();
        QCOMPARE(imported, Status_Ok);
        QCOMPARE(kept, Status_Ok);
        QCOMPARE(fromRows, 2);
        QCOMPARE(makeTableOverviews(archive, readBack.path()), Status_Ok);
        const QStringList files = QDir(written.path()).entryList(QDir::Files, QDir::Name);
        QCOMPARE(files.size(), 2);
        QCOMPARE(QDir(readBack.path()).entryList(QDir::Files, QDir::Name), files);
        for (const QString& name : files) {
            QFile one(QDir(written.path()).filePath(name));
            QFile other(QDir(readBack.path()).filePath(name));
            QVERIFY(one.open(QIODevice::ReadOnly) && other.open(QIODevice::ReadOnly));
            const QByteArray bytes = one.readAll();
            QVERIFY(bytes.size() > 144 * 4);
            QVERIFY(bytes == other.readAll());
        }
    }

    void stoppedMakingKeepsNothing()
    {
        const QTemporaryDir cache;
        const std::atomic<bool> stopped{false};
        QCOMPARE(makeTableOverviews(m_archive, cache.path(), &stopped), Status_Terminated);
        QVERIFY(QDir(cache.path()).entryList(QDir::Files).isEmpty());
        const std::atomic<bool> running{true};
        QCOMPARE(makeTableOverviews(m_archive, cache.path(), &running), Status_Ok);
        QCOMPARE(QDir(cache.path()).entryList(QDir::Files).size(), 2);
    }

    void noOverviewOfAFailedImport()
    {
        const QString cache = Vtl15CmstRowOverviewFile::defaultFolder();
        const QStringList before = QDir(cache).entryList(QDir::Files);
        const QString archive = m_home.filePath(QStringLiteral("nothing.trvar20"));
        QVERIFY(VtlTest::runImportThread(m_home.filePath(QStringLiteral("no card")), archive)
                != Status_Ok);
        QVERIFY(waitForImportedArchiveOverviews(kOverviewsMs));
        QCOMPARE(QDir(cache).entryList(QDir::Files), before);
        QCOMPARE(makeTableOverviews(archive, cache), Status_OpenError);
    }

private:
    QTemporaryDir m_home;
    QString m_archive;
    QByteArray m_archiveHash;
};

VTL_TEST_MAIN_CORE(TstImportedArchiveOverviews)
#include "tst_importedarchiveoverviews.moc"
