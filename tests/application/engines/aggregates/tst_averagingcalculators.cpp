// Averaging calculators merging the samples of one or more columns over a longer period: their
// results for sample series, the skipped zero samples, NaN propagation, reset and repeated
// results.

#include "Vtl15CmstArithmeticMeanCalculator.h"
#include "Vtl15CmstArithmeticMeanToArithmeticMeanCalculator.h"
#include "Vtl15CmstEmptyCalculator.h"
#include "Vtl15CmstInstCalculator.h"
#include "Vtl15CmstInstRMSRelativeToInstRMSCalculator.h"
#include "Vtl15CmstMaxCalculator.h"
#include "Vtl15CmstMinCalculator.h"
#include "Vtl15CmstModifiedRMSRelativeModifiedRMSCalculator.h"
#include "Vtl15CmstPowerDeltaCalculator.h"
#include "Vtl15CmstRMSCalculator.h"
#include "Vtl15CmstRMSRelativeToRMSCalculator.h"

#include "VtlTest.h"

#include <functional>
#include <memory>

using Vtl15::Vtl15CmgValueType;
using Vtl15::Vtl15CmgValueTypeWithUnit;
using Vtl15::Vtl15ImstAggregateColumnModel;
using Vtl15::Vtl15ImstAvgCalculator;

namespace {

// SeriesColumn::value() never looks at the row, so this byte only gives the row pointer something
// to point at.
const uchar kSomeRow = 0;

// A column whose value in sample i is the i-th of its series; the series index is shared by the
// columns of one test as the row position is shared by the columns of one reader.
class SeriesColumn final : public Vtl15ImstAggregateColumnModel
{
public:
    // Both row and sample are kept by address, so the caller's variables must outlive the column.
    // Changing the one int moves every column built on it to the same sample.
    SeriesColumn(const uchar* const* row, const int* sample, QVector<double> series)
        : Vtl15ImstAggregateColumnModel(row, Vtl15CmgValueTypeWithUnit())
        , m_sample(sample)
        , m_series(std::move(series))
    {
    }
    // QVector::value() returns the default for an index outside the series, so reading past the
    // end gives NaN instead of asserting.
    double value() const override { return m_series.value(*m_sample, qQNaN()); }
    double size() const override { return 0; }

private:
    const int* m_sample;
    QVector<double> m_series;
};

using Columns = QVector<const Vtl15ImstAggregateColumnModel*>;
using Factory = std::function<Vtl15ImstAvgCalculator*(const Columns&)>;

} // namespace

// QTest::addColumn and QFETCH carry the factory in a QVariant, which needs this declaration. It
// specialises a Qt template and therefore has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Factory)

class TstAveragingCalculators : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this with results() by the _data suffix and runs results() once per row.
    void results_data();
    void results();
    void nullComponentMakesModifiedRmsNaN();
    void emptyCalculator();
};

