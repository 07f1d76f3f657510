#include "Vtl15CegMacAddressFormatter.h"

#include <QtCore/QRegularExpression>

namespace Vtl15 {

namespace {
constexpr int kAddressBytes = 6;
}

Vtl15CegMacAddressFormatter::~Vtl15CegMacAddressFormatter() = default;

QString Vtl15CegMacAddressFormatter::toText(const QByteArray& bytes)
{
    if (bytes.size() != kAddressBytes)
        return QString();
    return QString::fromLatin1(bytes.toHex('-').toUpper());
}

QString Vtl15CegMacAddressFormatter::normalize(const QString& text)
{
    static const QRegularExpression separators(QStringLiteral("[:.]"));
    return text.toUpper().replace(separators, QStringLiteral("-")).trimmed();
}

} // namespace Vtl15
