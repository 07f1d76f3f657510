#include "SimPortRegistry.h"

#include "Vtl15CmgMap.h"

#include <QtCore/QFile>
#include <QtCore/QLockFile>
#include <QtCore/QSaveFile>
#include <QtCore/QStringList>

namespace Vtl {

namespace {

constexpr int kLockTimeoutMs = 2000;
// The vendor identifier of the stand-in identities.
constexpr quint16 kVendor = 0x0403;

const Vtl15::Vtl15CmgMap<QString, quint16>& productTable()
{
    static const Vtl15::Vtl15CmgMap<QString, quint16> table = Vtl15::Vtl15CmgMap<QString, quint16>()
        << qMakePair(QStringLiteral("OQT-R35"), quint16(0xE735))
        << qMakePair(QStringLiteral("OQT-R43"), quint16(0xE743))
        << qMakePair(QStringLiteral("OQT-R57"), quint16(0xE757))
        << qMakePair(QStringLiteral("HQZ-R57"), quint16(0xE758))
        << qMakePair(QStringLiteral("OQT-R64"), quint16(0xE764))
        << qMakePair(QStringLiteral("OQT-R18"), quint16(0xE718))
        << qMakePair(QStringLiteral("OQT-R26"), quint16(0xE726))
        << qMakePair(QStringLiteral("OQT-R26K"), quint16(0xE727))
        << qMakePair(QStringLiteral("XR-9"), quint16(0xE709));
    return table;
}

// Rewrites the file with edit applied to its lines, under the lock file.
template <typename F>
bool rewrite(const QString& filePath, F edit)
{
    if (filePath.isEmpty())
        return true;
    QLockFile lock(filePath + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockTimeoutMs)) {
        qWarning("unable to lock the virtual-port registry");
        return false;
    }
    QStringList lines;
    QFile current(filePath);
    if (current.open(QIODevice::ReadOnly))
        lines = QString::fromUtf8(current.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    current.close();
    edit(lines);
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning("unable to write the virtual-port registry");
        return false;
    }
    for (const QString& line : lines)
        file.write((line + QLatin1Char('\n')).toUtf8());
    if (!file.commit()) {
        qWarning("unable to write the virtual-port registry");
        return false;
    }
    return true;
}

bool namesPort(const QString& line, const QString& portPath)
{
    return line.section(QLatin1Char('='), 1) == portPath;
}

} // namespace

SimPortRegistry::UsbIdentity SimPortRegistry::identityOf(const QString& model)
{
    UsbIdentity identity;
    identity.vendor = kVendor;
    identity.product = productTable().value(model, productTable().value(QStringLiteral("OQT-R35")));
    return identity;
}

QString SimPortRegistry::line(const UsbIdentity& identity, const QString& portPath)
{
    return QStringLiteral("%1:%2=%3")
        .arg(identity.vendor, 4, 16, QLatin1Char('0'))
        .arg(identity.product, 4, 16, QLatin1Char('0'))
        .arg(portPath);
}

bool SimPortRegistry::add(const QString& filePath, const UsbIdentity& identity,
                          const QString& portPath)
{
    return rewrite(filePath, [&](QStringList& lines) {
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                                   [&](const QString& l) { return namesPort(l, portPath); }),
                    lines.end());
        lines << line(identity, portPath);
    });
}

bool SimPortRegistry::remove(const QString& filePath, const QString& portPath)
{
    return rewrite(filePath, [&](QStringList& lines) {
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                                   [&](const QString& l) { return namesPort(l, portPath); }),
                    lines.end());
    });
}

} // namespace Vtl
