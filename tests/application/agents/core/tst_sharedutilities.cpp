// ctest-variants: de_DE
#include "SharedUtilities.h"
#include "VtlTest.h"

#include <QtTest/QtTest>

#include <limits>

using namespace Vtl15;

class TstSharedUtilities : public QObject
{
    Q_OBJECT

private slots:
    void magnitudes_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("magnitude");
        QTest::addColumn<double>("divisor");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("small") << 99999.9 << 0 << 1.0 << "";
        QTest::newRow("exactly 100000") << 100000.0 << 1 << 1e3 << "k";
        QTest::newRow("negative") << -5e9 << 0 << 1.0 << "";
        QTest::newRow("mega") << 1e8 << 2 << 1e6 << "M";
        QTest::newRow("giga") << 99999999999999.0 << 3 << 1e9 << "G";
        QTest::newRow("from 1e14 none") << 1e14 << 0 << 1.0 << "";
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 0 << 1.0 << "";
    }
    void magnitudes()
    {
        QFETCH(double, value);
        QFETCH(int, magnitude);
        QFETCH(double, divisor);
        QFETCH(QString, prefix);
        QCOMPARE(magnitudeClass(value), magnitude);
        QCOMPARE(magnitudeDivisor(magnitude), divisor);
        QCOMPARE(magnitudePrefix(magnitude), prefix);
    }

    void classesOutsideTheTable()
    {
        QCOMPARE(validMagnitudeClass(4), 0);
        QCOMPARE(validMagnitudeClass(-1), 0);
        QCOMPARE(validMagnitudeClass(3), 3);
        QCOMPARE(magnitudeDivisor(7), 1.0);
        QCOMPARE(magnitudePrefix(-2), QString());
    }

    void localeChoices()
    {
        QCOMPARE(dateSeparator(QLocale(QLocale::German, QLocale::Germany)), QLatin1Char('-'));
        QCOMPARE(dateSeparator(QLocale(QLocale::English, QLocale::UnitedStates)), QLatin1Char('/'));
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(phasorStartAngle(), 0);
        QVERIFY(isUnitedStates());
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        QCOMPARE(phasorStartAngle(), 270);
        QCOMPARE(defaultDecimalPoint(), QLatin1Char(','));
        QLocale::setDefault(previous);
    }

    void fixedFields()
    {
        const char field[8] = {'R', '3', '5', '\0', 'x', 'y', 'z', 'w'};
        QCOMPARE(textFromFixedField(field, 8), QStringLiteral("R35"));
        QCOMPARE(textFromFixedField("ABCDEFGH", 4), QStringLiteral("ABCD"));
        QCOMPARE(textFromFixedField(nullptr, 4), QString());
    }
};

VTL_TEST_MAIN_CORE(TstSharedUtilities)
#include "tst_sharedutilities.moc"
