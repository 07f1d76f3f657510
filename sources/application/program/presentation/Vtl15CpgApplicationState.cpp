#include "Vtl15CpgApplicationState.h"

#include <QtCore/QCoreApplication>

namespace Vtl15 {

const QString Vtl15CpgApplicationState::kPrecisionModeSwitch = QStringLiteral("-m");
const QString Vtl15CpgApplicationState::kIgnoreHardwareVersionSwitch =
    QStringLiteral("--ingore-hw-version");
const QString Vtl15CpgApplicationState::kOqtR82Switch = QStringLiteral("--oqtR82");

Vtl15CpgApplicationState::Vtl15CpgApplicationState(QObject* parent)
    : Vtl15Ipg(parent)
{
    if (QCoreApplication::instance())
        readArguments(QCoreApplication::arguments());
}

Vtl15CpgApplicationState::Vtl15CpgApplicationState(const QStringList& arguments, QObject* parent)
    : Vtl15Ipg(parent)
{
    readArguments(arguments);
}

Vtl15CpgApplicationState::Vtl15CpgApplicationState(const Vtl15CpgApplicationState& other)
    : Vtl15Ipg(other)
{
    *this = other;
}

Vtl15CpgApplicationState& Vtl15CpgApplicationState::operator=(const Vtl15CpgApplicationState& other)
{
    m_settingsFilePath = other.m_settingsFilePath;
    m_precisionMode = other.m_precisionMode;
    m_ignoreHardwareVersion = other.m_ignoreHardwareVersion;
    m_oqtR82Enabled = other.m_oqtR82Enabled;
    return *this;
}

void Vtl15CpgApplicationState::setSettingsFilePath(const QString& path)
{
    if (path == m_settingsFilePath)
        return;
    m_settingsFilePath = path;
    emit signalDataChanged();
}

void Vtl15CpgApplicationState::readArguments(const QStringList& arguments)
{
    // The program name and a file to open are ordinary arguments; a switch counts wherever it
    // stands, but only in its exact spelling.
    m_precisionMode = arguments.contains(kPrecisionModeSwitch, Qt::CaseSensitive);
    m_ignoreHardwareVersion = arguments.contains(kIgnoreHardwareVersionSwitch, Qt::CaseSensitive);
    m_oqtR82Enabled = arguments.contains(kOqtR82Switch, Qt::CaseSensitive);
}

} // namespace Vtl15
