#include "Vtl15CesOsSupport.h"

#include <QtCore/QDebug>
#include <QtCore/QLoggingCategory>
#include <QtCore/QProcess>

#include <cerrno>
#include <limits>

#include <signal.h>
#include <unistd.h>

namespace Vtl15 {

namespace {

Q_LOGGING_CATEGORY(lcOsSupport, "vtl.engines.systems", QtWarningMsg)

constexpr int kNotAvailable = 1;

} // namespace

bool Vtl15CesOsSupport::isWow64Process()
{
    return false;
}

Vtl15CesOsSupport::InstallerAction Vtl15CesOsSupport::installerAction(const QStringList& arguments)
{
    for (const QString& argument : arguments) {
        if (argument.startsWith(QLatin1String("/u")))
            return InstallerAction_Uninstall;
        if (argument == QLatin1String("/d"))
            return InstallerAction_InstallDrivers;
        if (argument == QLatin1String("/c"))
            return InstallerAction_Continue;
    }
    return InstallerAction_None;
}

QString Vtl15CesOsSupport::productCode(const QStringList& arguments)
{
    for (const QString& argument : arguments) {
        const QStringList parts = argument.split(QLatin1Char('='));
        if (parts.size() == 2 && parts.at(0) == QLatin1String("/u"))
            return parts.at(1);
    }
    return QString();
}

int Vtl15CesOsSupport::run(const QString& program, const QStringList& arguments)
{
    const int code = QProcess::execute(program, arguments);
    return code < 0 ? -1 : code;
}

int Vtl15CesOsSupport::runElevated(const QString& program, const QStringList& arguments)
{
    qCDebug(lcOsSupport) << "elevation not available on this platform; starting without it:"
                         << program;
    return QProcess::startDetached(program, arguments) ? 0 : kNotAvailable;
}

bool Vtl15CesOsSupport::startInstaller(const QString& path)
{
    return QProcess::startDetached(path, QStringList());
}

int Vtl15CesOsSupport::installDrivers()
{
    qWarning() << "driver installation not supported on this platform";
    return kNotAvailable;
}

int Vtl15CesOsSupport::uninstallDrivers()
{
    qWarning() << "driver removal not supported on this platform";
    return kNotAvailable;
}

int Vtl15CesOsSupport::uninstallApplication(const QStringList& arguments)
{
    Q_UNUSED(arguments)
    qWarning() << "application removal not supported on this platform";
    return kNotAvailable;
}

bool Vtl15CesOsSupport::isProcessRunning(qint64 processId)
{
    if (processId <= 0 || processId > std::numeric_limits<pid_t>::max())
        return false;
    // EPERM: the process runs as another user.
    return ::kill(pid_t(processId), 0) == 0 || errno == EPERM;
}

uint Vtl15CesOsSupport::currentUserId()
{
    return uint(::geteuid());
}

} // namespace Vtl15
