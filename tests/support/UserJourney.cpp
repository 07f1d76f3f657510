/*
 * Runs the whole program inside a test process and plays its user. JourneyProgram prepares a
 * private home and environment, builds the application, and later quits it. Message and file
 * dialogs are answered through runners installed in the dialog factories, while UserSteps works
 * through wizard pages from a timer, so that it goes on inside the event loop of an open dialog.
 * The free functions build on these: they start a simulator, enter its port among the registered
 * devices, connect or disconnect through the main window's actions, and wait for the resulting
 * state.
 */
#include "UserJourney.h"

#include "MetaTypes.h"
#include "SimModels.h"
#include "SimOptions.h"
#include "SimThread.h"
#include "StartupFlow.h"
#include "Vtl15AnalyzerKey.h"
#include "Vtl15CagDialogFactory.h"
#include "Vtl15CagFileDialogFactory.h"
#include "Vtl15CagOtherDialogFactory.h"
#include "Vtl15CagRegisteredDevices.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagTranslator.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CamApplication.h"
#include "Vtl15CdcConnection.h"
#include "Vtl15CdcEnterPin.h"
#include "Vtl15CdcScanList.h"
#include "Vtl15CdcStatusOk.h"
#include "Vtl15CdfFileDialog.h"
#include "Vtl15Cdg.h"
#include "Vtl15CwsAnalyzerSettings.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwsStartup.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QTextDocument>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>

namespace VtlTest {

namespace {

// The property the dialog runner reads the message number from.
constexpr char kMessageIdProperty[] = "messageId";
// The least time between two new searches asked for by searchListed().
constexpr qint64 kSearchAgainMs = 1000;

} // namespace

namespace {

// The homes of the journey programs alive, removed when the process ends: Qt Test ends the process
// from within its run when it is asked only to list the functions and rows (as the parts check
// does), and the program, made in main, is then never destroyed.
struct HomeSweep
{
    // A function static, so its destructor runs at the normal end of the process even when no
    // JourneyProgram is destroyed.
    static HomeSweep& instance()
    {
        static HomeSweep sweep;
        return sweep;
    }
    // Homes still listed here belong to programs whose destructor did not run.
    ~HomeSweep()
    {
        for (const QString& home : qAsConst(homes))
            QDir(home).removeRecursively();
    }
    QStringList homes;
};

} // namespace

// The environment is set here, before start() creates the application, so that the program's
// initialisation already sees the temporary folders.
JourneyProgram::JourneyProgram()
{
    const QString home = m_home.path();
    HomeSweep::instance().homes.append(home);
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CACHE_HOME", (home + QStringLiteral("/cache")).toUtf8());
    // Only the card folder is made; the port registry is just a name at this point.
    QDir(home).mkpath(QStringLiteral("cards"));
    qputenv("VTL_VIRTUAL_PORTS", portRegistry().toUtf8());
    qputenv("VTL_CARD_ROOTS", cardRoot().toUtf8());
}

JourneyProgram::~JourneyProgram()
{
    HomeSweep::instance().homes.removeAll(m_home.path());
}

QString JourneyProgram::portRegistry() const
{
    return m_home.filePath(QStringLiteral("ports"));
}

QString JourneyProgram::cardRoot() const
{
    return m_home.filePath(QStringLiteral("cards"));
}

// The order matters: application object, update server, its address in the environment,
// initialisation, start-up flow, and last the signal that the program is about to start. False
// means that one of these failed, with the reason in the log.
bool JourneyProgram::start(int& argc, char** argv)
{
    // Qt keeps references to the argument count and array for as long as the application lives, so
    // both are members. Of the test's own command line only the program name is passed on.
    m_programName = argc > 0 ? QByteArray(argv[0]) : QByteArray("vantrel");
    m_argv[0] = m_programName.data();
    char** commandLine = m_argv;
    if (!m_arguments.isEmpty()) {
        m_commandLine.assign(1, m_programName.data());
        // These pointers lead into m_arguments itself, which must therefore stay unchanged while
        // the application lives.
        for (QByteArray& argument : m_arguments)
            m_commandLine.push_back(argument.data());
        // Counted before the closing null is added: two arguments give a count of 3 and an array
        // of 4 entries.
        m_argc = int(m_commandLine.size());
        m_commandLine.push_back(nullptr);
        commandLine = m_commandLine.data();
    }
    Vtl15::registerMetaTypes();
    m_application = std::make_unique<Vtl15::Vtl15CamApplication>(m_argc, commandLine);
    m_application->setAttribute(Qt::AA_Use96Dpi, true);
    // The server's thread needs the application object; the program reads the address only in
    // its initialisation.
    if (!m_home.isValid() || !m_updateServer.start()) {
        qWarning("no temporary home or update server for the program");
        return false;
    }
    qputenv("VTL_UPDATE_SERVER", m_updateServer.rootUrl().toString().toUtf8());
    const int status = m_application->initialise();
    if (status != 0) {
        qWarning("the program's initialisation ended with %d", status);
        return false;
    }
    Vtl15::Vtl15CagTranslator::instance();
    Vtl15::Vtl15CwsStartup::instance()->show();
    QCoreApplication::processEvents();
    // A fresh home shows the start window; the user closes it with Escape and goes on from the
    // main window.
    UserSteps closeStartWindow(
        {{"the start window",
          [] {
              // The name is checked so that Escape cannot close some other modal window that
              // happens to be in front.
              QWidget* modal = QApplication::activeModalWidget();
              return modal && modal->objectName() == QLatin1String("StartupWindowDialog");
          },
          [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); }}});
    if (!Vtl15::runStartupFlow()) {
        qWarning("the start-up flow ended the program");
        return false;
    }
    emit m_application->signalAboutToStart();
    Q_UNUSED(argc);
    return true;
}

