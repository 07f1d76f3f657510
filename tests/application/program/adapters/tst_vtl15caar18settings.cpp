// ctest-links: vtl_engines_frames
// The R18 settings adapter: checksum, the firmware gates of the R18 and the section reads.

#include "VtlTest.h"

#include "FakeAnalyzerLookup.h"
#include "FakeRecordingAnalyzer.h"
#include "R35PointTestData.h"

#include "MeasurementPoint_EntireV7.h"
#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CaaR18Settings.h"
#include "Vtl15CmgR35CrcCalculator.h"
#include "Vtl15CmsR35GroupMinMax.h"
#include "Vtl15CmsR35GroupMinMaxMultiple.h"
#include "Vtl15CmsR35GroupRVC.h"
#include "Vtl15CmsR35MeasurementPoint.h"
#include "Vtl15CpsMeasurementPoint.h"

#include <QtTest/QSignalSpy>

using namespace Vtl15;
using Config = OqtMeterRecordingConfiguration;

namespace {

// Source codes for isCheckedForSource(): the tests ask for the average with the DC measures and
// for the maximum with the control signal.
constexpr int kAverageSource = 130;
constexpr int kMaximumSource = 129;

// Point 3 of an R18: 230 V wye with N, DC voltage and current recorded with events and
// averages, both control-signal groups recording (which the R18 never offers).
// A DC point, where the DC events are available.
Vtl15CmsR35MeasurementPoint sourcePoint(bool dc = false)
{
    Config config = R35PointTestData::wyeConfiguration(1.5f, 2.0f);
    if (dc)
        config.setNominalFrequency(Frequency_DC);
    // Each group's settings are taken into a local object, changed and written back; without
    // setParameterConfig() the record would keep its old flags. Since events, averages and maxima
    // are on in all six groups, a measure that is off after a read was closed by the adapter and
    // not by the record.
    for (int id : {20, 21, 22, 23, 35, 36}) {
        Vtl15CmsR35ParameterConfig parameters = config.groups().group(id)->parameterConfig();
        parameters.setRegisterEvents(true);
        parameters.setRegisterAverage(true);
        parameters.setRegisterMaximum(true);
        config.groups().group(id)->setParameterConfig(parameters);
    }
    // DC limits with a maximum: groups 20 and 21 are then not read.
    config.groups().groupAs<Vtl15CmsR35GroupMinMaxMultiple>(22)->setRange(
        0, Vtl15CmsR35ValueRange(1.0f, 50.0f));
    config.groups().groupAs<Vtl15CmsR35GroupMinMax>(23)->setRange(
        Vtl15CmsR35ValueRange(0.5f, 5.0f));
    Vtl15CmsR35MeasurementPoint point;
    // The constructor counts from zero, so 2 makes point number 3, which sectionReads() expects
    // back.
    point.setPointNumber(Vtl15CmgMeasurementPointNumber(2));
    point.setPointConfiguration(config);
    return point;
}

// Serializes the source point and appends the checksum of the body alone, which is the form the
// adapter reads.
QByteArray image(bool dc = false)
{
    Vtl15CmsR35MeasurementPoint point = sourcePoint(dc);
    QByteArray body;
    // An empty array marks a failed serialization. The adapter refuses it with Status_CrcInvalid,
    // so the tests that expect Status_Ok then fail at their first read.
    if (Vtl::MeasurementPoint_EntireV7(&point).serialize(body) != Status_Ok)
        return QByteArray();
    return body + Vtl15CmgR35CrcCalculator().calculate(body);
}

} // namespace

