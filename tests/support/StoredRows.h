#pragma once

#include "BirchKeys.h"
#include "CebBirchWriter.h"
#include "CedSharedFile.h"
#include "CedSubFileDataStorage.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSet>
#include <QtCore/QtEndian>

namespace VtlTest {

// Stored A1 rows as the archive keeps them, in files of a folder: a data entry of records that
// begin with their 32-bit span, and the key-ordered index of their end keys written by the
// archive's own index writer. Header-only, linked with the archive library.
class StoredRows
{
public:
    explicit StoredRows(const QString& folder)
        : m_folder(folder)
    {
    }

    // A window over a file holding exactly these bytes.
    Vtl15::IedDataStoragePtr entry(const QString& name, const QByteArray& bytes) const
    {
        const QString path = QDir(m_folder).filePath(name);
        {
            QFile file(path);
            file.open(QIODevice::WriteOnly | QIODevice::Truncate);
            file.write(bytes);
        }
        return Vtl15::IedDataStoragePtr(new Vtl15::CedSubFileDataStorage(path));
    }

    // A key-ordered index of the keys (100 us units, ascending); an empty entry for none.
    Vtl15::IedDataStoragePtr index(const QString& name, const QVector<quint64>& keys) const
    {
        if (keys.isEmpty())
            return entry(name, QByteArray());
        QSet<quint32> highs;
        for (quint64 key : keys)
            highs.insert(quint32(key >> 32));
        const quint64 size =
            Vtl15::CebBirchWriter::entrySize(quint64(keys.size()), quint64(highs.size()));
        const Vtl15::IedDataStoragePtr storage = entry(name, QByteArray(int(size), '\0'));
        Vtl15::CebBirchWriter writer(storage, quint64(highs.size()), quint64(keys.size()));
        writer.begin();
        for (quint64 key : keys)
            writer.add(key);
        writer.end();
        return storage;
    }

    // One record: its span (100 us units) and then the payload.
    static QByteArray record(quint32 spanTicks, const QByteArray& payload)
    {
        QByteArray bytes(4, '\0');
        qToLittleEndian<quint32>(spanTicks, reinterpret_cast<uchar*>(bytes.data()));
        return bytes + payload;
    }

    static QByteArray int16s(const QVector<qint16>& values)
    {
        QByteArray bytes(values.size() * 2, '\0');
        for (int i = 0; i < values.size(); ++i)
            qToLittleEndian<qint16>(values.at(i), reinterpret_cast<uchar*>(bytes.data()) + 2 * i);
        return bytes;
    }

private:
    QString m_folder;
};

} // namespace VtlTest
