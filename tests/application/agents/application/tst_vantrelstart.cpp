// ctest-labels: integration gui
// ctest-links: vtl_simulator vtl_testhttp
#include "ScriptedRunSteps.h"
#include "TestHttpServer.h"
#include "Vtl15CamApplication.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtXml/QDomDocument>

#include <csignal>

// The real program, started as the user starts it, with a temporary home.
namespace {

// Asks a started program to end as the desktop would; a process that never started has no id,
// and a signal to id 0 would reach this test's whole process group.
void terminateProgram(QProcess& process)
{
    if (process.processId() > 0)
        ::kill(pid_t(process.processId()), SIGTERM);
}

} // namespace

class TstVantrelStart : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    // The update server of every start: loopback, lists nothing.
    static VtlTest::TestHttpServer* s_updateServer;

    QString program() const
    {
        return QCoreApplication::applicationDirPath()
            + QStringLiteral("/../sources/vantrel/vantrel");
    }

    QString configFolder() const
    {
        return m_home.path() + QStringLiteral("/config/TARVOS/Vantrel");
    }

    void prepare(QProcess& process) const { prepare(process, m_home.path()); }

    static void prepare(QProcess& process, const QString& home)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + "/config");
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home + "/data");
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("VTL_UPDATE_SERVER"),
                           s_updateServer->rootUrl().toString());
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::SeparateChannels);
    }

    // The next line of the process's output that starts with prefix, without it; empty after the
    // time-out.
    static QString lineOf(QProcess& process, const QString& prefix)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < VtlTest::kWaitTimeoutMs) {
            if (!process.canReadLine() && !process.waitForReadyRead(100))
                continue;
            const QString line = QString::fromUtf8(process.readLine()).trimmed();
            if (line.startsWith(prefix))
                return line.mid(prefix.size());
        }
        return QString();
    }

    static QByteArray contentOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A start with the registered-analyzers file as the home holds it, up to "Vantrel started"
    // in the log (the list is written by then) and ended as the desktop ends it; the error
    // output of the run.
    QByteArray startAndEnd(const QString& home)
    {
        const QString log =
            home + QStringLiteral("/config/TARVOS/Vantrel/Tarvos/Vantrel/LOG/log.txt");
        const int started = contentOf(log).count("Vantrel started");
        QProcess run;
        prepare(run, home);
        run.start(program(), QStringList());
        if (!run.waitForStarted())
            return QByteArray("not started");
        QElapsedTimer timer;
        timer.start();
        while (contentOf(log).count("Vantrel started") == started
               && timer.elapsed() < VtlTest::kWaitTimeoutMs * 3)
            run.waitForFinished(100);
        terminateProgram(run);
        if (!run.waitForFinished(VtlTest::kWaitTimeoutMs * 3)
            || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0
            || contentOf(log).count("Vantrel started") == started)
            return QByteArray("not ended cleanly: ") + run.readAllStandardError().right(4000);
        return run.readAllStandardError();
    }

