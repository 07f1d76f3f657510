// ctest-labels: integration
// ctest-links: vtl_reports_evaluation vtl_agents_core vtl_engines_presentation vtl_simulator
// The norm report (EN 50160, low voltage) of the week the run command's analyzer records (the
// OQT-R69P with waveforms, from 2026-01-01), imported as a user's import runs and evaluated as
// the report window runs it: the report's HTML is the same, byte for byte, whether the table
// readers are read as the evaluation reads them or only row by row, through the cursor and one
// value at a time. With VTL_NORM_REPORT_HTML set the HTML is also written to that file.

#include "ArchiveTableReaderSource.h"
#include "ImportThreadRun.h"
#include "ModelModules.h"
#include "NormData.h"
#include "NormResources.h"
#include "NormSerializer.h"
#include "RecordedPointSource.h"
#include "ReportsData.h"
#include "ReportsDataLoader.h"
#include "ReportsDataSet.h"
#include "ReportsGeneratorData.h"
#include "ReportsGeneratorWithProgressBar.h"
#include "ReportsNorm.h"
#include "SimCard.h"
#include "SimRecordingCard.h"
#include "TestFiles.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CestEventsE1TableReaderFactory.h"
#include "Vtl15CestGeneralPresentationProvider.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15CpsGeneral.h"
#include "VtlTest.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

#include <memory>

using namespace Vtl15;
using Columns = QVector<Vtl15CmgValueTypeWithUnit>;

namespace {

// The recording of the card, the import and the report take their days from these two constants,
// so the period evaluated is the period recorded.
const QDate kFirstDay(2026, 1, 1);
constexpr int kDays = 7;

using VtlTest::testKey;

// Runs from the start of the first day to the start of the day after the last: 1 + 7 gives 8
// January. The end is made by adding to the day number, so the days have to stay within one month.
Vtl15CmtDateTimeRange weekRange()
{
    return Vtl15CmtDateTimeRange(
        Vtl15CmtDateTime::fromDate(kFirstDay.year(), kFirstDay.month(), kFirstDay.day()),
        Vtl15CmtDateTime::fromDate(kFirstDay.year(), kFirstDay.month(), kFirstDay.day() + kDays));
}

// The resources have to be registered before the norm's path can be opened. If the file does not
// open, the norm comes back empty and no error is raised.
Norms::NormData builtInNorm(const QString& fileName)
{
    Norms::registerNormResources();
    QFile file(Norms::builtInNormPath(fileName));
    Norms::NormData norm = Norms::NormData::empty();
    if (file.open(QIODevice::ReadOnly))
        Norms::NormSerializer(norm).read(file.readAll());
    return norm;
}

// A table reader that offers only the row-by-row questions: every run of rows is read through
// the cursor and one value at a time (the reader's own implementations of the runs are not
// called).
class RowByRowReader final : public Vtl15IestTableReader
{
public:
    explicit RowByRowReader(std::unique_ptr<Vtl15IestTableReader> inner)
        : m_inner(std::move(inner))
    {
    }

    // The calls below go to one inner reader, which holds the cursor. After a seek, value() and
    // currentIndex() therefore speak of the same row, and this wrapper keeps no position of its
    // own.
    Status attach() override { return m_inner->attach(); }
    Status detach() override { return m_inner->detach(); }
    int rowCountIn(const Vtl15CmtDateTimeRange& range) override
    {
        return m_inner->rowCountIn(range);
    }
    int rowCount() override { return m_inner->rowCount(); }
    int rowDataSize() override { return m_inner->rowDataSize(); }
    Vtl15CmtDateTime seekFirstNotBefore(Vtl15CmtDateTime t) override
    {
        return m_inner->seekFirstNotBefore(t);
    }
    Vtl15CmtDateTime seekToIndex(int index) override { return m_inner->seekToIndex(index); }
    Vtl15CmtDateTime seekPrevious() override { return m_inner->seekPrevious(); }
    Vtl15CmtDateTime seekNext() override { return m_inner->seekNext(); }
    qint64 currentIndex() override { return m_inner->currentIndex(); }
    int columnCount() override { return m_inner->columnCount(); }
    Vtl15CmgValueTypeWithUnit columnValueType(int column) override
    {
        return m_inner->columnValueType(column);
    }
    Vtl15CmtDateTimeSpan columnNominalSpan(int column) override
    {
        return m_inner->columnNominalSpan(column);
    }
    Vtl15CmtDateTimeSpan columnRowDuration(int column) override
    {
        return m_inner->columnRowDuration(column);
    }
    Vtl15CmtDateTimeSpan rowDuration() override { return m_inner->rowDuration(); }
    double value(int column) override { return m_inner->value(column); }
    // The column model belongs to the inner reader's side; the wrapper passes the pointer on and
    // keeps the reader alive through m_inner.
    Vtl15ImstAggregateColumnModel* column(int column) override { return m_inner->column(column); }
    Vtl15CmtDateTimeRange range() override { return m_inner->range(); }
    bool rowFlag() override { return m_inner->rowFlag(); }

private:
    std::unique_ptr<Vtl15IestTableReader> m_inner;
};

// The archive's readers, each read row by row.
class RowByRowSource final : public Reports::ReportsTableReaderSource
{
public:
    // Holds a reference and does not own the inner source, which has to outlive this object.
    explicit RowByRowSource(const Reports::ReportsTableReaderSource& inner)
        : m_inner(inner)
    {
    }

