/*
 * Runs argument lists through a fresh CommandLineOptions and compares the flags, output path and
 * result file name with the data row, then checks the version and build texts. Several report
 * options may be given together, and the rows fix which one supplies the path and which one the
 * file name. These are separate choices and can fall on different options.
 */
#include "CommandLineOptions.h"
#include "VersionTexts.h"
#include "VtlTest.h"

#include <QtTest/QtTest>

using namespace Vtl15;

// The command line and the version texts, which the start-up reads together.
class TstCommandLineOptions : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("parses");
        QTest::addColumn<QString>("flags"); // s n i a u r: sft rpnn rpni rpna rpnu rpu
        QTest::addColumn<QString>("outputPath");
        QTest::addColumn<QString>("resultFile");

        // The first entry stands for the program name, as in a real argument list, and is not
        // parsed as an option.
        const QString p = QStringLiteral("vantrel");
        QTest::newRow("scripted run alone")
            << QStringList{p, "--sft"} << true << "s" << QString() << QString();
        QTest::newRow("long name")
            << QStringList{p, "--semi_functional_tests"} << true << "s" << QString() << QString();
        // The path comes from --rpu but the file name from --rpnn: /b.txt goes with the NormNone
        // name. Taking both from one option would fail here.
        QTest::newRow("last path wins")
            << QStringList{p, "--rpnn", "/a.txt", "--rpu", "/b.txt"} << true << "nr"
            << "/b.txt"
            << "_testNormNoneDataExcludedReportResult.txt";
        // With these two options --rpu supplies both the path and the file name; --rpnu names the
        // file only when --rpu is absent, as in the row where it stands alone.
        QTest::newRow("rpu before rpnu")
            << QStringList{p, "--rpnu", "/u.txt", "--rpu", "/r.txt"} << true << "ur"
            << "/r.txt"
            << "_testUserReportResult.txt";
        // The path follows the options' own order, not their order on the command line.
        QTest::newRow("user path wins when given first")
            << QStringList{p, "--rpu", "/r.txt", "--rpnu", "/u.txt", "--rpnn", "/a.txt"} << true
            << "nur"
            << "/r.txt"
            << "_testNormNoneDataExcludedReportResult.txt";
        QTest::newRow("rpnu alone") << QStringList{p, "--rpnu", "/u.txt"} << true << "u"
                                    << "/u.txt"
                                    << "_testNormUserReportResult.txt";
        QTest::newRow("interruptions") << QStringList{p, "--rpni", "/i"} << true << "i"
                                       << "/i"
                                       << "_testNormInterruptionsExcludedReportResult.txt";
        QTest::newRow("all data") << QStringList{p, "--rpna", "/x"} << true << "a"
                                  << "/x"
                                  << "_testNormAllDataExcludedReportResult.txt";
        // After a single dash the letters are read as separate short options, so this fails
        // instead of starting the scripted run. After a failed parse no flag and no path may be
        // reported.
        QTest::newRow("one dash sft is three unknown letters")
            << QStringList{p, "-sft"} << false << "" << QString() << QString();
        QTest::newRow("value option without value")
            << QStringList{p, "--rpnn"} << false << "" << QString() << QString();
        QTest::newRow("switches are accepted")
            << QStringList{p, "-m", "--m", "--oqtR82", "--ingore-hw-version"} << true << ""
            << QString() << QString();
        QTest::newRow("a file only")
            << QStringList{p, "/tmp/file.trvar20"} << true << "" << QString() << QString();
    }

    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, parses);
        QFETCH(QString, flags);
        QFETCH(QString, outputPath);
        QFETCH(QString, resultFile);

        // A new object for each row, so no flag or path carries over from the row before.
        CommandLineOptions options;
        QString error;
        QCOMPARE(options.parse(arguments, &error), parses);
        // The error text must be filled exactly when parsing fails; a successful parse that leaves
        // a message fails too.
        QCOMPARE(error.isEmpty(), parses);
        QCOMPARE(options.scriptedRun(), flags.contains('s'));
        QCOMPARE(options.normReportNoneExcluded(), flags.contains('n'));
        QCOMPARE(options.normReportInterruptionsExcluded(), flags.contains('i'));
        QCOMPARE(options.normReportAllExcluded(), flags.contains('a'));
        QCOMPARE(options.normUserReport(), flags.contains('u'));
        QCOMPARE(options.userReport(), flags.contains('r'));
        // A file or a switch alone is an interactive start.
        QCOMPARE(options.isAnyScriptedRun(), !flags.isEmpty());
        // The check asks for null, not for empty, so a row that expects no path must pass
        // QString().
        QCOMPARE(options.hasOutputPath(), !outputPath.isNull());
        QCOMPARE(options.outputPath(), outputPath);
        QCOMPARE(options.resultFileName(), resultFile);
    }

    void versionTexts()
    {
        // The version and, below, the build number are written out here, so raising either one
        // means changing these lines too.
        QCOMPARE(applicationVersionText(), QStringLiteral("4.7.1"));
        QCOMPARE(applicationTitle(), QStringLiteral("Vantrel 4.7.1"));
        // Revision and timestamp differ between builds, so only the labels, their line breaks, the
        // revision's length and the closing UTC are compared.
        QVERIFY(applicationBuildInfo().startsWith(QStringLiteral("Build ID: #10\nRevision: ")));
        QCOMPARE(applicationRevision().size(), 40);
        QVERIFY(applicationBuildInfo().contains(QStringLiteral("\nTimestamp: ")));
        QVERIFY(applicationBuildInfo().endsWith(QStringLiteral(" UTC")));
        QCOMPARE(applicationBuildYear(), applicationBuildTimestamp().left(5));
        // The version object must give the same text as applicationVersionText(), so the two can't
        // drift apart unnoticed.
        QCOMPARE(applicationVersion().toString(), QStringLiteral("4.7.1"));
    }
};

VTL_TEST_MAIN_CORE(TstCommandLineOptions)
#include "tst_commandlineoptions.moc"