// Replaces the arguments given before. To be called before start(), which turns them into the
// program's command line.
void JourneyProgram::setProgramArguments(const QStringList& arguments)
{
    m_arguments.clear();
    for (const QString& argument : arguments)
        m_arguments.append(argument.toLocal8Bit());
}

// Does nothing when start() never got as far as making the application.
void JourneyProgram::stop()
{
    if (!m_application)
        return;
    // A message the quit shows has nobody to answer it (the test's answers ended with the test):
    // it is named and answered, so that the quit ends instead of waiting for the test's time-out.
    Vtl15::Vtl15CagDialogFactory::setDialogRunner([](Vtl15::Vtl15Cdg& dialog) {
        QTextDocument text;
        text.setHtml(dialog.html());
        qWarning().noquote() << "a message shown while the program quit:" << text.toPlainText();
        return 1;
    });
    // The program's own quit: aboutToQuit reaches every part that stops threads or removes files.
    QTimer::singleShot(0, m_application.get(), &QCoreApplication::quit);
    // The quit is queued before this loop starts and delivered inside it; a quit() called directly
    // before exec() would have no effect.
    QApplication::exec();
    Vtl15::Vtl15CagTaskAdmiral::instance()->shutdown();
    Vtl15::Vtl15CagDialogFactory::setDialogRunner(Vtl15::Vtl15CagDialogFactory::DialogRunner());
}

// The runner captures this object, so the destructor has to take it out of the factory again.
MessageAnswers::MessageAnswers()
{
    Vtl15::Vtl15CagDialogFactory::setDialogRunner([this](Vtl15::Vtl15Cdg& dialog) {
        const QVariant property = dialog.property(kMessageIdProperty);
        // A dialog without a message number is recorded as -1.
        const int id = property.isValid() ? property.toInt() : -1;
        QTextDocument text;
        text.setHtml(dialog.html());
        m_shown.append({id, text.toPlainText()});
        // A message with no answer set for it gets 1. With 0 set for message 42, that one returns
        // 0 and the others still 1.
        return m_results.value(id, 1);
    });
}

MessageAnswers::~MessageAnswers()
{
    Vtl15::Vtl15CagDialogFactory::setDialogRunner(Vtl15::Vtl15CagDialogFactory::DialogRunner());
}