void TstAveragingCalculators::results_data()
{
    QTest::addColumn<Factory>("factory");
    // One series per column; the calculator samples them in step.
    QTest::addColumn<QVector<QVector<double>>>("series");
    // NaN here means that the calculator has to return NaN; results() tests that case separately.
    QTest::addColumn<double>("expected");

    using namespace Vtl15;
    const double nan = qQNaN();
    // The measure type is captured by value because the returned factory runs long after this call
    // has ended.
    auto mean = [](quint8 measureType) {
        return Factory([measureType](const Columns& c) {
            return new Vtl15CmstArithmeticMeanCalculator(c[0], measureType);
        });
    };
    auto rms = [](quint8 measureType) {
        return Factory([measureType](const Columns& c) {
            return new Vtl15CmstRMSCalculator(c[0], measureType);
        });
    };
    const Factory inst = [](const Columns& c) { return new Vtl15CmstInstCalculator(c[0]); };
    const Factory max = [](const Columns& c) { return new Vtl15CmstMaxCalculator(c[0]); };
    const Factory min = [](const Columns& c) { return new Vtl15CmstMinCalculator(c[0]); };
    const Factory delta = [](const Columns& c) {
        return new Vtl15CmstPowerDeltaCalculator(c[0], c[1]);
    };
    const Factory relative = [](const Columns& c) {
        return new Vtl15CmstRMSRelativeToRMSCalculator(c[0], c[1]);
    };
    const Factory meanRatio = [](const Columns& c) {
        return new Vtl15CmstArithmeticMeanToArithmeticMeanCalculator(c[0], c[1]);
    };
    const Factory instRelative = [](const Columns& c) {
        return new Vtl15CmstInstRMSRelativeToInstRMSCalculator(c[0], c[1]);
    };
    // The last column is the reference, the others are the components.
    const Factory modified = [](const Columns& c) {
        // With three columns, mid(0, 2) passes the first two as components and last() is the
        // reference. At least one column is required.
        return new Vtl15CmstModifiedRMSRelativeModifiedRMSCalculator(c.mid(0, c.size() - 1),
                                                                     c.last());
    };
    using S = QVector<QVector<double>>;

    // Skipping the zero gives (2 + 4) / 2 = 3; the next row counts it and gets 6 / 3 = 2.
    QTest::newRow("mean type 2 skips zero") << mean(2) << S{{2, 0, 4}} << 3.0;
    QTest::newRow("mean type 1 keeps zero") << mean(1) << S{{2, 0, 4}} << 2.0;
    QTest::newRow("mean type 239 skips zero") << mean(239) << S{{0, 6}} << 6.0;
    // Every quantity whose absent values are stored as 0, and the neighbours that keep zeros.
    for (int type : {2, 3, 9, 10, 11, 17, 45, 203, 204, 205, 239})
        QTest::addRow("zero left out of the mean of type %d", type)
            << mean(quint8(type)) << S{{0, 6}} << 6.0;
    for (int type : {0, 4, 8, 12, 16, 18, 44, 46, 202, 206, 238, 240})
        QTest::addRow("zero counted in the mean of type %d", type)
            << mean(quint8(type)) << S{{0, 6}} << 3.0;
    // Negative zero compares equal to 0.0, so it is left out as well; counting it would give 3.
    QTest::newRow("mean negative zero is skipped") << mean(2) << S{{-0.0, 6}} << 6.0;
    // The inner braces make one empty series, so the factory still gets its column but add() is
    // never called.
    QTest::newRow("mean no samples") << mean(1) << S{{}} << nan;
    QTest::newRow("mean only skipped samples") << mean(2) << S{{0, 0}} << nan;
    QTest::newRow("mean NaN sample") << mean(1) << S{{1, nan, 3}} << nan;
    // (9 + 16) / 2 = 12.5 under the root. A counted zero raises the divisor to 3, as in the type 1
    // row below.
    QTest::newRow("rms 3 4") << rms(1) << S{{3, 4}} << std::sqrt(12.5);
    QTest::newRow("rms type 24 skips zero") << rms(24) << S{{3, 0, 4}} << std::sqrt(12.5);
    QTest::newRow("rms type 1 keeps zero") << rms(1) << S{{3, 0, 4}} << std::sqrt(25.0 / 3);
    QTest::newRow("rms no samples") << rms(1) << S{{}} << nan;
    QTest::newRow("inst first") << inst << S{{5, 6, 7}} << 5.0;
    // The first sample is the result, yet a NaN in a later one still overrides it.
    QTest::newRow("inst NaN stays") << inst << S{{5, nan, 7}} << nan;
    QTest::newRow("inst no samples") << inst << S{{}} << nan;
    QTest::newRow("max") << max << S{{1, 9, 4}} << 9.0;
    QTest::newRow("max NaN stays") << max << S{{1, nan, 9}} << nan;
    QTest::newRow("min") << min << S{{4, 2, 8}} << 2.0;
    QTest::newRow("min first NaN stays") << min << S{{nan, 2, 8}} << nan;
    QTest::newRow("min no samples") << min << S{{}} << nan;
    // The means are taken first: 5 and 3, then sqrt(25 - 9) = 4. Root mean squares of the series
    // would give sqrt(26 - 9) instead.
    QTest::newRow("power delta 5 3") << delta << S{{4, 6}, {3, 3}} << 4.0;
    // 9 - 25 is negative and has no real root, hence NaN.
    QTest::newRow("power delta negative") << delta << S{{3}, {5}} << nan;
    // The relative calculators return percent, 1 / 2 * 100, while the mean ratio below stays a
    // plain quotient, 2 / 4.
    QTest::newRow("rms relative") << relative << S{{1, 1}, {2, 2}} << 50.0;
    QTest::newRow("mean ratio") << meanRatio << S{{1, 3}, {4, 4}} << 0.5;
    QTest::newRow("mean ratio no samples") << meanRatio << S{{}, {}} << nan;
    // Only the first sample counts, and by magnitude: |-2| / 4 * 100 = 50.
    QTest::newRow("inst relative first") << instRelative << S{{-2, 9}, {4, 1}} << 50.0;
    QTest::newRow("inst relative later NaN") << instRelative << S{{-2, 9}, {4, nan}} << nan;
    // The components combine as sqrt(9 + 16) = 5, which is 50 percent of 10.
    QTest::newRow("modified rms") << modified << S{{3, 3}, {4, 4}, {10, 10}} << 50.0;
    // The second sample is dropped from the reference too. Counting it on both sides would give
    // about 49.75, and on the reference alone about 70.4.
    QTest::newRow("modified rms skips all-zero components")
        << modified << S{{3, 0}, {4, 0}, {10, 1}} << 50.0;
}

