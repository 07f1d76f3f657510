/*
 * Checks how a set of recording flags is packed into a 16-bit frame word and unpacked again. Ten
 * fields take bits 0 to 9, one bit each, and the six bits above are dropped on reading. A fresh
 * object is not word 0 but 0x0008, because its threshold kind is relative. The threshold setter
 * takes a value without a code, and the error comes later, when the word is built.
 */
#include "ParameterFlags.h"
#include "VtlTest.h"

#include <functional>
#include <stdexcept>

using namespace OqtCommunication;

Q_DECLARE_METATYPE(std::function<void(OqtCommunication::ParameterFlags&)>)

class TstParameterFlags : public QObject
{
    Q_OBJECT

private slots:
    void defaultWord()
    {
        QCOMPARE(int(ParameterFlags().toFrameWord()), 0x0008);
        QVERIFY(ParameterFlags::fromFrameWord(0x0008) == ParameterFlags());
    }

    void oneFieldOneBit_data()
    {
        using Change = std::function<void(ParameterFlags&)>;
        QTest::addColumn<Change>("change");
        QTest::addColumn<int>("word");
        // The words include the default's bit 3 unless the row itself clears it: here 0x0001 +
        // 0x0008 = 0x0009.
        QTest::newRow("registerEvents")
            << Change([](auto& f) { f.setRegisterEvents(true); }) << 0x0009;
        QTest::newRow("logEventWaveforms")
            << Change([](auto& f) { f.setLogEventWaveforms(true); }) << 0x000A;
        QTest::newRow("logAverageWaveforms")
            << Change([](auto& f) { f.setLogAverageWaveforms(true); }) << 0x000C;
        // The one row that clears a bit instead of setting one, which leaves the word at 0.
        QTest::newRow("thresholdValue absolute")
            << Change([](auto& f) { f.setThresholdValue(RegistrationThresholdValues_Absolute); })
            << 0x0000;
        QTest::newRow("registerInstantaneous")
            << Change([](auto& f) { f.setRegisterInstantaneous(true); }) << 0x0018;
        QTest::newRow("registerAverage")
            << Change([](auto& f) { f.setRegisterAverage(true); }) << 0x0028;
        QTest::newRow("registerMaximum")
            << Change([](auto& f) { f.setRegisterMaximum(true); }) << 0x0048;
        QTest::newRow("registerMinimum")
            << Change([](auto& f) { f.setRegisterMinimum(true); }) << 0x0088;
        QTest::newRow("measurementBase")
            << Change([](auto& f) { f.setMeasurementBase(HarmonicsBase_H01); }) << 0x0108;
        QTest::newRow("auxiliaryCode") << Change([](auto& f) { f.setAuxiliaryCode(1); }) << 0x0208;
    }

    void oneFieldOneBit()
    {
        QFETCH(std::function<void(ParameterFlags&)>, change);
        QFETCH(int, word);
        ParameterFlags flags;
        change(flags);
        QCOMPARE(int(flags.toFrameWord()), word);
        QVERIFY(ParameterFlags::fromFrameWord(std::uint16_t(word)) == flags);
        // Bits 10-15 are ignored on reading.
        QVERIFY(ParameterFlags::fromFrameWord(std::uint16_t(word | 0xFC00)) == flags);
    }

    // The constructor takes the ten fields in the order of the flags word's bits 0-9.
    void constructorTakesTheFieldsInWordOrder()
    {
        // Absolute is 0, so bit 3 stays clear: 0x0001 + 0x0004 + 0x0020 + 0x0080 + 0x0100 + 0x0200
        // = 0x03A5. Neighbouring bools differ, so swapping two of them would show.
        const ParameterFlags flags(true, false, true, RegistrationThresholdValues_Absolute, false,
                                   true, false, true, HarmonicsBase_H01, 1);
        QVERIFY(flags.registerEvents());
        QVERIFY(!flags.logEventWaveforms());
        QVERIFY(flags.logAverageWaveforms());
        QCOMPARE(int(flags.thresholdValue()), 0);
        QVERIFY(!flags.registerInstantaneous());
        QVERIFY(flags.registerAverage());
        QVERIFY(!flags.registerMaximum());
        QVERIFY(flags.registerMinimum());
        QCOMPARE(int(flags.measurementBase()), 1);
        QCOMPARE(int(flags.auxiliaryCode()), 1);
        // Bits 0, 2, 5, 7, 8 and 9.
        QCOMPARE(int(flags.toFrameWord()), 0x03A5);
        QVERIFY(ParameterFlags::fromFrameWord(0x03A5) == flags);
    }

    void codedFieldsOutsideTheirTable()
    {
        ParameterFlags flags;
        flags.setThresholdValue(static_cast<RegistrationThresholdValues>(2));
        try {
            // The setter took the 2 without complaint; the lookup of its code fails here.
            flags.toFrameWord();
            QFAIL("a threshold kind of 2 was written");
        } catch (const std::out_of_range& error) {
            // The text comes from std::map::at in libstdc++, whose exception is passed on
            // unchanged.
            QCOMPARE(QString::fromLatin1(error.what()), QStringLiteral("map::at"));
        }
    }
};

VTL_TEST_MAIN_CORE(TstParameterFlags)
#include "tst_parameterflags.moc"
