#pragma once

#include "ArchiveIndex.h"

#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QtEndian>

namespace VtlTest {

// The type byte of every entry in the index of an archive file, by entry name: what a test of a
// writer checks and the archive's interface does not tell. Empty when the file does not read as
// an archive; the archive must have written its index (every completed append does).
inline QMap<QString, int> archiveEntryTypes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    if (bytes.size() < Vtl15::ArchiveIndex::kDataStart)
        return {};
    const quint32 alignment = qFromLittleEndian<quint32>(bytes.constData() + 8);
    const Vtl15::ArchiveIndex::ByteReader read = [&bytes](qint64 offset, qint64 size) {
        return bytes.mid(int(offset), int(size));
    };
    qint64 indexOffset = 0;
    QVector<Vtl15::Vtl15CeaArchiverEntry> entries;
    if (Vtl15::ArchiveIndex::parseFile(read, bytes.size(), alignment, &indexOffset, &entries)
        != Vtl15::Status_Ok)
        return {};
    QMap<QString, int> types;
    for (const Vtl15::Vtl15CeaArchiverEntry& entry : qAsConst(entries))
        types.insert(QString::fromUtf8(entry.name), entry.aligned);
    return types;
}

} // namespace VtlTest
