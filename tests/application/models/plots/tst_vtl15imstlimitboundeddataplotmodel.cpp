// The bar models: one bar per harmonic order from 0 to the value (negative values below 0, NaN
// as lower y), the horizontal range with and without the hidden first bar, bars merged per pixel
// bucket into their lowest and highest value, empty answers for an empty range or no pixels, and
// the live harmonics bars that leave one order out and close up over the gap.

#include "Vtl15CmstAnalysisHarmonicsPlotModel.h"
#include "Vtl15CmstLiveModeHarmonicsPlotModel.h"

#include "VtlTest.h"

#include <QtTest/QSignalSpy>

#include <cmath>

using namespace Vtl15;
using Bars = QVector<Vtl15SmgrBoundedDot>;
using Range = QPair<qint64, qint64>;

namespace {

// Orders 1 to 50 with the value 10 x order, every seventh one negative.
QVector<Vtl15SmgrDot> harmonics()
{
    QVector<Vtl15SmgrDot> values;
    for (int order = 1; order <= 50; ++order)
        values.append(Vtl15SmgrDot{order, (order % 7 == 0 ? -1.0 : 1.0) * 10.0 * order});
    return values;
}

Vtl15SmgrBoundedDot bar(qint64 x, double lower, double upper, qint64 width = 1)
{
    return Vtl15SmgrBoundedDot{{x, lower}, {x, upper}, width, x};
}

} // namespace