class TstVtl15CaaR18Settings : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other slots. The lookup holds the address of m_analyzer, so the two
    // members must live equally long.
    void initTestCase() { m_lookup.analyzers.insert(QStringLiteral("OQT-R18"), &m_analyzer); }

    void versionsOfTheModel()
    {
        const Vtl15CaaR18Settings adapter;
        QCOMPARE(adapter.controlSignalsVersion(), QString("9.99"));
        QCOMPARE(adapter.generalFlagVersion(), QString("9.99"));
        QCOMPARE(adapter.secondMeasuresVersion(), QString("1.04"));
        QCOMPARE(adapter.eventFlagVersion(), QString("1.10"));
        QCOMPARE(adapter.eventGroupVersion(), QString("1.10"));
        QCOMPARE(adapter.supportedVersion(), QString("9.99"));
        // The R18 adapter gives no module name, unlike the R26 adapter, which answers "OQT-R26".
        QVERIFY(adapter.moduleName().isEmpty());
    }

    // Control signals and the data layout are closed below 9.99, as is the supported mark; DC
    // measures open with 1.04, the firmware levels with 1.10. Versions compare as numbers.
    void firmwareGates_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("dc");
        QTest::addColumn<bool>("levels");
        QTest::addColumn<bool>("supported");
        QTest::newRow("1.03") << "1.03" << false << false << false;
        QTest::newRow("1.04") << "1.04" << true << false << false;
        QTest::newRow("1.09") << "1.09" << true << false << false;
        QTest::newRow("1.10") << "1.10" << true << true << false;
        // The part after the dot counts as a whole number: 9 is less than 10, so the levels stay
        // closed, but it is more than 4, so the DC measures are open.
        QTest::newRow("1.9 is older than 1.10") << "1.9" << true << false << false;
        QTest::newRow("9.99") << "9.99" << true << true << true;
        QTest::newRow("10.00 is newer than 9.99") << "10.00" << true << true << true;
    }

    void firmwareGates()
    {
        QFETCH(QString, firmware);
        QFETCH(bool, dc);
        QFETCH(bool, levels);
        QFETCH(bool, supported);
        Vtl15CpsMeasurementPoint point;
        // The flag is set beforehand so that the rows expecting false prove that the read clears
        // it, not merely that it leaves a default alone.
        point.general().setDataLayoutFlag(true);
        QCOMPARE(Vtl15CaaR18Settings(&m_lookup).readMeasurementPoint(point, image(true), firmware,
                                                                     &m_analyzer),
                 Status_Ok);
        const Vtl15CpsGeneral& general = point.general();
        QCOMPARE(general.analyzer(), &m_analyzer);
        // The control signals have no column because they stay off in each row, even for 9.99 and
        // 10.00, which reach the adapter's control-signal version, and although the image records
        // them.
        QVERIFY(!general.isControlSignalUR1Enabled());
        QVERIFY(!general.isControlSignalUR2Enabled());
        QVERIFY(!point.event().isEventCheckedStored(MTVoltageUR1));
        QVERIFY(!point.aggregate().isCheckedForSource(MTVoltageUR1, kMaximumSource));
        QCOMPARE(general.dataLayoutFlag(), supported);
        // One gate rules both sections: from 1.04 on the DC averages and the DC events arrive
        // together, and for 1.03 neither does.
        for (MeasureType measure : {MTVoltageDC, MTCurrentDC}) {
            QCOMPARE(point.aggregate().isCheckedForSource(measure, kAverageSource), dc);
            QCOMPARE(point.event().isEventCheckedStored(measure), dc);
        }
        QCOMPARE(general.isFirmwareLevelA(), levels);
        QCOMPARE(general.isFirmwareLevelB(), levels);
        QCOMPARE(general.isFirmwareSupported(), supported);
    }

    // A checksum with its bytes swapped (or any other mismatch) is refused with
    // Status_CrcInvalid, and neither the point nor the record changes.
    void refusedImagesChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("status");
        // Only the last two bytes, the checksum, change places; the body stays intact. The row
        // depends on these two bytes being different, since swapping equal ones would leave a
        // valid image.
        QByteArray swapped = image();
        const char low = swapped.at(swapped.size() - 2);
        swapped[swapped.size() - 2] = swapped.at(swapped.size() - 1);
        swapped[swapped.size() - 1] = low;
        QTest::newRow("crc bytes swapped") << swapped << int(Status_CrcInvalid);
        // An image too short to hold the checksum, here with no byte or one, counts as a checksum
        // error and not as a size error.
        QTest::newRow("empty") << QByteArray() << int(Status_CrcInvalid);
        QTest::newRow("one byte") << QByteArray(1, '\x01') << int(Status_CrcInvalid);
        // The right checksum takes these 1500 bytes past the first test, so that the refusal comes
        // from the layout.
        const QByteArray body(1500, '\x02');
        QTest::newRow("no layout this long")
            << body + Vtl15CmgR35CrcCalculator().calculate(body) << int(Status_SizeInvalid);
    }

    void refusedImagesChangeNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        // Pins the numeric value of the status, so that renumbering the enumeration shows up here.
        QCOMPARE(int(Status_CrcInvalid), -3);
        const Vtl15CaaR18Settings adapter(&m_lookup);
        Vtl15CpsMeasurementPoint point;
        const quint8 mains = point.general().mainsType();
        QSignalSpy spy(&point, SIGNAL(signalDataChanged()));
        const bool crc = status == int(Status_CrcInvalid);
        // The expected warning must be announced before the call that prints it. One announcement
        // covers one message, so it is repeated before each of the three reads.
        if (crc)
            QTest::ignoreMessage(QtWarningMsg, "invalid CRC");
        const Status result = adapter.readMeasurementPoint(point, bytes, "1.10", &m_analyzer);
        // The exact status is compared for checksum errors only; for the overlong body any status
        // but Status_Ok passes.
        if (crc)
            QCOMPARE(int(result), status);
        else
            QVERIFY(result != Status_Ok);
        if (crc)
            QTest::ignoreMessage(QtWarningMsg, "invalid CRC");
        QVERIFY(adapter.readGeneral(point.general(), bytes, "1.10") != Status_Ok);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(point.general().mainsType(), mains);
        // A successful readGeneral() stores the firmware text it was given, so an empty text shows
        // that neither read got that far.
        QVERIFY(point.general().firmwareVersion().isEmpty());

        // The record starts out filled, so that a partial decode would show. Comparing it works
        // only because sourcePoint() sets the RVC thresholds to the numbers 1.5 and 2.0; with NaN
        // there the record would not even equal its own copy.
        Vtl15CmsR35MeasurementPoint record = sourcePoint();
        if (crc)
            QTest::ignoreMessage(QtWarningMsg, "invalid CRC");
        QVERIFY(adapter.decodeMeasurementPointRecord(record, bytes) != Status_Ok);
        QVERIFY(record == sourcePoint());
    }

    // The section reads convert their own section and gate it; the point number is copied.
    void sectionReads()
    {
        const Vtl15CaaR18Settings adapter(&m_lookup);
        const QByteArray bytes = image();
        Vtl15CpsMeasurementPoint point;
        QCOMPARE(adapter.readGeneral(point.general(), bytes, "1.03"), Status_Ok);
        QCOMPARE(point.general().firmwareVersion(), QString("1.03"));
        QCOMPARE(int(point.general().mainsType()), int(Mains_WyeN));

        // The gate follows the firmware passed to this call: 1.04 opens the DC voltage although
        // the general section was just read as 1.03.
        QCOMPARE(adapter.readAggregate(point.aggregate(), bytes, "1.04"), Status_Ok);
        QVERIFY(point.aggregate().isCheckedForSource(MTVoltageDC, kAverageSource));
        // The same image records the DC voltage event too, but 1.03 is below 1.04, so it is not
        // taken over.
        QCOMPARE(adapter.readEvent(point.event(), bytes, "1.03"), Status_Ok);
        QVERIFY(!point.event().isEventCheckedStored(MTVoltageDC));

        QCOMPARE(adapter.readPointNumber(point, bytes), Status_Ok);
        QCOMPARE(point.additional().pointNumber(), 3);
    }

private:
    // Declared before the lookup and therefore destroyed after it, so the lookup's pointer does
    // not outlive its target.
    FakeRecordingAnalyzer m_analyzer;
    FakeAnalyzerLookup m_lookup;
};

VTL_TEST_MAIN_CORE(TstVtl15CaaR18Settings)
#include "tst_vtl15caar18settings.moc"
