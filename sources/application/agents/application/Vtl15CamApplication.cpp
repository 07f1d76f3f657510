#include "Vtl15CamApplication.h"

#include "ApplicationLogging.h"
#include "AveragingFormater.h"
#include "CardDrivePaths.h"
#include "CatalogueLookups.h"
#include "CommandLineOptions.h"
#include "ConfigurationWindowLinks.h"
#include "DeferredFileIconEngine.h"
#include "DeferredStartActions.h"
#include "DownloadControllerSources.h"
#include "FirmwareUpdaterInstallation.h"
#include "ImportWaveformReaders.h"
#include "ImportedArchiveOverviews.h"
#include "LiveGraphModel.h"
#include "LiveTableAnswers.h"
#include "LogToFile.h"
#include "ModelModules.h"
#include "NormTracker.h"
#include "R35LiveFeatureAnswers.h"
#include "RecordedPointSource.h"
#include "RecordingPhaseLabels.h"
#include "RecordingSettingsActions.h"
#include "ReportGenerator.h"
#include "ScriptedRunSteps.h"
#include "SerialMediumLookup.h"
#include "StyleResources.h"
#include "TemporariesLock.h"
#include "UserFiles.h"
#include "Vtl15CagConfigurationTracker.h"
#include "Vtl15CagDialogFactory.h"
#include "Vtl15CagDocumentTracker.h"
#include "Vtl15CagFileDialogFactory.h"
#include "Vtl15CagMimeDispatcher.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagNetworkUnits.h"
#include "Vtl15CagOtherDialogFactory.h"
#include "Vtl15CagPresenterAppState.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterMedia.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagR26SessionLinks.h"
#include "Vtl15CagRegisteredDevices.h"
#include "Vtl15CagSessionPointSchemas.h"
#include "Vtl15CagSimulatorsAdding.h"
#include "Vtl15CagStyleSheetTracker.h"
#include "Vtl15CagTariffsTracker.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CagTranslator.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CalR18.h"
#include "Vtl15CalR26.h"
#include "Vtl15CalR35.h"
#include "Vtl15Ccs.h"
#include "Vtl15CctWiFiConnector.h"
#include "Vtl15CefTemporaryFilename.h"
#include "Vtl15CegMacAddressFormatter.h"
#include "Vtl15CegValueTypeNamer.h"
#include "Vtl15CesStyler.h"
#include "Vtl15CewPlotSupport.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15Cpc.h"
#include "Vtl15CpgApplicationState.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwvStandardPreview.h"
#include "Vtl15Ics.h"
#include "WaveformReaders.h"
#include "WiFiConnectorFactory.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtCore/QLockFile>
#include <QtCore/QRandomGenerator>
#include <QtCore/QTimer>
#include <QtGui/QIcon>
#include <QtNetwork/QLocalServer>
#include <QtNetwork/QLocalSocket>

#include <optional>

namespace Vtl15 {

namespace {

const QString kInstanceLockName = QStringLiteral("/vantrel.instance.lock");
const QString kTemporariesLockName = QStringLiteral("/vantrel.temporaries.lock");
// A message is at most this long; a peer that sends more is cut off.
constexpr qint64 kMaxMessageBytes = 64 * 1024;
// The longest the end waits for an overview being made to stop.
constexpr int kOverviewStopMs = 2000;
// How long the registered-analyzers file stays unchanged before its change is read.
constexpr int kRegisteredFileSettleMs = 300;

// The document tracker's reader of settings files: analyzer configuration files (kind 2) with the
// installed models; the R26-family settings files (kind 1) are not read yet.
// Kind 2 is this generation's settings file; kind 1 the earlier generation's (an R26's, root
// "OQTR26"), read through the R26 settings adapter into the locally edited settings.
Status readSettingsFile(Vtl15Cps& document, const QString& path, int kind)
{
    if (kind == 1) {
        Vtl15CagPresenterSettings* documents = Vtl15CagPresenterSettings::instance();
        if (&documents->settings(Vtl15CagPresenterSettings::SettingsSource_Local) != &document)
            return Status_NotSupported;
        return Vtl15Ccs(*documents, &Vtl15CmgModelCatalogue::instance()).loadR26Settings(path);
    }
    if (kind != 2)
        return Status_NotSupported;
    return Vtl15Ccs::readSettingsFile(document, path, &Vtl15CmgModelCatalogue::instance());
}

} // namespace

Vtl15CamApplication::Vtl15CamApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setOrganizationName(QStringLiteral("TARVOS"));
    setApplicationName(QStringLiteral("Vantrel"));
    // The forms name many more icons than the first window draws: each is read when drawn.
    DeferredFileIconEngine::installForPngFiles();
    setWindowIcon(QIcon(QStringLiteral(":/pixmaps/dialogs/generals/window_icon_application.png")));
    setAttribute(Qt::AA_DontShowIconsInMenus, false);
    connect(this, &QCoreApplication::aboutToQuit, this, &Vtl15CamApplication::slotAboutToQuit);
}

