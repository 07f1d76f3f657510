// ctest-labels: unit
// The waveforms adapter of the R35 family fed by real answer bytes of the three data formats:
// samples per wire, the sampling rate of the format (10240 for formats 0 and 1, 5120 for format
// 2), currents only when measured, the mains frequency; a format without a rate is refused.
#include "R35LiveFixture.h"
#include "Vtl15CtmR35Waveforms.h"
#include "VtlTest.h"

#include <QtTest/QtTest>

using namespace Vtl15;
using Waveforms = Vtl15CmmR35Waveforms;

namespace {

// The answer to a request of two periods of the voltages of L1 and N and, with currents, the
// current of L1: the 50 Hz code and the frequency 49.9, one scale per channel (2, 0.5, 0.1),
// then each channel's samples (10, -4, 50) as bytes of the format.
Vtl15CmmR35Waveforms decoded(int format, bool currents)
{
    Vtl15CtmR35Waveforms telegram;
    telegram.record().setDataFormat(Waveforms::DataFormat(format));
    telegram.record().setPeriods(2);
    telegram.record().setSamples(Waveforms::Quantity_Voltage, Wire_L1, {});
    telegram.record().setSamples(Waveforms::Quantity_Voltage, Wire_N, {});
    if (currents)
        telegram.record().setSamples(Waveforms::Quantity_Current, Wire_L1, {});

    const int count = format == Waveforms::DataFormat_CharHalfRate ? 206 : 410;
    const int sampleBytes = format == Waveforms::DataFormat_Short ? 2 : 1;
    QByteArray payload(1, '\0');
    payload += r35FloatBytes({49.9f});
    payload +=
        r35FloatBytes(currents ? QVector<float>{2.0f, 0.5f, 0.1f} : QVector<float>{2.0f, 0.5f});
    for (qint16 sample : currents ? QVector<qint16>{10, -4, 50} : QVector<qint16>{10, -4}) {
        QByteArray block(count * sampleBytes, '\0');
        for (int i = 0; i < count; ++i) {
            if (sampleBytes == 2)
                qToLittleEndian(sample, reinterpret_cast<uchar*>(block.data()) + 2 * i);
            else
                block[i] = char(sample);
        }
        payload += block;
    }
    const Status status = telegram.setAnswerPayload(payload);
    if (status != Status_Ok)
        qWarning() << "waveforms answer not decoded:" << statusToString(status);
    return telegram.record();
}

} // namespace

class TstVtl15CalR35Waveforms : public QObject
{
    Q_OBJECT

    static Vtl15CplWaveformsData& wave(Wire wire)
    {
        return R35LiveFixture::live().waveforms().data(wire);
    }

private slots:
    void samplesOfEachFormat_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("currents");
        QTest::addColumn<double>("rate");
        QTest::addColumn<int>("count");
        QTest::newRow("format 0, 8-bit") << 0 << true << 10240.0 << 410;
        QTest::newRow("format 1, 16-bit") << 1 << true << 10240.0 << 410;
        QTest::newRow("format 2, 8-bit half rate") << 2 << true << 5120.0 << 206;
        QTest::newRow("format 2, currents not measured") << 2 << false << 5120.0 << 206;
    }

    void samplesOfEachFormat()
    {
        QFETCH(int, format);
        QFETCH(bool, currents);
        QFETCH(double, rate);
        QFETCH(int, count);
        R35LiveFixture fixture;
        fixture.setPoint(3, currents);
        Vtl15CmlR35 data;
        data.setWaveforms(decoded(format, currents));
        QCOMPARE(Vtl15CalR35::programAdapters().adapt(Vtl15Imo::Operation_Waveforms, data),
                 Status_Ok);

        QCOMPARE(wave(Wire_L1).voltageSamples(), QVector<float>(count, 20.0f));
        QCOMPARE(wave(Wire_N).voltageSamples(), QVector<float>(count, -2.0f));
        QVERIFY(wave(Wire_L2).voltageSamples().isEmpty());
        for (Wire wire : {Wire_L1, Wire_L2, Wire_L3, Wire_N})
            QCOMPARE(wave(wire).voltageSamplingRate(), rate);
        if (currents) {
            QCOMPARE(wave(Wire_L1).currentSamples(), QVector<float>(count, 5.0f));
            QCOMPARE(wave(Wire_L1).currentSamplingRate(), rate);
        } else {
            QVERIFY(wave(Wire_L1).currentSamples().isEmpty());
            QCOMPARE(wave(Wire_L1).currentSamplingRate(), 0.0);
        }
        // No measurements since the reset: the frequency the waveforms answer gave.
        QCOMPARE(wave(Wire_L1).frequency(), double(49.9f));
    }

    // The frequency of the latest measurements wins over that of the waveforms answer.
    void frequencyOfTheMeasurements()
    {
        R35LiveFixture fixture;
        fixture.setPoint(3);
        Vtl15CmmR35Parameters parameters;
        Vtl15CmmR35AggregateValues aggregate;
        aggregate.setCoefficient(Vtl15CmmR35AggregateValues::CoefficientType_Frequency, 50.02f);
        parameters.setAggregateValues(aggregate);
        Vtl15CmlR35 data;
        data.setParameters(parameters);
        data.setWaveforms(decoded(1, true));
        QCOMPARE(Vtl15CalR35::programAdapters().adapt(Vtl15Imo::Operation_Waveforms, data),
                 Status_Ok);
        QCOMPARE(wave(Wire_N).frequency(), double(50.02f));
    }

    // A data format without a sampling rate is refused; the data of every wire stay cleared.
    void unknownFormatRefused()
    {
        R35LiveFixture fixture;
        fixture.setPoint(3);
        Vtl15CmlR35 data;
        data.setWaveforms(decoded(1, true));
        QCOMPARE(Vtl15CalR35::programAdapters().adapt(Vtl15Imo::Operation_Waveforms, data),
                 Status_Ok);
        Vtl15CmmR35Waveforms record = data.waveforms();
        record.setDataFormat(Waveforms::DataFormat(3));
        data.setWaveforms(record);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^invalid data format: 3"));
        QCOMPARE(Vtl15CalR35::programAdapters().adapt(Vtl15Imo::Operation_Waveforms, data),
                 Status_ArgumentInvalid);
        QVERIFY(wave(Wire_L1).voltageSamples().isEmpty());
        QCOMPARE(wave(Wire_L1).voltageSamplingRate(), 0.0);
    }
};

VTL_TEST_MAIN(TstVtl15CalR35Waveforms)
#include "tst_vtl15calr35waveforms.moc"
