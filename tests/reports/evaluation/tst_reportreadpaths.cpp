// ctest-labels: integration
// ctest-links: vtl_agents_core vtl_engines_presentation vtl_simulator
// The norm report over an imported recording of the simulator's card, read the way the report
// reads (each harmonics record's orders and phases in one pass, a day's columns in one pass in
// the day-by-day checks, the recording's settings decoded once) and the way it read before (a
// pass per order, phase and day, the settings decoded for every table reader): the harmonics and
// TDD records hold the same values for the norms of each family, and the number of table readers
// does not grow with the number of orders evaluated.

#include "AggregateTableReaders.h"
#include "ArchiveTableReaderSource.h"
#include "ImportThreadRun.h"
#include "ModelModules.h"
#include "NormData.h"
#include "NormResources.h"
#include "NormSerializer.h"
#include "RecordedPointSource.h"
#include "ReportsDataCurrentHarmonics.h"
#include "ReportsDataHarmonics.h"
#include "ReportsDataLoader.h"
#include "ReportsDataSet.h"
#include "ReportsGeneratorData.h"
#include "ReportsGeneratorWithProgressBar.h"
#include "SimCard.h"
#include "SimRecordingCard.h"
#include "TestFiles.h"
#include "UserFolders.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CestGeneralPresentationProvider.h"
#include "Vtl15CestSchemaProvider.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15CmstA1Files.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15MeasureType.h"
#include "Vtl15Wire.h"
#include "VtlTest.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

#include <algorithm>
#include <cmath>

using namespace Vtl15;
using Reports::IReportsGeneralInfo;
using Columns = IReportsGeneralInfo::Columns;

namespace {

const QDate kDay(2026, 1, 1);
constexpr int kDays = 2;
constexpr double kLoadCurrent = 5.0;
constexpr double kShortCircuitCurrent = 100.0;
constexpr int kTenMinutes = 13;

using VtlTest::testKey;

Vtl15CmtDateTimeRange recordingRange()
{
    return Vtl15CmtDateTimeRange(
        Vtl15CmtDateTime::fromDate(kDay.year(), kDay.month(), kDay.day()),
        Vtl15CmtDateTime::fromDate(kDay.year(), kDay.month(), kDay.day() + kDays));
}

Norms::NormData builtInNorm(const QString& fileName)
{
    Norms::registerNormResources();
    QFile file(Norms::builtInNormPath(fileName));
    Norms::NormData norm = Norms::NormData::empty();
    if (file.open(QIODevice::ReadOnly))
        Norms::NormSerializer(norm).read(file.readAll());
    return norm;
}

// The readers as they were made before the source kept the recording's settings: the schema
// and the settings decoded again for every reader, the columns named as the schema names them.
class PerReaderSettingsSource final : public Reports::ReportsTableReaderSource
{
public:
    PerReaderSettingsSource(const QSharedPointer<Vtl15IeaArchiver>& archive, int schemaPoint)
        : m_archive(archive)
        , m_schemaPoint(schemaPoint)
    {
    }

    std::unique_ptr<Vtl15IestTableReader> create(quint8 averaging, const Columns& columns,
                                                 const Vtl15CmtDateTimeRange& period, double first,
                                                 double second) const override
    {
        const Vtl15CestSchemaProvider schema(*m_archive, m_schemaPoint);
        if (!schema.a1Schema())
            return nullptr;
        Columns stored;
        for (const Vtl15CmgValueTypeWithUnit& column : columns) {
            Vtl15CmgValueType type = column.valueType();
            if (!type.showsHarmonicOrder()
                && type.harmonicOrder() == Vtl15CmgValueType::kNoHarmonicOrder)
                type.setHarmonicOrder(0);
            stored << Vtl15CmgValueTypeWithUnit(type, column.averaging(), column.unit());
        }
        return createTableReader(*m_archive, Vtl15SmstAveragingChoice(Averaging(averaging), false),
                                 Vtl15CmstA1Files(schema.a1Schema()->columns()).files(), stored,
                                 period, 0, first, second, m_context);
    }
    bool offersMeasureType(quint8 measureType) const override
    {
        const Vtl15CestSchemaProvider schema(*m_archive, m_schemaPoint);
        return schema.a1Schema() && schema.a1Schema()->isAvailable(measureType);
    }

private:
    QSharedPointer<Vtl15IeaArchiver> m_archive;
    int m_schemaPoint = 0;
    QSharedPointer<RamSortingCache> m_context = QSharedPointer<RamSortingCache>::create();
};

// Counts the readers of the source it passes the calls to.
class CountingSource final : public Reports::ReportsTableReaderSource
{
public:
    CountingSource(std::unique_ptr<Reports::ReportsTableReaderSource> inner, int& readers)
        : m_inner(std::move(inner))
        , m_readers(readers)
    {
    }

