/*
 * Locates the user's files and reads or replaces them whole. Paths for reading go through
 * userFilePath, which prefers the writable folder and falls back to the legacy one, while the
 * writable variants never name the legacy folder; a file found only there is thus read from the
 * old place and written to the new one. readFile and writeFile translate Qt's file errors into the
 * program's status values.
 */
#include "UserFiles.h"

#include "SaveFileCommit.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QStandardPaths>

namespace Vtl15 {

namespace {

const QString kLegacyFolderName = QStringLiteral("/.Vantrel 3");
const QString kRegisteredAnalyzersName = QStringLiteral("/analyzers.sdb");

// Errors without a status of their own become the fallback given by the caller. NoError maps to
// Status_Ok, so callers on a failure path must replace that result themselves.
Status statusOfError(QFileDevice::FileError error, Status otherwise)
{
    switch (error) {
    case QFileDevice::NoError: return Status_Ok;
    case QFileDevice::ReadError: return Status_ReadError;
    case QFileDevice::OpenError: return Status_OpenError;
    case QFileDevice::WriteError: return Status_WriteError;
    case QFileDevice::PermissionsError: return Status_AccessDenied;
    default: return otherwise;
    }
}

} // namespace

QString appConfigLocation()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

QString legacyUserFolder()
{
    return QDir::homePath() + kLegacyFolderName;
}

QString userFilePath(const QString& fileName)
{
    const QString writable = appConfigLocation() + fileName;
    if (QFile::exists(writable))
        return writable;
    // Returned without an existence check, so the path may name a file that is in neither folder.
    return legacyUserFolder() + fileName;
}

QString userConfigurationFile(const QString& userName)
{
    return userFilePath(QLatin1Char('/') + userName + QStringLiteral(".config"));
}

QString writableUserConfigurationFile(const QString& userName)
{
    return appConfigLocation() + QLatin1Char('/') + userName + QStringLiteral(".config");
}

QString registeredAnalyzersFile()
{
    return userFilePath(kRegisteredAnalyzersName);
}

QString writableRegisteredAnalyzersFile()
{
    return appConfigLocation() + kRegisteredAnalyzersName;
}

Status readFile(QByteArray& bytes, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const Status status = statusOfError(file.error(), Status_IOError);
        // A failed open must not be reported as success, even when the file object carries no
        // error.
        return status == Status_Ok ? Status_OpenError : status;
    }
    const QByteArray content = file.readAll();
    // readAll has no failure result of its own, so the error state is checked before the caller's
    // bytes are overwritten.
    if (file.error() != QFileDevice::NoError)
        return statusOfError(file.error(), Status_IOError);
    bytes = content;
    return Status_Ok;
}

Status writeFile(const QByteArray& bytes, const QString& path)
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        return Status_AccessDenied;
    // A read-only file is not replaced: renaming over it would bypass its protection (also for
    // a user whom the system lets write anyway).
    if (info.exists() && !(info.permissions() & QFileDevice::WriteOwner))
        return Status_AccessDenied;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        const Status status = statusOfError(file.error(), Status_IOError);
        return status == Status_Ok ? Status_OpenError : status;
    }
    if (file.write(bytes) != bytes.size()) {
        const Status status = statusOfError(file.error(), Status_WriteError);
        // Abandons the partial temporary file so that it cannot replace the target; the status is
        // taken beforehand.
        file.cancelWriting();
        return status == Status_Ok ? Status_WriteError : status;
    }
    if (!commitWhole(file)) {
        const Status status = statusOfError(file.error(), Status_WriteError);
        return status == Status_Ok ? Status_WriteError : status;
    }
    return Status_Ok;
}

} // namespace Vtl15
