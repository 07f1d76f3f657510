#include "StartupFlow.h"

#include "ApplicationLogging.h"
#include "NewVersionOffer.h"
#include "Vtl15CagDialogFactory.h"
#include "Vtl15CagOtherDialogFactory.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CamApplication.h"
#include "Vtl15CwsMain.h"
#include "Vtl15TariffConflicts.h"

#include "UnreadableUserFiles.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QSettings>

namespace Vtl15 {

void showCatalogueMessage(int message, const QStringList& texts)
{
    Vtl15CagDialogFactory::exec(message, texts);
}

void tellUnreadableUserFiles()
{
    for (const UnreadableFile& file : takeUnreadableFiles()) {
        const QString path = QDir::toNativeSeparators(file.path);
        if (file.copy.isEmpty())
            Vtl15CagDialogFactory::exec(Message_UserFileNotKeptAside, {path});
        else
            Vtl15CagDialogFactory::exec(Message_UserFileKeptAside,
                                        {path, QDir::toNativeSeparators(file.copy)});
    }
}

bool runStartupFlow()
{
    StartupChoices choices;
    if (auto* application = qobject_cast<Vtl15CamApplication*>(QCoreApplication::instance())) {
        // Nobody answers the windows of a scripted run, which also writes none of the user's
        // files.
        choices.interactive = !application->isScriptedRun();
        choices.fileArgument = application->hasFileArgument();
    }
    return runStartupFlow(choices);
}

bool runStartupFlow(const StartupChoices& choices)
{
    Vtl15CwsMain* window = Vtl15CagUserInterface::instance()->mainWindow();
    // No close request is taken while the start-up runs, on whichever path it returns.
    window->disableClosing();
    struct ClosingGuard
    {
        Vtl15CwsMain* window;
        ~ClosingGuard() { window->enableClosing(); }
    } closingGuard{window};
    window->setStartupFinished(false);
    window->setUp();
    // The update server is asked on a worker: a missing or slow server never delays the start.
    startStartupUpdateCheck(window);
    {
        QSettings settings;
        window->restoreWindowPlacement(settings);
    }
    Vtl15CagUserInterface::instance()->finishStartup();
    qCDebug(lcAgentsApplication) << "main window shown";
    // The window lays itself out and paints before the start-up builds its dialogs: the user
    // sees it at once, not after the connection wizard's pages are made.
    QCoreApplication::processEvents();
    // What the start left until the window is up: the left-over temporaries, the device watch,
    // and the connection wizard's pages, built before the user can ask for them.
    if (auto* application = qobject_cast<Vtl15CamApplication*>(QCoreApplication::instance()))
        application->finishStartAfterFirstPaint();
    Vtl15CagOtherDialogFactory::instance()->deviceNotifierWindow();
    Vtl15CagOtherDialogFactory::instance()->connectionDialog();
    // Shows nothing unless calibration warnings are on and an analyzer is due.
    Vtl15CagOtherDialogFactory::instance()->calibrationDialog()->exec();
    if (choices.interactive) {
        // A file found unreadable from now on (a reload, a file opened later, a check on a
        // worker) is told as soon as the event loop comes to it; those found until now are told
        // here.
        setUnreadableFileNotice([] {
            if (QCoreApplication* application = QCoreApplication::instance())
                QMetaObject::invokeMethod(
                    application, [] { tellUnreadableUserFiles(); }, Qt::QueuedConnection);
        });
        tellUnreadableUserFiles();
        window->announceNormUpdates();
        if (!choices.fileArgument)
            window->showStartupDialogIfEnabled();
    }
    checkTariffConflicts(*Vtl15CagPresenterConfiguration::instance()->configuration(),
                         showCatalogueMessage);
    window->setStartupFinished(true);
    return true;
}

} // namespace Vtl15