    std::unique_ptr<Vtl15IestTableReader> create(quint8 averaging, const Columns& columns,
                                                 const Vtl15CmtDateTimeRange& period, double first,
                                                 double second) const override
    {
        ++m_readers;
        return m_inner->create(averaging, columns, period, first, second);
    }
    bool offersMeasureType(quint8 measureType) const override
    {
        return m_inner->offersMeasureType(measureType);
    }
    bool isFirmwareCurrent() const override { return m_inner->isFirmwareCurrent(); }

private:
    std::unique_ptr<Reports::ReportsTableReaderSource> m_inner;
    int& m_readers;
};

// The loader as the evaluation used it before: a table of several columns behind the time flags
// is read column by column, each through its own series read.
class PerColumnLoader final : public IReportsGeneralInfo
{
public:
    explicit PerColumnLoader(const ReportsDataLoader& loader)
        : m_loader(loader)
    {
    }

    ValueVector values(const Columns& c, quint8 a, int f) const override
    {
        return m_loader.values(c, a, f);
    }
    ValueVector valuesInRange(const Columns& c, quint8 a, int f,
                              const Vtl15CmtDateTimeRange& p) const override
    {
        return m_loader.valuesInRange(c, a, f, p);
    }
    ValueVector valuesWithPowerZero(const Columns& c, quint8 a, int f, const Column& power,
                                    const Reports::ReportsPowerZeroLimit& l) const override
    {
        return m_loader.valuesWithPowerZero(c, a, f, power, l);
    }
    ValueVector interpolatedValue(int f, qint32 unit, quint8 a, const Vtl15CmgValueType& z,
                                  const Vtl15CmgValueType& y, double yLimit,
                                  const Vtl15CmgValueType& x, double target) const override
    {
        return m_loader.interpolatedValue(f, unit, a, z, y, yLimit, x, target);
    }
    ClassTable valuesByPowerClass(int f, const Columns& c,
                                  const Reports::ReportsPowerZeroLimit& l) const override
    {
        return m_loader.valuesByPowerClass(f, c, l);
    }
    ColumnTable columnValues(const Columns& c, quint8 a, int f) const override
    {
        // The flicker values with their flag words are one read of their own.
        const bool flagWords =
            c.size() == 3 && quint8(c.at(1).valueType().measureType()) == MTFlickerFlags;
        if (c.size() < 3 || !ReportsDataLoader::isTimeFlagsColumn(c.first()) || flagWords
            || a == Averaging_10s)
            return m_loader.columnValues(c, a, f);
        ColumnTable table;
        for (int i = 1; i < c.size(); ++i) {
            const ValueVector series = m_loader.values({c.first(), c.at(i)}, a, f);
            if (!series.isEmpty())
                table.insert(c.at(i), series);
        }
        return table;
    }
    ColumnTable columnValuesWithPowerZero(quint8 a, int f, const Columns& c,
                                          const Reports::ReportsPowerZeroLimit& l) const override
    {
        return m_loader.columnValuesWithPowerZero(a, f, c, l);
    }
    ColumnTable columnValuesWithPowerFilter(quint8 a, int f, const Columns& c, const Column& power,
                                            bool strict,
                                            const Reports::ReportsPowerZeroLimit& l) const override
    {
        return m_loader.columnValuesWithPowerFilter(a, f, c, power, strict, l);
    }
    ClassTable incrementsByPowerClass(quint8 a, int f, const Columns& c,
                                      const Reports::ReportsPowerZeroLimit& l) const override
    {
        return m_loader.incrementsByPowerClass(a, f, c, l);
    }
    KeyTable columnValuesByPowerKey(quint8 a, int f, const Columns& c, const Columns& powers,
                                    const Reports::ReportsPowerZeroLimit& l) const override
    {
        return m_loader.columnValuesByPowerKey(a, f, c, powers, l);
    }
    CountTable valueCounts(quint8 a, int f, const Columns& c, quint8 flags) const override
    {
        return m_loader.valueCounts(a, f, c, flags);
    }
    EventList eventsWithPowerClass(const QSet<Vtl15CmgValueMacroType>& ids, quint8 a, bool with,
                                   const QVector<quint8>& channels,
                                   const Reports::ReportsPowerZeroLimit& l) const override
    {
        return m_loader.eventsWithPowerClass(ids, a, with, channels, l);
    }
    double loadCurrentFirst() const override { return m_loader.loadCurrentFirst(); }
    double loadCurrentSecond() const override { return m_loader.loadCurrentSecond(); }
    ColumnTable columnValuesInRange(const Columns& c, quint8 a, int f,
                                    const Vtl15CmtDateTimeRange& p) const override
    {
        // A day's columns are read column by column, each over the day.
        ColumnTable table;
        for (int i = 1; i < c.size(); ++i) {
            const ValueVector series = m_loader.valuesInRange({c.first(), c.at(i)}, a, f, p);
            if (!series.isEmpty())
                table.insert(c.at(i), series);
        }
        return table;
    }

private:
    const ReportsDataLoader& m_loader;
};

// The values of the harmonics records of a data set, in a fixed order, NaN where unset.
QVector<double> harmonicsValues(const Reports::ReportsDataSet& set)
{
    static const int kWires[] = {Wire_L1, Wire_L2, Wire_L3};
    static const int kTypes[] = {Reports::InTolerance, Reports::Maximum, Reports::Time};
    constexpr int kPowerClass = Reports::standardReport;
    QVector<double> values;
    QVector<const Reports::ReportsDataHarmonics*> records;
    for (int key = 0; key < 4; ++key)
        records << set.voltageHarmonics(key);
    records << set.harmonics();
    for (const Reports::ReportsDataHarmonics* record : qAsConst(records)) {
        values << (record ? 1.0 : 0.0);
        if (!record)
            continue;
        for (int order = 0; order < record->orderCount(); ++order) {
            values << record->value(Reports::Time, order, kPowerClass, Wire_None, 0);
            for (int wire : kWires) {
                for (int day = 0; day < std::max(1, record->daysCount()); ++day) {
                    for (int type : kTypes)
                        values << record->value(type, order, kPowerClass, wire, day);
                }
            }
        }
        for (int wire : kWires)
            values << double(record->isChannelEnabled(wire, kPowerClass))
                   << double(record->hasNoData(wire, kPowerClass, 0));
    }
    const Reports::ReportsDataCurrentHarmonics* current = set.currentHarmonicsTotal();
    values << (current ? 1.0 : 0.0);
    if (current) {
        for (int harmonic = 0; harmonic < 50; ++harmonic) {
            for (int wire : kWires) {
                for (int kind = 0; kind < 4; ++kind) {
                    for (int day = 0; day < std::max(1, current->dayCount()); ++day) {
                        for (int type : kTypes)
                            values << current->harmonicValue(type, harmonic, wire, kind,
                                                             kPowerClass, day);
                        values << double(current->harmonicDayFlag(wire, kind, day));
                    }
                }
            }
        }
        for (int wire : kWires)
            values << double(current->isPhaseEvaluated(wire, kPowerClass));
    }
    // The TDD records, the day-by-day one (key 2) with every day.
    for (int key = 0; key < 5; ++key) {
        const Reports::ReportsDataCurrentHarmonics* tdd = set.currentHarmonics(key);
        values << (tdd ? 1.0 : 0.0);
        if (!tdd)
            continue;
        for (int wire : kWires) {
            for (int day = 0; day < std::max(1, tdd->dayCount()); ++day) {
                for (int type : kTypes)
                    values << tdd->tddValue(type, wire, day);
                for (int kind = 0; kind < 5; ++kind)
                    values << double(tdd->tddDayFlag(wire, kind, day));
            }
        }
    }
    return values;
}

// The largest THD U and third harmonic of L1 of the second day of the day-by-day check of the
// voltage harmonics, NaN where unset.
QPair<double, double> secondDayValues(const Reports::ReportsDataSet& set)
{
    constexpr int kDailyKey = 2;
    const Reports::ReportsDataHarmonics* daily = set.voltageHarmonics(kDailyKey);
    if (!daily)
        return qMakePair(qQNaN(), qQNaN());
    return qMakePair(daily->value(Reports::Maximum, 0, Reports::standardReport, Wire_L1, 1),
                     daily->value(Reports::Maximum, 2, Reports::standardReport, Wire_L1, 1));
}

bool sameValues(const QVector<double>& a, const QVector<double>& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (!(a.at(i) == b.at(i) || (std::isnan(a.at(i)) && std::isnan(b.at(i)))))
            return false;
    }
    return true;
}

} // namespace

