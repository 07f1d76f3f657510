// The plot header filled from an opened recording: the analyzer texts of a small archive, the
// point's name and the general information of the plotted range by averaging kind; a missing
// input leaves the record as it was.
#include "ReportsDataPlot.h"
#include "TestAesEncryptor.h"
#include "Vtl15CarPlot.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "VtlTest.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

#include <cmath>

using namespace Vtl15;

namespace {

// Encrypts the identity record and is also installed as the analyzer key override; both uses must
// have the same key or the record cannot be read back.
const QByteArray kTestKey = QByteArray::fromHex("00112233445566778899aabbccddeeff");
constexpr quint8 kWyeWithNeutral = 3;
constexpr quint8 kFiftyHertz = 0;
constexpr quint8 kOneMinute = 9;
constexpr quint8 kTenMinutes = 13;

// The identity record of the earlier format: model, variant, firmware text and serial number.
QByteArray identityRecord()
{
    // The 32 bytes make two AES blocks. Model text fills bytes 0 to 6, a space byte 7, the
    // firmware text bytes 8 to 13 and the serial number bytes 17 to 22; the rest stays zero. Each
    // replacement is exactly as long as the span it replaces, since any other length would shift
    // the later fields and change the record's size.
    QByteArray record(32, '\0');
    record.replace(0, 7, QByteArray("OQT-R35"));
    record[7] = ' ';
    record.replace(8, 6, QByteArray("V 1.17"));
    record.replace(17, 6, QByteArray("654321"));
    return TestAes::Encryptor(kTestKey).encryptTransposed(record);
}

// The two nanosecond stamps lie 3600000000000 apart, which is the 3600 seconds the header test
// expects as duration.
Vtl15CmtDateTimeRange plotted()
{
    return Vtl15CmtDateTimeRange(Vtl15CmtDateTime(1704067200000000000ull),
                                 Vtl15CmtDateTime(1704070800000000000ull));
}

// A recording archive with its analyzer identity, and the point it was made with.
struct Recording
{
    // Members are destroyed in reverse order, so declaring the folder first keeps the directory in
    // place until this object has released its archive reference.
    QTemporaryDir folder;
    QSharedPointer<Vtl15CeaArchiverTRVAR20> archive =
        QSharedPointer<Vtl15CeaArchiverTRVAR20>::create();
    Vtl15CpsMeasurementPoint point;

    // The archive has to be created before the identity entry can be added to it. The point gets
    // one-minute averaging, which lets the tests tell the point's own period from the ten-minute
    // one.
    Recording()
    {
        archive->create(folder.filePath(QStringLiteral("plot.trvar20")), 4);
        archive->addEntryData(QStringLiteral("analyzer"), identityRecord(), false);
        point.additional().setPointName(QStringLiteral("Substation 4"));
        point.general().setMainsType(kWyeWithNeutral);
        point.general().setNominalFrequency(kFiftyHertz);
        point.general().setNominalVoltage(230);
        point.general().setAveragingTime(kOneMinute);
    }
};

} // namespace