Vtl15CamApplication::~Vtl15CamApplication()
{
    if (m_claim.joinable())
        m_claim.join();
}

Vtl15CamApplication* Vtl15CamApplication::instance()
{
    auto* application = qobject_cast<Vtl15CamApplication*>(QCoreApplication::instance());
    if (!application) {
        qWarning() << "Vtl15CamApplication object not created";
        QCoreApplication::exit(0);
    }
    return application;
}

QString Vtl15CamApplication::lockFilePath()
{
    return appConfigLocation() + kInstanceLockName;
}

QString Vtl15CamApplication::serverName()
{
    // Named after the user's folder, so that each user (and each test home) has its own.
    const QByteArray key =
        QCryptographicHash::hash(appConfigLocation().toUtf8(), QCryptographicHash::Sha1)
            .toHex()
            .left(16);
    return QStringLiteral("vantrel-") + QString::fromLatin1(key);
}

namespace {

// Takes the lock; the server of a lock taken is left over from a crashed run and goes. The
// random generator that names the server's private folder is seeded here as well, off the GUI
// thread. No exception leaves.
bool takeInstanceLock(QLockFile& lock)
{
    try {
        QDir().mkpath(appConfigLocation());
        if (!lock.tryLock(0))
            return false;
        QLocalServer::removeServer(Vtl15CamApplication::serverName());
        (void)QRandomGenerator::global()->generate();
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

void Vtl15CamApplication::startClaim()
{
    m_lock = std::make_unique<QLockFile>(lockFilePath());
    try {
        m_claim = std::thread([this] { m_claimed = takeInstanceLock(*m_lock); });
    } catch (...) {
        // No thread: the lock is taken here.
        m_claimed = takeInstanceLock(*m_lock);
    }
}

bool Vtl15CamApplication::finishClaim()
{
    // The worker only takes a lock without waiting for it: it ends as soon as the file is written.
    if (m_claim.joinable())
        m_claim.join();
    if (!m_claimed)
        return false;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(serverName()))
        qWarning().noquote() << "unable to listen for other instances:" << m_server->errorString();
    connect(m_server, &QLocalServer::newConnection, this, &Vtl15CamApplication::slotNewConnection);
    return true;
}

void Vtl15CamApplication::removeStaleTemporaries()
{
    TemporariesLock lock(appConfigLocation() + kTemporariesLockName);
    if (!lock.tryExclusive()) {
        qCDebug(lcAgentsApplication) << "a scripted run keeps temporaries: none removed";
        return;
    }
    Vtl15CefTemporaryFilename::removeStaleTemporaries();
    // What a killed import or download left: only the scratch files of ended processes go.
    Vtl15CefTemporaryFilename::removeAbandonedImportScratches();
}

void Vtl15CamApplication::startBesideOtherInstances()
{
    LogToFile::setLogFileName(QString::fromLatin1(LogToFile::kScriptedRunLogFileName));
    setSharedUserFilesReadOnly(true);
    m_temporaries = std::make_unique<TemporariesLock>(appConfigLocation() + kTemporariesLockName);
    if (!m_temporaries->holdShared())
        qWarning() << "unable to announce the temporary files of this scripted run";
}

void Vtl15CamApplication::slotNewConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine() && socket->bytesAvailable() < kMaxMessageBytes)
                return;
            const QString message = QString::fromUtf8(socket->readLine(kMaxMessageBytes)).trimmed();
            socket->write("ok\n");
            socket->flush();
            socket->disconnectFromServer();
            emit messageReceived(message);
        });
    }
}

