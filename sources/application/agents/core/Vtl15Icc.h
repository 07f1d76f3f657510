#pragma once

#include "Vtl15Status.h"

#include <QtCore/QObject>
#include <QtCore/QString>

namespace Vtl15 {

// Loads and saves the user configuration (the program configuration and the presentation
// settings the presenters hold) and resets it to factory settings. Created on the stack for each
// use, on the GUI thread.
class Vtl15Icc : public QObject
{
    Q_OBJECT

public:
    Vtl15Icc() = default;
    ~Vtl15Icc() override = default;

    Status loadUserSettings(const QString& userName);
    // Status_Ok when the file was read; otherwise the factory settings are in place, the warning
    // "couldn't load user settings, loading factory settings instead" is written and the result
    // is Status_NotSet.
    Status loadSettingsFile(const QString& path);
    // Status_AccessDenied, writing nothing, while the shared user files are read-only
    // (setSharedUserFilesReadOnly); so is saveSerialPortSettings.
    Status saveUserSettings(const QString& userName);
    // Writes the whole configuration document; a failure keeps the old file and the modified mark
    // and is returned.
    Status saveSettingsFile(const QString& path);
    // The factory settings in every group, the voltage-tolerance curves from the curves tracker;
    // returns 0.
    int loadFactorySettings();

    // Rewrites the serial ports of the user's configuration file as saveSerialPortSettingsFile
    // does; the result always goes to the writable user folder, also when the file was found only
    // in the legacy folder, which is only read.
    Status saveSerialPortSettings(const QString& userName);
    // Rewrites only the one "SerialPort" element of the file with the media presenter's
    // serial-port settings, keeping the rest of the document. A file that cannot be read or
    // parsed (Status_ReadError) or that holds no or several such elements (Status_NoMatch) is left
    // untouched; a failed write keeps the old file and is returned.
    Status saveSerialPortSettingsFile(const QString& path);

private:
    // The document read from source with its serial ports rewritten, written to target.
    Status rewriteSerialPorts(const QString& source, const QString& target);
};

} // namespace Vtl15
