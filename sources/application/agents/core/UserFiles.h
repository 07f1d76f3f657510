#pragma once

#include "UnreadableUserFiles.h"
#include "Vtl15Status.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace Vtl15 {

// Where the program keeps its user's files. Names given to the path helpers begin with "/".

// The writable per-user configuration folder (organisation "TARVOS", application "Vantrel").
QString appConfigLocation();
// The folder of earlier versions under the home folder ("/.Vantrel 3"), still read.
QString legacyUserFolder();
// The writable folder's file when it exists there, else the legacy folder's; for reading only.
QString userFilePath(const QString& fileName);
QString userConfigurationFile(const QString& userName);
QString writableUserConfigurationFile(const QString& userName);
// The registered-analyzers file to read (and to watch).
QString registeredAnalyzersFile();
QString writableRegisteredAnalyzersFile();

// setSharedUserFilesReadOnly and areSharedUserFilesReadOnly (UnreadableUserFiles.h) tell whether
// this start leaves the user's shared files alone.

// Reads the whole file into bytes (unchanged on failure): Status_Ok, or Status_ReadError,
// Status_OpenError, Status_AccessDenied or Status_IOError by the file's error.
Status readFile(QByteArray& bytes, const QString& path);
// Replaces the whole file by the bytes, creating missing folders. The new content is written to a
// temporary file next to it and renamed over the old one only when every byte was written, so a
// failure (Status_OpenError, Status_WriteError, Status_AccessDenied, Status_IOError) leaves the
// previous file whole.
Status writeFile(const QByteArray& bytes, const QString& path);

} // namespace Vtl15
