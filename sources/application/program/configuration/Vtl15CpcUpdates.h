#pragma once

#include "Vtl15Ipg.h"

#include <QtCore/QString>

namespace Vtl15 {

// The update checks of the program configuration: new program versions, new analyzer firmware and
// the program version the user chose to skip. The setters store without a signal.
class Vtl15CpcUpdates : public Vtl15Ipg
{
    Q_OBJECT

public:
    // Configuration file keys of the three fields.
    static constexpr char kKeyEnabled[] = "Enabled";
    static constexpr char kKeyFirmware[] = "Firmware";
    static constexpr char kKeyIgnoredUpdateVersion[] = "IgnoredUpdateVersion";

    explicit Vtl15CpcUpdates(QObject* parent = nullptr);
    ~Vtl15CpcUpdates() override = default;

    // Copies the three fields. No signal.
    Vtl15CpcUpdates& operator=(const Vtl15CpcUpdates& other);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isFirmware() const { return m_firmware; }
    void setFirmware(bool firmware) { m_firmware = firmware; }
    // A version text; compare it with Vtl15CmgVersion, never as text.
    QString ignoredUpdateVersion() const { return m_ignoredUpdateVersion; }
    void setIgnoredUpdateVersion(const QString& version) { m_ignoredUpdateVersion = version; }

private:
    bool m_enabled = true;
    bool m_firmware = true;
    QString m_ignoredUpdateVersion;
};

} // namespace Vtl15
