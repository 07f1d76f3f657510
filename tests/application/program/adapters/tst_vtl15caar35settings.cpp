// ctest-links: vtl_engines_frames
// The R35 settings adapter: checksum, the layouts an image may come in, and the firmware gates.

#include "VtlTest.h"

#include "FakeAnalyzerLookup.h"
#include "FakeGeneralAnalyzer.h"
#include "R35PointTestData.h"

#include "MeasurementPoint_EntireV7.h"
#include "OqtMeterRecordingConfiguration.h"
#include "PQCFrameInterpreter.h"
#include "Vtl15CaaR35Settings.h"
#include "Vtl15CmgR35CrcCalculator.h"
#include "Vtl15CmsR35GroupControlSignal.h"
#include "Vtl15CmsR35GroupRVC.h"
#include "Vtl15CmsR35MeasurementPoint.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CssR35msMeasurementPoint_Entire.h"
#include "Vtl15CssR35v2msMeasurementPoint_Entire.h"
#include "Vtl15CssR35v3msMeasurementPoint_Entire.h"
#include "Vtl15CssR35v6msMeasurementPoint_Entire.h"
#include "Vtl15CssR57msMeasurementPoint_Entire.h"

#include <QtTest/QSignalSpy>

#include <memory>

using namespace Vtl15;
using Config = OqtMeterRecordingConfiguration;

namespace {

constexpr int kMaximumSource = 129;

// A record every layout can write: point 2, 230 V Wye with N, both control signals recorded
// with events and maxima.
Vtl15CmsR35MeasurementPoint sourcePoint()
{
    Config config = R35PointTestData::wyeConfiguration(1.5f, -2.25f);
    for (auto id : {Vtl15CmsR35Consts::GroupId_33_ControlSignal_MS1,
                    Vtl15CmsR35Consts::GroupId_34_ControlSignal_MS2}) {
        auto* signal = config.groups().groupAs<Vtl15CmsR35GroupControlSignal>(id);
        signal->parameterConfig().setRegisterEvents(true);
        signal->parameterConfig().setRegisterMaximum(true);
    }
    Vtl15CmsR35MeasurementPoint point;
    point.setPointNumber(Vtl15CmgMeasurementPointNumber(1));
    point.setPointConfiguration(config);
    return point;
}

QByteArray withCrc(const QByteArray& body)
{
    return body + Vtl15CmgR35CrcCalculator().calculate(body);
}

QByteArray layoutImage(int layout, Vtl15CmsR35MeasurementPoint point = sourcePoint())
{
    std::unique_ptr<Vtl15IssR35msMeasurementPoint> codec;
    switch (layout) {
    case 1: codec = std::make_unique<Vtl15CssR35msMeasurementPoint_Entire>(&point); break;
    case 2: codec = std::make_unique<Vtl15CssR35v2msMeasurementPoint_Entire>(&point); break;
    case 3: codec = std::make_unique<Vtl15CssR35v3msMeasurementPoint_Entire>(&point); break;
    case 5: codec = std::make_unique<Vtl15CssR57msMeasurementPoint_Entire>(&point); break;
    case 6: codec = std::make_unique<Vtl15CssR35v6msMeasurementPoint_Entire>(&point); break;
    case 8: {
        QByteArray frame;
        if (Vtl::PQCFrameInterpreter(&point).serialize(frame) != Status_Ok)
            return QByteArray();
        return withCrc(frame);
    }
    default: codec = std::make_unique<Vtl::MeasurementPoint_EntireV7>(&point); break;
    }
    QByteArray body;
    if (codec->serialize(body) != Status_Ok)
        return QByteArray();
    return withCrc(body);
}

} // namespace

