#include "LogToFile.h"

#include "SaveFileCommit.h"
#include "UserFiles.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtCore/QSaveFile>
#include <QtCore/QThread>

#include <atomic>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Vtl15 {

namespace {

QMutex& logMutex()
{
    static QMutex mutex;
    return mutex;
}

// Written only before the path is fixed, which happens once under the static's own guard.
QString& chosenLogFileName()
{
    static QString name = QString::fromLatin1(LogToFile::kLogFileName);
    return name;
}

std::atomic<bool> s_logPathFixed{false};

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
    static const QString path = [] {
        s_logPathFixed = true;
        return logFolder() + chosenLogFileName();
    }();
    return path;
}

bool LogToFile::setLogFileName(const QString& name)
{
    if (s_logPathFixed || name.isEmpty() || name.contains(QLatin1Char('/')))
        return false;
    chosenLogFileName() = name;
    return true;
}

QString LogToFile::line(const QString& message)
{
    return QStringLiteral("ID:") + QString::number(QCoreApplication::applicationPid())
        + QLatin1Char(' ')
        + QLocale::c().toString(QDateTime::currentDateTime(),
                                QStringLiteral("yyyy.MM.dd hh:mm:ss.zzz "))
        + message;
}

void LogToFile::append(const QString& path, const QString& line)
{
    QMutexLocker threads(&logMutex());
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        return;
    const QByteArray name = QFile::encodeName(path);
    const QByteArray bytes = line.toUtf8() + '\n';

    // The processes of the user take turns through a lock on the log file itself. A trim
    // replaces the file, so whoever waited on the old one looks again at the new one.
    QElapsedTimer waited;
    waited.start();
    int fd = -1;
    struct stat opened = {};
    for (;;) {
        fd = ::open(name.constData(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0)
            return;
        struct stat current = {};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0
            && ::stat(name.constData(), &current) == 0 && current.st_ino == opened.st_ino
            && current.st_dev == opened.st_dev)
            break;
        ::close(fd);
        fd = -1;
        if (waited.elapsed() >= kLockWaitMs)
            return;
        QThread::msleep(1);
    }

    if (opened.st_size + bytes.size() <= kLimitBytes) {
        const ssize_t written = ::write(fd, bytes.constData(), size_t(bytes.size()));
        Q_UNUSED(written)
        ::close(fd);
        return;
    }

    QFile old;
    QByteArray content;
    if (old.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
        old.seek(0);
        content = old.readAll();
        old.close();
    }
    const QByteArray rest =
        newestLines(content, qMax<qint64>(0, kLimitBytes - kHeadroomBytes - bytes.size()));
    // A trim that cannot be written whole (a full volume) keeps the log as it was.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        if (file.write(rest) == rest.size() && file.write(bytes) == bytes.size())
            commitWhole(file);
        else
            file.cancelWriting();
    }
    ::close(fd);
}

} // namespace Vtl15