    std::unique_ptr<Vtl15IestTableReader> create(quint8 averaging, const Columns& columns,
                                                 const Vtl15CmtDateTimeRange& period, double first,
                                                 double second) const override
    {
        std::unique_ptr<Vtl15IestTableReader> reader =
            m_inner.create(averaging, columns, period, first, second);
        // A missing reader is passed on as null. Wrapped, it would look like a valid reader and
        // crash on its first call.
        if (!reader)
            return reader;
        return std::make_unique<RowByRowReader>(std::move(reader));
    }
    // Passed through unchanged, as is the firmware question, so that both runs make the same
    // choices and differ only in how rows are read.
    bool offersMeasureType(quint8 measureType) const override
    {
        return m_inner.offersMeasureType(measureType);
    }
    bool isFirmwareCurrent() const override { return m_inner.isFirmwareCurrent(); }

private:
    const Reports::ReportsTableReaderSource& m_inner;
};

// The archive's readers as they are.
class PlainSource final : public Reports::ReportsTableReaderSource
{
public:
    // The loader takes over its source through a unique_ptr, while the archive source is a local
    // that is only referred to. This thin wrapper gives the plain run the same form of ownership
    // as the row-by-row one.
    explicit PlainSource(const Reports::ReportsTableReaderSource& inner)
        : m_inner(inner)
    {
    }

    std::unique_ptr<Vtl15IestTableReader> create(quint8 averaging, const Columns& columns,
                                                 const Vtl15CmtDateTimeRange& period, double first,
                                                 double second) const override
    {
        return m_inner.create(averaging, columns, period, first, second);
    }
    bool offersMeasureType(quint8 measureType) const override
    {
        return m_inner.offersMeasureType(measureType);
    }
    bool isFirmwareCurrent() const override { return m_inner.isFirmwareCurrent(); }

private:
    const Reports::ReportsTableReaderSource& m_inner;
};

} // namespace

