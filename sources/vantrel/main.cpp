#include "MetaTypes.h"
#include "QuitOnSignal.h"
#include "StartupFlow.h"
#include "Vtl15CagTranslator.h"
#include "Vtl15CamApplication.h"
#include "Vtl15CwsStartup.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>

// The program: meta types, the application object (one instance per user), its start-up, the
// splash, the start-up flow and the event loop.
int main(int argc, char** argv)
{
    Vtl15::registerMetaTypes();
    Vtl15::Vtl15CamApplication application(argc, argv);
    Vtl15::QuitOnSignal quitOnSignal;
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
    if (quitOnSignal.isRequested())
        QTimer::singleShot(0, &application, &QCoreApplication::quit);
    return application.exec();
}
