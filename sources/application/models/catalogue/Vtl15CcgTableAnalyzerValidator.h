#pragma once

#include "Vtl15IcgAnalyzerValidator.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>

#include <vector>

namespace Vtl15 {

// The analyzer validator of one model from its rules: the serial-number prefixes (two
// characters, then four digits), the PIN length, the firmware-text prefix and the variant suffix
// of the model name. Immutable; every operation may run on any thread at the same time.
class Vtl15CcgTableAnalyzerValidator : public Vtl15IcgAnalyzerValidator
{
public:
    struct Rules
    {
        // Prefixes in matching order and in the order the message lists them.
        QStringList matchedPrefixes;
        QStringList listedPrefixes;
        // 0: the model has no PIN and accepts any text.
        int pinLength = 3;
        // Text in front of the version digits ("FW" in the R26 family).
        QString firmwarePrefix;
        // Whether malformed firmware texts and PIN values are reported in the log.
        bool warns = true;
        // Appended to the family's base name to name this variant; empty: the base name.
        QString modelSuffix;
    };

    ~Vtl15CcgTableAnalyzerValidator() override = default;

    bool isSerialNumberValid(const QString& serialNumber) const override;
    bool isPinValid(const QString& pin) const override;
    QString serialNumberPattern() const override;
    QString serialNumberPatternsText() const override;
    QString pinPattern() const override;
    int pinLength() const override { return m_rules.pinLength; }
    // The keyboard code follows the PIN's rule: three digits, or any text without a PIN.
    int keyboardCodeLength() const override { return m_rules.pinLength; }
    bool isKeyboardCodeValid(const QString& code) const override { return isPinValid(code); }
    // The version digits must be separated by a dot: "1x05" and "1-23" are refused.
    bool firmwareVersion(const QString& text, Vtl15CmgVersion& version) const override;
    // The base name with the variant suffix; a name that already carries it is returned as it is.
    QString modelName(const QString& base) const override;
    QVariant pinValue(const QVariant& value) const override;

    const Rules& rules() const { return m_rules; }

protected:
    explicit Vtl15CcgTableAnalyzerValidator(Rules rules);

private:
    Rules m_rules;
    // The rules' patterns, in the order of the prefixes.
    QRegularExpression m_firmwarePattern;
    std::vector<QRegularExpression> m_serialPatterns;
};

} // namespace Vtl15
