#pragma once

#include "Vtl15CmgVersion.h"

#include <QtCore/QString>
#include <QtCore/QVariant>

namespace Vtl15 {

// A model's rules for serial numbers, PINs and firmware texts. The module factory finds the
// model of a found analyzer by this check; the validators of the models add the PIN and firmware
// rules.
class Vtl15IcgAnalyzerValidator
{
public:
    virtual ~Vtl15IcgAnalyzerValidator() = default;

    virtual bool isSerialNumberValid(const QString& serialNumber) const = 0;
    // The PIN has pinLength digits. Models without a PIN accept any text.
    virtual bool isPinValid(const QString& pin) const
    {
        Q_UNUSED(pin)
        return true;
    }
    // Input pattern of the first serial-number form, and every accepted form joined by ", <br>".
    virtual QString serialNumberPattern() const { return QString(); }
    virtual QString serialNumberPatternsText() const { return serialNumberPattern(); }
    // Input pattern of the PIN; empty without a PIN.
    virtual QString pinPattern() const { return QString(); }
    virtual int serialNumberLength() const { return kSerialNumberLength; }
    virtual int pinLength() const { return 0; }
    // The code that unlocks the analyzer's keyboard has keyboardCodeLength digits; models
    // without a length accept any text.
    virtual int keyboardCodeLength() const { return 0; }
    virtual bool isKeyboardCodeValid(const QString& code) const
    {
        Q_UNUSED(code)
        return true;
    }
    // Reads a firmware text ("1.34"; "FW1.18" in the R26 family) into version (patch 0); false,
    // with version untouched, for a text of another form.
    virtual bool firmwareVersion(const QString& text, Vtl15CmgVersion& version) const
    {
        Q_UNUSED(text)
        Q_UNUSED(version)
        return false;
    }
    // The model name of this validator's variant, built from its family's base name.
    virtual QString modelName(const QString& base) const { return base; }
    // The serial number's text, filled on the left with '0' to serialNumberLength.
    virtual QString serialNumberText(const QVariant& value) const
    {
        return value.toString().rightJustified(serialNumberLength(), QLatin1Char('0'));
    }
    // An integer as a text of pinLength digits, a text unchanged; anything else an invalid
    // variant.
    virtual QVariant pinValue(const QVariant& value) const
    {
        Q_UNUSED(value)
        return QVariant();
    }

    static constexpr int kSerialNumberLength = 6;
};

} // namespace Vtl15
