#pragma once

#include "TestHttpServer.h"
#include "Vtl15Imd.h"
#include "Vtl15MessageId.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QEvent>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <functional>
#include <memory>
#include <vector>

class QAbstractButton;
class QWidget;

namespace Vtl {
class SimThread;
}

namespace Vtl15 {
class Vtl15CamApplication;
class Vtl15CdcConnection;
class Vtl15CwsAnalyzerSettings;
} // namespace Vtl15

namespace VtlTest {

// The program in the test's own process, started as main starts it: a temporary home (with the
// folders for virtual serial ports and memory cards), an update server on loopback that lists
// nothing, the application object, its initialisation, the splash and the start-up flow. The
// test then takes the user's route through the main window that the start-up showed.
class JourneyProgram
{
public:
    // Before the application object: the home and the environment the program reads at start.
    JourneyProgram();
    ~JourneyProgram();
    JourneyProgram(const JourneyProgram&) = delete;
    JourneyProgram& operator=(const JourneyProgram&) = delete;

    // The application object over the program's name only (the test's own arguments stay with
    // Qt Test), initialised and started; false with a warning when the start-up refused.
    bool start(int& argc, char** argv);
    // Ends the program's threads as its quit does.
    void stop();
    // The command line's arguments after the program's name (a scripted run's options and the
    // file it names), for a test that starts the program as a command line does; set before
    // start. Without them the program gets its name only.
    void setProgramArguments(const QStringList& arguments);

    QString home() const { return m_home.path(); }
    // The update server on loopback the program asks (empty until a test gives it files).
    TestHttpServer& updateServer() { return m_updateServer; }
    // The registry file of the simulator's pseudo-terminals, and the folder the program takes for
    // the root of a memory card in a reader.
    QString portRegistry() const;
    QString cardRoot() const;

private:
    QTemporaryDir m_home;
    TestHttpServer m_updateServer;
    int m_argc = 1;
    char* m_argv[2] = {nullptr, nullptr};
    QByteArray m_programName;
    QList<QByteArray> m_arguments;
    std::vector<char*> m_commandLine;
    std::unique_ptr<Vtl15::Vtl15CamApplication> m_application;
};

// Answers the catalogue's messages as the user would, by message number (MessageId): every
// message shown is recorded with its text and answered with the result set for its number (1,
// accepted, when none is set). Installed for its life.
class MessageAnswers
{
public:
    struct Shown
    {
        int id = -1;
        QString text;
    };

    MessageAnswers();
    ~MessageAnswers();

    void answer(int id, int result) { m_results.insert(id, result); }
    QList<int> asked() const;
    // The plain text of the last message with that number; empty when it was not shown.
    QString textOf(int id) const;
    QList<Shown> shown() const { return m_shown; }
    void clear() { m_shown.clear(); }

private:
    QHash<int, int> m_results;
    QList<Shown> m_shown;
};

// Answers the program's file dialogs as the user would: each dialog takes the next queued path
// (and is accepted), or is cancelled when none is left. Installed for its life.
class FileAnswers
{
public:
    FileAnswers();
    ~FileAnswers();

    void choose(const QString& path) { m_paths.append(path); }
    // The name filters each dialog offered, in order.
    QList<QStringList> offered() const { return m_offered; }

private:
    QStringList m_paths;
    QList<QStringList> m_offered;
};

// Plays the user while a modal loop runs: each step waits for its condition, then acts once.
// Steps never block, so the program's work and the modal loops below them go on. A run that does
// not reach its last step in time closes the active modal window and names the step it waited
// for.
class UserSteps : public QObject
{
public:
    struct Step
    {
        QString name;
        std::function<bool()> ready;
        std::function<void()> act;
    };

    explicit UserSteps(QList<Step> steps, int timeoutMs = 60000);

    bool finished() const { return m_next == m_steps.size(); }
    QString waitedFor() const { return finished() ? QString() : m_steps.at(m_next).name; }
    // Runs the event loop until the last step has acted or the time-out.
    bool wait();

private:
    void tick();

    QList<Step> m_steps;
    int m_next = 0;
    int m_timeoutMs;
    QTimer m_timer;
    QElapsedTimer m_deadline;
};

// Calls onShow with every widget of the application as it is shown, for as long as it lives: a
// window shown and closed again between two looks of a poll is seen all the same.
class ShowWatch final : public QObject
{
public:
    explicit ShowWatch(std::function<void(QWidget*)> onShow)
        : m_onShow(std::move(onShow))
    {
        qApp->installEventFilter(this);
    }
    ~ShowWatch() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType())
            m_onShow(static_cast<QWidget*>(watched));
        return false;
    }

private:
    std::function<void(QWidget*)> m_onShow;
};

// The topmost visible window of that class, or null.
template <typename Window>
Window* shownWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible())
            return window;
    }
    return nullptr;
}

// Clicks the button of the widget whose object name is name; false when there is none or it is
// disabled.
bool clickButton(QWidget* parent, const char* name);

// The connection wizard shows its search, ended: the list the user chooses from is this exec's
// (the hidden wizard still holds the last connection's rows).
bool searchShown(const Vtl15::Vtl15CdcConnection* wizard);
// The ended search shows the row the user looks for (listed): true. Shown without it, the user
// asks for a new search (the scan gives up silently while the last connection is still being
// closed), at most once a second; false until then.
bool searchListed(Vtl15::Vtl15CdcConnection* wizard, bool listed);

