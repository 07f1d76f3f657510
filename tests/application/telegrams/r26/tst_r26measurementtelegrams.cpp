// The live measurement telegrams of the R26 family: the request bytes, the answer size that
// follows from the record's request fields, a status answer in place of the block, and the
// answer taken into the record.

#include "VtlTest.h"

#include "Vtl15CmgR26CrcCalculator.h"
#include "Vtl15CtmR26BaseParametersGet.h"
#include "Vtl15CtmR26LiveGet.h"
#include "Vtl15CtmR26OscillogramGet.h"

#include <QtCore/QtEndian>

#include <cmath>

using namespace Vtl15;

namespace {

QByteArray withCrc(const QByteArray& body)
{
    return body + Vtl15CmgR26CrcCalculator().calculate(body);
}

Vtl15CmmR26BaseParameters baseParameters(int frameType, Wire wire)
{
    Vtl15CmmR26BaseParameters record;
    record.setFrameType(frameType);
    record.setWire(wire);
    return record;
}

Vtl15CmmR26LiveModeHarmonicsPhase liveFrame(int frameType, int wires, Wire wire, int quantities)
{
    Vtl15CmmR26LiveModeHarmonicsPhase record;
    record.setFrameType(frameType);
    Vtl15CmmR26LiveModePhase phase;
    phase.setWires(wires);
    record.setPhase(phase);
    Vtl15CmmR26LiveModeHarmonics harmonics;
    if (wire != Wire_None)
        harmonics.setWire(wire);
    harmonics.setQuantities(quantities);
    record.setHarmonics(harmonics);
    return record;
}

} // namespace

class TstR26MeasurementTelegrams : public QObject
{
    Q_OBJECT

private slots:
    void baseParametersFrames_data()
    {
        QTest::addColumn<int>("frameType");
        QTest::addColumn<int>("wire");
        QTest::addColumn<QByteArray>("requestBody");
        QTest::addColumn<int>("answerSize");
        QTest::newRow("aggregated") << 0 << int(Wire_L1) << QByteArray::fromHex("4f620001") << 110;
        QTest::newRow("phase") << 1 << int(Wire_L3) << QByteArray::fromHex("4f620103") << 114;
        QTest::newRow("values 3 of N")
            << 3 << int(Wire_N) << QByteArray::fromHex("4f620208") << 202;
        QTest::newRow("phasor") << 9 << int(Wire_L1) << QByteArray::fromHex("4f620701") << 62;
        QTest::newRow("time plot") << 10 << int(Wire_L1) << QByteArray::fromHex("4f620801") << 146;
    }

    void baseParametersFrames()
    {
        QFETCH(int, frameType);
        QFETCH(int, wire);
        QFETCH(QByteArray, requestBody);
        QFETCH(int, answerSize);
        Vtl15CtmR26BaseParametersGet telegram;
        telegram.setBaseParameters(baseParameters(frameType, Wire(wire)));
        const QByteArray request = telegram.request();
        QCOMPARE(request, withCrc(requestBody));
        QCOMPARE(request.size(), telegram.requestSize());
        QCOMPARE(telegram.answerSize(), answerSize);

        Vtl15CtmR26BaseParametersGet analyzerSide;
        QCOMPARE(analyzerSide.setRequest(request), Status_Ok);
        QCOMPARE(analyzerSide.baseParameters(), telegram.baseParameters());

        // The analyzer's block, every float 2.5.
        QByteArray payload(answerSize - 2, '\0');
        for (int i = 0; i < payload.size(); i += 4)
            qToLittleEndian(2.5f, reinterpret_cast<uchar*>(payload.data() + i));
        QCOMPARE(telegram.setAnswer(withCrc(payload)), Status_Ok);
        QCOMPARE(telegram.answer(), withCrc(payload));
        // One byte less is not yet the answer.
        QCOMPARE(telegram.setAnswer(withCrc(payload.left(payload.size() - 1))), Status_SizeInvalid);
    }

    void baseParametersStatusAnswer()
    {
        Vtl15CtmR26BaseParametersGet telegram;
        const Vtl15CmmR26BaseParameters asked = baseParameters(10, Wire_L2);
        telegram.setBaseParameters(asked);
        QCOMPARE(telegram.setAnswer(withCrc(QByteArray::fromHex("22"))), Status_Ok);
        QCOMPARE(telegram.operationStatusValue(), Vtl15ItgR26::OperationStatus_DeviceLocked);
        QCOMPARE(telegram.baseParameters(), asked);
        QVERIFY(std::isnan(telegram.baseParameters().shared().value(Wire_L1, 1)));
    }