private slots:
    void initTestCase()
    {
        s_updateServer = new VtlTest::TestHttpServer;
        QVERIFY(s_updateServer->start());
    }

    void cleanupTestCase()
    {
        delete s_updateServer;
        s_updateServer = nullptr;
    }

    // A scripted report run starts after its delay; without a recording to make the report from
    // it writes the reason beside the output path where the report would be and ends the
    // program with the failure status, not as a success. The start-up asked the (loopback)
    // update server for the version list.
    void scriptedReportRunWithoutARecordingFails()
    {
        QTemporaryDir home;
        const QString result = home.path() + "/run_testNormNoneDataExcludedReportResult.txt";
        QProcess run;
        prepare(run, home.path());
        run.start(program(), {"--rpnn", home.path() + "/run.oqtRxx"});
        QVERIFY(run.waitForStarted());
        QVERIFY(run.waitForFinished(VtlTest::kWaitTimeoutMs * 6));
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), Vtl15::SemiFunctionalTestingSpace::kScriptedRunFailedExitStatus);
        QCOMPARE(contentOf(result),
                 QByteArray("Scripted report run failed: the file named on the command line was "
                            "not opened\n"));
        QVERIFY(s_updateServer->requests().contains("Vtl_UPDATES"));
    }

    // A scripted run is an automation: started while the user's instance is open it hands
    // nothing over but runs beside it to its result, in a log of its own and without writing the
    // user's files. An instance started while the run goes leaves the run's temporary files
    // alone.
    void scriptedRunGoesBesideAnOpenInstance()
    {
        QTemporaryDir home;
        const QString folder = home.path() + QStringLiteral("/config/TARVOS/Vantrel");
        const QString log = folder + QStringLiteral("/Tarvos/Vantrel/LOG/log.txt");
        const QString scriptedLog = folder + QStringLiteral("/Tarvos/Vantrel/LOG/scripted_log.txt");
        const QString registered = folder + QStringLiteral("/analyzers.sdb");
        QProcess first;
        prepare(first, home.path());
        first.start(program(), QStringList());
        QVERIFY(first.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(contentOf(log).contains("Vantrel started"),
                                 VtlTest::kWaitTimeoutMs * 3);
        QVERIFY(!contentOf(registered).isEmpty());
        // What the user has in the analyzer list stays: the run would register the missing
        // simulators there.
        QFile edited(registered);
        QVERIFY(edited.open(QIODevice::WriteOnly));
        edited.write("<WellKnownAnalyzers/>\n");
        edited.close();

        QProcess run;
        prepare(run, home.path());
        run.start(program(), {"--rpnn", home.path() + "/run.oqtRxx"});
        QVERIFY(run.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(contentOf(scriptedLog).contains("Vantrel started"),
                                 VtlTest::kWaitTimeoutMs * 3);
        QCOMPARE(run.state(), QProcess::Running);
        QCOMPARE(contentOf(registered), QByteArray("<WellKnownAnalyzers/>\n"));
        QCOMPARE(contentOf(log).count("Vantrel started"), 1);

        // The user ends the instance and starts a new one while the run goes: it is the running
        // instance but leaves alone what the run keeps in the user folder.
        const QString kept = folder + QStringLiteral("/temp-%1.analysis").arg(run.processId());
        QFile temporary(kept);
        QVERIFY(temporary.open(QIODevice::WriteOnly));
        temporary.close();
        terminateProgram(first);
        QVERIFY(first.waitForFinished(VtlTest::kWaitTimeoutMs * 3));
        QCOMPARE(first.exitCode(), 0);
        QProcess second;
        prepare(second, home.path());
        second.start(program(), QStringList());
        QTRY_VERIFY_WITH_TIMEOUT(contentOf(log).count("Vantrel started") == 2,
                                 VtlTest::kWaitTimeoutMs * 3);
        QCOMPARE(run.state(), QProcess::Running);
        QVERIFY(QFileInfo::exists(kept));

        QVERIFY(run.waitForFinished(VtlTest::kWaitTimeoutMs * 6));
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), Vtl15::SemiFunctionalTestingSpace::kScriptedRunFailedExitStatus);
        QVERIFY(contentOf(home.path() + "/run_testNormNoneDataExcludedReportResult.txt")
                    .startsWith("Scripted report run failed: "));
        QCOMPARE(contentOf(scriptedLog).count("Vantrel started"), 1);
        QCOMPARE(contentOf(log).count("Vantrel started"), 2);
        terminateProgram(second);
        QVERIFY(second.waitForFinished(VtlTest::kWaitTimeoutMs * 3));
        QCOMPARE(second.exitCode(), 0);
    }

    // An update server that takes the connection and never answers neither holds the start nor
    // the end: the program quits at once, its update check cancelled and ended before the
    // program is gone.
    void quitsWhileTheUpdateServerNeverAnswers()
    {
        VtlTest::TestHttpServer silent;
        QVERIFY(silent.start());
        silent.setSilent(true);
        QTemporaryDir home;
        QProcess run;
        prepare(run, home.path());
        QProcessEnvironment environment = run.processEnvironment();
        environment.insert(QStringLiteral("VTL_UPDATE_SERVER"), silent.rootUrl().toString());
        environment.insert(QStringLiteral("QT_LOGGING_RULES"),
                           QStringLiteral("vtl.agents.updates.debug=true"));
        run.setProcessEnvironment(environment);
        run.start(program(), QStringList());
        QVERIFY(run.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(silent.requests().contains("Vtl_UPDATES"),
                                 VtlTest::kWaitTimeoutMs * 3);
        QElapsedTimer clock;
        clock.start();
        terminateProgram(run);
        QVERIFY(run.waitForFinished(VtlTest::kWaitTimeoutMs));
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), 0);
        QVERIFY(clock.elapsed() < 5000);
        QVERIFY(run.readAllStandardError().contains("start-up update check finished"));
    }

    void startsOnceHandsOverAndQuitsCleanly()
    {
        QVERIFY(QFile::exists(program()));
        QProcess first;
        prepare(first);
        first.start(program(), QStringList());
        QVERIFY(first.waitForStarted());
        const QString log = configFolder() + QStringLiteral("/Tarvos/Vantrel/LOG/log.txt");
        QTRY_VERIFY_WITH_TIMEOUT(contentOf(log).contains("Vantrel started"),
                                 VtlTest::kWaitTimeoutMs * 3);
        const QString registered = configFolder() + QStringLiteral("/analyzers.sdb");
        QVERIFY(contentOf(registered).contains("WellKnownAnalyzers"));
        // A first start registers the two simulators on the local host.
        const QByteArray simulators = contentOf(registered);
        for (const char* model : {"moduleId=\"OQT-R18P\"", "moduleId=\"OQT-R69P\""})
            QVERIFY2(simulators.contains(model), simulators.constData());
        QCOMPARE(simulators.count("ip=\"127.0.0.1\" port=\"4001\""), 2);
        QCOMPARE(simulators.count("notes=\"Simulator\""), 2);
        QVERIFY(QRegularExpression(QStringLiteral("serial=\"[A-Z]{2}0000\""))
                    .match(QString::fromUtf8(simulators))
                    .hasMatch());
        QVERIFY(QFile::exists(configFolder() + QStringLiteral("/vantrel.instance.lock")));
        const QDateTime written = QFileInfo(registered).lastModified();

        // The channel to the running instance is open to this user only.
        qputenv("HOME", m_home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (m_home.path() + "/config").toUtf8());
        QCoreApplication::setOrganizationName(QStringLiteral("TARVOS"));
        QCoreApplication::setApplicationName(QStringLiteral("Vantrel"));
        const QString socket =
            QDir::tempPath() + QLatin1Char('/') + Vtl15::Vtl15CamApplication::serverName();
        QVERIFY2(QFileInfo::exists(socket), qPrintable(socket));
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
            | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
            | QFileDevice::ExeOther;
        QCOMPARE(QFile::permissions(socket) & others, QFileDevice::Permissions());

        // A second start hands its file to the first and ends without touching the user files.
        const QString settings = m_home.path() + QStringLiteral("/point.settings");
        QFile file(settings);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\"?>\n<AnalyzerConfiguration version=\"5\"/>\n");
        file.close();
        QProcess second;
        prepare(second);
        second.start(program(), {settings});
        QVERIFY(second.waitForFinished(VtlTest::kWaitTimeoutMs * 3));
        QVERIFY2(second.exitStatus() == QProcess::NormalExit,
                 second.readAllStandardError().right(4000).constData());
        QCOMPARE(second.exitCode(), Vtl15::Vtl15CamApplication::kHandedOverExitStatus);
        QCOMPARE(QFileInfo(registered).lastModified(), written);
        QCOMPARE(contentOf(log).count("Vantrel started"), 1);
        // The first took the settings file (its root makes it one) and read it with the reader
        // start-up installs, which refuses a configuration without any content (without a
        // reader the status would be Status_NotSupported).
        QByteArray errors;
        QTRY_VERIFY_WITH_TIMEOUT(
            (errors += first.readAllStandardError()).contains("loadSettings failed. status:"),
            VtlTest::kWaitTimeoutMs);
        QVERIFY2(!errors.contains("Status_NotSupported"), errors.constData());

        terminateProgram(first);
        QVERIFY(first.waitForFinished(VtlTest::kWaitTimeoutMs * 3));
        QCOMPARE(first.exitStatus(), QProcess::NormalExit);
        QCOMPARE(first.exitCode(), 0);

        // With the first gone, a new start is the running instance again; it registers a
        // simulator the user removed and keeps the user's edit of the other.
        QDomDocument document;
        QVERIFY(document.setContent(contentOf(registered)));
        QDomElement root = document.documentElement();
        for (QDomElement analyzer = root.firstChildElement("Analyzer"); !analyzer.isNull();) {
            const QDomElement next = analyzer.nextSiblingElement("Analyzer");
            if (analyzer.attribute("moduleId") == QLatin1String("OQT-R69P"))
                root.removeChild(analyzer);
            else
                analyzer.setAttribute("notes", "bench");
            analyzer = next;
        }
        QFile edited(registered);
        QVERIFY(edited.open(QIODevice::WriteOnly));
        edited.write(document.toByteArray());
        edited.close();
        // What an ended process left in the temporary folder goes at the instance's start (once
        // its main window is up).
        const QString stale = configFolder() + QStringLiteral("/temp-1.analysis");
        QFile leftOver(stale);
        QVERIFY(leftOver.open(QIODevice::WriteOnly));
        leftOver.close();
        QProcess third;
        prepare(third);
        third.start(program(), QStringList());
        QTRY_VERIFY_WITH_TIMEOUT(contentOf(log).count("Vantrel started") == 2,
                                 VtlTest::kWaitTimeoutMs * 3);
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(stale), VtlTest::kWaitTimeoutMs * 3);
        const QByteArray again = contentOf(registered);
        QVERIFY2(again.contains("moduleId=\"OQT-R69P\""), again.constData());
        QCOMPARE(again.count("notes=\"bench\""), 1);
        terminateProgram(third);
        QVERIFY(third.waitForFinished(VtlTest::kWaitTimeoutMs * 3));
        QCOMPARE(third.exitCode(), 0);
    }

    // A registered-analyzers file that does not read at all is kept aside, byte for byte, before
    // the start writes the list with the simulators in its place, and said so once; the next
    // start reads the list it wrote, keeps nothing more aside and says nothing.
    void unreadableAnalyzersFileIsKeptAside_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray whole =
            "<WellKnownAnalyzers>\n"
            " <Analyzer autopin=\"DISABLED\" calibration=\"2025-11-03\" code=\"7391\" "
            "moduleId=\"OQT-R35\" name=\"OQT-R35\" notes=\"Substation Eastfield\" "
            "remind=\"ENABLED\" serial=\"PA0123\" simactive=\"0\">\n"
            "  <Additional ip=\"10.0.0.7\" port=\"4002\"/>\n"
            " </Analyzer>\n"
            "</WellKnownAnalyzers>\n";
        QTest::newRow("cut in the root") << whole.left(12);
        QTest::newRow("cut in an analyzer") << whole.left(whole.indexOf("PA0123") + 2);
        QTest::newRow("cut before the root closes") << whole.left(whole.lastIndexOf("</"));
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("foreign") << QByteArray("<VantrelConfiguration>\n"
                                               " <DocumentVersion number=\"1.0.3\"/>\n"
                                               "</VantrelConfiguration>\n");
    }

    void unreadableAnalyzersFileIsKeptAside()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir home;
        const QString folder = home.path() + QStringLiteral("/config/TARVOS/Vantrel");
        const QString registered = folder + QStringLiteral("/analyzers.sdb");
        QVERIFY(QDir().mkpath(folder));
        QFile file(registered);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
        file.close();
        const auto copies = [&folder] {
            return QDir(folder).entryList({QStringLiteral("analyzers.sdb.broken-*")}, QDir::Files);
        };

        const QByteArray first = startAndEnd(home.path());
        QCOMPARE(first.count("unreadable registered analyzers file kept as:"), 1);
        QCOMPARE(copies().size(), 1);
        QCOMPARE(contentOf(QDir(folder).filePath(copies().first())), bytes);
        const QByteArray written = contentOf(registered);
        QVERIFY2(written.contains("moduleId=\"OQT-R69P\"") && written.contains("OQT-R18P"),
                 written.constData());

        const QByteArray second = startAndEnd(home.path());
        QVERIFY2(!second.contains("not readable"), second.constData());
        QVERIFY2(!second.contains("not ended cleanly"), second.constData());
        QCOMPARE(copies().size(), 1);
        QCOMPARE(contentOf(registered), written);
    }

    // A program configuration file that does not read at all is kept aside, byte for byte,
    // before the factory settings can be saved over it; the next start finds nothing to keep and
    // says nothing of it.
    void unreadableConfigurationIsKeptAside_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray whole = "<VantrelConfiguration>\n"
                                 " <DocumentVersion number=\"1.0.3\"/>\n"
                                 " <Configuration>\n"
                                 "  <Analyzer Type=\"OQT-R35\"/>\n"
                                 " </Configuration>\n"
                                 "</VantrelConfiguration>\n";
        QTest::newRow("cut after the head") << whole.left(whole.indexOf("<Configuration>"));
        QTest::newRow("cut in a value") << whole.left(whole.indexOf("OQT-R35") + 3);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("another of our files") << QByteArray("<WellKnownAnalyzers/>\n");
    }

    void unreadableConfigurationIsKeptAside()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir home;
        const QString folder = home.path() + QStringLiteral("/config/TARVOS/Vantrel");
        const QString configuration = folder + QStringLiteral("/DefaultUser.config");
        QVERIFY(QDir().mkpath(folder));
        QFile file(configuration);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
        file.close();
        const auto copies = [&folder] {
            return QDir(folder).entryList({QStringLiteral("DefaultUser.config.broken-*")},
                                          QDir::Files);
        };

        const QByteArray first = startAndEnd(home.path());
        QCOMPARE(first.count("unreadable program configuration file kept as:"), 1);
        QCOMPARE(copies().size(), 1);
        QCOMPARE(contentOf(QDir(folder).filePath(copies().first())), bytes);

        const QByteArray second = startAndEnd(home.path());
        QVERIFY2(!second.contains("not readable"), second.constData());
        QVERIFY2(!second.contains("not ended cleanly"), second.constData());
        QCOMPARE(copies().size(), 1);
        QCOMPARE(contentOf(QDir(folder).filePath(copies().first())), bytes);
    }

    // A file that reads, with a field too wide for its value (a SIM state beyond 32 bits, read
    // as 0), keeps every analyzer and stays on disk byte for byte: nothing is kept aside.
    void readableAnalyzersFileStaysAsItIs()
    {
        QTemporaryDir home;
        const QString folder = home.path() + QStringLiteral("/config/TARVOS/Vantrel");
        const QString registered = folder + QStringLiteral("/analyzers.sdb");
        const QByteArray fresh = startAndEnd(home.path());
        QVERIFY2(!fresh.contains("not ended cleanly"), fresh.constData());
        QByteArray bytes = contentOf(registered);
        QVERIFY2(bytes.contains("</WellKnownAnalyzers>"), bytes.constData());
        bytes.replace("</WellKnownAnalyzers>",
                      " <Analyzer autopin=\"DISABLED\" calibration=\"2025-11-03\" code=\"7391\" "
                      "moduleId=\"OQT-R35\" name=\"OQT-R35\" notes=\"Substation Eastfield\" "
                      "remind=\"ENABLED\" serial=\"PA0123\" simactive=\"4294967296\"/>\n"
                      "</WellKnownAnalyzers>");
        QFile file(registered);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
        file.close();

        const QByteArray again = startAndEnd(home.path());
        QVERIFY2(!again.contains("not readable"), again.constData());
        QVERIFY2(!again.contains("not ended cleanly"), again.constData());
        QCOMPARE(contentOf(registered), bytes);
        QCOMPARE(QDir(folder).entryList({QStringLiteral("analyzers.sdb.*")}, QDir::Files),
                 QStringList());
    }

    // Beside a running simulator whose pseudo-terminal is entered in the virtual-port registry,
    // the program (whose OQT-R35 module now installs its serial link at start-up) starts,
    // registers both simulators and ends cleanly.
    void startsBesideARunningSimulator()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString registry = home.filePath(QStringLiteral("ports"));
        QProcess simulator;
        simulator.setProgram(QStringLiteral(VTL_SIMULATOR_EXECUTABLE));
        simulator.setArguments({QStringLiteral("--transport"), QStringLiteral("pty"),
                                QStringLiteral("--registry"), registry});
        simulator.start();
        QVERIFY(simulator.waitForStarted());
        const QString pty = lineOf(simulator, QStringLiteral("listening pty "));
        QVERIFY(!pty.isEmpty());
        QVERIFY(contentOf(registry).contains(pty.toUtf8()));

        QProcess program;
        prepare(program, home.path());
        QProcessEnvironment environment = program.processEnvironment();
        environment.insert(QStringLiteral("VTL_VIRTUAL_PORTS"), registry);
        program.setProcessEnvironment(environment);
        program.start(this->program(), QStringList());
        QVERIFY(program.waitForStarted());
        const QString folder = home.path() + QStringLiteral("/config/TARVOS/Vantrel");
        QTRY_VERIFY_WITH_TIMEOUT(contentOf(folder + QStringLiteral("/Tarvos/Vantrel/LOG/log.txt"))
                                     .contains("Vantrel started"),
                                 VtlTest::kWaitTimeoutMs * 3);
        const QByteArray registered = contentOf(folder + QStringLiteral("/analyzers.sdb"));
        for (const char* model : {"moduleId=\"OQT-R18P\"", "moduleId=\"OQT-R69P\""})
            QVERIFY2(registered.contains(model), registered.constData());
        QCOMPARE(registered.count("notes=\"Simulator\""), 2);

        terminateProgram(program);
        QVERIFY(program.waitForFinished(VtlTest::kWaitTimeoutMs * 3));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        terminateProgram(simulator);
        QVERIFY(simulator.waitForFinished(VtlTest::kWaitTimeoutMs));
        QCOMPARE(simulator.exitCode(), 0);
    }
};

VtlTest::TestHttpServer* TstVantrelStart::s_updateServer = nullptr;

VTL_TEST_MAIN_CORE(TstVantrelStart)
#include "tst_vantrelstart.moc"