// In the order shown, with a message that came twice listed twice.
QList<int> MessageAnswers::asked() const
{
    QList<int> ids;
    for (const Shown& message : m_shown)
        ids.append(message.id);
    return ids;
}

// Searches from the newest message back, so a repeated message gives its latest text; empty when
// it was not shown.
QString MessageAnswers::textOf(int id) const
{
    for (auto message = m_shown.crbegin(); message != m_shown.crend(); ++message) {
        if (message->id == id)
            return message->text;
    }
    return QString();
}

// Each file dialog uses up one path from the front of the list. The name filters are recorded
// first, so a test can check them for a cancelled dialog too.
FileAnswers::FileAnswers()
{
    Vtl15::Vtl15CagFileDialogFactory::instance()->setDialogRunner(
        [this](Vtl15::Vtl15CdfFileDialog& dialog) {
            m_offered.append(dialog.nameFilters());
            // With no path left the user cancels.
            if (m_paths.isEmpty())
                return int(QDialog::Rejected);
            const QString path = m_paths.takeFirst();
            // The folder goes first, so that the file is selected in the folder it lies in.
            dialog.setDirectory(QFileInfo(path).absolutePath());
            dialog.selectFile(path);
            return int(QDialog::Accepted);
        });
}

FileAnswers::~FileAnswers()
{
    Vtl15::Vtl15CagFileDialogFactory::instance()->setDialogRunner(
        Vtl15::Vtl15CagFileDialogFactory::DialogRunner());
}

// The deadline starts here and covers all steps together, not each one. The steps run only while
// this thread processes events.
UserSteps::UserSteps(QList<Step> steps, int timeoutMs)
    : m_steps(std::move(steps))
    , m_timeoutMs(timeoutMs)
{
    connect(&m_timer, &QTimer::timeout, this, &UserSteps::tick);
    m_timer.start(20);
    m_deadline.start();
}

// While a dialog runs its own loop, the condition here is not looked at. It is tick() that closes
// the dialog at the deadline and so lets this wait return. The extra second leaves the decision to
// m_deadline instead of to qWaitFor().
bool UserSteps::wait()
{
    (void)QTest::qWaitFor([this] { return finished() || m_deadline.hasExpired(m_timeoutMs); },
                          m_timeoutMs + 1000);
    if (!finished())
        qWarning().noquote() << "the user waited in vain for:" << waitedFor();
    return finished();
}

// At most one step is taken per tick, and a step that is not ready is simply asked again at the
// next one.
void UserSteps::tick()
{
    if (finished())
        return;
    if (m_deadline.hasExpired(m_timeoutMs)) {
        // Stopped first, so that giving up happens once, even if closing the window processes
        // events.
        m_timer.stop();
        if (QWidget* modal = QApplication::activeModalWidget()) {
            qWarning().noquote() << "the user gave up and closed"
                                 << modal->metaObject()->className() << modal->windowTitle();
            modal->close();
        }
        return;
    }
    const Step& step = m_steps.at(m_next);
    if (!step.ready())
        return;
    // Counted before acting: the action may open a dialog whose own loop ticks again, and the same
    // step would then be taken a second time. While step 0 is still inside its action, the ticks
    // already ask for step 1.
    ++m_next;
    step.act();
}

