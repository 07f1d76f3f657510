#include "LogToFile.h"

#include "UserFiles.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLockFile>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtCore/QSaveFile>

namespace Vtl15 {

namespace {

QMutex& logMutex()
{
    static QMutex mutex;
    return mutex;
}

// Drops whole lines from the front of the content until at most target bytes are left.
QByteArray newestLines(const QByteArray& content, qint64 target)
{
    qint64 start = 0;
    const qint64 size = content.size();
    while (size - start > target) {
        const int end = content.indexOf('\n', int(start));
        if (end < 0)
            return QByteArray();
        start = end + 1;
    }
    return content.mid(int(start));
}

} // namespace

LogToFile::LogToFile(const QString& message)
{
    append(logFilePath(), line(message));
}

QString LogToFile::logFolder()
{
    static const QString folder = appConfigLocation() + QStringLiteral("/Tarvos/Vantrel/LOG/");
    return folder;
}

QString LogToFile::logFilePath()
{
    static const QString path = logFolder() + QStringLiteral("log.txt");
    return path;
}

QString LogToFile::line(const QString& message)
{
    return QStringLiteral("ID:") + QString::number(QCoreApplication::applicationPid())
        + QLatin1Char(' ')
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyy.MM.dd hh:mm:ss.zzz "))
        + message;
}

void LogToFile::append(const QString& path, const QString& line)
{
    QMutexLocker threads(&logMutex());
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        return;
    QLockFile processes(path + QStringLiteral(".lock"));
    if (!processes.tryLock(kLockWaitMs))
        return;

    const QByteArray bytes = line.toUtf8() + '\n';
    const qint64 size = QFileInfo(path).size();
    if (size + bytes.size() <= kLimitBytes) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Append))
            file.write(bytes);
        return;
    }

    QFile old(path);
    if (!old.open(QIODevice::ReadOnly))
        return;
    const QByteArray rest =
        newestLines(old.readAll(), qMax<qint64>(0, kLimitBytes - kHeadroomBytes - bytes.size()));
    old.close();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(rest);
    file.write(bytes);
    file.commit();
}

} // namespace Vtl15
