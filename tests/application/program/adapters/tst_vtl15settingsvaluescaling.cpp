/*
 * Checks two helpers for settings values: scaling between stored and shown numbers through a
 * chosen option, and comparing float lists in which NaN stands for no value. Each scaling row is
 * run in both directions, so the two functions must remain inverses of each other.
 */
#include "VtlTest.h"

#include "Vtl15CegcR35Float.h"
#include "Vtl15SettingsValueScaling.h"

#include <cmath>

using namespace Vtl15;

namespace {

const float kNaN = std::nanf("");

// The divisor turns 20000 into 20000 / 1000 = 20, and the percentage turns 10 into 10 x 230 / 100
// = 23.
const QList<Vtl15CpsScaleOption> kOptions{
    Vtl15CpsScaleOption(QStringLiteral("kV"), Vtl15CpsScaleOption::Kind_Divisor, 1000.0),
    Vtl15CpsScaleOption(QStringLiteral("%"), Vtl15CpsScaleOption::Kind_PercentOf, 230.0)};

} // namespace

class TstVtl15SettingsValueScaling : public QObject
{
    Q_OBJECT

private slots:
    void scalesThroughTheChosenOption_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("stored");
        QTest::addColumn<double>("shown");
        QTest::newRow("divisor") << 0 << 20000.0 << 20.0;
        QTest::newRow("percent of") << 1 << 10.0 << 23.0;
        // An index outside 0 to count - 1 means no scaling, so the number passes through
        // unchanged; the valid indexes here are 0 and 1.
        QTest::newRow("index -1 keeps the value") << -1 << 23.0 << 23.0;
        QTest::newRow("index = count keeps the value") << 2 << 23.0 << 23.0;
    }

    void scalesThroughTheChosenOption()
    {
        QFETCH(int, index);
        QFETCH(double, stored);
        QFETCH(double, shown);
        QCOMPARE(scaledToOption(kOptions, index, stored), shown);
        QCOMPARE(scaledFromOption(kOptions, index, shown), stored);
    }

    void emptyListKeepsTheValue()
    {
        QCOMPARE(scaledToOption({}, 0, 7.5), 7.5);
        QCOMPARE(scaledFromOption({}, 0, 7.5), 7.5);
    }

    void floatListsTreatNoValueAsEqual_data()
    {
        QTest::addColumn<QVector<float>>("a");
        QTest::addColumn<QVector<float>>("b");
        QTest::addColumn<bool>("equal");
        // NaN never equals itself under ==, so a plain element comparison would report these
        // identical lists as different.
        QTest::newRow("both no value")
            << QVector<float>{1.0f, kNaN} << QVector<float>{1.0f, kNaN} << true;
        QTest::newRow("no value against 0")
            << QVector<float>{1.0f, kNaN} << QVector<float>{1.0f, 0.0f} << false;
        QTest::newRow("shorter") << QVector<float>{1.0f} << QVector<float>{1.0f, 2.0f} << false;
        QTest::newRow("both empty") << QVector<float>{} << QVector<float>{} << true;
        // The matching NaN pair at the end must not hide the difference found earlier.
        QTest::newRow("first pair differs")
            << QVector<float>{1.0f, kNaN} << QVector<float>{2.0f, kNaN} << false;
    }

    void floatListsTreatNoValueAsEqual()
    {
        QFETCH(QVector<float>, a);
        QFETCH(QVector<float>, b);
        QFETCH(bool, equal);
        // Compared in both orders, because a check made on one side only could miss a NaN or the
        // longer list.
        QCOMPARE(Vtl15CegcR35Float::isEqual(a, b), equal);
        QCOMPARE(Vtl15CegcR35Float::isEqual(b, a), equal);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15SettingsValueScaling)
#include "tst_vtl15settingsvaluescaling.moc"
