#pragma once

#include "Vtl15Ipg.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace Vtl15 {

// State of the running program: the analyzer settings file in use and the command-line switches.
class Vtl15CpgApplicationState : public Vtl15Ipg
{
    Q_OBJECT

public:
    // The switches, compared exactly (case-sensitive) with each argument.
    static const QString kPrecisionModeSwitch;         // "-m"
    static const QString kIgnoreHardwareVersionSwitch; // "--ingore-hw-version"
    static const QString kOqtR82Switch;                // "--oqtR82"

    // Reads the switches from the application's arguments (none when there is no application).
    explicit Vtl15CpgApplicationState(QObject* parent = nullptr);
    // Reads the switches from the given argument list.
    explicit Vtl15CpgApplicationState(const QStringList& arguments, QObject* parent = nullptr);
    Vtl15CpgApplicationState(const Vtl15CpgApplicationState& other);
    ~Vtl15CpgApplicationState() override = default;

    // Copies the path and the flags without a signal.
    Vtl15CpgApplicationState& operator=(const Vtl15CpgApplicationState& other);

    const QString& settingsFilePath() const { return m_settingsFilePath; }
    // Stores the path of the analyzer settings file now in use; signalDataChanged() only when it
    // differs from the stored one.
    void setSettingsFilePath(const QString& path);

    // "-m": live values and tables show 8 instead of 4 decimals.
    bool isPrecisionMode() const { return m_precisionMode; }
    // "--ingore-hw-version": the hardware-version check of imported identity data is skipped.
    bool ignoreHardwareVersion() const { return m_ignoreHardwareVersion; }
    // "--oqtR82": the R82 model is enabled.
    bool oqtR82Enabled() const { return m_oqtR82Enabled; }

private:
    void readArguments(const QStringList& arguments);

    QString m_settingsFilePath;
    bool m_precisionMode = false;
    bool m_ignoreHardwareVersion = false;
    bool m_oqtR82Enabled = false;
};

} // namespace Vtl15
