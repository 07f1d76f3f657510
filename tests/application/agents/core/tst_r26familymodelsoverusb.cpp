// ctest-labels: integration
// ctest-links: vtl_simulator vtl_models_catalogue vtl_agents_live
// The program's own modules of the R26 family, installed as at start-up (the models first, then
// the sessions' links to the settings presenter), reach simulated analyzers of their models on
// pseudo-terminals: each device store finds its analyzer by the R26 USB identity and its model's
// serial numbers, the link logs in with the PIN, and the model's spooler reads the settings into
// the presenter's documents, writes an edited point back, reads it again, serves the live
// measurements and the analyzer's status (through the program's live adapters, installed as at
// start-up) and, on the R26kx, the RS-232 port settings.
#include "AdmiralTasks.h"
#include "ModelModules.h"
#include "NormTracker.h"
#include "ReadRemoteSettingsTelegram.h"
#include "ReadSettingsTelegram.h"
#include "SimFaults.h"
#include "SimModels.h"
#include "SimR35Identity.h"
#include "SimTelegramCounter.h"
#include "SimThread.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagR26SessionLinks.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CalR26.h"
#include "Vtl15CclR26.h"
#include "Vtl15CctR26Card.h"
#include "Vtl15CctR26SerialUsb.h"
#include "Vtl15CctR26SerialWireless.h"
#include "Vtl15CctR26kxSerial.h"
#include "Vtl15CctR26kxSerialUsb.h"
#include "Vtl15CctR26kxSerialWireless.h"
#include "Vtl15CctR26kxTcpSocket.h"
#include "Vtl15CmotAnalyzerStatus.h"
#include "Vtl15CmotMeasurements.h"
#include "Vtl15CmotPortSettingsGet.h"
#include "Vtl15CmotUnitConnect.h"
#include "Vtl15CmotUnitDisconnect.h"
#include "Vtl15Cpl.h"
#include "Vtl15CplStatusData.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CpsPeriods.h"
#include "Vtl15IasSettingsDocuments.h"
#include "Vtl15IcgCommunicator.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15IctStorage.h"
#include "VtlTest.h"
#include "WriteSettingsTelegram.h"

#include <QtCore/QDateTime>
#include <QtCore/QMutex>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

using namespace Vtl15;

namespace {

constexpr quint16 kPin = 123;

// The warnings logged, from any thread, while it lives; they still reach the handler before it.
class LoggedWarnings
{
public:
    LoggedWarnings()
    {
        QMutexLocker locker(&s_mutex);
        s_texts.clear();
        s_previous = qInstallMessageHandler(&LoggedWarnings::handle);
    }
    ~LoggedWarnings() { qInstallMessageHandler(s_previous); }
    LoggedWarnings(const LoggedWarnings&) = delete;
    LoggedWarnings& operator=(const LoggedWarnings&) = delete;

    // The warnings that start with one of the prefixes.
    QStringList startingWith(const QStringList& prefixes) const
    {
        QMutexLocker locker(&s_mutex);
        QStringList found;
        for (const QString& text : qAsConst(s_texts)) {
            for (const QString& prefix : prefixes) {
                if (text.startsWith(prefix))
                    found << text;
            }
        }
        return found;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (type == QtWarningMsg) {
            QMutexLocker locker(&s_mutex);
            s_texts << text;
        }
        if (s_previous != nullptr)
            s_previous(type, context, text);
    }

    static inline QMutex s_mutex;
    static inline QStringList s_texts;
    static inline QtMessageHandler s_previous = nullptr;
};

int code(const char* letters)
{
    return Vtl::SimFault::r26CommandNumber(QByteArray(letters));
}

} // namespace

