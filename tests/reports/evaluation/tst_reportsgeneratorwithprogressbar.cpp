// The norm-report evaluation with progress and cancelling, alone and on its worker thread, over
// stored ten-minute voltages: a complete run, a recording without data, a cancel before the first
// operation, an operation that throws, and the thread's status before and after its run; the
// operations read on threads of their own through side loaders.

#include "NormData.h"
#include "ReportRowsSource.h"
#include "ReportsDataGeneralInfo.h"
#include "ReportsDataLoader.h"
#include "ReportsDataNorm.h"
#include "ReportsDataSet.h"
#include "ReportsGeneratorData.h"
#include "ReportsGeneratorWithProgressBar.h"
#include "ReportsMeasureAvailability.h"
#include "ReportsNormThread.h"

#include "VtlTest.h"

#include <QtTest/QtTest>

#include <atomic>
#include <memory>
#include <stdexcept>

using namespace Reports;
using VtlTest::AggregatedRows;
using VtlTest::ReportRowsSource;

namespace {

constexpr quint8 kTenMinutes = 13;
// Bounds the wait for the worker, so that a run that hangs fails the test after ten seconds
// instead of blocking it.
constexpr unsigned long kThreadWaitMs = 10000;

// A whole day from minute 0 to minute 1440. The rows used here lie at minutes 1 to 12, clear of
// both ends, so the counts do not depend on how the bounds are treated.
const Vtl15::Vtl15CmtDateTimeRange kPeriod(AggregatedRows::timeOf(0),
                                           AggregatedRows::timeOf(24 * 60));

// Rows at minutes 1 to count, with phase voltages of 230 V when asked for.
std::unique_ptr<ReportRowsSource> rows(int count, bool voltages)
{
    QVector<quint64> minutes;
    for (int m = 1; m <= count; ++m)
        minutes << quint64(m);
    auto source = std::make_unique<ReportRowsSource>(minutes);
    // Without voltages the source still has its rows but no value in them, which is the recording
    // that ends with a data error.
    if (voltages) {
        for (quint8 channel = 0; channel < 3; ++channel)
            source->setValues(
                Vtl15::Vtl15CmgValueTypeWithUnit(Vtl15::Vtl15CmgValueType(0, channel, 130, -1),
                                                 Vtl15::Averaging(kTenMinutes), 0),
                QVector<float>(count, 230.0f));
    }
    return source;
}

// Tables that can be read once; every later read fails with an exception.
class FailingSource final : public ReportsTableReaderSource
{
public:
    // Fails from the read after the first readable ones.
    explicit FailingSource(int readable = 1)
        : m_inner(rows(12, true))
        , m_readable(readable)
    {
    }

    std::unique_ptr<Vtl15::Vtl15IestTableReader>
    create(quint8 averaging, const QVector<Vtl15::Vtl15CmgValueTypeWithUnit>& columns,
           const Vtl15::Vtl15CmtDateTimeRange& period, double first, double second) const override
    {
        // The old count is compared before it goes up. With one readable table the first call sees
        // 0 and reads, the second sees 1 and throws; with none the first call throws already.
        if (m_reads++ >= m_readable)
            throw std::runtime_error("table unreadable");
        return m_inner->create(averaging, columns, period, first, second);
    }
    // Passed on without counting, so asking for a measure type uses up no readable table.
    bool offersMeasureType(quint8 measureType) const override
    {
        return m_inner->offersMeasureType(measureType);
    }

private:
    std::unique_ptr<ReportRowsSource> m_inner;
    const int m_readable;
    // Mutable because create() is const. It is a plain int, so one source must not be read by two
    // threads at once; the tests give each loader a source of its own.
    mutable int m_reads = 0;
};

// The 12 rows with their phase voltages also as the general information counts them.
std::unique_ptr<ReportRowsSource> countedRows()
{
    std::unique_ptr<ReportRowsSource> source = rows(12, true);
    // The same three channels under a value type ending in 0 instead of the -1 used by rows().
    // These are separate columns: the evaluation reads the one kind, the count of the general
    // information the other.
    for (quint8 channel = 0; channel < 3; ++channel)
        source->setValues(
            Vtl15::Vtl15CmgValueTypeWithUnit(Vtl15::Vtl15CmgValueType(0, channel, 130, 0),
                                             Vtl15::Averaging(kTenMinutes), 0),
            QVector<float>(12, 230.0f));
    return source;
}

// A wye recording whose analyzer records every measure type: the general information counts the
// ten-minute phase voltages.
ReportsMeasureAvailability wyeAvailability()
{
    ReportsMeasureAvailability::Fields f;
    f.analyzerType = 5;
    f.mainsType = 3;
    f.en50160 = true;
    f.fullSetCapability = true;
    f.normAveraging = kTenMinutes;
    f.mainAveraging = kTenMinutes;
    for (int t = 0; t < 256; ++t)
        f.supportedMeasureTypes << quint8(t);
    // Just the three channels for which countedRows() stores voltages.
    f.channels = {0, 1, 2};
    return ReportsMeasureAvailability(f);
}

ReportsGeneratorData generatorData()
{
    ReportsGeneratorData data;
    data.set(QStringLiteral("Point 1"), 3, 0, 1, 230, false, true, 0.0, 0.0, 50.0, {}, 0, 0.0, 0.0,
             false, true);
    return data;
}

ReportsAdapter::Options options()
{
    ReportsAdapter::Options o;
    o.timeRange = kPeriod;
    // This name shows up in the data set's norm after a complete run, which is how the tests see
    // that the norm was stored.
    o.normFileName = QStringLiteral("en50160.xml");
    return o;
}

// One evaluation: a fresh data set, the loader over the rows and the generator.
struct Evaluation
{
    explicit Evaluation(bool voltages)
        : Evaluation(rows(12, voltages))
    {
    }
    // The generator is handed the other members, so they must be declared before it: members are
    // built in the order of declaration and destroyed in reverse, whatever the order of this list.
    // The availability is null, so nothing is counted as measured in these runs.
    explicit Evaluation(std::unique_ptr<ReportsTableReaderSource> source)
        : loader(kPeriod, std::move(source), qQNaN(), qQNaN(), nullptr)
        , generator(set, loader, data, nullptr, norm, options(), &running)
    {
    }

