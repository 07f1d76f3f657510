#include "MetaTypes.h"
#include "QuitOnSignal.h"
#include "StartupFlow.h"
#include "Vtl15CagTranslator.h"
#include "Vtl15CamApplication.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwsStartup.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QTimer>

#include <cstdio>

namespace {

// Ends the program once its main window is shown, for a script that checks a start (a first one
// on a fresh home among them) without a user: VTL_QUIT_AFTER_START asks for it. The modal windows
// the start-up flow shows over the main window end with it.
class QuitWhenMainWindowShown : public QObject
{
public:
    bool shown() const { return m_shown; }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_shown && event->type() == QEvent::Show
            && qobject_cast<Vtl15::Vtl15CwsMain*>(watched)) {
            m_shown = true;
            std::fputs("vantrel: the main window is shown; quitting as VTL_QUIT_AFTER_START asks\n",
                       stderr);
            QCoreApplication::quit();
        }
        return false;
    }

private:
    bool m_shown = false;
};

// Tells on the error output when the main window is first painted, the end of the start as the
// user sees it, for the start-up benchmark: VTL_STARTUP_PROBE asks for it.
class TellFirstMainWindowPaint : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_painted && event->type() == QEvent::Paint && watched->isWidgetType()
            && qobject_cast<Vtl15::Vtl15CwsMain*>(static_cast<QWidget*>(watched)->window())) {
            m_painted = true;
            std::fputs("vantrel: the main window is painted\n", stderr);
        }
        return false;
    }

private:
    bool m_painted = false;
};

} // namespace

// The program: meta types, the application object (one instance per user), its start-up, the
// splash, the start-up flow and the event loop.
int main(int argc, char** argv)
{
    Vtl15::registerMetaTypes();
    Vtl15::Vtl15CamApplication application(argc, argv);
    Vtl15::QuitOnSignal quitOnSignal;
    QuitWhenMainWindowShown quitWhenShown;
    if (qEnvironmentVariableIsSet("VTL_QUIT_AFTER_START"))
        application.installEventFilter(&quitWhenShown);
    TellFirstMainWindowPaint tellFirstPaint;
    if (qEnvironmentVariableIsSet("VTL_STARTUP_PROBE"))
        application.installEventFilter(&tellFirstPaint);
    const int status = application.initialise();
    if (status != 0)
        return status;
    Vtl15::Vtl15CagTranslator::instance();
    Vtl15::Vtl15CwsStartup::instance()->show();
    QCoreApplication::processEvents();
    if (!Vtl15::runStartupFlow())
        return 0;
    // A quit signal during the start-up still ends the program through the event loop, so that
    // the threads stop and the temporary files go as on every quit.
    if (quitOnSignal.isRequested() || quitWhenShown.shown())
        QTimer::singleShot(0, &application, &QCoreApplication::quit);
    return application.exec();
}
