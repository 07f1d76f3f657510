#include "RemoteSettingsWait.h"

#include "Vtl15CagPresenterSettings.h"
#include "Vtl15Cps.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QEvent>

namespace Vtl15 {

namespace {

// How often the wait carries out the calls handed to the presenter and looks at the read.
constexpr int kPresenterCallsSliceMs = 20;

} // namespace

bool waitForRemoteSettings(const Vtl15Cps& remote, unsigned long timeoutMs,
                           const std::atomic<bool>& failed)
{
    QObject* presenter = Vtl15CagPresenterSettings::instance();
    const QDeadlineTimer deadline{qint64(timeoutMs)};
    while (!remote.waitForLoaded(kPresenterCallsSliceMs)) {
        if (failed.load() || deadline.hasExpired())
            return false;
        QCoreApplication::sendPostedEvents(presenter, QEvent::MetaCall);
    }
    return true;
}

} // namespace Vtl15
