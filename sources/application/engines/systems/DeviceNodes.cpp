#include "DeviceNodes.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QList>

namespace Vtl15 {

namespace {

// Node names of the USB serial converters the analyzers' virtual ports appear as.
const QStringList kSerialNodePatterns = {QStringLiteral("ttyUSB*"), QStringLiteral("ttyACM*")};

constexpr char kMountTable[] = "proc/self/mounts";

bool isOctalDigit(char c)
{
    return c >= '0' && c <= '7';
}

// The mount table writes blanks, tabs, new lines and backslashes of a path as "\ooo".
QString unescapedMountPoint(const QByteArray& field)
{
    QByteArray path;
    path.reserve(field.size());
    for (int i = 0; i < field.size(); ++i) {
        if (field.at(i) == '\\' && i + 3 < field.size() && isOctalDigit(field.at(i + 1))
            && isOctalDigit(field.at(i + 2)) && isOctalDigit(field.at(i + 3))) {
            path.append(char(field.mid(i + 1, 3).toInt(nullptr, 8)));
            i += 3;
            continue;
        }
        path.append(field.at(i));
    }
    return QString::fromUtf8(path);
}

} // namespace

QString deviceRootFolder()
{
    const QString root = qEnvironmentVariable(kDeviceRootVariable);
    return root.isEmpty() ? QStringLiteral("/") : QDir::cleanPath(root);
}

QStringList serialDeviceNodes(const QString& root)
{
    const QDir dev(QDir(root).filePath(QStringLiteral("dev")));
    QStringList nodes;
    for (const QString& name :
         dev.entryList(kSerialNodePatterns, QDir::System | QDir::Files, QDir::Name))
        nodes << QDir::cleanPath(dev.filePath(name));
    return nodes;
}

QStringList parseMountTable(const QByteArray& table)
{
    QStringList mounts;
    for (const QByteArray& line : table.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 2 || !fields.at(0).startsWith("/dev/"))
            continue;
        const QString mountPoint = unescapedMountPoint(fields.at(1));
        if (!mountPoint.isEmpty() && !mounts.contains(mountPoint))
            mounts << mountPoint;
    }
    return mounts;
}

QStringList storageMounts(const QString& root)
{
    QFile table(QDir(root).filePath(QLatin1String(kMountTable)));
    // The table is a virtual file of unknown size: read to its end, not by its size.
    if (!table.open(QIODevice::ReadOnly))
        return {};
    return parseMountTable(table.readAll());
}

} // namespace Vtl15
