#include "Vtl15CesUsbSerialEnumerator.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QStandardPaths>
#include <QtSerialPort/QSerialPortInfo>

namespace Vtl15 {

namespace {

constexpr char kRegistryVariable[] = "VTL_VIRTUAL_PORT_REGISTRY";
constexpr char kRegistrySuffix[] = ".port";
// A registry file holds one short line; anything longer is not ours.
constexpr qint64 kRegistryFileMaximumBytes = 4096;

// One file per port: the port's path with its separators made harmless.
QString entryFileName(const QString& portName)
{
    QString name = portName;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    name.replace(QLatin1Char('\\'), QLatin1Char('_'));
    return name + QLatin1String(kRegistrySuffix);
}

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

    const QDir registry(registryFolder());
    const QStringList files =
        registry.entryList(QStringList() << QStringLiteral("*") + QLatin1String(kRegistrySuffix),
                           QDir::Files, QDir::Name);
    for (const QString& fileName : files) {
        QFile file(registry.filePath(fileName));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        const QString line = QString::fromUtf8(file.read(kRegistryFileMaximumBytes)).trimmed();
        const QString port = parseRegistryLine(line, vendorId, productId);
        if (!port.isEmpty() && portPresent(port) && !names.contains(port))
            names << port;
    }
    return names;
}

QString Vtl15CesUsbSerialEnumerator::registryFolder()
{
    const QString configured = qEnvironmentVariable(kRegistryVariable);
    if (!configured.isEmpty())
        return configured;
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        runtime = QDir::tempPath();
    return runtime + QStringLiteral("/vantrel-ports");
}

bool Vtl15CesUsbSerialEnumerator::registerPort(const QString& folder, quint16 vendorId,
                                               quint16 productId, const QString& portName)
{
    if (portName.isEmpty() || portName.contains(QLatin1Char('\n')) || !QDir().mkpath(folder))
        return false;
    QSaveFile file(QDir(folder).filePath(entryFileName(portName)));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    const QString line = QStringLiteral("%1:%2=%3\n")
                             .arg(vendorId, 4, 16, QLatin1Char('0'))
                             .arg(productId, 4, 16, QLatin1Char('0'))
                             .arg(portName);
    file.write(line.toUtf8());
    return file.commit();
}

bool Vtl15CesUsbSerialEnumerator::unregisterPort(const QString& folder, const QString& portName)
{
    const QString path = QDir(folder).filePath(entryFileName(portName));
    return !QFileInfo::exists(path) || QFile::remove(path);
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
