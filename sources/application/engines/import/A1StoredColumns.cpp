/*
 * Serialises a column list into fixed-size little-endian records and checks columns built anew
 * against what an archive holds. The agreement check groups the given columns by set, then decodes
 * each set's stored list and compares it position by position, or falls back to comparing record
 * lengths where that entry is absent. The first set that disagrees ends the check, and a warning
 * gives the reason. Nothing is remembered between calls.
 */
#include "A1StoredColumns.h"

#include "ArchiveEntryNames.h"
#include "Vtl15CestBirchDateTimeReader.h"
#include "Vtl15IeaArchiver.h"

#include <QtCore/QMap>
#include <QtCore/QtDebug>
#include <QtCore/QtEndian>

namespace Vtl15 {

namespace {

// The bytes a column takes in a record; types without a stored form take none.
int fieldBytes(quint8 dataType)
{
    return dataType >= DataType_Invalid || dataType == DataType_Russian_Plt
            || dataType == DataType_VirtualOscillogram
        ? 0
        : storedSizeOf(dataType);
}

// Whether the records of a set that has no stored list are as long as the columns make them.
bool recordsFit(const Vtl15IeaArchiver& archive, qint32 set,
                const QVector<Vtl15SmstColumnDescription>& columns)
{
    // Bytes per record, summed separately for each storage averaging because the columns of one
    // set can go to different records. Two columns of 4 bytes and one of 2 under the same
    // averaging make 10. Columns with an undefined row averaging belong to no record and are left
    // out.
    QMap<quint8, quint64> rowBytes;
    for (const Vtl15SmstColumnDescription& column : columns) {
        const Averaging rows = rowAveraging(column.dataType(), column.averaging());
        if (rows != Averaging_Undefined)
            rowBytes[quint8(rows)] += quint64(fieldBytes(column.dataType()));
    }
    const QStringList names = archive.entryNames();
    for (auto it = rowBytes.constBegin(); it != rowBytes.constEnd(); ++it) {
        const QString dataName = a1DataEntryName(set, Averaging(it.key()));
        const QString indexName = a1EndIndexEntryName(set, Averaging(it.key()));
        // An averaging whose entries are absent, unreadable or without keys offers nothing to
        // measure. It is skipped and does not count against the columns.
        if (!names.contains(dataName) || !names.contains(indexName))
            continue;
        IedDataStoragePtr data;
        IedDataStoragePtr index;
        if (archive.entry(dataName, data) != Status_Ok
            || archive.entry(indexName, index) != Status_Ok || !data || !index)
            continue;
        Vtl15CestBirchDateTimeReader keys(index);
        if (keys.open() != Status_Ok || keys.count() == 0)
            continue;
        // Multiplying instead of dividing also catches a remainder: with 3 keys and 10-byte rows,
        // 30 bytes fit and 32 do not, although a whole-number division gives 10 for both. The
        // count is not zero here, so the division in the message is defined.
        if (data->size() != keys.count() * it.value()) {
            qWarning() << "A1 records of" << dataName << "are not as long as their columns"
                       << data->size() / keys.count() << it.value();
            return false;
        }
    }
    return true;
}

// The column at index as the log shows it: measure type, channel, value, order, averaging,
// data-type field and set.
QString describe(const QVector<Vtl15SmstColumnDescription>& columns, int index)
{
    // The index equals the size when one list is the beginning of the other, so the shorter list
    // has no column to show at that position.
    if (index >= columns.size())
        return QStringLiteral("(none)");
    const Vtl15SmstColumnDescription& column = columns.at(index);
    const Vtl15CmgValueType& type = column.valueType();
    return QStringLiteral("%1/%2/%3/%4 averaging %5 type %6 set %7")
               .arg(int(type.measureType()))
               .arg(int(type.channel()))
               .arg(type.value())
               .arg(int(type.harmonicOrder()))
               .arg(int(column.averaging()))
               .arg(int(column.dataTypeField()))
               .arg(column.a1Kind())
        + QStringLiteral(" flags %1%2").arg(int(type.calculated())).arg(int(type.alternate()));
}

} // namespace

QByteArray A1StoredColumns::encode(const QVector<Vtl15SmstColumnDescription>& columns)
{
    // The size must be exact, since decode refuses any other length: three columns give 8 + 3 * 15
    // = 53 bytes.
    QByteArray bytes(kHeadBytes + kColumnBytes * columns.size(), '\0');
    uchar* at = reinterpret_cast<uchar*>(bytes.data());
    qToLittleEndian<qint32>(kFormatVersion, at);
    qToLittleEndian<qint32>(columns.size(), at + 4);
    at += kHeadBytes;
    for (const Vtl15SmstColumnDescription& column : columns) {
        const Vtl15CmgValueType& type = column.valueType();
        at[0] = quint8(type.measureType());
        at[1] = quint8(type.channel());
        // The multi-byte fields are packed without padding. The Qt endian functions accept such
        // unaligned addresses, which a cast to an integer pointer would not guarantee.
        qToLittleEndian<qint32>(type.value(), at + 2);
        // Stored as an unsigned byte and read back through qint8, so a negative order survives: -1
        // is written as 255 and decoded as -1.
        at[6] = quint8(type.harmonicOrder());
        at[7] = column.averaging();
        qToLittleEndian<quint16>(column.dataTypeField(), at + 8);
        qToLittleEndian<qint32>(column.a1Kind(), at + 10);
        at[14] = quint8((type.calculated() ? kCalculatedFlag : 0)
                        | (type.alternate() ? kAlternateFlag : 0));
        at += kColumnBytes;
    }
    return bytes;
}

bool A1StoredColumns::decode(const QByteArray& bytes, QVector<Vtl15SmstColumnDescription>* columns)
{
    if (bytes.size() < kHeadBytes)
        return false;
    const uchar* at = reinterpret_cast<const uchar*>(bytes.constData());
    const qint32 version = qFromLittleEndian<qint32>(at);
    const qint32 count = qFromLittleEndian<qint32>(at + 4);
    // The count is checked against the real length before it is used, with the product in 64 bits
    // so that it cannot overflow. A damaged count therefore neither reserves a huge vector nor
    // lets the loop read past the end.
    if (version != kFormatVersion || count < 0
        || qint64(bytes.size()) != kHeadBytes + qint64(kColumnBytes) * count)
        return false;
    QVector<Vtl15SmstColumnDescription> read;
    read.reserve(count);
    at += kHeadBytes;
    for (qint32 i = 0; i < count; ++i, at += kColumnBytes) {
        // An unknown flag bit refuses the whole list, since the value type built below would
        // silently drop it.
        if ((at[14] & ~(kCalculatedFlag | kAlternateFlag)) != 0)
            return false;
        const Vtl15CmgValueType type(at[0], at[1], qFromLittleEndian<qint32>(at + 2), qint8(at[6]),
                                     (at[14] & kCalculatedFlag) != 0,
                                     (at[14] & kAlternateFlag) != 0);
        read.append(Vtl15SmstColumnDescription(type, at[7], qFromLittleEndian<qint32>(at + 10),
                                               qFromLittleEndian<quint16>(at + 8)));
    }
    // The result is handed over only after every column was read, so a failure leaves the caller's
    // vector as it was. With a null pointer the call just validates the bytes.
    if (columns)
        *columns = read;
    return true;
}

A1StoredColumns::Agreement
A1StoredColumns::agreement(const Vtl15IeaArchiver& archive,
                           const QVector<Vtl15SmstColumnDescription>& columns)
{
    // Appending keeps the columns of a set in their given order, which the comparison below
    // depends on.
    QMap<qint32, QVector<Vtl15SmstColumnDescription>> bySet;
    for (const Vtl15SmstColumnDescription& column : columns)
        bySet[column.a1Kind()].append(column);
    const QStringList names = archive.entryNames();
    for (auto it = bySet.constBegin(); it != bySet.constEnd(); ++it) {
        const QString name = a1ColumnsEntryName(it.key());
        if (!names.contains(name)) {
            if (!recordsFit(archive, it.key(), it.value()))
                return Agreement::Differs;
            continue;
        }
        QVector<Vtl15SmstColumnDescription> stored;
        // An entry shorter than the 8-byte head, an empty one included, does not decode and so
        // counts as a difference.
        if (!decode(archive.readEntry(name), &stored)) {
            qWarning() << "A1 columns of" << name << "not readable";
            return Agreement::Differs;
        }
        if (stored != it.value()) {
            // Finds the first differing position for the log, stopping at the end of the shorter
            // list. With two columns stored and a third one added now, it stops at 2 and the
            // stored side is shown as "(none)".
            int at = 0;
            while (at < stored.size() && at < it.value().size()
                   && stored.at(at) == it.value().at(at))
                ++at;
            qWarning().noquote() << "A1 columns of" << name << "differ from the stored ones at"
                                 << at << "of" << stored.size() << "stored," << it.value().size()
                                 << "now:" << describe(stored, at) << "stored,"
                                 << describe(it.value(), at) << "now";
            return Agreement::Differs;
        }
    }
    return Agreement::Same;
}

} // namespace Vtl15