class TstVtl15ImstLimitBoundedDataPlotModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<QPair<qint64, qint64>>("QPair<qint64,qint64>"); }

    void rangeFollowsTheShownBars()
    {
        Vtl15CmstAnalysisHarmonicsPlotModel model(Vtl15CmgValueTypeWithUnit(), harmonics());
        QCOMPARE(model.horizontalRange(), qMakePair(qint64(1), qint64(51)));
        QCOMPARE(model.resolution(), qint64(1));
        QSignalSpy changed(&model, &Vtl15ImstPlotModel::signalDataModelChanged);
        QSignalSpy aboutToChange(&model, &Vtl15ImstPlotModel::signalDataModelAboutToChange);
        model.setHideFirstHarmonic(true);
        QCOMPARE(model.horizontalRange(), qMakePair(qint64(2), qint64(51)));
        model.setHideFirstHarmonic(true);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(aboutToChange.count(), 0);

        // The only bar hidden: nothing left to show.
        Vtl15CmstAnalysisHarmonicsPlotModel single(Vtl15CmgValueTypeWithUnit(), {{1, 5.0}});
        single.setHideFirstHarmonic(true);
        QCOMPARE(single.horizontalRange(), qMakePair(qint64(0), qint64(0)));
        Vtl15CmstAnalysisHarmonicsPlotModel none(Vtl15CmgValueTypeWithUnit(), {});
        QCOMPARE(none.horizontalRange(), qMakePair(qint64(0), qint64(0)));
    }

    void barsRunFromZeroToTheValue()
    {
        Vtl15CmstAnalysisHarmonicsPlotModel model(Vtl15CmgValueTypeWithUnit(),
                                                  {{0, 5.0}, {1, -2.0}, {2, qQNaN()}});
        const Bars bars = model.data(0, 3, 100);
        QCOMPARE(bars.size(), 3);
        QCOMPARE(bars.at(0), bar(0, 0.0, 5.0));
        QCOMPARE(bars.at(1), bar(1, -2.0, 0.0));
        QVERIFY(std::isnan(bars.at(2).lower.y));
        QCOMPARE(bars.at(2).upper.y, 0.0);
    }

    void barsMergePerPixelBucket_data()
    {
        QTest::addColumn<qint64>("from");
        QTest::addColumn<qint64>("to");
        QTest::addColumn<unsigned>("pixels");
        QTest::addColumn<int>("count");
        QTest::addColumn<qint64>("width");
        QTest::newRow("a pixel per bar") << qint64(1) << qint64(51) << 50u << 50 << qint64(1);
        QTest::newRow("more pixels than bars")
            << qint64(1) << qint64(51) << 400u << 50 << qint64(1);
        QTest::newRow("five bars a pixel") << qint64(1) << qint64(51) << 10u << 10 << qint64(5);
        QTest::newRow("empty range") << qint64(5) << qint64(5) << 100u << 0 << qint64(0);
        QTest::newRow("no pixels") << qint64(1) << qint64(51) << 0u << 0 << qint64(0);
        // Far beyond the bars: the empty buckets between are passed over.
        QTest::newRow("wide range")
            << qint64(-4000000000000) << qint64(4000000000000) << 1000u << 50 << qint64(1);
    }
    void barsMergePerPixelBucket()
    {
        QFETCH(qint64, from);
        QFETCH(qint64, to);
        QFETCH(unsigned, pixels);
        QFETCH(int, count);
        QFETCH(qint64, width);
        Vtl15CmstAnalysisHarmonicsPlotModel model(Vtl15CmgValueTypeWithUnit(), harmonics());
        const Bars bars = model.data(from, to, pixels);
        QCOMPARE(bars.size(), count);
        for (int i = 0; i < bars.size(); ++i) {
            const Vtl15SmgrBoundedDot& merged = bars.at(i);
            QCOMPARE(merged.width, width);
            // Lowest and highest value of the orders the bar covers.
            double lowest = 0.0;
            double highest = 0.0;
            for (qint64 order = merged.position - width + 1; order <= merged.position; ++order) {
                const double v = (order % 7 == 0 ? -1.0 : 1.0) * 10.0 * order;
                lowest = std::min(lowest, v);
                highest = std::max(highest, v);
            }
            QCOMPARE(merged.lower.y, lowest);
            QCOMPARE(merged.upper.y, highest);
        }
        if (count == 10)
            QCOMPARE(bars.last().position, qint64(50));
    }

    void liveBarsLeaveTheHiddenOrderOut()
    {
        Vtl15CmstLiveModeHarmonicsPlotModel model(Vtl15CmgValueTypeWithUnit(), 0);
        QSignalSpy aboutToChange(&model, &Vtl15ImstPlotModel::signalDataModelAboutToChange);
        QSignalSpy changed(&model, &Vtl15ImstPlotModel::signalDataModelChanged);
        model.setHiddenOrder(1);
        QCOMPARE(changed.count(), 0);
        model.setData({5.0, -2.0, 3.0});
        QCOMPARE(model.bars(), (Bars{bar(0, 0.0, 5.0), bar(1, 0.0, 3.0)}));
        QCOMPARE(model.horizontalRange(), qMakePair(qint64(0), qint64(2)));
        QCOMPARE(aboutToChange.count(), 1);
        QCOMPARE(aboutToChange.first().first().value<Range>(), Range(0, 0));
        QCOMPARE(changed.count(), 1);

        // Without a hidden order every value is a bar at its own order.
        Vtl15CmstLiveModeHarmonicsPlotModel all(Vtl15CmgValueTypeWithUnit(), 1);
        all.setData({1.0, 2.0});
        QCOMPARE(all.bars(), (Bars{bar(1, 0.0, 1.0), bar(2, 0.0, 2.0)}));
        // A negative value hangs below the axis; a NaN one has a NaN lower end.
        all.setData({-2.0, qQNaN()});
        QCOMPARE(all.bars().size(), 2);
        QCOMPARE(all.bars().at(0), bar(1, -2.0, 0.0));
        QVERIFY(std::isnan(all.bars().at(1).lower.y));
        QCOMPARE(all.bars().at(1).upper.y, 0.0);
        all.clear();
        QVERIFY(all.bars().isEmpty());
    }
};

VTL_TEST_MAIN(TstVtl15ImstLimitBoundedDataPlotModel)
#include "tst_vtl15imstlimitboundeddataplotmodel.moc"
