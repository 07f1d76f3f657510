#pragma once

// What the norm report benchmarks share to set the evaluation against a plain read: a table
// reader source that notes what the evaluation read (per averaging every column of the readers
// made, the readers asked for and the time it took to make them), the archive entries those
// columns are read from, and one sequential read of every byte of them.

#include "ArchiveEntryNames.h"
#include "ReportsTableReaderSource.h"
#include "Vtl15CestSchemaProvider.h"
#include "Vtl15CmgValueTypeWithUnit.h"
#include "Vtl15CmstA1Files.h"
#include "Vtl15IeaArchiver.h"

#include <QtCore/QByteArray>
#include <QtCore/QElapsedTimer>
#include <QtCore/QMap>
#include <QtCore/QStringList>
#include <QtCore/QVector>
#include <QtCore/QtEndian>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace VtlBench {

using Columns = QVector<Vtl15::Vtl15CmgValueTypeWithUnit>;

// What the table readers of one evaluation noted.
struct NotedReads
{
    // Per averaging, every column of the readers made.
    QMap<quint8, Columns> columns;
    // The readers asked for, and the time spent making them.
    int readers = 0;
    double openSeconds = 0;
};

// The archive's table readers, noting what is read into a NotedReads. A column asked for in a
// reader the archive could not make (one the recording does not hold) is not read and not noted.
class NotingSource final : public Reports::ReportsTableReaderSource
{
public:
    NotingSource(const Reports::ReportsTableReaderSource& inner, NotedReads& noted)
        : m_inner(inner)
        , m_noted(noted)
    {
    }

    std::unique_ptr<Vtl15::Vtl15IestTableReader> create(quint8 averaging, const Columns& columns,
                                                        const Vtl15::Vtl15CmtDateTimeRange& period,
                                                        double first, double second) const override
    {
        ++m_noted.readers;
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<Vtl15::Vtl15IestTableReader> reader =
            m_inner.create(averaging, columns, period, first, second);
        m_noted.openSeconds += double(timer.nsecsElapsed()) / 1e9;
        if (!reader)
            return reader;
        Columns& noted = m_noted.columns[averaging];
        for (const Vtl15::Vtl15CmgValueTypeWithUnit& column : columns) {
            if (!noted.contains(column))
                noted << column;
        }
        return reader;
    }
    bool offersMeasureType(quint8 measureType) const override
    {
        return m_inner.offersMeasureType(measureType);
    }
    bool isFirmwareCurrent() const override { return m_inner.isFirmwareCurrent(); }

private:
    const Reports::ReportsTableReaderSource& m_inner;
    NotedReads& m_noted;
};

// The archive entries the columns are read from: the time index and the rows of every stored
// file of the columns (at every averaging), and the events' data and index.
inline QStringList entriesRead(const Vtl15::Vtl15IeaArchiver& archive,
                               const QMap<quint8, Columns>& columns)
{
    using namespace Vtl15;
    constexpr int kPointStandard = 1;
    const Vtl15CestSchemaProvider schema(archive, kPointStandard);
    QStringList names;
    if (!schema.a1Schema())
        return names;
    const Vtl15CmstA1Files files(schema.a1Schema()->columns());
    for (auto it = columns.begin(); it != columns.end(); ++it) {
        for (const Vtl15CmgValueTypeWithUnit& column : it.value()) {
            for (const Vtl15CmstA1Files::FileColumn& file : files.files()) {
                if (file.rowAveraging == Averaging_Undefined || file.column.averaging() != it.key()
                    || !(file.column.valueType() == column.valueType()))
                    continue;
                for (const QString& name :
                     {a1EndIndexEntryName(file.column.a1Kind(), file.rowAveraging),
                      a1DataEntryName(file.column.a1Kind(), file.rowAveraging)}) {
                    if (!names.contains(name))
                        names << name;
                }
            }
        }
    }
    names << eventDataEntryName() << eventIndexEntryName();
    return names;
}

// Every byte of the entries read once, in pieces of 1 MiB, each piece summed as 8-byte words: the
// plain read of the bytes the evaluation reads. Also the bytes read; a negative time when an
// entry is missing.
inline double oneSequentialRead(const Vtl15::Vtl15IeaArchiver& archive, const QStringList& entries,
                                quint64& bytes)
{
    using namespace Vtl15;
    constexpr quint64 kPieceBytes = 1 << 20;
    QByteArray piece(int(kPieceBytes), Qt::Uninitialized);
    uchar* buffer = reinterpret_cast<uchar*>(piece.data());
    QElapsedTimer timer;
    timer.start();
    quint64 sum = 0;
    bytes = 0;
    for (const QString& name : entries) {
        IedDataStoragePtr storage;
        if (archive.entry(name, storage) != Status_Ok)
            return -1;
        const quint64 size = storage->size();
        for (quint64 at = 0; at < size; at += kPieceBytes) {
            const quint64 length = std::min(kPieceBytes, size - at);
            if (storage->read(at, buffer, length) != Status_Ok)
                return -1;
            for (quint64 o = 0; o + 8 <= length; o += 8)
                sum += qFromLittleEndian<quint64>(buffer + o);
        }
        bytes += size;
    }
    benchmark::DoNotOptimize(sum);
    return double(timer.nsecsElapsed()) / 1e9;
}

} // namespace VtlBench
