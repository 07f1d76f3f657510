// ctest-variants: de_DE
#include "SharedUtilities.h"
#include "VtlTest.h"

#include <QtTest/QtTest>

#include <limits>

using namespace Vtl15;

// Pins the display helpers to fixed values: the magnitude classes with their divisors and
// prefixes, the choices made from the locale, the phase labels and the text of fixed-size fields.
// The table slots hand their values to the slot of the same name without "_data".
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
        // A value gets a prefix only from 100000 on, so 99999.9 is still written in full while
        // 100000 becomes 100 k.
        QTest::newRow("small") << 99999.9 << 0 << 1.0 << "";
        QTest::newRow("exactly 100000") << 100000.0 << 1 << 1e3 << "k";
        // The sign counts: a negative value stays in class 0 however large its amount is.
        QTest::newRow("negative") << -5e9 << 0 << 1.0 << "";
        QTest::newRow("mega") << 1e8 << 2 << 1e6 << "M";
        // Class 3 ends just below 1e14; from there on the value falls back to class 0 instead of
        // keeping the "G".
        QTest::newRow("giga") << 99999999999999.0 << 3 << 1e9 << "G";
        QTest::newRow("from 1e14 none") << 1e14 << 0 << 1.0 << "";
        // Comparisons of NaN with a bound are false, so it must end in the class without a prefix.
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 0 << 1.0 << "";
    }
    void magnitudes()
    {
        QFETCH(double, value);
        QFETCH(int, magnitude);
        QFETCH(double, divisor);
        QFETCH(QString, prefix);
        QCOMPARE(magnitudeClass(value), magnitude);
        // Divisor and prefix are looked up with the expected class, so they are checked as a table
        // of their own.
        QCOMPARE(magnitudeDivisor(magnitude), divisor);
        QCOMPARE(magnitudePrefix(magnitude), prefix);
    }

    // A class outside 0 to 3 counts as class 0, so the divisor is 1 and the prefix is empty; 3 is
    // the last one kept.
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
        // The default locale belongs to the whole process, and the functions without a locale
        // argument depend on it. The earlier one is kept here and put back at the end for the
        // slots that follow.
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(phasorStartAngle(), 0);
        QVERIFY(isUnitedStates());
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        QCOMPARE(phasorStartAngle(), 270);
        QCOMPARE(defaultDecimalPoint(), QLatin1Char(','));
        QLocale::setDefault(previous);
    }

    void phaseLabels_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("measureType");
        QTest::addColumn<int>("mainsType");
        QTest::addColumn<QByteArray>("label");
        // Voltage (0) on delta (4) and on wye with neutral (3).
        QTest::newRow("L1 delta voltage") << 0 << 0 << 4 << QByteArray("L12");
        // The same channel and quantity as the row above; only the mains type decides between "L1"
        // and "L12".
        QTest::newRow("L1 wye voltage") << 0 << 0 << 3 << QByteArray("L1");
        // Channels 8 and 9 are named like 1 and 2: on a delta, voltage on 8 gives "L23" as channel
        // 1 does.
        QTest::newRow("second L2 slot delta") << 8 << 0 << 12 << QByteArray("L23");
        // The wye without V2 keeps its neutral and its phase names; the open delta has none.
        QTest::newRow("L3 wye without V2 voltage") << 2 << 0 << 8 << QByteArray("L3");
        // The third phase pairs with the first, so the label wraps round to "L31".
        QTest::newRow("L3 open delta voltage") << 2 << 0 << 9 << QByteArray("L31");
        QTest::newRow("L2 inverter 3-wire voltage") << 1 << 0 << 15 << QByteArray("L23");
        // Current (1) is measured in a line even on delta.
        QTest::newRow("L1 delta current") << 0 << 1 << 4 << QByteArray("L1");
        // Type 27 follows the voltage rule: on a delta it gets the pair of phases, not the single
        // line.
        QTest::newRow("Pst delta") << 9 << 27 << 6 << QByteArray("L31");
        QTest::newRow("N-PE keeps its name") << 3 << 0 << 4 << QByteArray("N-PE");
        // This channel is itself a pair, so even a current keeps the name "L23".
        QTest::newRow("L23 pair") << 5 << 1 << 3 << QByteArray("L23");
        QTest::newRow("N") << 10 << 1 << 3 << QByteArray("N");
        QTest::newRow("L2-PE") << 12 << 0 << 3 << QByteArray("L2-PE");
        // The total has no label, and neither does an unknown channel, whereas 254 has the label
        // "Any".
        QTest::newRow("total") << 14 << 0 << 3 << QByteArray();
        QTest::newRow("any") << 254 << 0 << 4 << QByteArray("Any");
        QTest::newRow("unknown channel") << 200 << 0 << 4 << QByteArray();
        // Unbalance quantities belong to no wire.
        for (const int unbalance : {25, 26, 248, 252})
            QTest::addRow("unbalance %d", unbalance) << 0 << unbalance << 4 << QByteArray();
    }

    void phaseLabels()
    {
        QFETCH(int, channel);
        QFETCH(int, measureType);
        QFETCH(int, mainsType);
        QFETCH(QByteArray, label);
        // The table holds plain integers; all its values fit into the eight bits that the function
        // takes.
        QCOMPARE(phaseLabel(quint8(channel), quint8(measureType), quint8(mainsType)), label);
    }

    void fixedFields()
    {
        // The text ends at the first null byte, so the four characters behind it must not appear.
        const char field[8] = {'R', '3', '5', '\0', 'x', 'y', 'z', 'w'};
        QCOMPARE(textFromFixedField(field, 8), QStringLiteral("R35"));
        // Without a null byte inside the field the given size ends the text: four of the eight
        // characters are taken.
        QCOMPARE(textFromFixedField("ABCDEFGH", 4), QStringLiteral("ABCD"));
        QCOMPARE(textFromFixedField(nullptr, 4), QString());
    }
};

VTL_TEST_MAIN_CORE(TstSharedUtilities)
#include "tst_sharedutilities.moc"