// Connects from the main window as the user does: Connect, the analyzer's row chosen once the
// scan lists it, the PIN typed when the wizard asks for it (nothing when pin is empty), the
// summary accepted. False with a warning naming the step the user waited for. Where the same
// analyzer is listed more than once (on the network and as its card in a reader), medium names
// the row the user chooses; Medium_Undefined takes the first. Where look is given, the user looks
// at each page of the wizard (the search with the row chosen, the PIN page, the summary) before
// going on from it: look gets the wizard.
using WizardLook = std::function<void(QWidget* wizard)>;
bool connectFromMainWindow(const QString& serial, const QString& pin = QString(),
                           int timeoutMs = 120000,
                           Vtl15::Vtl15Imd::Medium medium = Vtl15::Vtl15Imd::Medium_Undefined,
                           const WizardLook& look = {});
// Disconnect from the main window; false when the analyzer stays present.
bool disconnectFromMainWindow();

// Points the registered simulator unit of the model at the simulator's port on loopback and
// saves the registry; false when the program registered no simulator for the model.
bool pointSimulatorAt(const QString& module, quint16 port);

// A registered simulated analyzer as scripts/run starts it, on loopback TCP at a free port, with
// the program's unit of the model pointed there; null with a warning when it does not start.
std::unique_ptr<Vtl::SimThread> startRegisteredSimulator(const QString& module,
                                                         const QString& serial, quint16 code);

// The simulator's command line of the run command (scripts/run), read from the file both share:
// the options and values of the analyzer it plays, without where it listens, its card and key.
QStringList runCommandSimulatorArguments();
// The value the run command gives one of those options ("--serial"); empty when it gives none.
QString runCommandOption(const QString& name);

// What a journey changes of the run command's start.
struct RunCommandStart
{
    // Option names each followed by a value ({"--recording-days", "1"}): each replaces the run
    // command's value of that option, or is added where the run command gives none, for a
    // journey that needs another recording (days, norm) or another analyzer (model, serial).
    QStringList overrides;
    // Where the analyzer's card is written. Empty: the program's card root, a card in a reader
    // as the run command offers it; another folder keeps the reader free, so that the program
    // reaches the analyzer only over its link.
    QString cardFolder;
};

// The run command's starting state: the analyzer scripts/run plays (those options, with the
// start's overrides), on loopback TCP at a free port with the program's registered unit of its
// model pointed there, its card written (into the program's card root unless the start names
// another folder) coded with the program's own key, and the program's working folder the
// card's, where the simulated analyzer hands its data over. Null with a warning when it does
// not start; a start again (after the last simulator ended) plays the same analyzer anew.
std::unique_ptr<Vtl::SimThread> startRunCommandSimulator(const JourneyProgram& program,
                                                         const RunCommandStart& start = {});
// Connects from the main window to the analyzer the run command plays over its link (the network
// row, which asks no PIN), also where its card is listed in the reader; false as
// connectFromMainWindow (look as there).
bool connectToRunCommandAnalyzer(int timeoutMs = 120000, const WizardLook& look = {});

// Waits until the program's task admiral has completed count more tasks (the polls of an open
// screen among them); false when fewer came within timeoutMs. GUI thread.
bool awaitCompletedTasks(int count, int timeoutMs);
// Waits until the task admiral completed no task for quietMs (what was under way has come
// back), at most timeoutMs; false when the completions never paused that long. GUI thread.
bool awaitSettledTasks(int quietMs, int timeoutMs);

// The Analyzer settings screen when it is shown, else null.
Vtl15::Vtl15CwsAnalyzerSettings* shownAnalyzerSettings();
// Closes the shown Analyzer settings with the Close on its own tool bar and waits until the
// screen is gone, not only hidden, so that the next Analyzer settings builds it anew; false when
// none is shown or it stays.
bool closeAnalyzerSettings();

// One analyzer of the model on a USB cable as the program finds it: a pseudo-terminal in the
// program's port registry, the model's default serial number and the PIN, its card in cardFolder
// (coded with the program's default key) holding recordingDays recorded days; null with a
// warning when it does not start.
std::unique_ptr<Vtl::SimThread> startUsbAnalyzer(const JourneyProgram& program,
                                                 const QString& model, quint16 pin,
                                                 const QString& cardFolder, int recordingDays);

// Writes the active window (or the main window) as <name>.png into the folder VTL_SCREENSHOTS
// names, so that the same tests can be watched; nothing without it.
void screenshot(const QString& name);

} // namespace VtlTest

// Qt Test main of a user-journey test: the program is started before the test object exists.
// VTL_JOURNEY_MAIN_WITH_START first calls the test object's static
// bool prepareStart(VtlTest::JourneyProgram&), which makes in the home what the start needs and
// sets the program's arguments; false ends the test before the program starts.
#define VTL_JOURNEY_MAIN_PREPARED(TestObject, PREPARE)                                             \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        VtlTest::prepareEnvironment();                                                             \
        VtlTest::JourneyProgram program;                                                           \
        if (!(PREPARE) || !program.start(argc, argv))                                              \
            return 1;                                                                              \
        int status = 0;                                                                            \
        {                                                                                          \
            TestObject tc(program);                                                                \
            QTEST_SET_MAIN_SOURCE_PATH                                                             \
            status = QTest::qExec(&tc, argc, argv);                                                \
        }                                                                                          \
        program.stop();                                                                            \
        return status;                                                                             \
    }

#define VTL_JOURNEY_MAIN(TestObject) VTL_JOURNEY_MAIN_PREPARED(TestObject, true)
#define VTL_JOURNEY_MAIN_WITH_START(TestObject)                                                    \
    VTL_JOURNEY_MAIN_PREPARED(TestObject, TestObject::prepareStart(program))
