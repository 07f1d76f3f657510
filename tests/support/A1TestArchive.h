#pragma once

#include "ArchiveEntryNames.h"
#include "BirchKeys.h"
#include "CebBirchWriter.h"
#include "Vtl15CeaArchiverTRVAR20.h"

#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>

#include <cstring>

namespace VtlTest {

// An archive in a temporary folder holding A1 records as the import writes them: per storage
// averaging a data entry of records (each starting with its 32-bit span) and the key-ordered
// index of their end keys, written by the archive's own index writer. Header-only, linked with
// the archive library.
class A1TestArchive
{
public:
    A1TestArchive() { m_archive.create(m_folder.filePath("a1.trvar20"), 4); }

    bool isOpen() const { return m_folder.isValid() && m_archive.isOpen(); }

    // Records ending at the keys (100 us units); without an index only the data entry is added.
    Vtl15::Status add(int setCode, Vtl15::Averaging storage, const QVector<quint64>& ends,
                      const QVector<QByteArray>& records, bool withIndex = true)
    {
        QByteArray data;
        for (const QByteArray& record : records)
            data += record;
        Vtl15::Status status =
            m_archive.addEntryData(Vtl15::a1DataEntryName(setCode, storage), data, false);
        if (status != Vtl15::Status_Ok || !withIndex)
            return status;
        QSet<quint32> highs;
        for (quint64 key : ends)
            highs.insert(quint32(key >> 32));
        const QString name = Vtl15::a1EndIndexEntryName(setCode, storage);
        const quint64 size =
            Vtl15::CebBirchWriter::entrySize(quint64(ends.size()), quint64(highs.size()));
        status = m_archive.addEntry(name, qint64(size), false);
        Vtl15::IedDataStoragePtr window;
        if (status == Vtl15::Status_Ok)
            status = m_archive.entry(name, window);
        if (status != Vtl15::Status_Ok)
            return status;
        Vtl15::CebBirchWriter writer(window, quint64(highs.size()), quint64(ends.size()));
        status = writer.begin();
        for (quint64 key : ends) {
            if (status == Vtl15::Status_Ok)
                status = writer.add(key);
        }
        return status == Vtl15::Status_Ok ? writer.end() : status;
    }

    // The recording periods of a set ("/M"): 8-byte little-endian time stamps in nanoseconds.
    Vtl15::Status addPeriods(int setCode, const QVector<quint64>& boundariesNs)
    {
        QByteArray bytes;
        for (quint64 t : boundariesNs)
            bytes += le64(t);
        return m_archive.addEntryData(Vtl15::a1PeriodsEntryName(setCode), bytes, false);
    }

    Vtl15::Vtl15CeaArchiverTRVAR20& archive() { return m_archive; }

    static QByteArray le16(qint16 value)
    {
        QByteArray bytes(2, '\0');
        qToLittleEndian<qint16>(value, reinterpret_cast<uchar*>(bytes.data()));
        return bytes;
    }
    static QByteArray le32(quint32 value)
    {
        QByteArray bytes(4, '\0');
        qToLittleEndian<quint32>(value, reinterpret_cast<uchar*>(bytes.data()));
        return bytes;
    }
    static QByteArray le64(quint64 value)
    {
        QByteArray bytes(8, '\0');
        qToLittleEndian<quint64>(value, reinterpret_cast<uchar*>(bytes.data()));
        return bytes;
    }
    static QByteArray float32(float value)
    {
        quint32 bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        return le32(bits);
    }

private:
    QTemporaryDir m_folder;
    Vtl15::Vtl15CeaArchiverTRVAR20 m_archive;
};

} // namespace VtlTest
