// The period-value model of the voltage-tolerance views: durations on the logarithmic axis (0 for
// no duration), points sorted by it with equal durations kept in their order, the dots and tags
// of a range matching one to one, and the value and duration bounds, which pass over values
// that are missing (NaN) wherever they lie.

#include "Vtl15CmstPeriodValuePlotModel.h"

#include "VtlTest.h"

#include <cmath>

using namespace Vtl15;
using Point = Vtl15CmstPeriodValuePlotModel::Point;

namespace {

constexpr qint64 kMs = 1000000;

// The tag travels as the point's date and time and comes back as a plain number from tagsInRange,
// which lets a test tell which point was found.
Point point(qint64 duration, double value, quint64 tag)
{
    return Point{Vtl15SmgrDot{duration, value}, Vtl15CmtDateTime(tag)};
}

} // namespace

class TstVtl15CmstPeriodValuePlotModel : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the function of the same name without _data once per row added here.
    void durationsLieOnTheLogarithmicAxis_data()
    {
        QTest::addColumn<qint64>("duration");
        QTest::addColumn<qint64>("position");
        QTest::newRow("none") << qint64(0) << qint64(0);
        QTest::newRow("negative") << qint64(-5) << qint64(0);
        // log10(1) is 0, so the shortest real duration shares position 0 with no duration at all.
        QTest::newRow("1 ns") << qint64(1) << qint64(0);
        // A factor of ten in duration is 4194304 positions.
        QTest::newRow("10 ns") << qint64(10) << qint64(4194304);
        // Adding 0.5 before floor rounds to the nearest position: log10(2e7) is about 7.30103,
        // which gives 30622739.
        QTest::newRow("20 ms") << 20 * kMs << qint64(std::floor(std::log10(2e7) * 4194304.0 + 0.5));
    }
    void durationsLieOnTheLogarithmicAxis()
    {
        QFETCH(qint64, duration);
        QFETCH(qint64, position);
        QCOMPARE(Vtl15CmstPeriodValuePlotModel::scaledDuration(duration), position);
    }

    void rangesGiveMatchingDotsAndTags()
    {
        const qint64 p10 = Vtl15CmstPeriodValuePlotModel::scaledDuration(10 * kMs);
        const qint64 p20 = Vtl15CmstPeriodValuePlotModel::scaledDuration(20 * kMs);
        // Given out of order on purpose: sorted by duration, the tags run 4, 2, 1, 3 and the
        // values 90, 80, 50, 30.
        Vtl15CmstPeriodValuePlotModel model(Vtl15CmgValueTypeWithUnit(),
                                            {point(20 * kMs, 50.0, 1), point(10 * kMs, 80.0, 2),
                                             point(20 * kMs, 30.0, 3), point(0, 90.0, 4)});
        QCOMPARE(model.horizontalRange(), qMakePair(qint64(0), p20));
        // The values fall as the durations grow, so these bounds cannot be read off the first and
        // last point in order.
        QCOMPARE(model.verticalRange(), qMakePair(30.0, 90.0));

        // A pixel count of 0 still gives every dot in the range here, and both ends belong to the
        // range.
        const QVector<Vtl15SmgrDot> dots = model.data(p10, p20, 0);
        QCOMPARE(dots.size(), 3);
        QCOMPARE(dots.at(0).y, 80.0);
        // Equal durations keep their input order.
        QCOMPARE(dots.at(1).y, 50.0);
        QCOMPARE(dots.at(2).y, 30.0);
        // Tag i belongs to dot i: 2 goes with 80, 1 with 50 and 3 with 30. A sort that swapped
        // equal durations would change both lists.
        QCOMPARE(model.tagsInRange(p10, p20), (QVector<qint64>{2, 1, 3}));
        // One position less at each end leaves out the dots lying exactly on the bounds.
        QCOMPARE(model.tagsInRange(p10 + 1, p20 - 1), QVector<qint64>());
        // A range of zero width still finds the point at its position, here the one without a
        // duration.
        QCOMPARE(model.data(0, 0, 0).size(), 1);
    }

    void boundsOfNoPoints()
    {
        Vtl15CmstPeriodValuePlotModel empty(Vtl15CmgValueTypeWithUnit(), {});
        QCOMPARE(empty.horizontalRange(), qMakePair(qint64(0), qint64(0)));
        // No points give 0 to 0, whereas points that all lack a value give NaN bounds.
        QCOMPARE(empty.verticalRange(), qMakePair(0.0, 0.0));
        QVERIFY(empty.data(0, 1000, 1).isEmpty());
    }

    void valueBoundsPassOverMissingValues_data()
    {
        QTest::addColumn<QVector<double>>("values"); // at durations of 1, 2, 3 ... ms
        QTest::addColumn<double>("lowest");
        QTest::addColumn<double>("highest");
        // Every ordering comparison with NaN is false, so a search that starts from the first
        // value and only compares would stay at NaN; the row guards against that.
        QTest::newRow("missing value of the shortest duration")
            << QVector<double>{qQNaN(), 5.0, 2.0} << 2.0 << 5.0;
        QTest::newRow("missing value in between")
            << QVector<double>{3.0, qQNaN(), 7.0} << 3.0 << 7.0;
        QTest::newRow("missing value of the longest duration")
            << QVector<double>{3.0, 7.0, qQNaN()} << 3.0 << 7.0;
        QTest::newRow("no value at all") << QVector<double>{qQNaN(), qQNaN()} << qQNaN() << qQNaN();
    }

    void valueBoundsPassOverMissingValues()
    {
        QFETCH(QVector<double>, values);
        QFETCH(double, lowest);
        QFETCH(double, highest);
        QVector<Point> points;
        // Durations start at 1 ms and rise with the index, so sorting leaves the values in the
        // row's order and the NaN stays where the row's name puts it.
        for (int i = 0; i < values.size(); ++i)
            points.append(point((i + 1) * kMs, values.at(i), quint64(i + 1)));
        Vtl15CmstPeriodValuePlotModel model(Vtl15CmgValueTypeWithUnit(), points);
        const QPair<double, double> range = model.verticalRange();
        // NaN is not equal to itself, so comparing the pair with == would fail even for the right
        // answer.
        if (std::isnan(lowest)) {
            QVERIFY(std::isnan(range.first));
            QVERIFY(std::isnan(range.second));
        } else {
            QCOMPARE(range, qMakePair(lowest, highest));
        }
        // The durations still span every point.
        QCOMPARE(model.horizontalRange().second,
                 Vtl15CmstPeriodValuePlotModel::scaledDuration(values.size() * kMs));
    }
};

VTL_TEST_MAIN(TstVtl15CmstPeriodValuePlotModel)
#include "tst_vtl15cmstperiodvalueplotmodel.moc"
