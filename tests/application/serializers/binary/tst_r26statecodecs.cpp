// The answer of the R26 state query (22 bytes) and the one-byte connection end: exact layouts,
// and refusals of bytes that name no state, point or option, which leave the record unchanged.

#include "VtlTest.h"

#include "Vtl15CssR26msAnalyzerState_Entire.h"
#include "Vtl15CssR26msConnectionEnd_Entire.h"

using namespace Vtl15;

namespace {

// Recording at point 3, 87.6 % free, 1234 events, 3.75 V on mains, charging, 21.5 degrees,
// trailing value 0xA1B2C3D4.
const QByteArray kStateImage = QByteArray::fromHex("0203"
                                                   "6c03"
                                                   "d2040000"
                                                   "00007040"
                                                   "00"
                                                   "02"
                                                   "0000ac41"
                                                   "d4c3b2a1");

Vtl15CmsR26AnalyzerState sampleState()
{
    Vtl15CmsR26AnalyzerState state;
    state.setState(Vtl15CmsR26AnalyzerState::AnalyzerState_InProgress);
    state.setActivePoint(Vtl15CmgMeasurementPointNumber::fromNumber(3));
    state.setFreeMemoryPercent(87.6);
    state.setEventCount(1234);
    state.setBatteryVoltage(3.75f);
    state.setPowerSource(PowerSource_Mains);
    state.setChargingState(ChargingState_InProgress);
    state.setTemperature(21.5f);
    state.setTrailingValue(0xA1B2C3D4u);
    return state;
}

} // namespace

class TstR26StateCodecs : public QObject
{
    Q_OBJECT

private slots:
    void stateLayout()
    {
        Vtl15CmsR26AnalyzerState state = sampleState();
        QByteArray output;
        QCOMPARE(Vtl15CssR26msAnalyzerState_Entire(&state).serialize(output), Status_Ok);
        QCOMPARE(output.toHex(), kStateImage.toHex());
        Vtl15CmsR26AnalyzerState read;
        QCOMPARE(Vtl15CssR26msAnalyzerState_Entire(&read).deserialize(kStateImage), Status_Ok);
        QCOMPARE(read, state);
        QCOMPARE(read.activePoint().number(), 3);
    }

    // Tenths of a percent, cut toward zero; values the word cannot hold are bounded, not wrapped.
    void freeMemoryTenths_data()
    {
        QTest::addColumn<double>("percent");
        QTest::addColumn<QByteArray>("word");
        QTest::newRow("87.65") << 87.65 << QByteArray::fromHex("6c03");
        QTest::newRow("0.09") << 0.09 << QByteArray::fromHex("0000");
        QTest::newRow("negative") << -5.0 << QByteArray::fromHex("0000");
        QTest::newRow("too large") << 1e9 << QByteArray::fromHex("ffff");
        QTest::newRow("not a number") << qQNaN() << QByteArray::fromHex("0000");
    }

    void freeMemoryTenths()
    {
        QFETCH(double, percent);
        QFETCH(QByteArray, word);
        Vtl15CmsR26AnalyzerState state;
        state.setFreeMemoryPercent(percent);
        QByteArray output;
        QCOMPARE(Vtl15CssR26msAnalyzerState_Entire(&state).serialize(output), Status_Ok);
        QCOMPARE(output.mid(2, 2).toHex(), word.toHex());
    }

