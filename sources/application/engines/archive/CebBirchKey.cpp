#include "CebBirchKey.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

constexpr int kKeyDigits = 64;
constexpr int kBinaryBase = 2;

} // namespace

QString CebBirchKey::text() const
{
    if (!isValid())
        return QStringLiteral("@invalid");
    return QStringLiteral("@%1").arg(m_value, kKeyDigits, kBinaryBase, QLatin1Char('0'));
}

QDebug operator<<(QDebug stream, CebBirchKey key)
{
    // The saver adds the blank when it restores a stream that adds spaces.
    const QDebugStateSaver saver(stream);
    stream.nospace() << key.text().toLatin1().constData();
    return stream;
}

} // namespace Vtl15