    ReportsDataSet set;
    Norms::NormData norm = Norms::NormData::empty();
    ReportsGeneratorData data = generatorData();
    Vtl15::ReportsDataLoader loader;
    // The generator gets the address of this flag, so a test can clear it after construction and
    // the next evaluation ends as terminated.
    std::atomic_bool running{true};
    ReportsGeneratorWithProgressBar generator;
};

} // namespace

class TstReportsGeneratorWithProgressBar : public QObject
{
    Q_OBJECT

private slots:
    void evaluate_data()
    {
        QTest::addColumn<bool>("voltages");
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("status");
        QTest::addColumn<double>("progress");
        QTest::addColumn<bool>("normStored");
        QTest::newRow("complete") << true << true << int(Vtl15::Status_Ok) << 100.0 << true;
        // Both incomplete runs stay at 0 percent and leave the norm's file name empty; the status
        // alone tells a lack of data from a cancel.
        QTest::newRow("nothing to evaluate")
            << false << true << int(Vtl15::Status_Analysis_DataError) << 0.0 << false;
        QTest::newRow("cancelled before the first operation")
            << true << false << int(Vtl15::Status_Terminated) << 0.0 << false;
    }
    void evaluate()
    {
        QFETCH(bool, voltages);
        QFETCH(bool, running);
        QFETCH(int, status);
        QFETCH(double, progress);
        QFETCH(bool, normStored);
        Evaluation e(voltages);
        // Has to be set before evaluate(), which runs to its end on this thread and leaves no
        // later moment to cancel.
        e.running = running;
        QCOMPARE(int(e.generator.evaluate()), status);
        QVERIFY(qAbs(e.generator.progress() - progress) < 1e-9);
        QCOMPARE(e.set.norm()->fileName(), normStored ? QStringLiteral("en50160.xml") : QString());
    }

    void failingOperationEndsTheEvaluation()
    {
        // The default source allows one read, so the exception comes from the second read, in the
        // middle of the evaluation.
        Evaluation e(std::make_unique<FailingSource>());
        ReportsNormThread thread(&e.generator);
        thread.start();
        QVERIFY(thread.wait(kThreadWaitMs));
        // The exception has to become a status inside the worker: one that left the thread's run
        // would end the whole test program.
        QCOMPARE(int(thread.result()), int(Vtl15::Status_OperationError));
        QVERIFY(e.generator.progress() < ReportsGeneratorWithProgressBar::kFullProgressPercent);
    }