    void unknownStateOrPointIsRefused_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<char>("byte");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<bool>("stateTaken");
        const QString state = QStringLiteral("Unknown acquisition state symbol!");
        const QString point = QStringLiteral("Unknown measurement point symbol!");
        QTest::newRow("state 8") << 0 << char(8) << state << false;
        QTest::newRow("state 9") << 0 << char(9) << state << false;
        QTest::newRow("state 255") << 0 << char(0xFF) << state << false;
        // The state of byte 0 is read before the point byte is refused.
        QTest::newRow("point 0") << 1 << char(0) << point << true;
        QTest::newRow("point 5") << 1 << char(5) << point << true;
    }

    void unknownStateOrPointIsRefused()
    {
        QFETCH(int, offset);
        QFETCH(char, byte);
        QFETCH(QString, warning);
        QFETCH(bool, stateTaken);
        QByteArray image = kStateImage;
        image[offset] = byte;
        Vtl15CmsR26AnalyzerState read;
        Vtl15CmsR26AnalyzerState expected = read;
        if (stateTaken)
            expected.setState(Vtl15CmsR26AnalyzerState::AnalyzerState_InProgress);
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        QCOMPARE(Vtl15CssR26msAnalyzerState_Entire(&read).deserialize(image),
                 Status_ArgumentInvalid);
        QCOMPARE(read, expected);
    }

    void stateOfOtherLengthIsRefused()
    {
        for (int size : {0, 21, 23}) {
            Vtl15CmsR26AnalyzerState read;
            QCOMPARE(Vtl15CssR26msAnalyzerState_Entire(&read).deserialize(
                         (kStateImage + 'x').left(size)),
                     Status_SizeInvalid);
            QCOMPARE(read, Vtl15CmsR26AnalyzerState());
        }
    }

    // The events count is unsigned: FF FF FF FF is 4,294,967,295 events, written back as read.
    void largestEventCount()
    {
        QByteArray image = kStateImage;
        image.replace(4, 4, QByteArray::fromHex("ffffffff"));
        Vtl15CmsR26AnalyzerState read;
        QCOMPARE(Vtl15CssR26msAnalyzerState_Entire(&read).deserialize(image), Status_Ok);
        QCOMPARE(read.eventCount(), 4294967295u);
        QByteArray output;
        QCOMPARE(Vtl15CssR26msAnalyzerState_Entire(&read).serialize(output), Status_Ok);
        QCOMPARE(output.toHex(), image.toHex());
    }

    // Bytes other than the defined power sources and charging states are kept as received.
    void unnamedPowerBytesAreKept()
    {
        QByteArray image = kStateImage;
        image[12] = char(7);
        image[13] = char(9);
        Vtl15CmsR26AnalyzerState read;
        QCOMPARE(Vtl15CssR26msAnalyzerState_Entire(&read).deserialize(image), Status_Ok);
        QCOMPARE(read.powerSource(), 7);
        QCOMPARE(read.chargingState(), 9);
        QByteArray output;
        QCOMPARE(Vtl15CssR26msAnalyzerState_Entire(&read).serialize(output), Status_Ok);
        QCOMPARE(output, image);
    }

    void connectionEnd()
    {
        Vtl15CmsR26ConnectionEnd end;
        QByteArray output;
        QCOMPARE(Vtl15CssR26msConnectionEnd_Entire(&end).serialize(output), Status_Ok);
        QCOMPARE(output, QByteArray(1, '\0'));
        QCOMPARE(Vtl15CssR26msConnectionEnd_Entire(&end).deserialize(QByteArray(1, '\0')),
                 Status_Ok);
        QCOMPARE(Vtl15CssR26msConnectionEnd_Entire(&end).deserialize(QByteArray(1, '\1')),
                 Status_ArgumentInvalid);
        QTest::ignoreMessage(QtWarningMsg, "Invalid argument size: 0 Expecting: 1");
        QCOMPARE(Vtl15CssR26msConnectionEnd_Entire(&end).deserialize(QByteArray()),
                 Status_SizeInvalid);
        // The option is the first byte; what follows it is not read.
        QCOMPARE(Vtl15CssR26msConnectionEnd_Entire(&end).deserialize(QByteArray(2, '\0')),
                 Status_Ok);
        QCOMPARE(end.option(), Vtl15CmsR26ConnectionEnd::EndOption_Default);
    }
};

VTL_TEST_MAIN_CORE(TstR26StateCodecs)
#include "tst_r26statecodecs.moc"