// False when there is no parent, no such button or the button is disabled; nothing is clicked
// then. True says only that the click was sent, not what came of it.
bool clickButton(QWidget* parent, const char* name)
{
    auto* button = parent ? parent->findChild<QAbstractButton*>(QLatin1String(name)) : nullptr;
    if (!button || !button->isEnabled())
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

// True only when the wizard is visible, stands on the list page and has finished searching.
bool searchShown(const Vtl15::Vtl15CdcConnection* wizard)
{
    return wizard->isVisible() && wizard->currentPage() == Vtl15::Vtl15CdcConnection::Page_ScanList
        && !wizard->scanListPage()->isSearching();
}

// Made to be polled from a step's ready(): it is true once a finished search shows the wanted row,
// and otherwise asks for a new search now and then.
bool searchListed(Vtl15::Vtl15CdcConnection* wizard, bool listed)
{
    if (!searchShown(wizard))
        return false;
    if (listed)
        return true;
    // A search that could not run (the last connection was still being closed) ends empty: the
    // user searches again, once a second at most.
    static QElapsedTimer lastAsked;
    // The timer is static and so shared by all calls. With a search asked for at 0 ms, the polls
    // up to 1000 ms only return false, and the next one after that clicks again.
    if (!lastAsked.isValid() || lastAsked.hasExpired(kSearchAgainMs)) {
        lastAsked.start();
        clickButton(wizard->scanListPage(), "toolButton_rescan");
    }
    return false;
}

// The steps are prepared first, then the action opens the wizard and the steps walk through it.
// True needs both the wizard gone and the present unit carrying the serial asked for.
bool connectFromMainWindow(const QString& serial, const QString& pin, int timeoutMs,
                           Vtl15::Vtl15Imd::Medium medium, const WizardLook& look)
{
    using Vtl15::Vtl15CdcConnection;
    Vtl15CdcConnection* wizard = Vtl15::Vtl15CagOtherDialogFactory::instance()->connectionDialog();
    // Finds the list row of the wanted analyzer, or -1. It is looked up anew at every poll, since
    // a new search may change the rows.
    auto rowOf = [wizard, serial, medium] {
        QListWidget* list = wizard->scanListPage()->list();
        const Vtl15::Vtl15CmgAnalyzerUnitList& found =
            Vtl15::Vtl15CagUnitsTransfer::instance()->foundAnalyzers();
        for (int i = 0; i < list->count(); ++i) {
            if (!list->item(i)->text().contains(serial))
                continue;
            // The row keeps its index into the found analyzers, which is where the medium can be
            // read.
            const int index = list->item(i)->data(Qt::UserRole).toInt();
            // Without a medium the first row with the serial will do. With one, a row of the same
            // serial on another medium is passed over, and so is an index outside the found list.
            if (medium == Vtl15::Vtl15Imd::Medium_Undefined
                || (index >= 0 && index < found.count() && found.at(index).medium() == medium))
                return i;
        }
        return -1;
    };
    // The row is chosen first; its choice is taken once the page lets it be taken (the select
    // button follows the chosen row, and a click before that would go nowhere). The user looks at
    // the wizard once it shows its search: before that, the list is the last connection's.
    QList<UserSteps::Step> steps{{"the analyzer listed",
                                  [wizard, rowOf] {
                                      const int row = searchShown(wizard) ? rowOf() : -1;
                                      if (!searchListed(wizard, row >= 0))
                                          return false;
                                      // Set only when it differs, as this runs at every poll.
                                      if (wizard->scanListPage()->list()->currentRow() != row)
                                          wizard->scanListPage()->list()->setCurrentRow(row);
                                      auto* select =
                                          wizard->scanListPage()->findChild<QAbstractButton*>(
                                              QStringLiteral("toolButton_select"));
                                      return select && select->isEnabled();
                                  },
                                  [wizard, look] {
                                      // The look comes before the click, while the page is still
                                      // the one shown.
                                      if (look)
                                          look(wizard);
                                      clickButton(wizard->scanListPage(), "toolButton_select");
                                  }}};
    // With no PIN given there is no step for its page. Should the program ask for one all the
    // same, the summary step waits until the time is up.
    if (!pin.isEmpty()) {
        steps.append(
            {"PIN page",
             [wizard] { return wizard->currentPage() == Vtl15CdcConnection::Page_EnterPin; },
             [wizard, pin, look] {
                 if (look)
                     look(wizard);
                 Vtl15::Vtl15CdcEnterPin* page = wizard->enterPinPage();
                 QTest::keyClicks(page->findChild<QLineEdit*>(), pin);
                 clickButton(page, "toolButton_enter");
             }});
    }
    steps.append({"summary",
                  [wizard] { return wizard->currentPage() == Vtl15CdcConnection::Page_StatusOk; },
                  [wizard, look] {
                      if (look)
                          look(wizard);
                      clickButton(wizard->statusOkPage(), "toolButton_ok");
                  }});
    UserSteps user(steps, timeoutMs);
    Vtl15::Vtl15CwsMain* window = Vtl15::Vtl15CagUserInterface::instance()->mainWindow();
    // Triggered from the event loop inside wait(), not directly: if the action runs the wizard in
    // a loop of its own, a direct call would return only after the wizard had closed.
    QTimer::singleShot(0, window->action(QStringLiteral("actionConnect")), &QAction::trigger);
    if (!user.wait()) {
        // Where the wizard stood instead, for the test's log.
        QWidget* modal = QApplication::activeModalWidget();
        // Logged after the user has given up, when tick() may already have closed the front
        // window; that is why the modal window can be missing here.
        qWarning().noquote() << "the wizard stood on page" << wizard->currentPage() << "visible"
                             << wizard->isVisible() << "modal"
                             << (modal ? modal->metaObject()->className() : "none")
                             << (modal ? modal->windowTitle() : QString());
        return false;
    }
    // This wait has its own limit, on top of timeoutMs.
    return QTest::qWaitFor([wizard] { return !wizard->isVisible(); }, kWaitTimeoutMs)
        && Vtl15::Vtl15CagUnitsTransfer::instance()->presentUnit().medium().serial() == serial;
}

// Done when the program holds no valid present unit any more, which may be some time after the
// action returns.
bool disconnectFromMainWindow()
{
    Vtl15::Vtl15CagUserInterface::instance()
        ->mainWindow()
        ->action(QStringLiteral("actionDisconnect"))
        ->trigger();
    return QTest::qWaitFor(
        [] { return !Vtl15::Vtl15CagUnitsTransfer::instance()->presentUnit().isValid(); },
        kWaitTimeoutMs);
}

// Writes the port into the first registered simulator unit of that module and saves the list.
// False when there is no such unit or the saving fails.
bool pointSimulatorAt(const QString& module, quint16 port)
{
    Vtl15::Vtl15CagRegisteredDevices* devices = Vtl15::Vtl15CagRegisteredDevices::instance();
    for (int i = 0; i < devices->count(); ++i) {
        Vtl15::Vtl15CmgAnalyzerUnit unit = devices->device(i);
        if (unit.medium().module() != module || !devices->isSimulatorUnit(unit))
            continue;
        unit.additionalInfo().setItem(QStringLiteral("port"), QString::number(port), false);
        // The changed unit is put back at its own index, so that save() writes the new port.
        devices->setDevice(i, unit);
        return devices->save() == Vtl15::Status_Ok;
    }
    return false;
}

// The simulator has to run before it can be registered, because its port is known only then. The
// caller owns it; on a failure the pointer held here ends it and nullptr is returned.
std::unique_ptr<Vtl::SimThread> startRegisteredSimulator(const QString& module,
                                                         const QString& serial, quint16 code)
{
    Vtl::SimOptions options;
    options.transport = Vtl::SimOptions::Transport_Tcp;
    options.port = 0;
    Vtl::SimR35Identity identity;
    identity.model = module;
    identity.serialNumber = serial;
    identity.pin = code;
    options.analyzers = {identity};
    auto simulator = std::make_unique<Vtl::SimThread>(options);
    if (!simulator->start()) {
        qWarning().noquote() << "the simulator of" << module << "did not start";
        return nullptr;
    }
    const quint16 port = quint16(simulator->endpoint().section(QLatin1Char(':'), -1).toUInt());
    if (!pointSimulatorAt(module, port)) {
        qWarning().noquote() << "the program registered no simulator of" << module;
        return nullptr;
    }
    return simulator;
}

// One argument per line, so an option and its value stand on two lines. Blank lines and lines that
// begin with # are left out. The list is empty when the file cannot be read.
QStringList runCommandSimulatorArguments()
{
    QFile file(QStringLiteral(VTL_RUN_COMMAND_OPTIONS));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning().noquote() << "no options of the run command's simulator in" << file.fileName();
        return {};
    }
    QStringList arguments;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            arguments.append(line);
    }
    return arguments;
}

