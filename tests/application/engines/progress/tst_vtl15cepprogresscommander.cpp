/*
 * Feeds stage values to a commander and compares the overall progress it emits after each call
 * with a weighted sum. The expected numbers give stages 0 to 3 the weights 0.1, 0.4, 0.4 and 0.1.
 * A messenger object brackets an upload: it emits a start value when constructed and the final 1
 * when destroyed, and clears the stages for the next upload.
 */
#include "Vtl15CepProgressCommander.h"
#include "Vtl15CepProgressMessenger.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>

using Vtl15::Vtl15CepProgressCommander;
using Vtl15::Vtl15CepProgressMessenger;

// The weighted overall progress of an upload's stages, and the bracket that ends every upload
// at 1.
class TstVtl15CepProgressCommander : public QObject
{
    Q_OBJECT

private slots:
    void weightedSum_data()
    {
        QTest::addColumn<QList<int>>("stages");
        QTest::addColumn<QList<float>>("values");
        QTest::addColumn<QList<float>>("emitted");
        QTest::newRow("transfer half way")
            << QList<int>{1} << QList<float>{0.5f} << QList<float>{0.2f};
        QTest::newRow("check done, transfer half then whole")
            << QList<int>{0, 1, 1} << QList<float>{1.0f, 0.5f, 1.0f}
            << QList<float>{0.1f, 0.3f, 0.5f};
        // Stage 2 at half gives 0.2, stage 3 adds 0.1, stage 0 adds 0.1, stage 1 adds 0.4, and
        // stage 2 rising to 1 adds its other 0.2.
        QTest::newRow("each stage at its own weight")
            << QList<int>{2, 3, 0, 1, 2} << QList<float>{0.5f, 1.0f, 1.0f, 1.0f, 1.0f}
            << QList<float>{0.2f, 0.3f, 0.4f, 0.8f, 1.0f};
        QTest::newRow("values are not clamped")
            << QList<int>{1} << QList<float>{1.5f} << QList<float>{0.6f};
        // The transfer starts its blocks at 0 again: the lower value is emitted too.
        QTest::newRow("falls back once") << QList<int>{0, 1, 1} << QList<float>{1.0f, 0.1f, 0.0f}
                                         << QList<float>{0.1f, 0.14f, 0.1f};
    }

    void weightedSum()
    {
        QFETCH(QList<int>, stages);
        QFETCH(QList<float>, values);
        QFETCH(QList<float>, emitted);
        Vtl15CepProgressCommander commander;
        QSignalSpy spy(&commander, &Vtl15CepProgressCommander::signalUploadProgress);
        for (int i = 0; i < stages.size(); ++i)
            commander.setStageProgress(stages.at(i), values.at(i));
        QCOMPARE(spy.count(), emitted.size());
        // The sums are built from floats such as 0.1, which are not exact in binary, hence the
        // tolerance.
        for (int i = 0; i < emitted.size(); ++i)
            QVERIFY(qAbs(spy.at(i).at(0).toFloat() - emitted.at(i)) < 1e-6f);
    }

    // The identifiers 4 and -1 are the nearest ones outside 0 to 3. Neither may emit anything.
    void unknownStageIgnored()
    {
        Vtl15CepProgressCommander commander;
        QSignalSpy spy(&commander, &Vtl15CepProgressCommander::signalUploadProgress);
        QTest::ignoreMessage(QtWarningMsg, "Invalid stage identifier:  4");
        commander.setStageProgress(4, 1.0f);
        QTest::ignoreMessage(QtWarningMsg, "Invalid stage identifier:  -1");
        commander.setStageProgress(-1, 1.0f);
        QCOMPARE(spy.count(), 0);
    }

    void messengerEndsAtOne()
    {
        Vtl15CepProgressCommander commander;
        QSignalSpy spy(&commander, &Vtl15CepProgressCommander::signalUploadProgress);
        {
            Vtl15CepProgressMessenger messenger(&commander);
            commander.setStageProgress(Vtl15CepProgressCommander::Stage_Transfer, 0.5f);
        }
        // 0 from the messenger's construction, 0.2 from the transfer and 1 from its destruction.
        QCOMPARE(spy.count(), 3);
        QCOMPARE(spy.first().at(0).toFloat(), 0.0f);
        QCOMPARE(spy.last().at(0).toFloat(), 1.0f);
        // Every stage was forgotten: a new stage starts from nothing.
        commander.setStageProgress(Vtl15CepProgressCommander::Stage_Close, 1.0f);
        // If the transfer's half were still counted, this would be 0.3.
        QVERIFY(qAbs(spy.last().at(0).toFloat() - 0.1f) < 1e-6f);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CepProgressCommander)
#include "tst_vtl15cepprogresscommander.moc"
