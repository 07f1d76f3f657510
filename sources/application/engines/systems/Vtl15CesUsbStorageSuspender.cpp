#include "Vtl15CesUsbStorageSuspender.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>

namespace Vtl15 {

namespace {

constexpr char kHelperVariable[] = "VTL_USB_STORAGE_SUSPENDER";
constexpr char kHelperRelativePath[] = "/bin/linux/disable";

} // namespace

bool Vtl15CesUsbStorageSuspender::suspend(const QString& mountPath)
{
    const QString program = helperProgram();
    // Only a regular executable file is started: a missing helper or a folder in its place is a
    // failure, not something handed to the shell.
    const QFileInfo info(program);
    if (!info.isFile() || !info.isExecutable()) {
        qWarning() << "suspend helper not found:" << program;
        return false;
    }
    return runAndWait(program, QStringList() << helperArgument(mountPath)) == 0;
}

QString Vtl15CesUsbStorageSuspender::helperArgument(const QString& mountPath)
{
    QString path = QDir::toNativeSeparators(mountPath);
    // The root "/" itself stays as it is: cutting it would leave nothing to name.
    if (path.size() > 1 && path.endsWith(QDir::separator()))
        path.chop(1);
    return path;
}

QString Vtl15CesUsbStorageSuspender::helperProgram()
{
    const QString configured = qEnvironmentVariable(kHelperVariable);
    if (!configured.isEmpty())
        return configured;
    return QCoreApplication::applicationDirPath() + QLatin1String(kHelperRelativePath);
}

int Vtl15CesUsbStorageSuspender::runAndWait(const QString& program, const QStringList& arguments,
                                            int timeoutMs)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.start(QIODevice::NotOpen);
    if (!process.waitForStarted(timeoutMs)) {
        qWarning() << "unable to start program:" << program;
        return -1;
    }
    if (!process.waitForFinished(timeoutMs)) {
        qWarning() << "program did not finish in time:" << program;
        process.kill();
        process.waitForFinished(timeoutMs);
        return -2;
    }
    if (process.exitStatus() != QProcess::NormalExit) {
        qWarning() << "program crashed:" << program;
        return -2;
    }
    return process.exitCode();
}

} // namespace Vtl15