bool Vtl15CamApplication::sendMessage(const QString& message, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(serverName());
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(message.toUtf8() + '\n');
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    return socket.waitForReadyRead(timeoutMs) && socket.readLine().startsWith("ok");
}

void Vtl15CamApplication::attachWiFiDiscovery()
{
    // Every scan with the Wi-Fi medium on starts with a discovery pass on the connector thread.
    auto* transfer = qobject_cast<Vtl15CagTaskCommanderTransfer*>(
        Vtl15CagTaskAdmiral::instance()->transferCommander());
    if (!transfer)
        return;
    Vtl15CctWiFiConnectorThread& thread = transfer->wifiConnectorThread();
    thread.setMedia(Vtl15CagPresenterMedia::instance()->media());
    thread.setConnectorFactory(
        wifiConnectorFactory(Vtl15CagUserInterface::instance()->mainWindow()));
}

void Vtl15CamApplication::applyStyleSheets()
{
    // The tracker follows every later language change; widgets styled from here on are
    // registered with it.
    registerStyleResources();
    Vtl15CesStyler::instance()->setStyleSheetFolder(QStringLiteral(":/styles/desktop/extra"));
    // Applied as a language change would: the main window's language, when it is that of this
    // locale's country, then finds style and sheet in place instead of restyling every widget
    // made until then.
    if (styleSheet().isEmpty())
        Vtl15CagStyleSheetTracker::instance()->applyAtStart(QLocale().country());
}

