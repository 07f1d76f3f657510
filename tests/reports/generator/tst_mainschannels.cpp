// The channels of each mains type, the phase of a channel and the interpolating percentile that
// the norm evaluation reduces its series with.

#include "VtlTest.h"

#include "InterpolatedPercentile.h"
#include "MainsChannels.h"

#include <QtTest/QtTest>

#include <cmath>

using namespace Reports;

// Pins three free functions to tables of expected results. Qt Test runs each private slot as a
// test and calls a slot once for each row of the slot with the same name plus _data, so both names
// of a pair must change together. The slots share no state and can run in any order.
class TstMainsChannels : public QObject
{
    Q_OBJECT

private slots:
    void channels_data()
    {
        QTest::addColumn<int>("mains");
        QTest::addColumn<bool>("neutral");
        QTest::addColumn<bool>("total");
        QTest::addColumn<bool>("voltage");
        // The template type must be the one QFETCH names later, because Qt Test checks the two at
        // run time. The mains type stays an int here and is narrowed to quint8 at the call.
        QTest::addColumn<QList<quint8>>("channels");
        using L = QList<quint8>;
        QTest::newRow("single phase U") << 1 << false << false << true << L{0};
        QTest::newRow("single phase 14 I") << 14 << false << false << false << L{7};
        QTest::newRow("split phase U") << 2 << false << false << true << L{0, 1};
        QTest::newRow("split phase I+N") << 2 << true << false << false << L{7, 8, 10};
        // The neutral flag adds a different channel by quantity: 3 with voltage, 10 with current
        // as in the split phase row above. The total adds 14 in both cases, behind the neutral.
        QTest::newRow("wye N U+NPE+total") << 3 << true << true << true << L{0, 1, 2, 3, 14};
        QTest::newRow("wye without V2") << 8 << false << false << true << L{0, 1, 2};
        QTest::newRow("transducer 4P") << 10 << false << false << true << L{0, 1, 2};
        QTest::newRow("delta U") << 4 << false << false << true << L{4, 5, 6};
        QTest::newRow("delta I+total") << 4 << false << true << false << L{7, 8, 9, 14};
        QTest::newRow("15 three-phase") << 15 << false << false << true << L{4, 5, 6};
        QTest::newRow("0 none") << 0 << false << false << true << L{};
        // A mains type without phases still gets its neutral: the list is not empty, it holds
        // channel 10 alone.
        QTest::newRow("13 only the neutral") << 13 << true << false << false << L{10};
        QTest::newRow("inverter 4-wire U") << 16 << false << false << true << L{0, 1, 2};
        QTest::newRow("inverter 4-wire I+N+total")
            << 16 << true << true << false << L{7, 8, 9, 10, 14};
        QTest::newRow("17 none") << 17 << false << false << false << L{};
    }
    void channels()
    {
        QFETCH(int, mains);
        QFETCH(bool, neutral);
        QFETCH(bool, total);
        QFETCH(bool, voltage);
        QFETCH(QList<quint8>, channels);
        // Lists compare element by element, so the order of the channels is part of the
        // expectation, not just their presence.
        QCOMPARE(mainsChannels(quint8(mains), neutral, total, voltage), channels);
    }

    void wires()
    {
        // Phase-to-phase channels count to a single wire: 4 to L1, 5 to L2 and 6 to L3. Channels
        // 3, 10 and 14 belong to no phase.
        const QList<QPair<int, Vtl15::Wire>> rows = {
            {0, Vtl15::Wire_L1},   {4, Vtl15::Wire_L1},    {7, Vtl15::Wire_L1},
            {1, Vtl15::Wire_L2},   {5, Vtl15::Wire_L2},    {8, Vtl15::Wire_L2},
            {2, Vtl15::Wire_L3},   {6, Vtl15::Wire_L3},    {9, Vtl15::Wire_L3},
            {3, Vtl15::Wire_None}, {10, Vtl15::Wire_None}, {14, Vtl15::Wire_None}};
        for (const auto& row : rows) {
            QCOMPARE(channelWire(quint8(row.first)), row.second);
            QCOMPARE(channelPhases(quint8(row.first)), qint32(row.second));
        }
    }

    void percentile_data()
    {
        QTest::addColumn<QVector<double>>("series");
        QTest::addColumn<double>("p");
        QTest::addColumn<double>("expected");
        const QVector<double> five{5.0, 1.0, 3.0, 2.0, 4.0};
        QTest::newRow("minimum") << five << 0.0 << 1.0;
        QTest::newRow("maximum") << five << 100.0 << 5.0;
        QTest::newRow("median") << five << 50.0 << 3.0;
        // The rank is p / 100 * (n - 1) in the sorted series: 0.95 * 4 = 3.8, which lies 0.8 of
        // the way from 4 to 5, so 4.8.
        QTest::newRow("interpolated") << five << 95.0 << 4.8;
        QTest::newRow("between two") << QVector<double>{10.0, 20.0} << 25.0 << 12.5;
        QTest::newRow("one value") << QVector<double>{7.0} << 95.0 << 7.0;
        // NaN values are dropped before ranking, so n is 2 here and the maximum is 2.
        QTest::newRow("NaN left out") << QVector<double>{qQNaN(), 2.0, 1.0} << 100.0 << 2.0;
        QTest::newRow("below 0") << five << -0.1 << qQNaN();
        QTest::newRow("above 100") << five << 100.5 << qQNaN();
        QTest::newRow("NaN p") << five << qQNaN() << qQNaN();
        QTest::newRow("empty") << QVector<double>{} << 50.0 << qQNaN();
        QTest::newRow("only NaN") << QVector<double>{qQNaN()} << 50.0 << qQNaN();
    }
    void percentile()
    {
        QFETCH(QVector<double>, series);
        QFETCH(double, p);
        QFETCH(double, expected);
        const double result = interpolatedPercentile(series, p);
        // NaN never equals itself, so an expected NaN needs its own check. The tolerance covers
        // values such as 4.8 that have no exact binary form.
        if (std::isnan(expected))
            QVERIFY(std::isnan(result));
        else
            QVERIFY2(qAbs(result - expected) < 1e-12, qPrintable(QString::number(result)));
    }
};

VTL_TEST_MAIN_CORE(TstMainsChannels)
#include "tst_mainschannels.moc"