class TstNormReportOfTheCard : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after the temporary directory, so it is destroyed before the directory that holds
    // its file.
    QSharedPointer<Vtl15CeaArchiverTRVAR20> m_archive;

    // The report's HTML, its readers read as they are or row by row; empty when the evaluation
    // failed.
    QString reportHtml(bool rowByRow) const
    {
        const Vtl15CestGeneralPresentationProvider provider(*m_archive);
        const Vtl15CpsGeneral& general = provider.general();
        // Made anew for each call together with its sorting cache, so the second run cannot draw
        // on that of the first. It is declared before the loader and so outlives the source that
        // refers to it.
        const Reports::ArchiveTableReaderSource archiveSource(
            m_archive, Vtl15CmgModelCatalogue::instance(),
            QSharedPointer<RamSortingCache>::create());
        std::unique_ptr<Reports::ReportsTableReaderSource> source;
        if (rowByRow)
            source = std::make_unique<RowByRowSource>(archiveSource);
        else
            source = std::make_unique<PlainSource>(archiveSource);
        const ReportsDataLoader loader(
            weekRange(), std::move(source), qQNaN(), qQNaN(),
            Vtl15CestEventsE1TableReaderFactory(*m_archive, {}, general.passivePowerMethod())
                .create(weekRange()));
        Reports::ReportsGeneratorData generatorData;
        generatorData.set(QStringLiteral("Point 1"), general.mainsType(), 0, 1, 230, false, true,
                          0.0, 0.0, 50.0, {}, 0, 0.0, 0.0, false, true);
        Reports::ReportsAdapter::Options options;
        // The same week as the loader's and the events reader's.
        options.timeRange = weekRange();
        options.rapidVoltageChanges = true;
        options.events = true;
        options.additionalAveraging = general.additionalAveragingTime();
        auto set = std::make_unique<Reports::ReportsDataSet>();
        const Norms::NormData norm = builtInNorm(QStringLiteral("en50160_lv_default.xml"));
        // The generator fills the set through a reference. The set moves into the report data only
        // after the evaluation has succeeded.
        Reports::ReportsGeneratorWithProgressBar generator(*set, loader, generatorData, nullptr,
                                                           norm, options, nullptr);
        // The caller tells a failed evaluation by the empty string: the plain run is checked for
        // it, and a failure of the second run alone makes the comparison fail.
        if (generator.evaluate() != Status_Ok)
            return QString();
        Reports::ReportsData data;
        data.setDataSet(std::move(set));
        const Reports::ReportsNorm report(QStringLiteral("Vantrel"), &data,
                                          QStringLiteral("Norm report"), QStringLiteral("EN 50160"),
                                          QStringLiteral("EN 50160"), QLocale::c(), 1);
        return report.html();
    }

private slots:
    // Runs once before the test and builds what both reports share: a generated card, the days
    // recorded on it, and the archive imported from it. If a check fails here, Qt Test does not
    // run the test itself.
    void initTestCase()
    {
        // The key override comes first, because the card is written with the same key and the
        // import has to read it.
        QVERIFY(Vtl15CecCryptoController::setAnalyzerKeyOverride(testKey()));
        installProgramModels(true);
        installRecordedPointSource();
        Vtl::SimR35Identity identity;
        identity.model = QStringLiteral("OQT-R69P");
        identity.serialNumber = QStringLiteral("WA0000");
        identity.pin = 472;
        const QString card = m_dir.filePath(QStringLiteral("card"));
        QVERIFY(Vtl::SimCard::generate(card, identity, 1, {}, testKey(),
                                       Vtl::SimCard::programLayout(identity.model)));
        QVERIFY(Vtl::SimRecordingCard::writeDays(card, identity, testKey(), kFirstDay, kDays,
                                                 Vtl::SimRecordingCard::kDefaultMains, QString(),
                                                 false, true));
        const QString archive = m_dir.filePath(QStringLiteral("week.trvar20"));
        VtlTest::ImportRun importRun;
        importRun.range = weekRange();
        // The statuses are compared as text, so a failed import shows its name in the output.
        QCOMPARE(statusToString(VtlTest::runImportThread(card, archive, importRun)),
                 statusToString(Status_Ok));
        auto stored = QSharedPointer<Vtl15CeaArchiverTRVAR20>::create();
        QCOMPARE(stored->open(archive, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
        // The member is set only once the archive has opened.
        m_archive = stored;
    }

    void cleanupTestCase()
    {
        // Releases the archive while its directory still exists, then takes back the key override,
        // which is set for the whole process.
        m_archive.reset();
        Vtl15CecCryptoController::clearAnalyzerKeyOverride();
    }

    void sameReportRowByRow()
    {
        const QString html = reportHtml(false);
        QVERIFY(!html.isEmpty());
        // An unset variable gives an empty string and nothing is written. The file is written
        // before the second run, so the HTML is there to look at even when the comparison fails.
        const QString out = qEnvironmentVariable("VTL_NORM_REPORT_HTML");
        if (!out.isEmpty()) {
            QFile file(out);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(html.toUtf8());
        }
        const QString rowByRow = reportHtml(true);
        // A mismatch prints only this expression and not two whole reports.
        QVERIFY(html == rowByRow);
    }
};

// As Q_OBJECT is used in a source file, the moc output is included after the class.
VTL_TEST_MAIN(TstNormReportOfTheCard)
#include "tst_normreportofthecard.moc"
