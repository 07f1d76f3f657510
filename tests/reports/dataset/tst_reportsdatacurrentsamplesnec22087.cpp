// The NEC 220.87 load-study record: when there are enough samples and the highest current held
// for twelve consecutive samples.

#include "VtlTest.h"

#include "ReportsDataCurrentSamplesNEC22087.h"

#include <QtTest/QtTest>

#include <cmath>
#include <limits>

using namespace Reports;

// Feeds one or two channels of samples into a fresh record and compares its enough-samples flag
// and sustained current with the row's expected value. That value plays two parts: a number means
// the record must have enough samples, NaN means it must not and must also answer NaN.
Q_DECLARE_METATYPE(QVector<double>)

class TstReportsDataCurrentSamplesNEC22087 : public QObject
{
    Q_OBJECT

private slots:
    void sustainedCurrent_data()
    {
        QTest::addColumn<QVector<double>>("first");
        QTest::addColumn<QVector<double>>("second");
        QTest::addColumn<double>("current");
        // The best twelve neighbours are 9 to 20, and the lowest of them, 9, is the current that
        // was held throughout.
        QVector<double> rising;
        for (int i = 1; i <= 20; ++i)
            rising << i;
        const QVector<double> twelve{5, 7, 3, 9, 8, 8, 6, 7, 9, 4, 6, 8};
        QTest::newRow("rising 1 to 20") << rising << QVector<double>() << 9.0;
        QTest::newRow("one run of twelve") << twelve << QVector<double>() << 3.0;
        QTest::newRow("best channel wins") << twelve << rising << 9.0;
        // With no positive current the result is the smallest positive double, not -1.0.
        QTest::newRow("all negative")
            << QVector<double>(12, -1.0) << QVector<double>() << std::numeric_limits<double>::min();
        // The first channel has twenty samples, yet the eleven of the second make the whole record
        // insufficient.
        QTest::newRow("eleven samples") << rising << QVector<double>(11, 50.0) << qQNaN();
    }
    void sustainedCurrent()
    {
        QFETCH(QVector<double>, first);
        QFETCH(QVector<double>, second);
        QFETCH(double, current);
        ReportsDataCurrentSamplesNEC22087 record;
        record.setSamples(7, first);
        // An empty second column leaves channel 8 unset, so such rows test one channel alone.
        if (!second.isEmpty())
            record.setSamples(8, second);
        QCOMPARE(record.hasEnoughSamples(), !std::isnan(current));
        if (std::isnan(current))
            QVERIFY(std::isnan(record.maximumSustainedCurrent()));
        else
            QCOMPARE(record.maximumSustainedCurrent(), current);
    }

    void freshRecord()
    {
        const ReportsDataCurrentSamplesNEC22087 record;
        QVERIFY(!record.hasEnoughSamples() && !record.enoughSamples());
        QVERIFY(std::isnan(record.deviceCurrent()) && std::isnan(record.circuitRating()));
        QVERIFY(record.timeChartImage().isEmpty());
    }
};

VTL_TEST_MAIN_CORE(TstReportsDataCurrentSamplesNEC22087)
#include "tst_reportsdatacurrentsamplesnec22087.moc"