// Each test row builds its own recording and plot record, so the rows share nothing but the key
// override, which is set once before the first test and cleared after the last.
class TstVtl15CarPlot : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(Vtl15CecCryptoController::setAnalyzerKeyOverride(kTestKey)); }
    void cleanupTestCase() { Vtl15CecCryptoController::clearAnalyzerKeyOverride(); }

    void fillsTheHeaderOfTheRecording_data()
    {
        // Index 0 must yield the averaging time set in the point, while index 1 must yield ten
        // minutes although the point is set to one.
        QTest::addColumn<int>("pointIndex");
        QTest::addColumn<int>("averaging");
        QTest::newRow("main averaging") << 0 << int(kOneMinute);
        QTest::newRow("standard averaging") << 1 << int(kTenMinutes);
    }

    void fillsTheHeaderOfTheRecording()
    {
        QFETCH(int, pointIndex);
        QFETCH(int, averaging);
        Recording recording;
        Reports::ReportsDataPlot plot;
        // Set beforehand to show that adapt() fills the header without resetting a field it does
        // not supply.
        plot.setLocationText(QStringLiteral("kept"));
        // The adapter writes to the plot record through this pointer when adapt() runs, so the
        // record and the recording are declared first and outlive it.
        Vtl15CarPlot adapter(&plot, &recording.point, plotted(), recording.archive);
        QCOMPARE(adapter.adapt(pointIndex), Status_Ok);

        QCOMPARE(plot.user().title(), QStringLiteral("Substation 4"));
        QCOMPARE(plot.user().analyzerName(), QStringLiteral("OQT-R35"));
        QCOMPARE(plot.user().firmwareVersion(), QStringLiteral("V 1.17"));
        QCOMPARE(plot.user().serialNumber(), QStringLiteral("654321"));
        const Reports::ReportsDataGeneralInfo& info = plot.generalInfo();
        QCOMPARE(info.timeRange().begin(), plotted().begin());
        QCOMPARE(info.durationSeconds(), qint64(3600));
        QCOMPARE(int(info.averaging()), averaging);
        QCOMPARE(int(info.mainsType()), int(kWyeWithNeutral));
        QCOMPARE(info.characteristicsCode(), recording.point.general().analyzerType());
        const Reports::ReportsDataNominalValues nominal = info.nominalValues();
        QCOMPARE(nominal.value(Reports::ReportsDataNominalValues::VoltagePhase), 230.0);
        // The expected value is the customary nominal 400 V, not the exact product: 230 times the
        // square root of 3 is about 398.4.
        QCOMPARE(nominal.value(Reports::ReportsDataNominalValues::VoltagePhase2Phase), 400.0);
        QCOMPARE(nominal.value(Reports::ReportsDataNominalValues::Frequency), 50.0);
        QCOMPARE(plot.locationText(), QStringLiteral("kept"));
    }

    // Each row spoils exactly one input and leaves the other two good, so a rejection can be
    // traced to that input.
    void missingInputLeavesTheRecord_data()
    {
        QTest::addColumn<bool>("withPoint");
        QTest::addColumn<bool>("withArchive");
        QTest::addColumn<bool>("validRange");
        QTest::newRow("no point") << false << true << true;
        QTest::newRow("no archive") << true << false << true;
        QTest::newRow("open range") << true << true << false;
    }

    void missingInputLeavesTheRecord()
    {
        QFETCH(bool, withPoint);
        QFETCH(bool, withArchive);
        QFETCH(bool, validRange);
        Recording recording;
        Reports::ReportsDataPlot plot;
        // The open range keeps a valid begin and has a default-constructed end, so checking the
        // begin alone would not reject it.
        const Vtl15CmtDateTimeRange range =
            validRange ? plotted() : Vtl15CmtDateTimeRange(plotted().begin(), Vtl15CmtDateTime());
        Vtl15CarPlot adapter(&plot, withPoint ? &recording.point : nullptr, range,
                             withArchive ? recording.archive : nullptr);
        QCOMPARE(adapter.adapt(0), Status_ArgumentInvalid);
        QVERIFY(plot.user().title().isEmpty());
        QVERIFY(plot.user().analyzerName().isEmpty());
        QVERIFY(!plot.generalInfo().timeRange().begin().isValid());
        // 255 is the averaging value of a record nobody has filled, and the nominal values start
        // as NaN. NaN is unequal even to itself, hence the isnan() check.
        QCOMPARE(int(plot.generalInfo().averaging()), 255);
        QVERIFY(std::isnan(plot.generalInfo().nominalValues().value(
            Reports::ReportsDataNominalValues::VoltagePhase)));

        // With no record to fill, the other inputs are all good, so the status must come from the
        // null target alone. This runs in every row, independent of the row's flags.
        Vtl15CarPlot withoutRecord(nullptr, &recording.point, plotted(), recording.archive);
        QCOMPARE(withoutRecord.adapt(0), Status_ArgumentInvalid);
    }
};

VTL_TEST_MAIN(TstVtl15CarPlot)
#include "tst_vtl15carplot.moc"