// The value is the argument right after the name; empty when the name is absent or stands last.
QString runCommandOption(const QString& name)
{
    const QStringList arguments = runCommandSimulatorArguments();
    const int at = arguments.indexOf(name);
    return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : QString();
}

// The file's options come first, then the overrides are worked in, and the transport, address,
// port and card are added for the test. Once the simulator runs, the program is told its port.
std::unique_ptr<Vtl::SimThread> startRunCommandSimulator(const JourneyProgram& program,
                                                         const RunCommandStart& start)
{
    QStringList runOptions = runCommandSimulatorArguments();
    if (runOptions.isEmpty())
        return nullptr;
    // Overrides are a flat list of names and values in turn, so an odd count means that a value is
    // missing.
    if (start.overrides.size() % 2 != 0) {
        qWarning().noquote() << "an option without its value among" << start.overrides;
        return nullptr;
    }
    for (int i = 0; i < start.overrides.size(); i += 2) {
        // An option already present gets its new value in place, otherwise the pair is added at
        // the end. Overriding "--serial" with "7" turns "--serial", "5" into "--serial", "7".
        const int at = runOptions.indexOf(start.overrides.at(i));
        if (at >= 0 && at + 1 < runOptions.size())
            runOptions[at + 1] = start.overrides.at(i + 1);
        else
            runOptions << start.overrides.at(i) << start.overrides.at(i + 1);
    }
    const QString card = start.cardFolder.isEmpty() ? program.cardRoot() : start.cardFolder;
    const QStringList arguments = QStringList{QStringLiteral("vantrel-simulator")} + runOptions
        + QStringList{QStringLiteral("--transport"), QStringLiteral("tcp"),
                      QStringLiteral("--address"),   QStringLiteral("127.0.0.1"),
                      QStringLiteral("--port"),      QStringLiteral("0"),
                      QStringLiteral("--card"),      card};
    Vtl::SimOptions options;
    QString error;
    if (!Vtl::SimOptions::fromArguments(arguments, &options, &error)) {
        qWarning().noquote() << "the run command's simulator options:" << error;
        return nullptr;
    }
    auto simulator = std::make_unique<Vtl::SimThread>(options);
    if (!simulator->start()) {
        qWarning().noquote() << "the run command's simulator did not start";
        return nullptr;
    }
    // Only the first analyzer's model is looked up among the registered devices.
    const QString module = options.analyzers.first().model;
    const quint16 port = quint16(simulator->endpoint().section(QLatin1Char(':'), -1).toUInt());
    if (!pointSimulatorAt(module, port)) {
        qWarning().noquote() << "the program registered no simulator of" << module;
        return nullptr;
    }
    // Changes the working folder of the whole process, so relative paths used afterwards start
    // from the card folder.
    if (!QDir::setCurrent(card)) {
        qWarning().noquote() << "no working folder" << card;
        return nullptr;
    }
    return simulator;
}

