#include "Vtl15CssR26maDirectoryChange_Path.h"

#include <QtCore/QDebug>
#include <QtCore/QStringList>

namespace Vtl15 {

Vtl15CssR26maDirectoryChange_Path::Vtl15CssR26maDirectoryChange_Path(
    Vtl15CmaR26DirectoryChange* record)
    : m_record(record)
{
}

Vtl15CssR26maDirectoryChange_Path::~Vtl15CssR26maDirectoryChange_Path() = default;

Status Vtl15CssR26maDirectoryChange_Path::serialize(QByteArray& output)
{
    if (m_record == nullptr
        || m_record->command() != Vtl15CmaR26DirectoryChange::Command_CurrentDirectory)
        return Status_ArgumentInvalid;
    // Leading, trailing and doubled slashes make no difference.
    const QStringList components = m_record->path().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QByteArray path;
    for (const QString& component : components) {
        const QByteArray bytes = component.toLatin1();
        if (bytes.size() > kComponentBytes) {
            qWarning() << "current directory component too long:" << bytes.size()
                       << "bytes, at most:" << kComponentBytes;
            return Status_ArgumentInvalid;
        }
        if (!path.isEmpty())
            path.append('\\');
        path.append(bytes + QByteArray(kComponentBytes - bytes.size(), ' '));
    }
    if (path.size() > kLargestPathBytes) {
        qWarning() << "current directory path too long:" << path.size()
                   << "bytes, at most:" << kLargestPathBytes;
        return Status_ArgumentInvalid;
    }
    output = QByteArray(1, char(path.size())) + path;
    return Status_Ok;
}

Status Vtl15CssR26maDirectoryChange_Path::deserialize(const QByteArray& input)
{
    if (m_record == nullptr
        || m_record->command() != Vtl15CmaR26DirectoryChange::Command_CurrentDirectory
        || input.isEmpty())
        return Status_ArgumentInvalid;
    // The telegram has already measured the answer by its length byte.
    const QStringList parts =
        QString::fromLatin1(input.mid(1)).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    QStringList components;
    for (const QString& part : parts) {
        // A component holding the path's own separator cannot be written back as itself: it
        // would become two components, or the root.
        if (part.size() > kComponentBytes || part.contains(QLatin1Char('/'))) {
            qWarning() << "current directory answer refused: a component of" << part.size()
                       << "characters, at most" << kComponentBytes << "and no slash";
            return Status_ArgumentInvalid;
        }
        // A part of spaces alone names no directory; kept, it would turn into a doubled
        // slash that the path no longer writes.
        if (!part.trimmed().isEmpty())
            components.append(part.trimmed());
    }
    m_record->setPath(input.size() == 1 ? QString()
                                        : QLatin1Char('/') + components.join(QLatin1Char('/')));
    return Status_Ok;
}

int Vtl15CssR26maDirectoryChange_Path::remainingBytes(const QByteArray& received, Status* status)
{
    if (received.isEmpty()) {
        if (status != nullptr)
            *status = Status_ArgumentInvalid;
        return 0;
    }
    if (status != nullptr)
        *status = Status_Ok;
    return quint8(received.at(0));
}

} // namespace Vtl15