int Vtl15CamApplication::initialise()
{
    Vtl15CagTranslator::instance();
    applyStyleSheets();
    // Read first: whether this start is the user's or an automation's decides everything that
    // touches the user's files.
    CommandLineOptions options;
    options.parse(*this);
    m_scriptedRun = options.isAnyScriptedRun();
    if (m_scriptedRun)
        startBesideOtherInstances();
    else
        startClaim();
    // Decoded on a worker while the rest of the start runs; the splash and the main window take
    // them from there.
    Vtl15CwsMain::prepareStartupPictures();
    // The norms and the built-in tariffs are read on workers from here; the norm tracker and
    // the user settings take them further down.
    NormTracker::prepareInitialise();
    Vtl15CagTariffsTracker::prepare();

    // Up to the claim's end only what touches no file: a later start of the user ends there.
    // The models first: the simulators below are registered for the installed simulator models.
    installProgramModels(
        Vtl15CagPresenterAppState::instance()->applicationState()->oqtR82Enabled());
    // The event import marks events by the oscillograms stored at their instants.
    setImportOscillogramsReaderFactory(createOscillogramsReader);
    // The card links of both families never look at the drives the user excluded.
    setProgramExcludedCardPathsSource([] {
        return Vtl15CagPresenterConfiguration::instance()
            ->configuration()
            ->importConfig()
            .excludedPaths();
    });
    installCatalogueLookups();
    // The R35 live payloads take their layout from the connected analyzer's model and firmware.
    R35LiveFeatureAnswers::install();
    // The RS-232 scans read the serial medium the user configured.
    installSerialMediumLookup();
    // The aggregate import reads the recorded point through the presentation adapter.
    installRecordedPointSource();
    // An import leaves the overviews of its archive's first time plots.
    installImportedArchiveOverviews();
    // The file operations ask the present unit's transfer capabilities through the formatter.
    Vtl15CegMacAddressFormatter::setTransferCapabilitiesSource([] {
        return Vtl15CagTaskCommanderTransfer::capabilities(
            Vtl15CagUnitsTransfer::instance()->presentUnit().medium());
    });
    Vtl15IasSettingsDocuments::setInstalled(Vtl15CagPresenterSettings::instance());
    // The names of the quantities and the groups of the quantity trees give the averaging
    // periods in the texts the reports use.
    Vtl15CegValueTypeNamer::setAveragingTextFunction([](quint8 averaging) {
        // A quantity without an averaging period has no text for it.
        return averaging == Vtl15CegValueTypeNamer::kNoAveraging
            ? QString()
            : Reports::AveragingFormater::toText(averaging, true);
    });
    // The quantities' channel labels follow the mains system of the opened recording.
    RecordingPhaseLabels::install();
    // The sessions' default settings look for the user's files in the program configuration and
    // tell the user when one could not be read.
    Vtl15Ics::setProgramConfigurationSource([]() -> const Vtl15Cpc* {
        return Vtl15CagPresenterConfiguration::instance()->configuration();
    });
    Vtl15Ics::setUserDefaultsNotice(
        [] { Vtl15CagDialogFactory::exec(Message_UserDefaultsUnreadable); });
    // The R26 sessions read and fill the presenter's documents through the R26 adapter.
    Vtl15CagR26SessionLinks::installForApplication();
    // The sessions' memory estimate reads the presenter's points and their aggregate schemas.
    Vtl15CagSessionPointSchemas::installForApplication();
    Vtl15CagDocumentTracker::setSettingsReader(readSettingsFile);

    if (!m_scriptedRun)
        m_otherInstance = !finishClaim();
    if (m_otherInstance) {
        const QString message = Vtl15CagMimeDispatcher::message(arguments());
        if (!sendMessage(message))
            qWarning() << "another instance runs but did not take the arguments";
        return kHandedOverExitStatus;
    }

    // A scripted run reads the user's analyzers but leaves the file and the left-overs to the
    // user's instance. The left-overs go once the main window is painted: nothing of the start
    // up to then writes a temporary file.
    m_staleTemporariesPending = !m_scriptedRun;
    Vtl15CagRegisteredDevices* devices = Vtl15CagRegisteredDevices::instance();
    devices->load();
    Vtl15CagSimulatorsAdding::addMissingSimulators(*devices);
    if (!m_scriptedRun)
        devices->saveChanges();
    // The TCP links look for the registered analyzers and reconnect to the present unit.
    Vtl15CagNetworkUnits::installForLinks();

    NormTracker::instance()->initialise();
    Vtl15CagConfigurationTracker::instance()->loadUserSettings();

    Vtl15CagMimeDispatcher* dispatcher = Vtl15CagMimeDispatcher::instance();
    connect(this, &Vtl15CamApplication::messageReceived, dispatcher,
            &Vtl15CagMimeDispatcher::slotMessageReceived);
    Vtl15CagDocumentTracker::instance();
    Vtl15CagModuleFactory::instance();

    devices->load();
    const QString registered = registeredAnalyzersFile();
    if (QFileInfo::exists(registered))
        m_watcher.addPath(registered);
    Vtl15CagUnitsTransfer::instance()->attach();
    // The status views adapt the present analyzer's live data even before a live-mode screen.
    Vtl15CalR35::installForProgram();
    Vtl15CalR18::installForProgram();
    Vtl15CalR26::installForProgram();
    installFirmwareUpdater(Vtl15CagTaskAdmiral::instance());
    // The download controllers ask about the open screens, the recording and the analyzer's
    // clock through copies that the GUI thread keeps.
    DownloadControllerSources::installForApplication(this);
    // The firmware offers of the updater are answered on the connection wizard's pages, which
    // ask their confirmations through the message catalogue.
    Vtl15IdgMessages::setInstalled(Vtl15CagDialogFactory::instance());
    // The option pages find their working copies, and the configuration window its files, here.
    ConfigurationWindowLinks::install();
    // The live harmonics tables read the precision mode and the N-current calculation here.
    LiveTableAnswers::install();
    // The live harmonics graphs read and write the live-mode presenter's model.
    LiveGraphModel::install(Vtl15CagPresenterLiveMode::instance()->liveMode());
    // The recording-settings choice, screen and synchronizer reach the program through these.
    RecordingSettingsActions::installForApplication();
    // The norm report choice dialog shows the chosen norm in the analysis views' norm preview.
    Vtl15CwvStandardPreview::installAsChoicePreview();
    // The plot windows save their images and CSV files through the program's file dialogs.
    Vtl15CewPlotSupport::setFileChooser(
        [](int type) { return Vtl15CagFileDialogFactory::instance()->getFileName(type); });
    Vtl15CagOtherDialogFactory::instance();
    attachWiFiDiscovery();
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this,
            &Vtl15CamApplication::slotFileChanged);
    m_registeredSettle.setSingleShot(true);
    m_registeredSettle.setInterval(kRegisteredFileSettleMs);
    connect(&m_registeredSettle, &QTimer::timeout, this,
            &Vtl15CamApplication::slotRegisteredFileSettled);

    scheduleDeferredStartActions(options, this);
    LogToFile(QStringLiteral("Vantrel started"));
    return 0;
}