class TstVtl15CaaR35Settings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_lookup.analyzers.insert(QStringLiteral("OQT-R35"), &m_analyzer); }

    void versionsOfTheFamily()
    {
        const Vtl15CaaR35Settings adapter;
        QCOMPARE(adapter.controlSignalsVersion(), QString("1.08"));
        QCOMPARE(adapter.generalFlagVersion(), QString("1.10"));
        QCOMPARE(adapter.secondMeasuresVersion(), QString("0.00"));
        QCOMPARE(adapter.eventFlagVersion(), QString("1.12"));
        QCOMPARE(adapter.eventGroupVersion(), QString("1.17"));
        QCOMPARE(adapter.supportedVersion(), QString("1.17"));
        QCOMPARE(adapter.moduleName(), QString("OQT-R35"));
    }

    void everyLayoutIsRecognised_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("pointNumber");
        QTest::newRow("frame") << 8 << 2012 + 2 << 2;
        QTest::newRow("layout 7") << 7 << 2000 + 2 << 2;
        QTest::newRow("layout 6") << 6 << 1986 + 2 << 2;
        // The R57 line's image does not carry the point back: the point keeps its number.
        QTest::newRow("R57") << 5 << 1746 + 2 << 3;
        QTest::newRow("layout 3") << 3 << 1520 + 2 << 2;
        QTest::newRow("layout 2") << 2 << 1278 + 2 << 2;
        QTest::newRow("layout 1") << 1 << 1223 + 2 << 2;
    }

    void everyLayoutIsRecognised()
    {
        QFETCH(int, layout);
        QFETCH(int, size);
        QFETCH(int, pointNumber);
        const QByteArray image = layoutImage(layout);
        QCOMPARE(image.size(), size);
        Vtl15CpsMeasurementPoint point;
        point.additional().setPointNumber(3);
        QCOMPARE(Vtl15CaaR35Settings(&m_lookup).readPointNumber(point, image), Status_Ok);
        QCOMPARE(point.additional().pointNumber(), pointNumber);
        Vtl15CmsR35MeasurementPoint record;
        QCOMPARE(Vtl15CaaR35Settings().decodeMeasurementPointRecord(record, image), Status_Ok);
        QCOMPARE(record.pointConfiguration().nominalVoltage(), 230.0f);
    }

    void refusedImagesChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<int>("status");
        QByteArray swapped = layoutImage(7);
        const char low = swapped.at(swapped.size() - 2);
        swapped[swapped.size() - 2] = swapped.at(swapped.size() - 1);
        swapped[swapped.size() - 1] = low;
        QTest::newRow("crc bytes swapped") << swapped << int(Status_CrcInvalid);
        QByteArray flipped = layoutImage(7);
        flipped[100] = char(flipped[100] ^ 0x01);
        QTest::newRow("one bit of the body") << flipped << int(Status_CrcInvalid);
        QTest::newRow("empty") << QByteArray() << int(Status_CrcInvalid);
        QTest::newRow("one byte") << QByteArray(1, '\x01') << int(Status_CrcInvalid);
        QTest::newRow("no layout this long")
            << withCrc(QByteArray(1500, '\x02')) << int(Status_SizeInvalid);
        QTest::newRow("layout length, bad codes")
            << withCrc(QByteArray(2000, '\xee')) << int(Status_SizeInvalid);
    }

    void refusedImagesChangeNothing()
    {
        QFETCH(QByteArray, image);
        QFETCH(int, status);
        const Vtl15CaaR35Settings adapter(&m_lookup);
        Vtl15CpsMeasurementPoint point;
        point.general().setFirmwareSupported(true);
        const quint8 mains = point.general().mainsType();
        QSignalSpy spy(&point, SIGNAL(signalDataChanged()));
        if (status == int(Status_CrcInvalid))
            QTest::ignoreMessage(QtWarningMsg, "invalid CRC");
        const Status result = adapter.readMeasurementPoint(point, image, "1.17", &m_analyzer);
        if (status == int(Status_SizeInvalid))
            QVERIFY(result != Status_Ok);
        else
            QCOMPARE(int(result), status);
        QCOMPARE(spy.count(), 0);
        QVERIFY(point.general().isFirmwareSupported());
        QVERIFY(!point.general().isFirmwareCurrent());
        QCOMPARE(point.general().mainsType(), mains);

        Vtl15CmsR35MeasurementPoint record = sourcePoint();
        if (status == int(Status_CrcInvalid))
            QTest::ignoreMessage(QtWarningMsg, "invalid CRC");
        QVERIFY(adapter.decodeMeasurementPointRecord(record, image) != Status_Ok);
        QVERIFY(record == sourcePoint());
    }

    // A layout reads the point number before its body; a body it then refuses must not leave
    // the image's number in the record.
    void refusedLayoutBodyKeepsThePointNumber()
    {
        Vtl15CmsR35MeasurementPoint record = sourcePoint();
        record.setPointNumber(Vtl15CmgMeasurementPointNumber(3));
        const Vtl15CmsR35MeasurementPoint before = record;
        QByteArray body = layoutImage(7);
        body.chop(Vtl15IaaSettings::kCrcBytes);
        // Version byte and point code stay (the image's point 2), the rest is no valid body.
        body = body.left(2) + QByteArray(body.size() - 2, '\xee');
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Measurement point not read"));
        QVERIFY(Vtl15CaaR35Settings().decodeMeasurementPointRecord(record, withCrc(body))
                != Status_Ok);
        QCOMPARE(record.pointNumber().index(), 3);
        QCOMPARE(record.pointNumber().number(), before.pointNumber().number());
        QVERIFY(record == before);
    }

    void firmwareGates_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("controlSignals");
        QTest::addColumn<bool>("dataLayout");
        QTest::addColumn<bool>("levelA");
        QTest::addColumn<bool>("levelB");
        QTest::addColumn<bool>("current");
        QTest::newRow("1.07") << "1.07" << false << false << false << false << false;
        QTest::newRow("1.08") << "1.08" << true << false << false << false << false;
        QTest::newRow("1.09") << "1.09" << true << false << false << false << false;
        QTest::newRow("1.10") << "1.10" << true << true << false << false << false;
        QTest::newRow("1.12") << "1.12" << true << true << true << false << false;
        QTest::newRow("1.17") << "1.17" << true << true << true << true << false;
        // Versions are numbers: 1.9 is older than 1.17, 10.00 newer than every gate.
        QTest::newRow("1.9") << "1.9" << true << false << false << false << false;
        QTest::newRow("10.00") << "10.00" << true << true << true << true << true;
        QTest::newRow("not a version") << "" << false << false << false << false << false;
    }

    void firmwareGates()
    {
        QFETCH(QString, firmware);
        QFETCH(bool, controlSignals);
        QFETCH(bool, dataLayout);
        QFETCH(bool, levelA);
        QFETCH(bool, levelB);
        QFETCH(bool, current);
        Vtl15CpsMeasurementPoint point;
        QCOMPARE(Vtl15CaaR35Settings(&m_lookup).readMeasurementPoint(point, layoutImage(7),
                                                                     firmware, &m_analyzer),
                 Status_Ok);
        const Vtl15CpsGeneral& general = point.general();
        QCOMPARE(general.isControlSignalUR1Enabled(), controlSignals);
        QCOMPARE(general.isControlSignalUR2Enabled(), controlSignals);
        QCOMPARE(point.event().isEventCheckedStored(MTVoltageUR1), controlSignals);
        QCOMPARE(point.event().isEventCheckedStored(MTVoltageUR2), controlSignals);
        QCOMPARE(point.aggregate().isCheckedForSource(MTVoltageUR1, kMaximumSource),
                 controlSignals);
        QCOMPARE(general.dataLayoutFlag(), dataLayout);
        QCOMPARE(general.isFirmwareLevelA(), levelA);
        QCOMPARE(general.isFirmwareLevelB(), levelB);
        QCOMPARE(general.isFirmwareSupported(), levelB);
        QCOMPARE(general.isFirmwareCurrent(), current);
    }

    void sectionReadsGateTheirSection()
    {
        const Vtl15CaaR35Settings adapter(&m_lookup);
        const QByteArray image = layoutImage(3);
        Vtl15CpsMeasurementPoint point;
        QCOMPARE(adapter.readGeneral(point.general(), image, "1.08"), Status_Ok);
        QCOMPARE(point.general().firmwareVersion(), QString("1.08"));
        QVERIFY(point.general().isControlSignalUR1Enabled());
        QVERIFY(!point.general().dataLayoutFlag());

        QCOMPARE(adapter.readEvent(point.event(), image, "1.08"), Status_Ok);
        QVERIFY(point.event().isEventCheckedStored(MTVoltageUR1));
        // An older firmware closes the control signals of the section and of the general
        // section it follows.
        QCOMPARE(adapter.readEvent(point.event(), image, "1.07", &point.general()), Status_Ok);
        QVERIFY(!point.event().isEventCheckedStored(MTVoltageUR1));
        QVERIFY(!point.general().isControlSignalUR1Enabled());
    }

    // A refused image changes none of the sections the reads fill: no gate is applied and no
    // firmware text is kept.
    void refusedImagesLeaveEverySection()
    {
        const Vtl15CaaR35Settings adapter(&m_lookup);
        QByteArray image = layoutImage(3);
        image[image.size() - 1] = char(image.at(image.size() - 1) ^ 0x01);
        Vtl15CpsMeasurementPoint point;
        point.general().setControlSignalUR1Enabled(true);
        QSignalSpy spy(&point, SIGNAL(signalDataChanged()));
        QTest::ignoreMessage(QtWarningMsg, "invalid CRC");
        QCOMPARE(adapter.readGeneral(point.general(), image, "1.07"), Status_CrcInvalid);
        QTest::ignoreMessage(QtWarningMsg, "invalid CRC");
        QCOMPARE(adapter.readAggregate(point.aggregate(), image, "1.07", &point.general()),
                 Status_CrcInvalid);
        QTest::ignoreMessage(QtWarningMsg, "invalid CRC");
        QCOMPARE(adapter.readEvent(point.event(), image, "1.07", &point.general()),
                 Status_CrcInvalid);
        QCOMPARE(spy.count(), 0);
        QVERIFY(point.general().firmwareVersion().isEmpty());
        QVERIFY(point.general().isControlSignalUR1Enabled());
        QVERIFY(point.general().isFirmwareLevelA());
        QVERIFY(point.general().isFirmwareLevelB());
    }

    // The family records DC voltage and current on every firmware: their gate is "0.00", below
    // the oldest firmware that closes everything else; a text that is no version passes none.
    void dcMeasuresAreNeverClosed_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("kept");
        QTest::newRow("0.50") << "0.50" << true;
        QTest::newRow("1.07") << "1.07" << true;
        QTest::newRow("1.17") << "1.17" << true;
        QTest::newRow("not a version") << "" << false;
    }

    void dcMeasuresAreNeverClosed()
    {
        QFETCH(QString, firmware);
        QFETCH(bool, kept);
        Vtl15CmsR35MeasurementPoint source = sourcePoint();
        Config config = source.pointConfiguration();
        // The layout keeps the DC maxima in the groups after the DC groups.
        for (int id : {Vtl15CmsR35Consts::GroupId_Unnamed22, Vtl15CmsR35Consts::GroupId_Unnamed23})
            config.groups().group(id)->parameterConfig().setRegisterMaximum(true);
        source.setPointConfiguration(config);
        Vtl15CpsMeasurementPoint point;
        QCOMPARE(Vtl15CaaR35Settings(&m_lookup).readMeasurementPoint(point, layoutImage(7, source),
                                                                     firmware, &m_analyzer),
                 Status_Ok);
        for (const MeasureType measure : {MTVoltageDC, MTCurrentDC})
            QCOMPARE(point.aggregate().storedChecked(measure, kMaximumSource), kept);
    }

private:
    FakeGeneralAnalyzer m_analyzer;
    FakeAnalyzerLookup m_lookup;
};

VTL_TEST_MAIN_CORE(TstVtl15CaaR35Settings)
#include "tst_vtl15caar35settings.moc"