void TstAveragingCalculators::results()
{
    QFETCH(Factory, factory);
    QFETCH(QVector<QVector<double>>, series);
    QFETCH(double, expected);

    const uchar* row = &kSomeRow;
    int sample = 0;
    // The calculator receives raw pointers. Holding each column through a unique_ptr keeps its
    // address fixed while the vector grows, and declaring the owner before the calculator makes
    // the columns outlive it.
    std::vector<std::unique_ptr<SeriesColumn>> owned;
    Columns columns;
    int samples = 0;
    for (const QVector<double>& values : series) {
        owned.push_back(std::make_unique<SeriesColumn>(&row, &sample, values));
        columns.append(owned.back().get());
        samples = qMax(samples, values.size());
    }
    const std::unique_ptr<Vtl15ImstAvgCalculator> calculator(factory(columns));

    // The tolerance is absolute up to 1 and relative above it, so 50 allows 5e-11. NaN needs its
    // own branch because any comparison with it is false.
    auto check = [&](const char* when) {
        const double result = calculator->result();
        if (qIsNaN(expected))
            QVERIFY2(qIsNaN(result), when);
        else
            QVERIFY2(qAbs(result - expected) < 1e-12 * qMax(1.0, qAbs(expected)),
                     qPrintable(QStringLiteral("%1: %2").arg(when).arg(result, 0, 'g', 17)));
    };
    // The columns read this very variable, so advancing it steps them all. Afterwards it lies past
    // the end, where they yield NaN, so a numeric result must come from what add() gathered.
    for (sample = 0; sample < samples; ++sample)
        calculator->add();
    check("first pass");
    // Asking for the result must not disturb the gathered state.
    check("result asked again");

    // A period after reset starts from nothing, so the same samples give the same result.
    calculator->reset();
    for (sample = 0; sample < samples; ++sample)
        calculator->add();
    check("after reset");
}

// The valid component alone would give 30 percent of the reference; one null entry in the list
// turns the whole result into NaN.
void TstAveragingCalculators::nullComponentMakesModifiedRmsNaN()
{
    const uchar* row = &kSomeRow;
    int sample = 0;
    SeriesColumn reference(&row, &sample, {10});
    SeriesColumn component(&row, &sample, {3});
    Vtl15::Vtl15CmstModifiedRMSRelativeModifiedRMSCalculator calculator({&component, nullptr},
                                                                        &reference);
    calculator.add();
    QVERIFY(qIsNaN(calculator.result()));
}

// This calculator takes no column, and its result is NaN both after add() and after reset().
void TstAveragingCalculators::emptyCalculator()
{
    Vtl15::Vtl15CmstEmptyCalculator calculator;
    calculator.add();
    QVERIFY(qIsNaN(calculator.result()));
    calculator.reset();
    QVERIFY(qIsNaN(calculator.result()));
}

VTL_TEST_MAIN_CORE(TstAveragingCalculators)
#include "tst_averagingcalculators.moc"
