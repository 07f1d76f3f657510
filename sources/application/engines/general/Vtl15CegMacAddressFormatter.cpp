/*
 * Converts hardware addresses to and from their dashed text form, and keeps one process-wide
 * lookup function behind a mutex, which one static method replaces and another copies and calls.
 */
#include "Vtl15CegMacAddressFormatter.h"

#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtCore/QRegularExpression>

#include <utility>

namespace Vtl15 {

namespace {
constexpr int kAddressBytes = 6;

QMutex& capabilitiesSourceLock()
{
    static QMutex lock;
    return lock;
}

std::function<const Vtl15ImtcCapabilities*()>& capabilitiesSource()
{
    static std::function<const Vtl15ImtcCapabilities*()> source;
    return source;
}
} // namespace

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
    // The dot is literal inside the brackets, so "00:1a.2b" becomes "00-1A-2B".
    return text.toUpper().replace(separators, QStringLiteral("-")).trimmed();
}

const Vtl15ImtcCapabilities* Vtl15CegMacAddressFormatter::presentTransferCapabilities()
{
    // Copied under the lock but called after its release: a slow source then holds up no other
    // thread, and a source that installs another one does not deadlock on the non-recursive mutex.
    std::function<const Vtl15ImtcCapabilities*()> source;
    {
        QMutexLocker locker(&capabilitiesSourceLock());
        source = capabilitiesSource();
    }
    return source ? source() : nullptr;
}

void Vtl15CegMacAddressFormatter::setTransferCapabilitiesSource(
    std::function<const Vtl15ImtcCapabilities*()> source)
{
    QMutexLocker locker(&capabilitiesSourceLock());
    capabilitiesSource() = std::move(source);
}

} // namespace Vtl15
