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
    void resultPath_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("path");
        const QString name = "_testNormNoneDataExcludedReportResult.txt";
        QTest::newRow("archive path") << "/data/run/rec.oqtRxx"
                                      << "/data/run/rec" + name;
        QTest::newRow("eight characters") << "a.oqtRxx"
                                          << "a" + name;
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
        S::postStep([&runs] { ++runs; });
        QCOMPARE(runs, 1);
        QVERIFY_EXCEPTION_THROWN(S::postStep(std::function<void()>()), std::bad_function_call);
    }

    void waitKeepsEventsFlowing()
    {
        bool fired = false;
        QTimer::singleShot(20, [&fired] { fired = true; });
        QElapsedTimer clock;
        clock.start();
        S::waitMs(100);
        QVERIFY(clock.elapsed() >= 95);
        QVERIFY(fired);
    }

    void emptyResultFile()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + "/result.txt";
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old text");
        old.close();
        QVERIFY(S::writeEmptyResultFile(path));
        QCOMPARE(QFileInfo(path).size(), qint64(0));
        QVERIFY(!S::writeEmptyResultFile(dir.path() + "/missing/result.txt"));
    }
};

VTL_TEST_MAIN_CORE(TstScriptedRunSteps)
#include "tst_scriptedrunsteps.moc"
