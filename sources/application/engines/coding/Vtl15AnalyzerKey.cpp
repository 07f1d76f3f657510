/*
 * Finds the 16-byte key for decoding identification records. A key given by the program wins and
 * the settings are then not read; otherwise the settings' text is checked and converted, and a
 * blank or malformed text falls back to the built-in key. The text parser reports failure as an
 * empty array, which its caller turns into that fallback.
 */
#include "Vtl15AnalyzerKey.h"

#include "Vtl15CecCryptoController.h"

#include <QtCore/QDebug>
#include <QtCore/QSettings>

namespace Vtl15 {

namespace {

constexpr int kKeyTextDigits = 2 * Vtl15CecCryptoController::kKeySizeBytes;

bool isHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

} // namespace

QByteArray analyzerKeyFromText(const QString& text)
{
    const QString digits = text.trimmed();
    if (digits.size() != kKeyTextDigits)
        return QByteArray();
    // QByteArray::fromHex skips characters that are not hexadecimal, so 32 characters with one "x"
    // among them would yield a shorter key instead of an error.
    for (QChar c : digits) {
        if (!isHexDigit(c))
            return QByteArray();
    }
    return QByteArray::fromHex(digits.toLatin1());
}

QByteArray defaultAnalyzerKey()
{
    return QByteArray::fromHex(QByteArray(kDefaultAnalyzerKeyText));
}

QByteArray analyzerKeyFromSettings(const QSettings& settings)
{
    const QString setting = QString::fromLatin1(kAnalyzerKeySetting);
    const QString text = settings.value(setting).toString();
    if (text.trimmed().isEmpty())
        return defaultAnalyzerKey();
    const QByteArray key = analyzerKeyFromText(text);
    if (key.isEmpty()) {
        qWarning() << "analyzer identification key is not 32 hexadecimal digits, the program's "
                      "own key is used. setting:"
                   << setting;
        return defaultAnalyzerKey();
    }
    return key;
}

QByteArray storedAnalyzerKey()
{
    const QByteArray given = Vtl15CecCryptoController::analyzerKeyOverride();
    if (!given.isEmpty())
        return given;
    const QSettings settings;
    return analyzerKeyFromSettings(settings);
}

} // namespace Vtl15
