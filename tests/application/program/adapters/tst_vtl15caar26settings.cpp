/*
 * Checks the R26 settings adapter by building records, turning them into byte images with a
 * checksum and reading these back into program sections. newPoint() supplies the record and
 * pointImage() the bytes; the tests then vary the bytes or the firmware text and look at what
 * reached the point. The shared analyzer is registered in the lookup before the first test, and
 * reads that are given no analyzer depend on that entry. The tests hold the adapter to three
 * rules: a refused image changes nothing, the checksum is tested before the size, and firmware
 * versions compare as numbers.
 */
#include "VtlTest.h"

#include "FakeAnalyzerLookup.h"
#include "FakeGeneralAnalyzer.h"

#include "Vtl15CaaR26Settings.h"
#include "Vtl15CmgR26CrcCalculator.h"
#include "Vtl15CmsR26MeasurementPointNumbered.h"
#include "Vtl15CpsAggregate.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CssR26msMeasurementPointNumbered_Entire.h"

#include <QtCore/QRegularExpression>

using namespace Vtl15;

namespace {

// Point 2 of a new analyzer, a wye system with N.
Vtl15CmsR26MeasurementPoint newPoint(const QString& name = QStringLiteral("Feeder"))
{
    // The defaults come first so that the name and the mains system set after them stand.
    Vtl15CmsR26MeasurementPoint point;
    point.setDefaults(Vtl15CmgMeasurementPointNumber::fromNumber(2));
    point.setName(name);
    point.setMainsType(Mains_WyeN);
    return point;
}

// The image of the record as point 2, with its checksum.
QByteArray pointImage(const Vtl15CmsR26MeasurementPoint& point)
{
    // The number belongs to this wrapper, so each image is for point 2, whatever record is passed
    // in.
    Vtl15CmsR26MeasurementPointNumbered numbered;
    numbered.setPointNumber(Vtl15CmgMeasurementPointNumber::fromNumber(2));
    numbered.setMeasurementPoint(point);
    QByteArray body;
    // A failed serialization gives an empty array, which the size check in initTestCase() brings
    // to light before the other tests run.
    if (Vtl15CssR26msMeasurementPointNumbered_Entire(&numbered).serialize(body) != Status_Ok)
        return QByteArray();
    return body + Vtl15CmgR26CrcCalculator().calculate(body);
}

// Serves the calls without a record; pointImage() with no argument gives the point named "Feeder".
QByteArray pointImage(const QString& name = QStringLiteral("Feeder"))
{
    return pointImage(newPoint(name));
}

} // namespace

class TstVtl15CaaR26Settings : public QObject
{
    Q_OBJECT

private:
    FakeGeneralAnalyzer m_analyzer;
    FakeAnalyzerLookup m_lookup;

private slots:
    void initTestCase()
    {
        m_analyzer.type = 2;
        // The key must equal the adapter's moduleName(): dataLayoutGate() and wholePointRead()
        // pass no analyzer and still expect this one.
        m_lookup.analyzers.insert(QStringLiteral("OQT-R26"), &m_analyzer);
        // The 990 bytes include the checksum. A changed layout fails here first.
        QCOMPARE(pointImage().size(), 990);
    }

    void versionsAndModule()
    {
        const Vtl15CaaR26Settings adapter;
        // Below 9.99 only two gates can open, the general flag from 1.14 and the second measures
        // from 0.00; the other four wait for 9.99.
        QCOMPARE(adapter.generalFlagVersion(), QStringLiteral("1.14"));
        QCOMPARE(adapter.secondMeasuresVersion(), QStringLiteral("0.00"));
        QCOMPARE(adapter.eventFlagVersion(), QStringLiteral("9.99"));
        QCOMPARE(adapter.controlSignalsVersion(), QStringLiteral("9.99"));
        QCOMPARE(adapter.supportedVersion(), QStringLiteral("9.99"));
        QCOMPARE(adapter.eventGroupVersion(), QStringLiteral("9.99"));
        QCOMPARE(adapter.moduleName(), QStringLiteral("OQT-R26"));
    }

