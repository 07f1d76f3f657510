#pragma once

#include "StoredRows.h"
#include "Vtl15CestExplicitDateTimeRow.h"
#include "Vtl15CestTableReader.h"
#include "Vtl15CmgValueTypeWithUnit.h"
#include "Vtl15CmstFloatColumnModel.h"

#include <QtCore/QByteArray>
#include <QtCore/QTemporaryDir>
#include <QtCore/QVector>

#include <cstring>
#include <memory>

namespace VtlTest {

// Stored aggregated rows of float columns behind the archive's own table reader: one data entry
// of records (span, then one float per column) and the key-ordered index of their end keys, as
// the import writes them. The rows are marked as fast-stream rows when fastStream is set.
// Header-only, linked with the aggregates library.
class AggregatedRows
{
public:
    // 2026-03-02 00:00 UTC in index ticks (100 us).
    static constexpr quint64 kFirstTick = 1772409600ull * 10000;
    static constexpr quint64 kTicksPerMinute = 600000;

    explicit AggregatedRows(const QVector<Vtl15::Vtl15CmgValueTypeWithUnit>& columns)
        : m_columns(columns)
    {
    }

    // A row ending the given minutes after the first tick.
    void addRow(quint64 minute, const QVector<float>& values)
    {
        m_keys.append(kFirstTick + minute * kTicksPerMinute);
        QByteArray payload;
        for (float value : values)
            payload += floatBytes(value);
        m_data += StoredRows::record(quint32(10 * kTicksPerMinute), payload);
    }

    static Vtl15::Vtl15CmtDateTime timeOf(quint64 minute)
    {
        return Vtl15::Vtl15CmtDateTime((kFirstTick + minute * kTicksPerMinute) * 100000);
    }

    // An attached reader over the rows written so far (files in the temporary folder), within
    // the range (all rows without one).
    std::shared_ptr<Vtl15::Vtl15IestTableReader>
    reader(bool fastStream = false, Vtl15::Vtl15CmtDateTimeRange range = wholeRange())
    {
        const StoredRows stored(m_folder.path());
        const QString suffix = QString::number(m_readers++);
        auto* row = new Vtl15::Vtl15CestExplicitDateTimeRow(
            stored.index(QStringLiteral("B") + suffix, m_keys),
            stored.entry(QStringLiteral("D") + suffix, m_data),
            Vtl15::Vtl15CmtDateTimeSpan(10ull * 60 * 1000 * 1000 * 1000), fastStream ? 1 : 0);
        QVector<Vtl15::Vtl15ImstAggregateColumnModel*> models;
        for (int i = 0; i < m_columns.size(); ++i) {
            models.append(new Vtl15::Vtl15CmstFloatColumnModel(row->rowDataReference(),
                                                               m_columns.at(i), 4 + 4 * i));
        }
        auto table = std::make_shared<Vtl15::Vtl15CestTableReader>(
            QVector<Vtl15::Vtl15IestRowReader*>{row}, models, range);
        table->attach();
        return table;
    }

    static Vtl15::Vtl15CmtDateTimeRange wholeRange()
    {
        return Vtl15::Vtl15CmtDateTimeRange(Vtl15::Vtl15CmtDateTime::minimum(),
                                            Vtl15::Vtl15CmtDateTime::maximum());
    }

    // A value type with its averaging and the absolute unit.
    static Vtl15::Vtl15CmgValueTypeWithUnit
    quantity(quint8 measureType, quint8 channel, qint32 value, bool alternate = false,
             Vtl15::Averaging averaging = Vtl15::Averaging_10min)
    {
        return Vtl15::Vtl15CmgValueTypeWithUnit(
            Vtl15::Vtl15CmgValueType(measureType, channel, value, -1, false, alternate), averaging,
            0);
    }

private:
    static QByteArray floatBytes(float value)
    {
        quint32 bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        QByteArray bytes(4, '\0');
        qToLittleEndian<quint32>(bits, reinterpret_cast<uchar*>(bytes.data()));
        return bytes;
    }

    QTemporaryDir m_folder;
    QVector<Vtl15::Vtl15CmgValueTypeWithUnit> m_columns;
    QVector<quint64> m_keys;
    QByteArray m_data;
    int m_readers = 0;
};

} // namespace VtlTest
