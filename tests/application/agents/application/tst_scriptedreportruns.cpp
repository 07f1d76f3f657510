// ctest-labels: integration gui
// ctest-links: vtl_simulator vtl_simrecordings vtl_testhttp
// The scripted report runs of the real program over a downloaded recording: the program opens
// the dump named on its command line, imports the first point, shows the measurements, makes
// the report and leaves the report's text in the result file beside the output path, then ends;
// a report that cannot be made leaves an empty result file.
#include "PackedRecording.h"
#include "SimCard.h"
#include "SimRecordingCard.h"
#include "TestHttpServer.h"
#include "Vtl15AnalyzerKey.h"
#include "VtlTest.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

namespace {

// A run: its start delay, the import, the report and the waits between the steps.
constexpr int kRunTimeoutMs = 150000;
const QDate kFirstDay(2026, 3, 2);
constexpr int kRecordingDays = 1;

QByteArray testKey()
{
    return QByteArray::fromHex("00112233445566778899aabbccddeeff");
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TstScriptedReportRuns : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    VtlTest::TestHttpServer m_updateServer;

    QString program() const
    {
        return QCoreApplication::applicationDirPath()
            + QStringLiteral("/../sources/vantrel/vantrel");
    }

    QString dump() const { return m_folder.filePath(QStringLiteral("recording.trvar20")); }

    // Starts the program as the harness does, with a home of its own that holds the analyzer
    // key, and waits for its end; the result file's content, or "(missing)".
    QByteArray run(const QString& option, const QString& resultName)
    {
        QTemporaryDir home;
        QSettings settings(home.path() + QStringLiteral("/config/TARVOS/Vantrel.conf"),
                           QSettings::IniFormat);
        settings.setValue(QString::fromLatin1(Vtl15::kAnalyzerKeySetting),
                          QString::fromLatin1(testKey().toHex()));
        settings.sync();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + "/config");
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + "/data");
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("VTL_UPDATE_SERVER"),
                           m_updateServer.rootUrl().toString());
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(program(), {"--" + option, home.path() + "/run.oqtRxx", dump()});
        if (!process.waitForStarted() || !process.waitForFinished(kRunTimeoutMs)) {
            process.kill();
            process.waitForFinished();
            return QByteArray("(timed out)");
        }
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            return QByteArray("(failed)");
        const QString result = home.path() + "/run" + resultName;
        return QFileInfo::exists(result) ? contentOf(result) : QByteArray("(missing)");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        QVERIFY(m_updateServer.start());
        const QString card = m_folder.filePath(QStringLiteral("card"));
        QVERIFY(Vtl::SimCard::generate(card, Vtl::SimR35Identity(), 7, {}, testKey()));
        QVERIFY(Vtl::SimRecordingCard::writeDays(card, Vtl::SimR35Identity(), testKey(), kFirstDay,
                                                 kRecordingDays));
        QVERIFY(VtlTest::packRecording(card, dump()));
    }

    // The norm report run accepts the choice dialog; the simulated card records no norm data,
    // so the evaluation finds nothing to report on and the run leaves an empty result file.
    void normReportRunWithoutNormDataLeavesAnEmptyResult()
    {
        QCOMPARE(run("rpnn", "_testNormNoneDataExcludedReportResult.txt"), QByteArray());
    }

    // The user report run leaves the text of the report over the whole table: the recording
    // analyzer and the recorded day's ten-minute rows of 230 V and 50 Hz.
    void userReportRunLeavesTheReportText()
    {
        const QByteArray result = run("rpu", "_testUserReportResult.txt");
        QVERIFY2(result.contains("Type: OQT-R35"), result.left(200).constData());
        QVERIFY(result.contains("From: 2026.03.02 00:10:00.000 To: 2026.03.03 00:00:00.000"));
        QVERIFY(result.contains("2026-03-02 12:00:00.000 230.00"));
        QVERIFY(result.contains("50.00"));
    }
};

VTL_TEST_MAIN(TstScriptedReportRuns)
#include "tst_scriptedreportruns.moc"
