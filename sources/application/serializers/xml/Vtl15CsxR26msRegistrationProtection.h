#pragma once

#include "Vtl15CmsR26RegistrationProtection.h"
#include "Vtl15IsxR26Serializer.h"

namespace Vtl15 {

// XML codec of the protection of a running R26 recording: element "RegistrationProtection" with
// "SleepMode" and "KeyboardLock" ("ENABLED"/"DISABLED") and two "Pin" children, the keyboard
// code first, then the analyzer code.
class Vtl15CsxR26msRegistrationProtection final : public Vtl15IsxR26Serializer
{
public:
    // protection must outlive the codec; parent may be null.
    explicit Vtl15CsxR26msRegistrationProtection(Vtl15CmsR26RegistrationProtection* protection,
                                                 QDomElement* parent = nullptr);
    ~Vtl15CsxR26msRegistrationProtection() override;

    QString tagName() const override;
    // Anything but exactly two "Pin" elements keeps both codes, reads the two flags and answers
    // Status_PartiallyRead (after the warning naming the count); a code out of range keeps the
    // code the record held, the rest is read, and the answer is Status_PartiallyRead as well.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Vtl15CmsR26RegistrationProtection* m_protection = nullptr;
};

} // namespace Vtl15