// Counts only completions reported after this call; a task that finished earlier is not made up
// for.
bool awaitCompletedTasks(int count, int timeoutMs)
{
    // The context on this thread takes every completion here, whichever thread reports it.
    QObject context;
    int completed = 0;
    // The connection ends with context when the function returns, so the lambda does not outlive
    // the counter it refers to.
    QObject::connect(Vtl15::Vtl15CagTaskAdmiral::instance(),
                     &Vtl15::Vtl15CagTaskAdmiral::signalTaskCompleted, &context,
                     [&completed] { ++completed; });
    return QTest::qWaitFor([&completed, count] { return completed >= count; }, timeoutMs);
}

// Each completion restarts the clock: with quietMs 500 and one completion at 300 ms, the wait ends
// at about 800 ms. Only completions count, so a task that runs longer than quietMs goes unnoticed.
// timeoutMs has to be the larger of the two.
bool awaitSettledTasks(int quietMs, int timeoutMs)
{
    QObject context;
    QElapsedTimer still;
    still.start();
    QObject::connect(Vtl15::Vtl15CagTaskAdmiral::instance(),
                     &Vtl15::Vtl15CagTaskAdmiral::signalTaskCompleted, &context,
                     [&still] { still.restart(); });
    return QTest::qWaitFor([&still, quietMs] { return still.elapsed() >= quietMs; }, timeoutMs);
}