class TstR26FamilyModelsOverUsb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        const QString registry = m_folder.filePath(QStringLiteral("ports"));
        qputenv("VTL_VIRTUAL_PORTS", registry.toUtf8());

        Vtl::SimOptions options;
        options.transport = Vtl::SimOptions::Transport_Pty;
        options.registryFile = registry;
        options.analyzers.clear();
        for (const char* model : {"OQT-R26", "OQT-R26K", "OQT-R26Kx"}) {
            Vtl::SimR35Identity identity;
            identity.model = QString::fromLatin1(model);
            identity.serialNumber =
                QString::fromLatin1(Vtl::simModel(identity.model).defaultSerialNumber);
            identity.pin = kPin;
            options.analyzers << identity;
        }
        m_simulator = std::make_unique<Vtl::SimThread>(options);
        QVERIFY(m_simulator->start());

        QVERIFY(installProgramModels(false));
        // After the models, as the application does it: the spoolers exist already.
        Vtl15CagR26SessionLinks::installForApplication();
        // The norm files of the points are read into the presenter's documents, as in the program.
        NormTracker::instance()->initialise(m_folder.filePath(QStringLiteral("norms")));
        Vtl15IasSettingsDocuments::setInstalled(Vtl15CagPresenterSettings::instance());
        Vtl15CagUnitsTransfer::instance()->attach();
        Vtl15CalR26::installForProgram();
    }

    void cleanupTestCase()
    {
        Vtl15CagTaskAdmiral::instance()->shutdown();
        Vtl15IasSettingsDocuments::setInstalled(nullptr);
        if (m_simulator)
            m_simulator->stop();
    }

    void model_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<bool>("portSettings");
        QTest::newRow("R26") << "OQT-R26"
                             << "260123" << false;
        QTest::newRow("R26K") << "OQT-R26K"
                              << "270123" << false;
        QTest::newRow("R26Kx") << "OQT-R26Kx"
                               << "280123" << true;
    }

    void model()
    {
        QFETCH(QString, model);
        QFETCH(QString, serial);
        QFETCH(bool, portSettings);

        Vtl15IcgMainModule* module = Vtl15CagModuleFactory::instance()->moduleByName(model);
        QVERIFY(module);
        QVERIFY(module->communicator());
        Vtl15IctStorage* store = module->communicator()->storage();
        QVERIFY(store);
        QCOMPARE(store->mainModule(), module);
        // The R26Kx also has its RS-232 link, which scans nothing until ports are configured, and
        // its TCP link, which scans registered analyzers only; every model's radio link is
        // second and its card link last.
        QCOMPARE(store->transfers().size(), portSettings ? 5 : 3);
        if (portSettings) {
            QVERIFY(qobject_cast<Vtl15CctR26kxSerialUsb*>(store->transfers().at(0)));
            QVERIFY(qobject_cast<Vtl15CctR26kxSerialWireless*>(store->transfers().at(1)));
            QVERIFY(qobject_cast<Vtl15CctR26kxSerial*>(store->transfers().at(2)));
            QVERIFY(qobject_cast<Vtl15CctR26kxTcpSocket*>(store->transfers().at(3)));
        } else {
            QVERIFY(qobject_cast<Vtl15CctR26SerialUsb*>(store->transfers().at(0)));
            QVERIFY(qobject_cast<Vtl15CctR26SerialWireless*>(store->transfers().at(1)));
        }
        QVERIFY(qobject_cast<Vtl15CctR26Card*>(store->transfers().last()));

        // Every R26-family analyzer is on a port of the R26 identity; the store keeps the one of
        // its model.
        auto* commander = qobject_cast<Vtl15CagTaskCommanderTransfer*>(
            Vtl15CagTaskAdmiral::instance()->transferCommander());
        QVERIFY(commander);
        QSignalSpy found(commander, &Vtl15CagTaskCommanderTransfer::signalAnalyzerFound);
        commander->scanModule(model, Vtl15Imd::Medium_Usb);
        QTRY_COMPARE_WITH_TIMEOUT(found.count(), 1, VtlTest::kWaitTimeoutMs);
        const Vtl15Imd analyzer = found.at(0).at(0).value<Vtl15Imd>();
        QCOMPARE(analyzer.serial(), serial);
        QCOMPARE(analyzer.module(), model);
        QCOMPARE(analyzer.medium(), Vtl15Imd::Medium_Usb);

        QCOMPARE(status(Vtl15CmgTask(Vtl15CmgAnalyzerUnit(analyzer, QVariant(int(kPin))),
                                     Vtl15CmotUnitConnect())),
                 Status_Ok);
        QVERIFY(present().isValid());

        // The settings: a read fills both documents, an edited point goes back as four "ZK" and
        // one "ZP", and a read of the analyzer brings the change back.
        Vtl15CagPresenterSettings& presenter = *Vtl15CagPresenterSettings::instance();
        Vtl15Cps& edited = presenter.settings(Vtl15CagPresenterSettings::SettingsSource_Local);
        Vtl15Cps& remote = presenter.settings(Vtl15CagPresenterSettings::SettingsSource_Remote);
        Vtl::SimTelegramCounter& counter = *m_simulator->counter();
        counter.reset();
        {
            // The analyzer as it leaves the factory: its points' settings are valid, and its
            // card holds no norm files yet, which is no failure.
            const LoggedWarnings warnings;
            QCOMPARE(status(Vtl15CmgTask(present(), ReadSettingsTelegram())), Status_Ok);
            QCOMPARE(warnings.startingWith({QStringLiteral("invalid nominal voltage value"),
                                            QStringLiteral("unable to download norm files")}),
                     QStringList());
        }
        QCOMPARE(counter.count(code("OK")), 4);
        QVERIFY(remote.isLoaded());
        QCOMPARE(remote.measurementPoint(Vtl15CmgMeasurementPointNumber::fromNumber(1))
                     .general()
                     .nominalVoltageOfMains(),
                 230.0);

        const auto point = Vtl15CmgMeasurementPointNumber::fromNumber(3);
        const QDateTime start(QDate(2026, 5, 6), QTime(7, 0), Qt::LocalTime);
        Vtl15CpsSinglePeriod& period = edited.measurementPoint(point).periods().period(1);
        period.setStartEnabled(true);
        period.startDateTime().setValue(start);
        counter.reset();
        QCOMPARE(status(Vtl15CmgTask(present(), WriteSettingsTelegram())), Status_Ok);
        QCOMPARE(counter.count(code("ZK")), 4);
        QCOMPARE(counter.count(code("ZP")), 1);
        QCOMPARE(status(Vtl15CmgTask(present(), ReadRemoteSettingsTelegram())), Status_Ok);
        const Vtl15CpsSinglePeriod& back = remote.measurementPoint(point).periods().period(1);
        QVERIFY(back.isStartEnabled());
        QCOMPARE(back.startDateTime(), start);

        // Live measurements through the spooler's live handler.
        counter.reset();
        QCOMPARE(
            status(Vtl15CmgTask(present(), Vtl15CmotMeasurements(Wire_L1, true, false, false))),
            Status_Ok);
        QVERIFY(counter.count(code("Od")) + counter.count(code("Ob")) >= 1);
        auto* live =
            dynamic_cast<Vtl15CclR26*>(Vtl15CagTaskCommanderTransfer::presentLiveController());
        QVERIFY(live);

        // The status read fills the live status data that the status views show.
        QCOMPARE(status(Vtl15CmgTask(present(), Vtl15CmotAnalyzerStatus())), Status_Ok);
        QCOMPARE(live->requestAnalyzerStatus(), Status_Ok);
        const Vtl15CplStatusData& shown =
            Vtl15CagPresenterLiveMode::instance()->liveMode()->statusData();
        QCOMPARE(shown.text(Vtl15CplStatusData::Field_MeterName), model);
        QCOMPARE(shown.text(Vtl15CplStatusData::Field_SerialNumber), serial);
        QCOMPARE(shown.text(Vtl15CplStatusData::Field_State), QStringLiteral("Recording stopped"));
        // The simulated card is blank: every block of the active point is free.
        QCOMPARE(shown.text(Vtl15CplStatusData::Field_FreeMemory), QStringLiteral("100%"));
        QCOMPARE(shown.recordingState(), quint32(Vtl15CplStatusData::AnalyzerState_Stopped));

        // The RS-232 line settings are the R26kx's only.
        if (!portSettings)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("^Operation not supported: ")));
        const Status port = status(Vtl15CmgTask(present(), Vtl15CmotPortSettingsGet()));
        QCOMPARE(port, portSettings ? Status_Ok : Status_Undefined);

        QCOMPARE(status(Vtl15CmgTask(present(), Vtl15CmotUnitDisconnect(false))), Status_Ok);
        QVERIFY(!present().isValid());
    }

private:
    static Vtl15CmgAnalyzerUnit present() { return VtlTest::presentUnit(); }

    Status status(const Vtl15CmgTask& task) { return VtlTest::admiralTaskStatus(task); }

    QTemporaryDir m_folder;
    std::unique_ptr<Vtl::SimThread> m_simulator;
};

VTL_TEST_MAIN_CORE(TstR26FamilyModelsOverUsb)
#include "tst_r26familymodelsoverusb.moc"
