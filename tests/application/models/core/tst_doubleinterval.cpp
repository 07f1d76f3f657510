// ctest-variants: de_DE
#include "DoubleInterval.h"
#include "VtlTest.h"

#include <QtCore/QMap>
#include <QtCore/QPair>

#include <limits>
#include <map>

using namespace CommonRepresentations;

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Intervals that overlap, touch, nest and share ends, with every closedness.
QList<DoubleInterval> sampleIntervals()
{
    // Ten pairs of ends times four closednesses give 40 intervals, no two alike, which the map
    // test below relies on.
    QList<DoubleInterval> intervals;
    const double ends[][2] = {{0, 10},      {0, 5},         {5, 10}, {2, 8},    {10, 20},
                              {49.5, 50.5}, {0, kInfinity}, {5, 5},  {kNaN, 1}, {1, kNaN}};
    for (const auto& pair : ends) {
        // The two low bits of the counter are the flags: 0 is open at both ends, 1 closed at the
        // lower, 2 closed at the upper and 3 closed at both.
        for (int closedness = 0; closedness < 4; ++closedness)
            intervals << DoubleInterval(pair[0], pair[1], closedness & 1, closedness & 2);
    }
    return intervals;
}

// Ordered containers take two keys for the same when neither sorts before the other. Operator ==
// cannot stand in for this, as an interval with a NaN end is unequal to itself.
bool equivalent(const DoubleInterval& a, const DoubleInterval& b)
{
    return !(a < b) && !(b < a);
}

} // namespace

