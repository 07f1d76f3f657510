/*
 * Checks the helpers a scripted run is built from: deriving the result path from the output path,
 * running a posted step, waiting without blocking events and writing the result file. The path
 * rows come from a data slot and go one by one through the matching test slot. The result file
 * check is one sequence on a single path in a temporary folder, so each stage starts from the
 * content the stage before it left, and its order matters.
 */
#include "FileSizeLimit.h"
#include "ScriptedRunSteps.h"
#include "VtlTest.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <functional>

namespace S = Vtl15::SemiFunctionalTestingSpace;

// The result file paths of the scripted runs and the steps they are made of.
class TstScriptedRunSteps : public QObject
{
    Q_OBJECT

private slots:
    // The last seven characters of the output path give way to the result name, but only when
    // something stands in front of them.
    void resultPath_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("path");
        const QString name = "_testNormNoneDataExcludedReportResult.txt";
        QTest::newRow("archive path") << "/data/run/rec.oqtRxx"
                                      << "/data/run/rec" + name;
        // Eight characters are the shortest changed path here: the last seven go, "a" stays and
        // the name follows it.
        QTest::newRow("eight characters") << "a.oqtRxx"
                                          << "a" + name;
        // With seven characters nothing would be left in front of the name, so the path comes back
        // as it was.
        QTest::newRow("seven characters kept") << ".oqtRxx"
                                               << ".oqtRxx";
        QTest::newRow("no output path") << ""
                                        << "";
    }

    void resultPath()
    {
        QFETCH(QString, output);
        QFETCH(QString, path);
        QCOMPARE(S::resultFilePath(output, "_testNormNoneDataExcludedReportResult.txt"), path);
    }

    void postStepHasRunOnReturn()
    {
        int runs = 0;
        // The step counts into a local variable by reference, and the count is read with no event
        // processing in between, so the step must have run before the call returns.
        S::postStep([&runs] { ++runs; });
        QCOMPARE(runs, 1);
        // An empty step throws, and the exception has to reach the caller.
        QVERIFY_EXCEPTION_THROWN(S::postStep(std::function<void()>()), std::bad_function_call);
    }

    void waitKeepsEventsFlowing()
    {
        bool fired = false;
        // The 20 ms timer can fire only if events are processed during the 100 ms wait; a plain
        // sleep would leave the flag false.
        QTimer::singleShot(20, [&fired] { fired = true; });
        QElapsedTimer clock;
        clock.start();
        S::waitMs(100);
        // Leaves 5 ms of tolerance for a wait that ends slightly early.
        QVERIFY(clock.elapsed() >= 95);
        QVERIFY(fired);
    }

    // The result replaces what an earlier run left; a folder that is not there is no result.
    void resultFile()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + "/result.txt";
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // Longer than the new text, so bytes left behind by an incomplete replacement would show
        // in the comparison.
        old.write("old text of an earlier run");
        old.close();
        QVERIFY(S::writeResultFile(path, "reason\n"));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("reason\n"));
        old.close();
        // An empty reason is still a result: the write succeeds and leaves a file of zero bytes.
        QVERIFY(S::writeResultFile(path, QString()));
        QCOMPARE(QFileInfo(path).size(), qint64(0));
        QVERIFY(!S::writeResultFile(dir.path() + "/missing/result.txt", "reason\n"));

        // A result that cannot be written whole (no room left) is no result: the earlier file
        // stays.
        QVERIFY(S::writeResultFile(path, "earlier\n"));
        VtlTest::FileSizeLimit limit(100);
        QVERIFY(limit.isSet());
        // A thousand characters cannot fit under the limit of 100 bytes. The outcome is only
        // stored here, so that the limit is lifted before it is checked.
        const bool written = S::writeResultFile(path, QString(1000, QLatin1Char('r')));
        limit.lift();
        QVERIFY(!written);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("earlier\n"));
    }
};

VTL_TEST_MAIN_CORE(TstScriptedRunSteps)
#include "tst_scriptedrunsteps.moc"
