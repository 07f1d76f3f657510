// The point-configuration telegrams "OK"/"ZK" and the R26kx port-settings telegrams "OU"/"ZU":
// frame sizes, the point number of a read request, a configuration that travels unchanged, the
// 7-byte line payload with its code tables, and refused values that leave the record as it was.

#include "VtlTest.h"

#include "Vtl15CmgR26CrcCalculator.h"
#include "Vtl15CssR26kxmsPortSettings_Entire.h"
#include "Vtl15CssR26msMeasurementPointNumbered_Entire.h"
#include "Vtl15CtcR26MeasurementPointGet.h"
#include "Vtl15CtcR26MeasurementPointSet.h"
#include "Vtl15CtcR26kxPortSettingsGet.h"
#include "Vtl15CtcR26kxPortSettingsSet.h"

using namespace Vtl15;
using QSP = QSerialPort;

namespace {

QByteArray withCrc(const QByteArray& body)
{
    return body + Vtl15CmgR26CrcCalculator().calculate(body);
}

Vtl15CmsR26MeasurementPointNumbered numbered(int index)
{
    Vtl15CmsR26MeasurementPointNumbered record;
    record.setPointNumber(Vtl15CmgMeasurementPointNumber(index));
    return record;
}

} // namespace

class TstR26PointAndPortSettings : public QObject
{
    Q_OBJECT

private slots:
    void pointRequestCarriesTheNumber_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("point 1") << 0;
        QTest::newRow("point 4") << 3;
    }

    void pointRequestCarriesTheNumber()
    {
        QFETCH(int, index);
        const Vtl15CtcR26MeasurementPointGet get{Vtl15CmgMeasurementPointNumber(index)};
        Vtl15CtcR26MeasurementPointGet copy = get;
        const QByteArray request = copy.request();
        QCOMPARE(request, withCrc(QByteArray("OK") + char(index + 1)));
        QCOMPARE(request.size(), copy.requestSize());
        QCOMPARE(copy.answerSize(), 990);

        // The analyzer side reads the number back.
        Vtl15CtcR26MeasurementPointGet analyzerSide;
        QCOMPARE(analyzerSide.setRequest(request), Status_Ok);
        QCOMPARE(analyzerSide.measurementPoint().pointNumber().index(), index);
    }

    // The bytes of a configuration written with "ZK" are the bytes an "OK" answer built from what
    // the analyzer side read gives back.
    void pointConfigurationRoundTrip()
    {
        Vtl15CtcR26MeasurementPointSet set;
        set.setMeasurementPoint(numbered(2));
        const QByteArray request = set.request();
        QCOMPARE(request.size(), 992);
        QCOMPARE(request.size(), set.requestSize());
        QCOMPARE(request.left(2), QByteArray("ZK"));
        QCOMPARE(request.at(2), char(3));
        QCOMPARE(set.answerSize(), 3);

        Vtl15CtcR26MeasurementPointSet analyzerSide;
        QCOMPARE(analyzerSide.setRequest(request), Status_Ok);
        QCOMPARE(analyzerSide.measurementPoint().pointNumber().index(), 2);

        Vtl15CtcR26MeasurementPointGet answering;
        answering.setMeasurementPoint(analyzerSide.measurementPoint());
        const QByteArray answer = answering.answer();
        QCOMPARE(answer.size(), 990);
        QCOMPARE(answer.left(988), request.mid(2, 988));

        Vtl15CtcR26MeasurementPointGet get{Vtl15CmgMeasurementPointNumber(2)};
        QCOMPARE(get.setAnswer(answer), Status_Ok);
        QCOMPARE(get.measurementPoint(), analyzerSide.measurementPoint());
    }

    void pointAnswerRefusals()
    {
        Vtl15CtcR26MeasurementPointGet answering;
        answering.setMeasurementPoint(numbered(1));
        const QByteArray good = answering.answer();

        Vtl15CtcR26MeasurementPointGet get{Vtl15CmgMeasurementPointNumber(0)};
        const Vtl15CmsR26MeasurementPointNumbered before = get.measurementPoint();
        QByteArray damaged = good;
        damaged[10] = char(damaged.at(10) ^ 0x55);
        QCOMPARE(get.setAnswer(damaged), Status_CrcInvalid);
        QCOMPARE(get.setAnswer(good.left(500)), Status_SizeInvalid);
        QCOMPARE(get.measurementPoint(), before);

        // A status answer in its place: the record stays, the operation status is kept.
        QCOMPARE(get.setAnswer(withCrc(QByteArray(1, char(34)))), Status_Ok);
        QCOMPARE(get.operationStatusValue(), Vtl15ItgR26::OperationStatus_DeviceLocked);
        QCOMPARE(get.measurementPoint(), before);
    }

    void portSettingsPayload_data()
    {
        QTest::addColumn<Vtl15CmsR26kxPortSettings>("record");
        QTest::addColumn<QByteArray>("payload");
        QTest::newRow("9600 even one none") << Vtl15CmsR26kxPortSettings(
            QSP::Baud9600, QSP::EvenParity, QSP::OneStop, QSP::NoFlowControl)
                                            << QByteArray::fromHex("80250000010000");
        QTest::newRow("115200 none two hardware") << Vtl15CmsR26kxPortSettings(
            QSP::Baud115200, QSP::NoParity, QSP::TwoStop, QSP::HardwareControl)
                                                  << QByteArray::fromHex("00c20100000101");
        QTest::newRow("1200 odd") << Vtl15CmsR26kxPortSettings(QSP::Baud1200, QSP::OddParity,
                                                               QSP::OneStop, QSP::NoFlowControl)
                                  << QByteArray::fromHex("b0040000020000");
    }

    void portSettingsPayload()
    {
        QFETCH(Vtl15CmsR26kxPortSettings, record);
        QFETCH(QByteArray, payload);
        Vtl15CtcR26kxPortSettingsSet set;
        set.setPortSettings(record);
        const QByteArray request = set.request();
        QCOMPARE(request, withCrc("ZU" + payload));
        QCOMPARE(request.size(), set.requestSize());

        Vtl15CtcR26kxPortSettingsSet analyzerSide;
        QCOMPARE(analyzerSide.setRequest(request), Status_Ok);
        QCOMPARE(analyzerSide.portSettings(), record);

        Vtl15CtcR26kxPortSettingsGet get;
        QCOMPARE(get.request(), withCrc("OU"));
        QCOMPARE(get.answerSize(), 9);
        QCOMPARE(get.setAnswer(withCrc(payload)), Status_Ok);
        QCOMPARE(get.portSettings(), record);
    }

    void portSettingsWithoutCode_data()
    {
        QTest::addColumn<Vtl15CmsR26kxPortSettings>("record");
        QTest::addColumn<QString>("warning");
        const Vtl15CmsR26kxPortSettings base;
        Vtl15CmsR26kxPortSettings mark = base;
        mark.setParity(QSP::MarkParity);
        Vtl15CmsR26kxPortSettings space = base;
        space.setParity(QSP::SpaceParity);
        Vtl15CmsR26kxPortSettings halfStop = base;
        halfStop.setStopBits(QSP::OneAndHalfStop);
        Vtl15CmsR26kxPortSettings software = base;
        software.setFlowControl(QSP::SoftwareControl);
        Vtl15CmsR26kxPortSettings unknownRate = base;
        unknownRate.setBaudRate(QSP::UnknownBaud);
        QTest::newRow("mark parity") << mark << "invalid parity identifier:";
        QTest::newRow("space parity") << space << "invalid parity identifier:";
        QTest::newRow("one and a half stop") << halfStop << "invalid stop bits identifier:";
        QTest::newRow("software flow") << software << "invalid flow control identifier:";
        QTest::newRow("unknown rate") << unknownRate << "invalid baud rate identifier:";
    }

    void portSettingsWithoutCode()
    {
        QFETCH(Vtl15CmsR26kxPortSettings, record);
        QFETCH(QString, warning);
        QByteArray output("kept");
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^" + QRegularExpression::escape(warning)));
        QCOMPARE(Vtl15CssR26kxmsPortSettings_Entire(&record).serialize(output),
                 Status_ArgumentInvalid);
        QCOMPARE(output, QByteArray("kept"));

        // In a telegram the refusal becomes the telegram's status and no frame goes out.
        Vtl15CtcR26kxPortSettingsSet set;
        set.setPortSettings(record);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^" + QRegularExpression::escape(warning)));
        set.requestPayload();
        QCOMPARE(set.status(), Status_ArgumentInvalid);
    }

    void portSettingsAnswerRefusals_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("warning");
        QTest::newRow("parity 3") << QByteArray::fromHex("80250000030000")
                                  << int(Status_ArgumentInvalid) << "invalid parity value: 3";
        QTest::newRow("stop bits 2") << QByteArray::fromHex("80250000000200")
                                     << int(Status_ArgumentInvalid) << "invalid stop bits value: 2";
        QTest::newRow("flow 2") << QByteArray::fromHex("80250000000002")
                                << int(Status_ArgumentInvalid) << "invalid flow control value: 2";
        QTest::newRow("rate 1000")
            << QByteArray::fromHex("e8030000000000") << int(Status_ArgumentInvalid)
            << "invalid baud rate value: 1000";
        QTest::newRow("six bytes") << QByteArray::fromHex("802500000100") << int(Status_SizeInvalid)
                                   << "invalid size. a: 6 e: 7";
    }

    void portSettingsAnswerRefusals()
    {
        QFETCH(QByteArray, payload);
        QFETCH(int, status);
        QFETCH(QString, warning);
        Vtl15CmsR26kxPortSettings record(QSP::Baud19200, QSP::OddParity, QSP::TwoStop,
                                         QSP::NoFlowControl);
        const Vtl15CmsR26kxPortSettings before = record;
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        QCOMPARE(int(Vtl15CssR26kxmsPortSettings_Entire(&record).deserialize(payload)), status);
        QCOMPARE(record, before);
    }
};

QTEST_GUILESS_MAIN(TstR26PointAndPortSettings)
#include "tst_r26pointandportsettings.moc"
