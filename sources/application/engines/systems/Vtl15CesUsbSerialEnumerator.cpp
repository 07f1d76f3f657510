#include "Vtl15CesUsbSerialEnumerator.h"

#include "SaveFileCommit.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLockFile>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtCore/QSaveFile>
#include <QtCore/QStandardPaths>
#include <QtSerialPort/QSerialPortInfo>

#include <algorithm>
#include <functional>

namespace Vtl15 {

namespace {

constexpr char kRegistryVariable[] = "VTL_VIRTUAL_PORTS";
// The registry holds a few short lines; anything longer is not ours.
constexpr qint64 kRegistryMaximumBytes = 64 * 1024;
constexpr int kLockTimeoutMs = 2000;
constexpr char kRuntimeVariable[] = "XDG_RUNTIME_DIR";

bool parseIdentifier(const QString& text, quint16& value)
{
    if (text.size() != 4)
        return false;
    bool ok = false;
    const uint parsed = text.toUInt(&ok, 16);
    value = quint16(parsed);
    return ok;
}

// A port that names a device path must still exist; a bare name (COM3) is taken as it is.
bool portPresent(const QString& portName)
{
    return !portName.startsWith(QLatin1Char('/')) || QFileInfo::exists(portName);
}

QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QStringList();
    return QString::fromUtf8(file.read(kRegistryMaximumBytes))
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The port a line names, whatever its identity.
QString portOfLine(const QString& line)
{
    const int equals = line.indexOf(QLatin1Char('='));
    return equals < 0 ? QString() : line.mid(equals + 1).trimmed();
}

// Rewrites the file with edit applied to its lines, under the lock file.
bool rewrite(const QString& path, const std::function<void(QStringList&)>& edit)
{
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockTimeoutMs))
        return false;
    QStringList lines = readLines(path);
    edit(lines);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    for (const QString& line : lines)
        file.write((line.trimmed() + QLatin1Char('\n')).toUtf8());
    return commitWhole(file);
}

// The user's runtime folder, asked of the system again only when XDG_RUNTIME_DIR changes: the
// device notifier scans the ports every few seconds, and without that variable Qt warns on
// every question about the folder.
QString runtimeFolder()
{
    static QMutex mutex;
    static bool resolved = false;
    static QByteArray resolvedFor;
    static QString folder;
    const QByteArray variable = qgetenv(kRuntimeVariable);
    QMutexLocker locker(&mutex);
    if (!resolved || variable != resolvedFor) {
        folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (folder.isEmpty())
            folder = QDir::tempPath();
        resolvedFor = variable;
        resolved = true;
    }
    return folder;
}

} // namespace

QStringList Vtl15CesUsbSerialEnumerator::ports(quint16 vendorId, quint16 productId)
{
    QStringList names;
    const QList<QSerialPortInfo> infos = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo& info : infos) {
        if (!info.hasVendorIdentifier() || !info.hasProductIdentifier())
            continue;
        if (info.vendorIdentifier() == vendorId && info.productIdentifier() == productId)
            names << info.portName();
    }
    for (const QString& line : readLines(registryFile())) {
        const QString port = parseRegistryLine(line.trimmed(), vendorId, productId);
        if (!port.isEmpty() && portPresent(port) && !names.contains(port))
            names << port;
    }
    return names;
}

QString Vtl15CesUsbSerialEnumerator::registryFile()
{
    const QString configured = qEnvironmentVariable(kRegistryVariable);
    if (!configured.isEmpty())
        return configured;
    return runtimeFolder() + QStringLiteral("/vantrel-ports");
}

bool Vtl15CesUsbSerialEnumerator::registerPort(const QString& file, quint16 vendorId,
                                               quint16 productId, const QString& portName)
{
    if (portName.isEmpty() || portName.contains(QLatin1Char('\n')))
        return false;
    const QString entry = QStringLiteral("%1:%2=%3")
                              .arg(vendorId, 4, 16, QLatin1Char('0'))
                              .arg(productId, 4, 16, QLatin1Char('0'))
                              .arg(portName);
    return rewrite(file, [&](QStringList& lines) {
        lines.erase(
            std::remove_if(lines.begin(), lines.end(),
                           [&](const QString& line) { return portOfLine(line) == portName; }),
            lines.end());
        lines << entry;
    });
}

bool Vtl15CesUsbSerialEnumerator::unregisterPort(const QString& file, const QString& portName)
{
    if (!QFileInfo::exists(file))
        return true;
    return rewrite(file, [&](QStringList& lines) {
        lines.erase(
            std::remove_if(lines.begin(), lines.end(),
                           [&](const QString& line) { return portOfLine(line) == portName; }),
            lines.end());
    });
}

QString Vtl15CesUsbSerialEnumerator::parseRegistryLine(const QString& line, quint16 vendorId,
                                                       quint16 productId)
{
    const int equals = line.indexOf(QLatin1Char('='));
    if (equals != 9 || line.at(4) != QLatin1Char(':'))
        return QString();
    quint16 vendor = 0;
    quint16 product = 0;
    if (!parseIdentifier(line.left(4), vendor) || !parseIdentifier(line.mid(5, 4), product))
        return QString();
    if (vendor != vendorId || product != productId)
        return QString();
    return line.mid(equals + 1).trimmed();
}

} // namespace Vtl15
