// The shared rules of the norm evaluation: the series names, the share within limits, the
// extremes, the index rule of the percentiles, the percentage limits, the ratio guard and the
// daily windows with a reversed range.

#include "EvaluationStatistics.h"

#include "VtlTest.h"

#include <QtTest/QtTest>

#include <cmath>
#include <numeric>

using namespace Reports;

class TstEvaluationStatistics : public QObject
{
    Q_OBJECT

private slots:
    void percentiles_data()
    {
        QTest::addColumn<QVector<double>>("series");
        QTest::addColumn<double>("p");
        QTest::addColumn<double>("expected");
        const QVector<double> four{4, 2, 1, 3};
        QTest::newRow("95 of four") << four << 95.0 << 4.0;
        QTest::newRow("50 of four") << four << 50.0 << 2.0;
        QTest::newRow("0 of four") << four << 0.0 << 1.0;
        QTest::newRow("100 of four") << four << 100.0 << 4.0;
        QTest::newRow("above 100 counts as 100") << four << 150.0 << 4.0;
        QTest::newRow("NaN counts as 0") << four << qQNaN() << 1.0;
        QTest::newRow("below 0 counts as 0") << four << -5.0 << 1.0;
        // A quarter of four values falls on the first value, three quarters on the third.
        QTest::newRow("25 of four, rank stays") << four << 25.0 << 1.0;
        QTest::newRow("26 of four, next rank") << four << 26.0 << 2.0;
        QTest::newRow("75 of four, rank stays") << four << 75.0 << 3.0;
        QTest::newRow("one value") << QVector<double>{7} << 95.0 << 7.0;
        // Where p / 100 equals (h + 1) / n the rank stays h: 1 ... 20 at 95 gives h = 18 and
        // the 19th value, 1 ... 200 at 99.5 gives h = 198 and the 199th.
        QVector<double> twenty(20);
        std::iota(twenty.begin(), twenty.end(), 1.0);
        QTest::newRow("95 of twenty") << twenty << 95.0 << 19.0;
        QVector<double> twoHundred(200);
        std::iota(twoHundred.begin(), twoHundred.end(), 1.0);
        QTest::newRow("99.5 of two hundred") << twoHundred << 99.5 << 199.0;
        QTest::newRow("96 of twenty") << twenty << 96.0 << 20.0;
        QVector<double> hundred(100);
        std::iota(hundred.begin(), hundred.end(), 1.0);
        QTest::newRow("95 of a hundred") << hundred << 95.0 << 95.0;
    }
    void percentiles()
    {
        QFETCH(QVector<double>, series);
        QFETCH(double, p);
        QFETCH(double, expected);
        const QMap<double, double> result = Reports::percentiles(series, {p});
        QCOMPARE(result.size(), 1);
        QCOMPARE(result.first(), expected);
        QVERIFY(Reports::percentiles({}, {p}).isEmpty());
    }

    void severalPercentilesOfOneSeries()
    {
        // Sorted: 1 3 3 5 7 9 NaN; the ranks asked out of order.
        const QVector<double> series{5, qQNaN(), 3, 9, 1, 7, 3};
        const QMap<double, double> result = Reports::percentiles(series, {50, 0, 80, 20, 95});
        QCOMPARE(result.size(), 5);
        QCOMPARE(result.value(50), 5.0);
        QCOMPARE(result.value(0), 1.0);
        QCOMPARE(result.value(80), 9.0);
        QCOMPARE(result.value(20), 3.0);
        QVERIFY(std::isnan(result.value(95)));
        // The greatest rank is the NaN; 40 and 41 share rank 2 (h = floor(0.4 x 6) = 2, and
        // 0.41 is not above 3 / 7).
        const QMap<double, double> shared = Reports::percentiles(series, {100, 41, 40, 0});
        QCOMPARE(shared.size(), 4);
        QVERIFY(std::isnan(shared.value(100)));
        QCOMPARE(shared.value(41), 3.0);
        QCOMPARE(shared.value(40), 3.0);
        QCOMPARE(shared.value(0), 1.0);
        // Without NaN the greatest rank is the maximum.
        QCOMPARE(Reports::percentiles({5, 3, 9, 1}, {100, 0}),
                 (QMap<double, double>{{100.0, 9.0}, {0.0, 1.0}}));
    }

    void shareAndExtremes()
    {
        const QVector<double> series{1.0, 2.0, qQNaN(), 4.0};
        QCOMPARE(shareWithin(series, 1.0, 2.0), 50.0);
        QCOMPARE(shareWithin(series, 0.0, 10.0), 75.0);
        QVERIFY(std::isnan(shareWithin({}, 0.0, 1.0)));
        QCOMPARE(maximumOf({3.0, 5.0, 1.0}), 5.0);
        QCOMPARE(minimumOf({3.0, 5.0, 1.0}), 1.0);
        QVERIFY(std::isnan(maximumOf({})));
        QVERIFY(std::isnan(minimumOf({})));
        // A NaN later in the series never replaces the extreme found so far.
        QCOMPARE(maximumOf({1.0, qQNaN(), 3.0}), 3.0);
        QCOMPARE(minimumOf({1.0, qQNaN(), 3.0}), 1.0);
    }

    void limitsAndRatios()
    {
        QCOMPARE(absoluteLimit(230.0, 10.0), 253.0);
        QCOMPARE(absoluteLimit(230.0, -10.0), 207.0);
        QCOMPARE(guardedRatio(1e-17, -1e-17), 0.0);
        QCOMPARE(guardedRatio(1.0, 4.0), 0.25);
        QVERIFY(std::isinf(guardedRatio(1.0, 0.0)));

        const QVector<Vtl15::Vtl15CmgValueTypeWithUnit> types =
            seriesTypes(13, Vtl15::Vtl15CmgValueType(0, 1, 130), 14, 1);
        QCOMPARE(types.size(), 2);
        QCOMPARE(quint8(types.at(0).valueType().measureType()), quint8(231));
        QCOMPARE(types.at(0).valueType().channel(), quint8(254));
        QCOMPARE(int(types.at(0).averaging()), 13);
        QCOMPARE(types.at(1).valueType().channel(), quint8(1));
        QCOMPARE(int(types.at(1).averaging()), 14);
        QCOMPARE(types.at(1).unit(), 1);
    }

    void dailyWindows()
    {
        constexpr quint64 kDay = 86400ull * 1000 * 1000 * 1000;
        const Vtl15::Vtl15CmtDateTime start(1772409600ull * 1000 * 1000 * 1000);
        const Vtl15::Vtl15CmtDateTime end(start.nanoseconds() + 3 * kDay + kDay / 2);
        const Vtl15::Vtl15CmtDateTimeRange range(start, end);
        QCOMPARE(dayCount(range), 3);
        const Vtl15::Vtl15CmtDateTimeRange second = dayWindow(range, 1);
        QCOMPARE(second.begin().nanoseconds(), start.nanoseconds() + kDay);
        QCOMPARE(second.end().nanoseconds(), start.nanoseconds() + 2 * kDay);
        // A range whose end precedes its start has no day, with the warning.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^ rFrom:.*rTo:")));
        QCOMPARE(dayCount(Vtl15::Vtl15CmtDateTimeRange(end, start)), 0);
        QCOMPARE(dayCount(Vtl15::Vtl15CmtDateTimeRange(
                     start, Vtl15::Vtl15CmtDateTime(start.nanoseconds() + kDay))),
                 1);
    }
};

VTL_TEST_MAIN_CORE(TstEvaluationStatistics)
#include "tst_evaluationstatistics.moc"
