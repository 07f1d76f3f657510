#pragma once

#include "Vtl15CmsR26Pin.h"
#include "Vtl15Ims.h"

#include <QtCore/QMetaType>

namespace Vtl15 {

// How an R26 analyzer is protected while it records: sleep mode, keyboard lock and the keyboard
// and access codes.
class Vtl15CmsR26RegistrationProtection : public Vtl15Ims
{
public:
    Vtl15CmsR26RegistrationProtection() = default;
    Vtl15CmsR26RegistrationProtection(const Vtl15CmsR26RegistrationProtection&) = default;
    Vtl15CmsR26RegistrationProtection&
    operator=(const Vtl15CmsR26RegistrationProtection&) = default;
    ~Vtl15CmsR26RegistrationProtection() override;

    bool sleepMode() const { return m_sleepMode; }
    void setSleepMode(bool enabled) { m_sleepMode = enabled; }
    bool keyboardLock() const { return m_keyboardLock; }
    void setKeyboardLock(bool locked) { m_keyboardLock = locked; }
    // The analyzer's third protection flag (bit 2 of its flags byte): the program does not set it
    // itself but keeps what the analyzer reported, so that writing the protection back does not
    // clear it.
    bool thirdFlag() const { return m_thirdFlag; }
    void setThirdFlag(bool set) { m_thirdFlag = set; }
    Vtl15CmsR26Pin keyboardCode() const { return m_keyboardCode; }
    void setKeyboardCode(const Vtl15CmsR26Pin& code) { m_keyboardCode = code; }
    Vtl15CmsR26Pin analyzerCode() const { return m_analyzerCode; }
    void setAnalyzerCode(const Vtl15CmsR26Pin& code) { m_analyzerCode = code; }

    friend bool operator==(const Vtl15CmsR26RegistrationProtection& a,
                           const Vtl15CmsR26RegistrationProtection& b)
    {
        return a.m_sleepMode == b.m_sleepMode && a.m_keyboardLock == b.m_keyboardLock
            && a.m_thirdFlag == b.m_thirdFlag && a.m_keyboardCode == b.m_keyboardCode
            && a.m_analyzerCode == b.m_analyzerCode;
    }
    friend bool operator!=(const Vtl15CmsR26RegistrationProtection& a,
                           const Vtl15CmsR26RegistrationProtection& b)
    {
        return !(a == b);
    }

private:
    bool m_sleepMode = false;
    bool m_keyboardLock = false;
    bool m_thirdFlag = false;
    Vtl15CmsR26Pin m_keyboardCode;
    Vtl15CmsR26Pin m_analyzerCode;
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmsR26RegistrationProtection)
