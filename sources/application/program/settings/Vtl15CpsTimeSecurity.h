#pragma once

#include "Vtl15CpgSettingBool.h"
#include "Vtl15Ipg.h"

#include <QtCore/QString>

namespace Vtl15 {

// The analyzer's protection options: sleep mode, keyboard lock, anti-theft and two codes.
// The three boolean settings are bound, so a change of any of them is relayed by this group.
class Vtl15CpsTimeSecurity : public Vtl15Ipg
{
    Q_OBJECT

public:
    explicit Vtl15CpsTimeSecurity(QObject* parent = nullptr);
    Vtl15CpsTimeSecurity(const Vtl15CpsTimeSecurity&) = delete;
    ~Vtl15CpsTimeSecurity() override = default;

    // Copies every value without a signal.
    Vtl15CpsTimeSecurity& operator=(const Vtl15CpsTimeSecurity& other);

    const Vtl15CpgSettingBool& sleepMode() const { return m_sleepMode; }
    Vtl15CpgSettingBool& sleepMode() { return m_sleepMode; }
    const Vtl15CpgSettingBool& keyboardLock() const { return m_keyboardLock; }
    Vtl15CpgSettingBool& keyboardLock() { return m_keyboardLock; }
    const Vtl15CpgSettingBool& antiTheft() const { return m_antiTheft; }
    Vtl15CpgSettingBool& antiTheft() { return m_antiTheft; }

    // Three decimal digits with leading zeros. Codes are secrets: never write them to the log.
    QString securityCode1() const { return m_securityCode1; }
    void setSecurityCode1(const QString& code);
    QString securityCode2() const { return m_securityCode2; }
    void setSecurityCode2(const QString& code);

private:
    Vtl15CpgSettingBool m_sleepMode;
    Vtl15CpgSettingBool m_keyboardLock;
    Vtl15CpgSettingBool m_antiTheft;
    QString m_securityCode1;
    QString m_securityCode2;
};

} // namespace Vtl15