class TstReportReadPaths : public QObject
{
    Q_OBJECT

    VtlTest::TemporaryUserFolders m_folders;
    QTemporaryDir m_dir;
    QSharedPointer<Vtl15IeaArchiver> m_archive;

    struct Report
    {
        Status status = Status_NotSet;
        QVector<double> harmonics;
        // The largest third harmonic of L1 at ten minutes, in per cent.
        double thirdHarmonic = qQNaN();
        // secondDayValues of the data set.
        QPair<double, double> secondDay;
        int readers = 0;
    };

    // The norm report over the recording, read the current way or the earlier way.
    // additionalAveraging: the second pass's averaging, negative for the recording's own.
    Report run(const Norms::NormData& norm, int harmonicsCount, bool earlierWay,
               int additionalAveraging = -1) const
    {
        Report report;
        const Vtl15CestGeneralPresentationProvider provider(*m_archive);
        const Vtl15CpsGeneral& general = provider.general();
        auto current = std::make_unique<Reports::ArchiveTableReaderSource>(
            m_archive, Vtl15CmgModelCatalogue::instance(),
            QSharedPointer<RamSortingCache>::create());
        std::unique_ptr<Reports::ReportsTableReaderSource> inner;
        if (earlierWay)
            inner = std::make_unique<PerReaderSettingsSource>(m_archive, current->schemaPoint());
        else
            inner = std::move(current);
        const ReportsDataLoader loader(
            recordingRange(), std::make_unique<CountingSource>(std::move(inner), report.readers),
            kLoadCurrent, kLoadCurrent);
        const PerColumnLoader perColumn(loader);
        Reports::ReportsGeneratorData data;
        data.set(QStringLiteral("Point 1"), general.mainsType(), 0, 1, 230, false, true, 0.0, 0.0,
                 50.0, {}, 0, 0.0, 0.0, false, true);
        Reports::ReportsAdapter::Options options;
        options.timeRange = recordingRange();
        options.harmonicsCount = harmonicsCount;
        options.shortCircuitCurrent = kShortCircuitCurrent;
        options.additionalAveraging = additionalAveraging < 0 ? general.additionalAveragingTime()
                                                              : quint8(additionalAveraging);
        Reports::ReportsDataSet set;
        Reports::ReportsGeneratorWithProgressBar generator(
            set, earlierWay ? static_cast<const IReportsGeneralInfo&>(perColumn) : loader, data,
            nullptr, norm, options, nullptr);
        report.status = generator.evaluate();
        report.harmonics = harmonicsValues(set);
        report.secondDay = secondDayValues(set);
        if (const Reports::ReportsDataHarmonics* record = set.voltageHarmonics(0))
            report.thirdHarmonic =
                record->value(Reports::Maximum, 2, Reports::standardReport, Wire_L1, 0);
        return report;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(Vtl15CecCryptoController::setAnalyzerKeyOverride(testKey()));
        installProgramModels(true);
        installRecordedPointSource();
        const QString card = m_dir.filePath(QStringLiteral("card"));
        QVERIFY(Vtl::SimCard::generate(card, Vtl::SimR35Identity(), 7, {}, testKey()));
        QVERIFY(
            Vtl::SimRecordingCard::writeDays(card, Vtl::SimR35Identity(), testKey(), kDay, kDays));
        const QString archive = m_dir.filePath(QStringLiteral("recording.trvar20"));
        VtlTest::ImportRun importRun;
        importRun.range = recordingRange();
        QCOMPARE(statusToString(VtlTest::runImportThread(card, archive, importRun)),
                 statusToString(Status_Ok));
        auto stored = QSharedPointer<Vtl15CeaArchiverTRVAR20>::create();
        QCOMPARE(stored->open(archive, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
        m_archive = stored;
    }

    void cleanupTestCase()
    {
        m_archive.reset();
        Vtl15CecCryptoController::clearAnalyzerKeyOverride();
    }

    void sameHarmonicsBothWays_data()
    {
        QTest::addColumn<QString>("norm");
        QTest::addColumn<int>("harmonicsCount");
        QTest::addColumn<bool>("dayByDay");
        QTest::newRow("EN 50160, 25 orders")
            << QStringLiteral("en50160_lv_default.xml") << 25 << false;
        QTest::newRow("EN 50160, 50 orders")
            << QStringLiteral("en50160_lv_default.xml") << 50 << false;
        // 40 orders and the interharmonics.
        QTest::newRow("GOST") << QStringLiteral("gost32144_lv_ru.xml") << 40 << false;
        // The current harmonics and the TDD.
        QTest::newRow("IEEE 519") << QStringLiteral("ieee519_lv.xml") << 50 << false;
        // The day-by-day check of the additional averaging over the ten-minute values (the only
        // ones recorded), each day's columns in one pass against a read per column and day.
        QTest::newRow("IEEE 519 day by day") << QStringLiteral("ieee519_lv.xml") << 50 << true;
    }
    void sameHarmonicsBothWays()
    {
        QFETCH(QString, norm);
        QFETCH(int, harmonicsCount);
        QFETCH(bool, dayByDay);
        const Norms::NormData data = builtInNorm(norm);
        // Day by day both passes are the additional averaging's.
        const int additional = dayByDay ? kTenMinutes : -1;
        const Report now = run(data, harmonicsCount, false, additional);
        const Report before = run(data, harmonicsCount, true, additional);
        QCOMPARE(statusToString(now.status), statusToString(Status_Ok));
        QCOMPARE(statusToString(before.status), statusToString(Status_Ok));
        // The recording holds harmonics: the records have values, not only empty slots; day by
        // day the second day has values of its own.
        const double checked =
            dayByDay ? std::min(now.secondDay.first, now.secondDay.second) : now.thirdHarmonic;
        QVERIFY2(checked > 0, qPrintable(QString::number(checked)));
        QVERIFY(sameValues(now.harmonics, before.harmonics));
        QVERIFY2(now.readers < before.readers,
                 qPrintable(
                     QStringLiteral("%1 readers, before %2").arg(now.readers).arg(before.readers)));
    }

    void readersDoNotGrowWithTheOrders()
    {
        const Norms::NormData norm = builtInNorm(QStringLiteral("en50160_lv_default.xml"));
        const Report few = run(norm, 25, false);
        const Report many = run(norm, 50, false);
        QCOMPARE(statusToString(many.status), statusToString(Status_Ok));
        // Fifty orders of three phases more would be seventy-five more readers a pass.
        QCOMPARE(many.readers, few.readers);
        QVERIFY(!sameValues(few.harmonics, many.harmonics));
    }
};

VTL_TEST_MAIN_CORE(TstReportReadPaths)
#include "tst_reportreadpaths.moc"
