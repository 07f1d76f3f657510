/*
 * Feeds amounts into the import's progress object and counts the change signals that come out,
 * first from a table of totals and steps, then along one sequence of start, skip, finish and
 * restart. The counters are read back as well, since they must stay exact where no signal is due.
 */
#include "Vtl15CagHistoryProjectionDataImport.h"
#include "VtlTest.h"

using Vtl15::Vtl15CagHistoryProjectionDataImport;

namespace {

QList<quint64> ones(int count)
{
    QList<quint64> list;
    for (int i = 0; i < count; ++i)
        list.append(1);
    return list;
}

} // namespace

// The progress signals at most once per whole percent, never with nothing to process, and
// always for skipped amounts and the end.
class TstVtl15CagHistoryProjectionDataImport : public QObject
{
    Q_OBJECT

private slots:
    void percentSteps_data()
    {
        QTest::addColumn<quint64>("total");
        QTest::addColumn<QList<quint64>>("added");
        QTest::addColumn<int>("emitted");
        // One percent of 1000 is 10, so the tenth single step is the first to signal and the nine
        // steps of the next row stay silent.
        QTest::newRow("total 1000, ten single steps") << quint64(1000) << ones(10) << 1;
        QTest::newRow("total 1000, nine single steps") << quint64(1000) << ones(9) << 0;
        QTest::newRow("total 0 never") << quint64(0) << QList<quint64>{1, 5, 1000} << 0;
        QTest::newRow("zero amount") << quint64(1000) << QList<quint64>{0} << 0;
        QTest::newRow("total 1, one step") << quint64(1) << ones(1) << 1;
        // The first step reaches 0.5 percent and is silent; the second reaches 1 percent and
        // signals.
        QTest::newRow("total 200, half a percent first") << quint64(200) << ones(2) << 1;
        QTest::newRow("one step over many percent") << quint64(100) << QList<quint64>{50} << 1;
        // Each amount is half the total, so both signal. Multiplying 2^61 by 100 before dividing
        // would exceed 64 bits.
        QTest::newRow("huge total, no overflow")
            << (quint64(1) << 62) << QList<quint64>{quint64(1) << 61, quint64(1) << 61} << 2;
    }

    void percentSteps()
    {
        QFETCH(quint64, total);
        QFETCH(QList<quint64>, added);
        QFETCH(int, emitted);
        Vtl15CagHistoryProjectionDataImport progress;
        progress.start(total);
        // Created after start(), which signals too and would add one to the count.
        QSignalSpy changed(&progress, &Vtl15CagHistoryProjectionDataImport::signalDataChanged);
        quint64 sum = 0;
        for (quint64 amount : added) {
            progress.addProcessed(amount);
            sum += amount;
        }
        QCOMPARE(changed.size(), emitted);
        QCOMPARE(progress.processed(), sum);
    }

    void startSkipAndFinish()
    {
        Vtl15CagHistoryProjectionDataImport progress;
        QSignalSpy changed(&progress, &Vtl15CagHistoryProjectionDataImport::signalDataChanged);
        progress.start(0);
        progress.addSkipped(3);
        progress.addSkipped(0);
        // One signal each for start(0), the skip of 3 and the skip of 0.
        QCOMPARE(changed.size(), 3);
        QCOMPARE(progress.skipped(), quint64(3));
        progress.setFinished();
        QVERIFY(progress.isFinished());
        progress.addProcessed(7);
        progress.start(50);
        // setFinished() and start(50) add one each; the 7 processed in between add none, because
        // the total is still 0.
        QCOMPARE(changed.size(), 5);
        QCOMPARE(progress.total(), quint64(50));
        QCOMPARE(progress.processed(), quint64(0));
        QCOMPARE(progress.skipped(), quint64(0));
        QVERIFY(!progress.isFinished());
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CagHistoryProjectionDataImport)
#include "tst_vtl15caghistoryprojectiondataimport.moc"