    void refusedImageChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<int>("status");
        QByteArray damaged = pointImage();
        // Flips the lowest bit of one body byte and leaves the checksum as it was, so the two no
        // longer agree.
        damaged[10] = char(damaged.at(10) ^ 0x01);
        const QByteArray shortBody = QByteArray(10, '\x01');
        QTest::newRow("one bit changed") << damaged << int(Status_CrcInvalid);
        QTest::newRow("empty") << QByteArray() << int(Status_CrcInvalid);
        QTest::newRow("one byte") << QByteArray(1, '\0') << int(Status_CrcInvalid);
        // Ten bytes with a matching checksum pass the first test and fail on the size, which shows
        // the order of the two tests.
        QTest::newRow("short body, right checksum")
            << shortBody + Vtl15CmgR26CrcCalculator().calculate(shortBody)
            << int(Status_SizeInvalid);
    }

    void refusedImageChangesNothing()
    {
        QFETCH(QByteArray, image);
        QFETCH(int, status);
        const Vtl15CaaR26Settings adapter(&m_lookup);
        Vtl15CpsMeasurementPoint point;
        // The values set here differ from those in the image, which has a wye system, the name
        // "Feeder" and number 2, so even a partly applied read would be noticed.
        point.general().setAnalyzer(&m_analyzer);
        point.general().setMainsType(Mains_Delta);
        point.additional().setPointName(QStringLiteral("kept"));
        point.additional().setPointNumber(4);
        // The size warning goes on with text that varies, so only its beginning is matched.
        if (status == Status_CrcInvalid)
            QTest::ignoreMessage(QtWarningMsg, "invalid CRC");
        else
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^invalid size:"));
        // The null analyzer must not replace the one already in the point, which is compared
        // below.
        QCOMPARE(int(adapter.readMeasurementPoint(point, image, QStringLiteral("1.20"), nullptr)),
                 status);
        QCOMPARE(int(point.general().mainsType()), int(Mains_Delta));
        QCOMPARE(point.general().analyzer(), &m_analyzer);
        QCOMPARE(point.additional().pointName(), QStringLiteral("kept"));
        QCOMPARE(point.additional().pointNumber(), 4);
    }

    void pointNumberFromFirstByte_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("number");
        // The byte is the number itself, not an index from zero: 0x03 gives 3. The two bytes after
        // it are filler that is not looked at.
        QTest::newRow("0x03") << QByteArray::fromHex("03ffff") << int(Status_Ok) << 3;
        // 0xFF is no point number and reads as -1, still with Status_Ok.
        QTest::newRow("0xFF") << QByteArray::fromHex("ff") << int(Status_Ok) << -1;
        // Without a first byte the read fails, and the 2 set before the call stays.
        QTest::newRow("empty") << QByteArray() << int(Status_SizeInvalid) << 2;
    }

    // No checksum and no layout test: only the first byte counts.
    void pointNumberFromFirstByte()
    {
        QFETCH(QByteArray, image);
        QFETCH(int, status);
        QFETCH(int, number);
        Vtl15CpsMeasurementPoint point;
        point.additional().setPointNumber(2);
        if (status != Status_Ok)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^invalid size:"));
        QCOMPARE(int(Vtl15CaaR26Settings().readPointNumber(point, image)), status);
        QCOMPARE(point.additional().pointNumber(), number);
    }

    void dataLayoutGate_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("dataLayout");
        QTest::addColumn<bool>("levels");
        QTest::newRow("1.13") << "1.13" << false << false;
        QTest::newRow("1.14") << "1.14" << true << false;
        QTest::newRow("1.9 is below 1.14") << "1.9" << false << false;
        // As numbers 100 is above 14, so the flag opens; compared as text, "1.100" would sort
        // below "1.14".
        QTest::newRow("1.100 is above 1.14") << "1.100" << true << false;
        // Text that is no version counts as below the gates, yet the read itself succeeds and the
        // text is stored unchanged.
        QTest::newRow("no version") << "abc" << false << false;
        QTest::newRow("9.99 opens the levels") << "9.99" << true << true;
    }

    // Versions compare as numbers; the firmware levels open only at 9.99.
    void dataLayoutGate()
    {
        QFETCH(QString, firmware);
        QFETCH(bool, dataLayout);
        QFETCH(bool, levels);
        const Vtl15CaaR26Settings adapter(&m_lookup);
        Vtl15CpsGeneral general;
        // The section starts without an analyzer, so the one checked below can only come from the
        // lookup.
        QCOMPARE(adapter.readGeneral(general, pointImage(), firmware), Status_Ok);
        QCOMPARE(general.dataLayoutFlag(), dataLayout);
        QCOMPARE(general.isFirmwareLevelA(), levels);
        QCOMPARE(general.isFirmwareLevelB(), levels);
        // Holds for each row, 9.99 included, although that version reaches the control-signal
        // gate.
        QVERIFY(!general.isControlSignalUR1Enabled());
        QCOMPARE(general.firmwareVersion(), firmware);
        QCOMPARE(general.analyzer(), &m_analyzer);
        QCOMPARE(int(general.mainsType()), int(Mains_WyeN));
    }

    // The DC measures' gate is "0.00", so no firmware version closes the DC voltage and current.
    void dcMeasuresStayOpen()
    {
        Vtl15CmsR26MeasurementPoint record = newPoint();
        // Average, group and entry are each taken into a local object, so the change has to be
        // written back from the inside out. Leaving out one of the three setters would lose it.
        for (const int type : {6, 7}) {
            Vtl15CmsR26MinMax dc = record.parameterMinMax(type);
            Vtl15CmsR26Group group = dc.group();
            Vtl15CmsR26Averages averages = group.averages();
            averages.setAverage(true);
            group.setAverages(averages);
            dc.setGroup(group);
            record.setParameterMinMax(type, dc);
        }
        const Vtl15CaaR26Settings adapter(&m_lookup);
        Vtl15CpsGeneral general;
        // The aggregate section is built on this general section, which is therefore declared
        // first and outlives it.
        general.setAnalyzer(&m_analyzer);
        Vtl15CpsAggregate aggregate(&general);
        // 0.01 lies just above the gate of 0.00, so the averages switched on above must arrive.
        QCOMPARE(adapter.readAggregate(aggregate, pointImage(record), QStringLiteral("0.01")),
                 Status_Ok);
        QVERIFY(aggregate.storedChecked(MTVoltageDC, 130));
        QVERIFY(aggregate.storedChecked(MTCurrentDC, 130));
    }

    void wholePointRead()
    {
        const Vtl15CaaR26Settings adapter(&m_lookup);
        Vtl15CpsMeasurementPoint point;
        // The name differs from the default "Feeder", so it must come from this image. Firmware
        // 1.20 lies between the gates 1.14 and 9.99: the data layout flag is on and the supported
        // mark is off.
        QCOMPARE(adapter.readMeasurementPoint(point, pointImage(QStringLiteral("Main")),
                                              QStringLiteral("1.20"), nullptr),
                 Status_Ok);
        QCOMPARE(point.additional().pointName(), QStringLiteral("Main"));
        QCOMPARE(point.additional().pointNumber(), 2);
        QCOMPARE(point.general().analyzer(), &m_analyzer);
        QVERIFY(point.general().dataLayoutFlag());
        QVERIFY(!point.general().isFirmwareSupported());
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CaaR26Settings)
#include "tst_vtl15caar26settings.moc"
