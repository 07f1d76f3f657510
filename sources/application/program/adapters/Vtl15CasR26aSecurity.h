#pragma once

#include "Vtl15IasR26.h"

#include "Vtl15Status.h"

namespace Vtl15 {

class Vtl15CmsR26RegistrationProtection;

// Moves the security group of a settings document (sleep mode, keyboard lock and the two
// three-digit codes) to and from the R26 registration protection record. Codes never reach the
// log.
class Vtl15CasR26aSecurity : public Vtl15IasR26
{
public:
    static constexpr int kCodeDigits = 3;

    using Vtl15IasR26::Vtl15IasR26;
    ~Vtl15CasR26aSecurity() override = default;

    // The codes become texts of three digits with leading zeros.
    void read(const Vtl15CmsR26RegistrationProtection& protection) const;
    // The sleep-mode and keyboard-lock flags are always written. A code text that is not a
    // decimal number from 0 to 999 (an empty text included) leaves that code of the record as it
    // was and gives Status_ArgumentInvalid, while a valid other code is still written: a mistyped
    // code must not reach the analyzer as 000. Status_NotFound without a document, with the
    // record untouched.
    Status write(Vtl15CmsR26RegistrationProtection& protection) const;
};

} // namespace Vtl15
