/*
 * Turns an announced program version into a question to the user and, on a yes, into a running
 * installer and the end of the program. The start-up check runs apart from this and reports
 * through a signal, which leads to the same question unless the offer has been withdrawn
 * meanwhile. The answer "don't ask again" is kept in the update settings, and the next start-up
 * check is given it as the version to ignore.
 */
#include "NewVersionOffer.h"

#include "ApplicationLogging.h"
#include "NewVersionDialog.h"
#include "NewVersionInstallationFailureDialog.h"
#include "NewVersionInstallationHandler.h"
#include "StartupUpdateCheck.h"
#include "Vtl15CagConfigurationTracker.h"
#include "Vtl15CagPresenterConfiguration.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QWidget>

namespace Vtl15 {

bool offerNewVersion(QWidget* window, const QString& version, const QUrl& installerUrl,
                     const QByteArray& installerMd5)
{
    // A reference into the shared configuration, so the change made on a no is part of what is
    // saved afterwards.
    Vtl15CpcUpdates& updates =
        Vtl15CagPresenterConfiguration::instance()->configuration()->updates();
    Vtl::NewVersionDialog question(window);
    if (question.exec() != 1) {
        // A no without the check mark also overwrites an earlier choice: with 2.1.0 stored as
        // ignored, declining 2.2.0 unchecked leaves "0.0.0", and 2.1.0 is no longer skipped.
        updates.setIgnoredUpdateVersion(question.isDontAskAgainChecked() ? version
                                                                         : QStringLiteral("0.0.0"));
        Vtl15CagConfigurationTracker::instance()->saveUserSettings();
        return false;
    }
    Vtl::NewVersionInstallationHandler handler(window);
    if (handler.install(installerUrl, installerMd5)) {
        qCDebug(lcAgentsApplication) << "installer of the new version started";
        // This only asks the event loop to end; the function still returns, so the caller goes on
        // running for a moment after a true result.
        QCoreApplication::quit();
        return true;
    }
    Vtl::NewVersionInstallationFailureDialog failure(window);
    failure.exec();
    return false;
}

void startStartupUpdateCheck(QWidget* window)
{
    const Vtl15CpcUpdates& updates =
        Vtl15CagPresenterConfiguration::instance()->configuration()->updates();
    // Either setting alone is enough to start the check; both are passed on to it below.
    if (!updates.isEnabled() && !updates.isFirmware())
        return;
    auto* check = new Vtl::StartupUpdateCheck(window);
    // The window lives to the end of the process; the downloads must not.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, check,
                     &Vtl::StartupUpdateCheck::stop);
    auto offer = [window, check](const QString& version, const QUrl& url, const QByteArray& md5) {
        // The user's own check, under way or done, makes the offer of what the server lists.
        if (check->isOfferWithdrawn()) {
            qCDebug(lcAgentsApplication) << "start-up offer of" << version << "left to the command";
            return;
        }
        offerNewVersion(window, version, url, md5);
    };
    // Connected before the start, so an early result is not missed. With the window as context,
    // the dialogs open in the window's thread even when the signal comes from another one, and the
    // connection ends with the window.
    QObject::connect(check, &Vtl::StartupUpdateCheck::signalNewVersionAvailable, window, offer);
    check->start(updates.ignoredUpdateVersion(), updates.isEnabled(), updates.isFirmware());
}

} // namespace Vtl15
