// The generator data of a norm report: the nominal voltage with and without a transducer, the
// nominal frequency, the averaging choice and the signalling frequencies.

#include "VtlTest.h"

#include "ReportsGeneratorData.h"

#include <QtTest/QtTest>

#include <cmath>

using namespace Reports;

namespace {

// Builds the data under test with defaults for what a test does not vary. The argument order
// differs from that of set(), which takes the frequency code and the requested averaging before
// the voltage code. These are all integers that convert silently, so a swapped pair would still
// compile.
ReportsGeneratorData data(quint8 mains, qint32 voltageCode, bool transducer = false,
                          double primary = 0.0, double secondary = 0.0, quint8 frequencyCode = 0,
                          quint8 requested = 1, const QList<quint8>& available = {},
                          qint32 mode = 0)
{
    ReportsGeneratorData d;
    d.set(QStringLiteral("Point"), mains, frequencyCode, requested, voltageCode, transducer, true,
          primary, secondary, 50.0, available, mode, 216.66, 183.33, true, false);
    return d;
}

} // namespace

// Each test builds its own object through data() and only reads from it, so no state passes from
// one test to the next. The tables cover the choices with fallbacks, voltage and averaging, and
// the short tests cover the frequency codes and the plain fields.
class TstReportsGeneratorData : public QObject
{
    Q_OBJECT

private slots:
    void nominalVoltage_data()
    {
        QTest::addColumn<int>("mains");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("transducer");
        QTest::addColumn<double>("primary");
        QTest::addColumn<double>("secondary");
        QTest::addColumn<double>("phase");
        QTest::addColumn<double>("phaseToPhase");
        // The phase-to-phase value is the customary rounded one, not the product: 230 * sqrt(3) is
        // about 398.4, yet 400 is expected. Split phase uses exactly twice the phase voltage
        // instead.
        QTest::newRow("wye 230") << 3 << 230 << false << 0.0 << 0.0 << 230.0 << 400.0;
        QTest::newRow("split phase doubles") << 2 << 230 << false << 0.0 << 0.0 << 230.0 << 460.0;
        QTest::newRow("120 V") << 3 << 120 << false << 0.0 << 0.0 << 120.0 << 208.0;
        // A known code can lack a phase-to-phase value, which then reads as 0 while the phase
        // value stays. An unknown code gives 0 for both.
        QTest::newRow("no phase-to-phase value") << 3 << 24 << false << 0.0 << 0.0 << 24.0 << 0.0;
        QTest::newRow("unknown code") << 3 << 231 << false << 0.0 << 0.0 << 0.0 << 0.0;
        // With an active transducer the primary voltage replaces both values, and neither the
        // voltage code nor a phase factor plays a part.
        QTest::newRow("transducer") << 3 << 230 << true << 15000.0 << 100.0 << 15000.0 << 15000.0;
        QTest::newRow("transducer 1:1 ignored")
            << 3 << 230 << true << 100.0 << 100.0 << 230.0 << 400.0;
        QTest::newRow("transducer off") << 3 << 230 << false << 15000.0 << 100.0 << 230.0 << 400.0;
        // NaN compares unequal to everything, so the test for differing sides passes and the
        // primary 100 is used in place of 230 and 400.
        QTest::newRow("transducer NaN counts as different")
            << 3 << 230 << true << 100.0 << qQNaN() << 100.0 << 100.0;
    }
    void nominalVoltage()
    {
        QFETCH(int, mains);
        QFETCH(int, code);
        QFETCH(bool, transducer);
        QFETCH(double, primary);
        QFETCH(double, secondary);
        QFETCH(double, phase);
        QFETCH(double, phaseToPhase);
        const ReportsGeneratorData d = data(quint8(mains), code, transducer, primary, secondary);
        QCOMPARE(d.nominalVoltage(true), phase);
        QCOMPARE(d.nominalVoltage(false), phaseToPhase);
        // nominalVoltageValue() has to agree with nominalVoltage() for the phase-to-phase case,
        // with a transducer as well as without.
        QCOMPARE(d.nominalVoltageValue(false), phaseToPhase);
    }

    void nominalFrequency()
    {
        QCOMPARE(data(3, 230, false, 0, 0, 0).nominalFrequency(), 50.0f);
        QCOMPARE(data(3, 230, false, 0, 0, 1).nominalFrequency(), 60.0f);
        // A code other than 0 and 1 gives NaN and not a default frequency. The 50.0 that data()
        // hands to set() is the same in all three calls, so the result follows the code alone.
        QVERIFY(std::isnan(data(3, 230, false, 0, 0, 2).nominalFrequency()));
    }

    void averagingCode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("requested");
        QTest::addColumn<QList<quint8>>("available");
        QTest::addColumn<int>("code");
        // Mode 0 answers 13 without looking at the request or the offer.
        QTest::newRow("standard whatever is offered") << 0 << 0 << 10 << QList<quint8>{4, 9} << 13;
        QTest::newRow("kind 1 is always ten minutes") << 1 << 1 << 10 << QList<quint8>{10} << 13;
        QTest::newRow("offered") << 1 << 0 << 9 << QList<quint8>{4, 9, 13} << 9;
        QTest::newRow("nearest smaller") << 1 << 0 << 10 << QList<quint8>{4, 9, 13} << 9;
        // The search runs backwards and stops at the first code below the request: 13 is too
        // large, 4 fits, and 9 is never reached although it is nearer to 10. The nearest smaller
        // code is found only in an ascending list.
        QTest::newRow("smaller searched from the end")
            << 1 << 0 << 10 << QList<quint8>{9, 4, 13} << 4;
        // With no smaller code the last one offered is taken, even though 14 is above the
        // requested 10. An empty offer returns the request itself.
        QTest::newRow("none smaller: last") << 1 << 0 << 10 << QList<quint8>{13, 14} << 14;
        QTest::newRow("nothing offered") << 1 << 0 << 10 << QList<quint8>{} << 10;
    }
    void averagingCode()
    {
        QFETCH(int, mode);
        QFETCH(int, kind);
        QFETCH(int, requested);
        QFETCH(QList<quint8>, available);
        QFETCH(int, code);
        const ReportsGeneratorData d =
            data(3, 230, false, 0, 0, 0, quint8(requested), available, mode);
        QCOMPARE(int(d.averagingCode(kind)), code);
        QCOMPARE(d.isStandardAveraging(), mode != 1);
    }

    void fieldsAndSignalling()
    {
        const ReportsGeneratorData d = data(3, 230);
        QCOMPARE(d.pointName(), QStringLiteral("Point"));
        QCOMPARE(d.controlSignalFrequency(0), 216.66);
        QCOMPARE(d.controlSignalFrequency(1), 183.33);
        // Index 2 falls back to the first frequency; only index 1 selects the second.
        QCOMPARE(d.controlSignalFrequency(2), 216.66);
        // The transducer argument is false in this object, so being available is held apart from
        // being switched on.
        QVERIFY(d.transducerAvailable());
        QVERIFY(d.flickerValidityOption());
        QVERIFY(!d.controlSignalOption());
    }
};

VTL_TEST_MAIN_CORE(TstReportsGeneratorData)
#include "tst_reportsgeneratordata.moc"
