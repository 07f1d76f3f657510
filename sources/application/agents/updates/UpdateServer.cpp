#include "UpdateServer.h"

#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>

namespace Updates {

namespace {

// The maker's server; the name does not resolve until it is given its real address.
constexpr char kBuiltInServer[] = "http://updates.vantrel.invalid/";

struct ServerState
{
    QMutex mutex;
    QUrl root;
};

ServerState& serverState()
{
    static ServerState state;
    return state;
}

QString withSlash(QString text)
{
    if (!text.endsWith(QLatin1Char('/')))
        text += QLatin1Char('/');
    return text;
}

} // namespace

QUrl updateServerUrl()
{
    ServerState& state = serverState();
    {
        QMutexLocker locker(&state.mutex);
        if (!state.root.isEmpty())
            return state.root;
    }
    const QByteArray fromEnvironment = qgetenv("VTL_UPDATE_SERVER");
    if (!fromEnvironment.isEmpty())
        return QUrl(withSlash(QString::fromLocal8Bit(fromEnvironment)), QUrl::TolerantMode);
    return QUrl(QString::fromLatin1(kBuiltInServer));
}

void setUpdateServerUrl(const QUrl& root)
{
    ServerState& state = serverState();
    QMutexLocker locker(&state.mutex);
    state.root = root.isEmpty() ? QUrl() : QUrl(withSlash(root.toString()), QUrl::TolerantMode);
}

QUrl updateServerResource(const QString& path)
{
    return QUrl(updateServerUrl().toString() + path, QUrl::TolerantMode);
}

} // namespace Updates
