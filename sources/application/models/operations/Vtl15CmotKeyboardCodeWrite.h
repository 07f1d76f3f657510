#pragma once

#include "Vtl15Imo.h"

namespace Vtl15 {

// Sets the code of the analyzer's key lock (from the security page). The code is a secret: neither the
// debug text nor the refusal of a malformed code shows it. A malformed code never reaches the
// analyzer, so its refusal leaves the analyzer connected.
class Vtl15CmotKeyboardCodeWrite final : public Vtl15Imo
{
public:
    Vtl15CmotKeyboardCodeWrite() = default;

    Vtl15Imo* clone() const override { return new Vtl15CmotKeyboardCodeWrite(*this); }
    Operation type() const override { return Operation_KeyboardCodeWrite; }
    bool isEqual(const Vtl15Imo& other) const override;

    bool equals(const Vtl15CmotKeyboardCodeWrite& other) const;

    QString code() const { return m_code; }
    void setCode(const QString& code) { m_code = code; }

    // The code as the unsigned 16-bit decimal number the analyzer takes; a text that does not
    // convert is logged (without the text, under the analyzer code's line, as the R26 session
    // reports both codes) and gives 0 with ok false.
    quint16 codeValue(bool* ok) const;
    QString toString() const;

private:
    QString m_code;
};

} // namespace Vtl15