    // The general information, the voltage harmonics and (with two side loaders) the flicker
    // read on threads of their own through the side loaders: the same counts as through the
    // evaluation's loader (the 12 ten-minute rows), and a side read that throws fails the
    // evaluation without an exception leaving it.
    void operationsBeside_data()
    {
        QTest::addColumn<int>("loaders");
        QTest::addColumn<bool>("firstReadable");
        QTest::addColumn<bool>("secondReadable");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("tenMinuteSamples");
        QTest::newRow("one thread") << 0 << true << true << int(Vtl15::Status_Ok) << 12;
        QTest::newRow("one beside") << 1 << true << true << int(Vtl15::Status_Ok) << 12;
        // The general information reads through the first side loader, so its failure leaves no
        // samples counted, although the evaluation's own loader could have supplied them.
        QTest::newRow("one beside, unreadable")
            << 1 << false << true << int(Vtl15::Status_OperationError) << 0;
        QTest::newRow("two beside") << 2 << true << true << int(Vtl15::Status_Ok) << 12;
        // The first side loader has already served the general information, so its 12 samples
        // remain in the data set even though the evaluation as a whole fails.
        QTest::newRow("two beside, the second unreadable")
            << 2 << true << false << int(Vtl15::Status_OperationError) << 12;
    }
    void operationsBeside()
    {
        QFETCH(int, loaders);
        QFETCH(bool, firstReadable);
        QFETCH(bool, secondReadable);
        QFETCH(int, status);
        QFETCH(int, tenMinuteSamples);
        ReportsDataSet set;
        const Norms::NormData norm = Norms::NormData::empty();
        const ReportsGeneratorData data = generatorData();
        const ReportsMeasureAvailability availability = wyeAvailability();
        const Vtl15::ReportsDataLoader loader(kPeriod, countedRows(), qQNaN(), qQNaN(), nullptr);
        // The return type is spelled out because the two branches return pointers to different
        // classes, from which a lambda cannot deduce a common type.
        const auto sideSource = [](bool readable) -> std::unique_ptr<ReportsTableReaderSource> {
            if (readable)
                return countedRows();
            return std::make_unique<FailingSource>(0);
        };
        const Vtl15::ReportsDataLoader first(kPeriod, sideSource(firstReadable), qQNaN(), qQNaN(),
                                             nullptr);
        // Both side loaders are built in every case; the list below decides which take part. The
        // readability of the second therefore has no effect with fewer than two.
        const Vtl15::ReportsDataLoader second(kPeriod, sideSource(secondReadable), qQNaN(), qQNaN(),
                                              nullptr);
        std::atomic_bool running{true};
        ReportsGeneratorWithProgressBar generator(set, loader, data, &availability, norm, options(),
                                                  &running);
        QVector<const IReportsGeneralInfo*> sides;
        if (loaders > 0)
            sides << &first;
        if (loaders > 1)
            sides << &second;
        // Must come before evaluate(), which hands the operations to these loaders. An empty list
        // keeps the reads on the evaluation's own loader.
        generator.setSideLoaders(sides);
        QCOMPARE(int(generator.evaluate()), status);
        // Checked after failed runs as well, since the data set keeps what was counted before the
        // failure.
        QCOMPARE(set.generalInfo().samplesCount(kTenMinutes, Vtl15::Wire_None, standardReport),
                 tenMinuteSamples);
        // Compares two truth values: progress is at its full value exactly when the status is Ok.
        QCOMPARE(qAbs(generator.progress() - ReportsGeneratorWithProgressBar::kFullProgressPercent)
                     < 1e-9,
                 status == int(Vtl15::Status_Ok));
    }

    void progressStepsAddUp()
    {
        Evaluation e(true);
        // The share of one operation may not be exact in binary, so the sum is compared with a
        // small tolerance.
        for (int i = 0; i < ReportsGeneratorWithProgressBar::kOperationCount; ++i)
            e.generator.addProgress(100.0 / ReportsGeneratorWithProgressBar::kOperationCount);
        QVERIFY(qAbs(e.generator.progress() - 100.0) < 1e-9);
    }

    void threadStoresTheStatus_data()
    {
        QTest::addColumn<bool>("voltages");
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("status");
        QTest::newRow("complete") << true << true << int(Vtl15::Status_Ok);
        QTest::newRow("nothing to evaluate")
            << false << true << int(Vtl15::Status_Analysis_DataError);
        QTest::newRow("cancelled") << true << false << int(Vtl15::Status_Terminated);
    }
    void threadStoresTheStatus()
    {
        QFETCH(bool, voltages);
        QFETCH(bool, running);
        QFETCH(int, status);
        Evaluation e(voltages);
        e.running = running;
        // Declared after the evaluation, so it is destroyed first and does not outlive the
        // generator it points to.
        ReportsNormThread thread(&e.generator);
        // Until the thread has run, its result must differ from every status an evaluation returns
        // here, so that an unstarted run is not taken for a finished one.
        QCOMPARE(int(thread.result()), int(Vtl15::Status_NotSet));
        QCOMPARE(thread.parent(), nullptr);
        thread.start();
        QVERIFY(thread.wait(kThreadWaitMs));
        QCOMPARE(int(thread.result()), status);
        // Read after wait() has returned, so the worker no longer changes the progress between the
        // two calls.
        QCOMPARE(thread.progress(), e.generator.progress());
    }
};

VTL_TEST_MAIN_CORE(TstReportsGeneratorWithProgressBar)
#include "tst_reportsgeneratorwithprogressbar.moc"
