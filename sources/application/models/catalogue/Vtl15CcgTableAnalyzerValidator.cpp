/*
 * Checks and formats an analyzer's identity texts from one Rules value. The constructor turns the
 * prefixes into compiled patterns; after that the const methods only read the rules and patterns.
 * The pattern texts for display are put together separately from the expressions that do the
 * matching, so a change of the accepted form has to be made in both.
 */
#include "Vtl15CcgTableAnalyzerValidator.h"

#include <QtCore/QDebug>
#include <QtCore/QRegularExpression>

namespace Vtl15 {

namespace {

const QString& openDigits()
{
    static const QString kDigits = QStringLiteral("[0-9][0-9][0-9][0-9]");
    return kDigits;
}

// Covers the whole-number type ids from short to 64 bits; bool, char and floating-point values do
// not count as integers here.
bool isIntegerType(int type)
{
    return type == QMetaType::Int || type == QMetaType::UInt || type == QMetaType::LongLong
        || type == QMetaType::ULongLong || type == QMetaType::Short || type == QMetaType::UShort
        || type == QMetaType::Long || type == QMetaType::ULong;
}

} // namespace

// The firmware pattern reads m_rules, not the moved-from argument, so m_rules must stay declared
// before it. Prefixes are escaped because they are literal text, not expressions.
Vtl15CcgTableAnalyzerValidator::Vtl15CcgTableAnalyzerValidator(Rules rules)
    : m_rules(std::move(rules))
    // Any one character between the digits: an analyzer's "1,17" is the version 1.17 too.
    , m_firmwarePattern(QStringLiteral("^%1(\\d).(\\d{2})$")
                            .arg(QRegularExpression::escape(m_rules.firmwarePrefix)))
{
    // Compiled once: every telegram of a link checks its analyzer's serial number.
    m_serialPatterns.reserve(size_t(m_rules.matchedPrefixes.size()));
    for (const QString& prefix : m_rules.matchedPrefixes) {
        m_serialPatterns.emplace_back(
            QStringLiteral("^%1\\d{4}$").arg(QRegularExpression::escape(prefix)));
    }
}

bool Vtl15CcgTableAnalyzerValidator::isSerialNumberValid(const QString& serialNumber) const
{
    // The pattern's $ also matches before a final newline, so the exact length is tested first.
    if (serialNumber.size() != serialNumberLength())
        return false;
    // One matching prefix is enough; with no prefixes every serial number is refused.
    for (const QRegularExpression& pattern : m_serialPatterns) {
        if (pattern.match(serialNumber).hasMatch())
            return true;
    }
    return false;
}

bool Vtl15CcgTableAnalyzerValidator::isPinValid(const QString& pin) const
{
    if (m_rules.pinLength == 0)
        return true;
    if (pin.size() != m_rules.pinLength)
        return false;
    // The expression is fixed at three digits, so a model's pinLength is expected to be 0 or 3.
    static const QRegularExpression kPin(QStringLiteral("^\\d{3}$"));
    return kPin.match(pin).hasMatch();
}

QString Vtl15CcgTableAnalyzerValidator::serialNumberPattern() const
{
    return m_rules.matchedPrefixes.isEmpty() ? QString()
                                             : m_rules.matchedPrefixes.first() + openDigits();
}

// Lists listedPrefixes, which may differ in order from the matched ones. The separator holds an
// HTML line break, so the text is meant for rich-text display.
QString Vtl15CcgTableAnalyzerValidator::serialNumberPatternsText() const
{
    QStringList forms;
    for (const QString& prefix : m_rules.listedPrefixes)
        forms << prefix + openDigits();
    return forms.join(QStringLiteral(", <br>"));
}

QString Vtl15CcgTableAnalyzerValidator::pinPattern() const
{
    return m_rules.pinLength == 0 ? QString() : QStringLiteral("[0-9][0-9][0-9]");
}

// On a mismatch version keeps its old value. With an empty prefix, "1.17" gives captures 1 and 17
// and so the version (1, 17, 0).
bool Vtl15CcgTableAnalyzerValidator::firmwareVersion(const QString& text,
                                                     Vtl15CmgVersion& version) const
{
    const QRegularExpressionMatch match = m_firmwarePattern.match(text);
    if (!match.hasMatch()) {
        if (m_rules.warns)
            qWarning() << "Not a valid firmware version string:" << text;
        return false;
    }
    version = Vtl15CmgVersion(match.captured(1).toUInt(), match.captured(2).toUInt(), 0);
    return true;
}

QString Vtl15CcgTableAnalyzerValidator::modelName(const QString& base) const
{
    if (m_rules.modelSuffix.isEmpty() || base.endsWith(m_rules.modelSuffix))
        return base;
    return base + m_rules.modelSuffix;
}

// Brings a PIN to text without validating it. With a length of 3 the integer 7 becomes "007",
// while 1234 stays "1234" because padding does not cut. Strings pass unchanged, and other types
// give an invalid QVariant.
QVariant Vtl15CcgTableAnalyzerValidator::pinValue(const QVariant& value) const
{
    const int type = value.userType();
    if (isIntegerType(type))
        return QString::number(value.toLongLong())
            .rightJustified(m_rules.pinLength, QLatin1Char('0'));
    if (type == QMetaType::QString)
        return value;
    if (m_rules.warns)
        qWarning() << "Not a valid type:" << value.typeName();
    return QVariant();
}

} // namespace Vtl15