// Checks containment, equality, texts and order of intervals whose ends can be open, closed,
// infinite or NaN. The order has two duties: it sorts intervals that lie apart by position, and it
// stays consistent for overlapping ones, so that they can be map keys. The two tests of the second
// duty share sampleIntervals().
class TstDoubleInterval : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        const DoubleInterval interval;
        QCOMPARE(interval.lower(), 0.0);
        QCOMPARE(interval.upper(), 0.0);
        QVERIFY(interval.isLowerClosed());
        QVERIFY(interval.isUpperClosed());
        QVERIFY(interval.contains(0));
        QCOMPARE(interval.toString(), QStringLiteral("[0, 0]"));
    }

    void contains_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("halfOpen");
        QTest::addColumn<bool>("closed");
        // An end belongs to the interval when it is closed: 49.5 is outside (49.5, 50.5] and
        // inside [49.5, 50.5].
        QTest::newRow("lower end") << 49.5 << false << true;
        QTest::newRow("upper end") << 50.5 << true << true;
        QTest::newRow("inside") << 50.0 << true << true;
        QTest::newRow("below") << 49.4 << false << false;
        QTest::newRow("above") << 50.6 << false << false;
        QTest::newRow("nan") << kNaN << false << false;
    }

    void contains()
    {
        QFETCH(double, value);
        QTEST(DoubleInterval(49.5, 50.5, false, true).contains(value), "halfOpen");
        QTEST(DoubleInterval(49.5, 50.5, true, true).contains(value), "closed");
    }

    void containsWithoutUpperBound()
    {
        const DoubleInterval interval(0, kInfinity, true, false);
        QVERIFY(interval.contains(0));
        QVERIFY(interval.contains(1e300));
        // The open upper end keeps infinity itself out, while a finite value as large as 1e300 is
        // inside.
        QVERIFY(!interval.contains(kInfinity));
        QVERIFY(!interval.contains(-1e-9));
    }

    void equality()
    {
        QVERIFY(DoubleInterval(1, 2, true, false) == DoubleInterval(1, 2, true, false));
        QVERIFY(DoubleInterval(1, 2, true, false) != DoubleInterval(1, 2, true, true));
        QVERIFY(DoubleInterval(1, 2, true, false) != DoubleInterval(1, 2, false, false));
        QVERIFY(DoubleInterval(1, 2, true, true) != DoubleInterval(1, 3, true, true));
        const DoubleInterval withNaN(kNaN, 2, true, true);
        // Equality follows the floating-point rule for NaN, unlike the order, in which such an
        // interval is equivalent to itself and can be found as a key.
        QVERIFY(!(withNaN == withNaN));
    }

    void texts_data()
    {
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        QTest::addColumn<bool>("lowerClosed");
        QTest::addColumn<bool>("upperClosed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("comparison");
        const QString le = QString(QChar(0x2264));
        QTest::newRow("closed") << 0.5 << 2.0 << true << true << "[0.5, 2]"
                                << "0.50 " + le + " THD " + le + " 2.00";
        QTest::newRow("half open") << 49.5 << 50.5 << false << true << "(49.5, 50.5]"
                                   << "49.50 < THD " + le + " 50.50";
        // A closed lower end of 0 is left out of the comparison text together with its sign, and
        // so is an open infinite upper end in the next rows. The blank beside the name stays,
        // hence the leading blank here and the trailing one after "1.00".
        QTest::newRow("from zero") << 0.0 << 10.0 << true << false << "[0, 10)"
                                   << " THD < 10.00";
        QTest::newRow("to infinity") << 1.0 << kInfinity << true << false << "[1, inf)"
                                     << "1.00 " + le + " THD ";
        QTest::newRow("everything") << 0.0 << kInfinity << true << false << "[0, inf)"
                                    << " THD ";
        // An upper end of 0 is printed, other than a lower one.
        QTest::newRow("negative") << -1.25 << 0.0 << false << false << "(-1.25, 0)"
                                  << "-1.25 < THD < 0.00";
        // toString() keeps six significant digits, so 1234567 turns into 1.23457e+06. The
        // comparison text has fixed decimals instead, which reduces 1e-7 to 0.00. The ends are in
        // falling order here and neither text sorts them.
        QTest::newRow("large") << 1234567.0 << 1e-7 << true << true << "[1.23457e+06, 1e-07]"
                               << "1234567.00 " + le + " THD " + le + " 0.00";
        // The double nearest to 0.005 lies slightly above it, so two decimals give 0.01, whereas
        // 2.004 goes down to 2.00.
        QTest::newRow("rounded") << 0.005 << 2.004 << true << false << "[0.005, 2.004)"
                                 << "0.01 " + le + " THD < 2.00";
        QTest::newRow("nan lower") << kNaN << 1.0 << true << true << "[nan, 1]"
                                   << "nan " + le + " THD " + le + " 1.00";
    }

    void texts()
    {
        QFETCH(double, lower);
        QFETCH(double, upper);
        QFETCH(bool, lowerClosed);
        QFETCH(bool, upperClosed);
        const DoubleInterval interval(lower, upper, lowerClosed, upperClosed);
        // The expected texts have a decimal point, so the formatting must not follow a locale that
        // writes a comma, such as de_DE.
        QTEST(interval.toString(), "text");
        QTEST(interval.comparisonText(QStringLiteral("THD"), 2), "comparison");
    }

    void comparisonTextDecimals()
    {
        const DoubleInterval frequency(0, kInfinity, true, false);
        // Neither end is printed, so the number of decimals has no effect.
        QCOMPARE(frequency.comparisonText(QStringLiteral("f"), 1), QStringLiteral(" f "));
        const DoubleInterval band(49.5, 50.5, true, false);
        QCOMPARE(band.comparisonText(QStringLiteral("f"), 1),
                 QString("49.5 " + QString(QChar(0x2264)) + " f < 50.5"));
        QCOMPARE(band.comparisonText(QStringLiteral("f"), 3),
                 QString("49.500 " + QString(QChar(0x2264)) + " f < 50.500"));
    }

    void debugStream()
    {
        QString text;
        // The stream's default mode puts a blank after each item, and the interval has to follow
        // suit with exactly one.
        QDebug(&text) << DoubleInterval(49.5, 50.5, false, true) << "next";
        QCOMPARE(text, QStringLiteral("(49.5, 50.5] next "));

        QString tight;
        // The interval is followed by a blank even under nospace(), but the mode itself survives:
        // nothing follows the "b".
        QDebug(&tight).nospace() << "a" << DoubleInterval() << "b";
        QCOMPARE(tight, QStringLiteral("a[0, 0] b"));
    }

    void orderKeepsIntervalsThatDoNotOverlap()
    {
        // Neighbours may touch as long as they share no value: [0, 1) ends where [1, 2] starts,
        // and [0, 0] holds the 0 that (0, 1] leaves out.
        const QList<QPair<DoubleInterval, DoubleInterval>> belowAbove = {
            {DoubleInterval(0, 1, true, true), DoubleInterval(2, 3, true, true)},
            {DoubleInterval(0, 1, true, false), DoubleInterval(1, 2, true, true)},
            {DoubleInterval(0, 0, true, true), DoubleInterval(0, 1, false, true)},
            {DoubleInterval(49.5, 50.5, false, false),
             DoubleInterval(50.5, kInfinity, true, false)},
            {DoubleInterval(-5, -1, true, true), DoubleInterval(0, 0, true, true)},
        };
        for (const auto& pair : belowAbove) {
            QVERIFY2(pair.first < pair.second, qPrintable(pair.first.toString()));
            // The reverse is tested as well, because an order that claimed both directions would
            // pass the first check.
            QVERIFY2(!(pair.second < pair.first), qPrintable(pair.second.toString()));
        }
    }

    void orderIsStrictWeak()
    {
        const QList<DoubleInterval> intervals = sampleIntervals();
        for (const DoubleInterval& a : intervals) {
            QVERIFY(!(a < a));
            for (const DoubleInterval& b : intervals) {
                QVERIFY(!(a < b && b < a));
                for (const DoubleInterval& c : intervals) {
                    if (a < b && b < c)
                        QVERIFY(a < c);
                    // Equivalence has to carry over too. With plain comparisons a NaN end would be
                    // equivalent to both 1 and 2 although 1 sorts before 2, and a map would then
                    // lose keys.
                    if (equivalent(a, b) && equivalent(b, c))
                        QVERIFY(equivalent(a, c));
                }
            }
        }
        // Overlapping intervals that the plain three-way test would put before each other.
        const DoubleInterval wide(0, 10, true, true);
        const DoubleInterval inner(2, 8, true, true);
        // The lower end decides first, so [0, 10] precedes [2, 8] although it also reaches beyond
        // it.
        QVERIFY(wide < inner);
        QVERIFY(!(inner < wide));
        // With equal ends the closed lower end comes first, since it starts at the value itself,
        // and the open upper end comes first, since it stops short of it.
        QVERIFY(DoubleInterval(1, 2, true, true) < DoubleInterval(1, 2, false, true));
        QVERIFY(DoubleInterval(1, 2, true, false) < DoubleInterval(1, 2, true, true));
    }

    void mapsKeyedByIntervalsFindEveryKey()
    {
        const QList<DoubleInterval> intervals = sampleIntervals();
        std::map<DoubleInterval, int> byInterval;
        // QPair compares its first members and falls back on the second when the first are
        // equivalent, so this map uses the interval order twice per key.
        QMap<QPair<DoubleInterval, DoubleInterval>, int> byPair;
        for (int i = 0; i < intervals.size(); ++i) {
            byInterval[intervals.at(i)] = i;
            // The partner is counted from the back: interval 0 pairs with 39 and interval 1 with
            // 38.
            byPair.insert(qMakePair(intervals.at(i), intervals.at(intervals.size() - 1 - i)), i);
        }
        // Every sample differs from every other in an end or a closedness, NaN ends included.
        QCOMPARE(int(byInterval.size()), intervals.size());
        QCOMPARE(byPair.size(), intervals.size());
        for (int i = 0; i < intervals.size(); ++i) {
            const DoubleInterval& key = intervals.at(i);
            QCOMPARE(byInterval.at(key), i);
            // The default of -1 is no index of a sample, so a key that is not found cannot pass
            // for a found one.
            QCOMPARE(byPair.value(qMakePair(key, intervals.at(intervals.size() - 1 - i)), -1), i);
        }
        // The lowest lower end wins, then its closed form, then the lowest upper end in its open
        // form. This also shows that a NaN lower end does not sort before 0.
        QCOMPARE(byInterval.begin()->first.toString(), QStringLiteral("[0, 5)"));
    }
};

VTL_TEST_MAIN_CORE(TstDoubleInterval)
#include "tst_doubleinterval.moc"
