// Texts of transient recordings by rate code: frequency, sample time and number keys, the dV/dt
// criterion and the chart titles, with the codes outside the table.

#include "Vtl15CegTransientsSamplingFrequencyFormater.h"

#include "VtlTest.h"

using namespace Vtl15;
using Formater = Vtl15CegTransientsSamplingFrequencyFormater;

// The functions under test are static and take an integer rate code. Codes 1 to 5 stand for a
// rate; 0 and 6 lie outside the table, and the chart title treats these two differently.
class TestTransientsSamplingFrequencyFormater : public QObject
{
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    void rates_data();
    void rates();
    void criterion();
};

void TestTransientsSamplingFrequencyFormater::rates_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<QString>("sampleTime");
    QTest::addColumn<QString>("number");
    // Prefixes and sample times are translation keys; untranslated here.
    QTest::newRow("none") << 0 << ""
                          << ""
                          << "";
    // The sample time is not the reciprocal of the rate: frequency in MHz times time in
    // microseconds is 50 in all five rows, 10 x 5 here and 0.1 x 500 at the end.
    QTest::newRow("10 MHz") << 1 << "10short_megaHz"
                            << "5TRANSLATE_micro_s"
                            << "10";
    QTest::newRow("5 MHz") << 2 << "5short_megaHz"
                           << "10TRANSLATE_micro_s"
                           << "5";
    QTest::newRow("1 MHz") << 3 << "1short_megaHz"
                           << "50TRANSLATE_micro_s"
                           << "1";
    // Below 1 MHz the frequency text changes to kHz, but the number text stays in MHz: 500 kHz
    // gives 0.5.
    QTest::newRow("500 kHz") << 4 << "500short_kiloHz"
                             << "100TRANSLATE_micro_s"
                             << "0.5";
    QTest::newRow("100 kHz") << 5 << "100short_kiloHz"
                             << "500TRANSLATE_micro_s"
                             << "0.1";
    QTest::newRow("beyond the table") << 6 << ""
                                      << ""
                                      << "";
}

void TestTransientsSamplingFrequencyFormater::rates()
{
    QFETCH(int, code);
    QFETCH(QString, frequency);
    QFETCH(QString, sampleTime);
    QFETCH(QString, number);
    QCOMPARE(Formater::frequencyText(code), frequency);
    QCOMPARE(Formater::sampleTimeText(code), sampleTime);
    QCOMPARE(Formater::numberText(code), number);
}

void TestTransientsSamplingFrequencyFormater::criterion()
{
    // 1500 is scaled to kilo with two decimals, while 230 in the last check stays whole without a
    // prefix.
    QCOMPARE(Formater::voltageText(1500), QStringLiteral("1.50short_kiloV"));
    QCOMPARE(Formater::dvdtRateText(0, 1500), QStringLiteral("---"));
    QCOMPARE(Formater::dvdtRateText(1, 1500), QStringLiteral("1.50short_kiloV/5TRANSLATE_micro_s"));
    // Code 0 gives the bare title. Code 6 has no frequency text either, yet its bracket stays and
    // closes on an empty place.
    QCOMPARE(Formater::chartsTitle(0), QStringLiteral("Transients charts"));
    QCOMPARE(Formater::chartsTitle(4),
             QStringLiteral("Transients charts (sampling frequency 500short_kiloHz)"));
    QCOMPARE(Formater::chartsTitle(6), QStringLiteral("Transients charts (sampling frequency )"));
    // Without a rate there is no criterion to name, so the title is empty; dvdtRateText gives
    // dashes for the same code.
    QVERIFY(Formater::dvdtTitle(0, 1500).isEmpty());
    QCOMPARE(Formater::dvdtTitle(5, 230),
             QStringLiteral("dV/dt (230V/500TRANSLATE_micro_s for 100short_kiloHz)"));
}

VTL_TEST_MAIN_CORE(TestTransientsSamplingFrequencyFormater)
#include "tst_vtl15cegtransientssamplingfrequencyformater.moc"
