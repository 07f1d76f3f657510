/*
 * Keeps a text file that lists pseudo-terminals with the USB identity each appears under, one
 * "vendor:product=path" line per port. identityOf() finds a model's identity, line() formats the
 * entry, and add() and remove() edit the list through rewrite(), which does the reading, locking
 * and replacing for both.
 */
#include "SimPortRegistry.h"

#include "SimModels.h"
#include "UsbSerialIdentities.h"

#include <QtCore/QFile>
#include <QtCore/QLockFile>
#include <QtCore/QSaveFile>
#include <QtCore/QStringList>

namespace Vtl {

namespace {

constexpr int kLockTimeoutMs = 2000;
// The XR-9 receiver's row of the program's identity table ("XR9"), repeated here.
constexpr SimPortRegistry::UsbIdentity kReceiverIdentity{0x0403, 0xE709};

// Rewrites the file with edit applied to its lines, under the lock file.
template <typename F>
bool rewrite(const QString& filePath, F edit)
{
    if (filePath.isEmpty())
        return true;
    // The lock is a file of its own because commit() replaces the registry file itself. It is held
    // from before the read until return, so that two simulators cannot overwrite each other's
    // entries.
    QLockFile lock(filePath + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockTimeoutMs)) {
        qWarning("unable to lock the virtual-port registry");
        return false;
    }
    QStringList lines;
    QFile current(filePath);
    // A file that cannot be opened counts as empty, so the first add() creates it.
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
    // Takes everything after the first "=", so a path containing "=" stays whole.
    return line.section(QLatin1Char('='), 1) == portPath;
}

} // namespace

SimPortRegistry::UsbIdentity SimPortRegistry::identityOf(const QString& model)
{
    const SimModel& row = simModel(model);
    if (!row.usbFamily)
        return kReceiverIdentity;
    const Vtl15::UsbSerialIdentity* identity =
        Vtl15::usbSerialIdentity(QLatin1String(row.usbFamily));
    // A family the table does not know is shown as an R35; if that is missing too, the result
    // keeps its initial values.
    if (!identity)
        identity = Vtl15::usbSerialIdentity(QStringLiteral("R35"));
    UsbIdentity result;
    if (identity) {
        result.vendor = identity->vendorId;
        result.product = identity->productId;
    }
    return result;
}

QString SimPortRegistry::line(const UsbIdentity& identity, const QString& portPath)
{
    // Four lowercase hexadecimal digits each: the receiver gives "0403:e709=" and the path. The
    // path goes in last, so a "%1" inside it is not replaced.
    return QStringLiteral("%1:%2=%3")
        .arg(identity.vendor, 4, 16, QLatin1Char('0'))
        .arg(identity.product, 4, 16, QLatin1Char('0'))
        .arg(portPath);
}

bool SimPortRegistry::add(const QString& filePath, const UsbIdentity& identity,
                          const QString& portPath)
{
    // Old lines of the port go first, so adding it again replaces its identity.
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
