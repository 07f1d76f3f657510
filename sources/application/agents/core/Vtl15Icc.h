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
    Status saveUserSettings(const QString& userName);
    // Writes the whole configuration document; a failure keeps the old file and the modified mark
    // and is returned.
    Status saveSettingsFile(const QString& path);
    // The factory settings in every group; returns 0.
    int loadFactorySettings();
};

} // namespace Vtl15