    void liveFrames_data()
    {
        QTest::addColumn<int>("frameType");
        QTest::addColumn<int>("wires");
        QTest::addColumn<int>("wire");
        QTest::addColumn<int>("quantities");
        QTest::addColumn<QByteArray>("requestBody");
        QTest::addColumn<int>("answerSize");
        QTest::newRow("totals only")
            << 0 << 0 << int(Wire_None) << 0 << QByteArray::fromHex("4f64000000") << 98;
        QTest::newRow("L1 and L2")
            << 0 << 3 << int(Wire_None) << 0 << QByteArray::fromHex("4f64000003") << 306;
        QTest::newRow("four wires")
            << 0 << 0xf << int(Wire_None) << 0 << QByteArray::fromHex("4f6400000f") << 514;
        QTest::newRow("L3 three quantities")
            << 1 << 0 << int(Wire_L3) << 0x13 << QByteArray::fromHex("4f64010213") << 706;
    }

    void liveFrames()
    {
        QFETCH(int, frameType);
        QFETCH(int, wires);
        QFETCH(int, wire);
        QFETCH(int, quantities);
        QFETCH(QByteArray, requestBody);
        QFETCH(int, answerSize);
        Vtl15CtmR26LiveGet telegram;
        telegram.setLiveValues(liveFrame(frameType, wires, Wire(wire), quantities));
        const QByteArray request = telegram.request();
        QCOMPARE(request, withCrc(requestBody));
        QCOMPARE(request.size(), telegram.requestSize());
        QCOMPARE(telegram.answerSize(), answerSize);

        QByteArray payload(answerSize - 2, '\0');
        for (int i = 0; i < payload.size(); i += 4)
            qToLittleEndian(float(i), reinterpret_cast<uchar*>(payload.data() + i));
        QCOMPARE(telegram.setAnswer(withCrc(payload)), Status_Ok);
        QCOMPARE(telegram.answer(), withCrc(payload));
        // The float at bytes 4-7 is the first power of the totals, or the second quantity of
        // the harmonics' instantaneous values.
        if (frameType == Vtl15CmmR26LiveModeHarmonicsPhase::kFramePhase)
            QCOMPARE(telegram.liveValues().phase().totalValues().power(0), 4.0f);
        else
            QCOMPARE(telegram.liveValues().harmonics().instantaneousValues().quantity(1), 4.0f);
    }

    void liveStatusAnswerLeavesTheRecord()
    {
        Vtl15CtmR26LiveGet telegram;
        const Vtl15CmmR26LiveModeHarmonicsPhase asked = liveFrame(0, 0xf, Wire_None, 0);
        telegram.setLiveValues(asked);
        const QByteArray busy = withCrc(QByteArray::fromHex("25"));
        QCOMPARE(telegram.setAnswer(busy), Status_Ok);
        QCOMPARE(telegram.operationStatusValue(), Vtl15ItgR26::OperationStatus_DeviceBusy_Medium);
        QCOMPARE(telegram.liveValues(), asked);
        // The analyzer's side answers with the status alone.
        QCOMPARE(telegram.answerPayload(), QByteArray::fromHex("25"));
        QCOMPARE(telegram.answer(), busy);

        Vtl15CtmR26LiveGet otherFrame;
        otherFrame.setLiveValues(liveFrame(2, 0, Wire_None, 0));
        QTest::ignoreMessage(QtWarningMsg, "Invalid frame type identifier: 2");
        QCOMPARE(otherFrame.answerSize(), 0);
    }

    void oscillogram()
    {
        Vtl15CmmR26OscillogramValues asked;
        asked.setChannels(Vtl15CmmR26OscillogramValues::Quantity_Voltage, Wire_L1 | Wire_N);
        asked.setChannels(Vtl15CmmR26OscillogramValues::Quantity_Current, Wire_L2);
        Vtl15CtmR26OscillogramGet telegram;
        telegram.setOscillogram(asked);
        QCOMPARE(telegram.request(), withCrc(QByteArray::fromHex("4f6f022902")));
        QCOMPARE(telegram.requestSize(), 7);
        QCOMPARE(telegram.answerSize(), 3082);

        // Both scales 1.0, every 16-bit sample 0x0101.
        const QByteArray payload =
            QByteArray::fromHex("0000803f0000803f") + QByteArray(3072, '\x01');
        QCOMPARE(telegram.setAnswer(withCrc(payload)), Status_Ok);
        QCOMPARE(telegram.answer(), withCrc(payload));
        QCOMPARE(
            telegram.oscillogram().samples(Vtl15CmmR26OscillogramValues::Quantity_Current, Wire_L2),
            QVector<float>(512, 257.0f));

        Vtl15CtmR26OscillogramGet waiting;
        waiting.setOscillogram(asked);
        QCOMPARE(waiting.setAnswer(withCrc(QByteArray::fromHex("26"))), Status_Ok);
        QCOMPARE(waiting.operationStatusValue(), Vtl15ItgR26::OperationStatus_OperationFailed);
        QCOMPARE(waiting.oscillogram(), asked);
    }
};

VTL_TEST_MAIN_CORE(TstR26MeasurementTelegrams)
#include "tst_r26measurementtelegrams.moc"