// Takes the serial from the run command's options and asks for the row on the GSM medium; the
// empty PIN leaves out the PIN step.
bool connectToRunCommandAnalyzer(int timeoutMs, const WizardLook& look)
{
    return connectFromMainWindow(runCommandOption(QStringLiteral("--serial")), QString(), timeoutMs,
                                 Vtl15::Vtl15Imd::Medium_GSM, look);
}

// nullptr both when there is no such screen and when it is hidden.
Vtl15::Vtl15CwsAnalyzerSettings* shownAnalyzerSettings()
{
    auto* screen = qobject_cast<Vtl15::Vtl15CwsAnalyzerSettings*>(
        Vtl15::Vtl15CagUserInterface::instance()->existingScreen(
            Vtl15::ScreenType_AnalyzerSettings));
    return screen && screen->isVisible() ? screen : nullptr;
}

bool closeAnalyzerSettings()
{
    Vtl15::Vtl15CwsAnalyzerSettings* screen = shownAnalyzerSettings();
    if (!screen)
        return false;
    for (QAction* action : screen->findChildren<QAction*>()) {
        // Compared in the screen's own translation, so the action is found in whatever language
        // the program runs.
        if (action->text() == Vtl15::Vtl15CwsAnalyzerSettings::tr("Close")) {
            action->trigger();
            // Waits until the screen no longer exists, not merely until it is hidden. It is looked
            // up anew each time, since the old pointer may be dangling after the close.
            return QTest::qWaitFor(
                [] {
                    return !Vtl15::Vtl15CagUserInterface::instance()->existingScreen(
                        Vtl15::ScreenType_AnalyzerSettings);
                },
                kWaitTimeoutMs);
        }
    }
    return false;
}

// Needs no registered port: the simulator enters its pseudo-terminal in the registry file that
// JourneyProgram named to the program in VTL_VIRTUAL_PORTS.
std::unique_ptr<Vtl::SimThread> startUsbAnalyzer(const JourneyProgram& program,
                                                 const QString& model, quint16 pin,
                                                 const QString& cardFolder, int recordingDays)
{
    Vtl::SimOptions options;
    options.transport = Vtl::SimOptions::Transport_Pty;
    options.registryFile = program.portRegistry();
    options.cardFolder = cardFolder;
    // A fresh installation reads the simulator's cards with its own key.
    options.identityKey = Vtl15::defaultAnalyzerKey();
    options.recordingDays = recordingDays;
    Vtl::SimR35Identity identity;
    identity.model = model;
    // The model's default serial number, so that a test can look up the same one to connect.
    identity.serialNumber = QString::fromLatin1(Vtl::simModel(model).defaultSerialNumber);
    identity.pin = pin;
    options.analyzers = {identity};
    auto simulator = std::make_unique<Vtl::SimThread>(options);
    if (!simulator->start()) {
        qWarning().noquote() << "the simulator of" << model << "on a pseudo-terminal did not start";
        return nullptr;
    }
    return simulator;
}

// Takes pictures only when VTL_SCREENSHOTS names a folder, which is made if needed.
void screenshot(const QString& name)
{
    const QString folder = qEnvironmentVariable("VTL_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    // A dialog the user answers stands in front: it is what the user sees.
    QWidget* window = QApplication::activeModalWidget();
    // With no modal window the active one is taken, and the main window when none is active.
    if (!window)
        window = QApplication::activeWindow();
    if (!window)
        window = Vtl15::Vtl15CagUserInterface::instance()->mainWindow();
    QDir().mkpath(folder);
    window->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace VtlTest