namespace {

// The status of an exit asked for before the program's event loop runs.
std::optional<int>& pendingExitStatus()
{
    static std::optional<int> status;
    return status;
}

} // namespace

void Vtl15CamApplication::exitProgram(int status)
{
    pendingExitStatus() = status;
    QCoreApplication::exit(status);
}

void Vtl15CamApplication::finishStartAfterFirstPaint()
{
    if (m_staleTemporariesPending) {
        m_staleTemporariesPending = false;
        removeStaleTemporaries();
    }
}

int Vtl15CamApplication::exec()
{
    finishStartAfterFirstPaint();
    emit signalAboutToStart();
    if (const std::optional<int> pending = pendingExitStatus())
        QTimer::singleShot(0, this, [pending] { QCoreApplication::exit(*pending); });
    const int status = QApplication::exec();
    // A scripted report run that failed while the program quit (its reason is in the result
    // file) ends it with the failure status.
    if (status == 0 && SemiFunctionalTestingSpace::ReportGenerator::hasFailed())
        return SemiFunctionalTestingSpace::kScriptedRunFailedExitStatus;
    return status;
}

bool Vtl15CamApplication::hasFileArgument() const
{
    const QStringList list = arguments();
    for (int i = 1; i < list.size(); ++i) {
        if (QFileInfo::exists(list.at(i)))
            return true;
    }
    return false;
}

void Vtl15CamApplication::slotAboutToQuit()
{
    if (m_otherInstance)
        return;
    // A firmware check waiting for the user would hold the transfer commander past its stop.
    releaseFirmwareUpdater();
    Vtl15CagTaskAdmiral::instance()->shutdown();
    // An overview being made for the first plots of an import is left for the next import.
    stopImportedArchiveOverviews(kOverviewStopMs);
    Vtl15CefTemporaryFilename::removeOwnTemporaries();
}

void Vtl15CamApplication::slotFileChanged(const QString& path)
{
    if (path != registeredAnalyzersFile())
        return;
    // Every further change within the settling time starts it again.
    m_registeredSettle.start();
}

void Vtl15CamApplication::slotRegisteredFileSettled()
{
    const QString path = registeredAnalyzersFile();
    // A file that no longer reads is kept aside by the load, and the user learns where.
    Vtl15CagRegisteredDevices::instance()->load();
    // A file replaced on disk drops out of the watcher.
    if (!m_watcher.files().contains(path) && QFileInfo::exists(path))
        m_watcher.addPath(path);
}

} // namespace Vtl15
