#include "Vtl15CeimR26AnalysisAggregate.h"

#include "A1SchemaChoice.h"
#include "ArchiveEntryNames.h"
#include "CedWritableDataMap.h"
#include "ImportLogging.h"
#include "R26AggregateSpan.h"
#include "R26AnalysisColumnNames.h"
#include "Vtl15Averaging.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CeimAggregateTimeWriter.h"
#include "Vtl15CeimR26AnalysisAggregateFirstSpanCalculator.h"
#include "Vtl15CmimSqlImportContex.h"
#include "Vtl15CmstA1Files.h"
#include "Vtl15SmstDataType.h"

#include <QtCore/QSet>
#include <QtCore/QtDebug>
#include <QtCore/QtEndian>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <cmath>
#include <cstring>

namespace Vtl15 {

namespace {

// The user schema: the only one the earlier generation recorded.
constexpr int kUserKind = 0;
constexpr quint8 kTimeType = 230;
constexpr quint8 kTenSecondFrequencyType = 235;
constexpr quint8 kPower15Type = 236;
constexpr quint8 kReactive15Type = 237;
constexpr quint8 kApparent15Type = 238;
constexpr quint8 kTanPhi15Type = 239;
const QString kTimeName = QStringLiteral("uiTime");
const QString kStatusName = QStringLiteral("ucbitStatus");
// The one table column of 10-second frequencies: a value every 10 s, so its rows are not the
// file's records (a record takes the values of its interval from a query of their own).
const QString kTenSecondName = QStringLiteral("_4_L1cur");
// 10-second values in a 10-minute record.
constexpr int kTenSecondRows = 60;

// How a record column is filled from its row.
enum Special {
    Special_Plain = 0,
    Special_Span = 1,
    Special_ReactiveFromPower = 2,
    Special_TanPhiFromReactive = 3,
    Special_TanPhiFromPower = 4
};

// One record column: where it lies in the record and where its value lies in the row buffer
// (-1: the table has no column for it, it keeps the no-value bytes).
struct Layout
{
    int recordOffset = 0;
    int width = 0;
    int source = -1;
    int special = Special_Plain;
};

// One selected column of the row buffer.
struct Slot
{
    QString name;
    int offset = 0;
    int width = 0;
    int special = Special_Plain;
    // The 10-second series: filled from its own rows, not from the record's row.
    bool tenSecond = false;
};

int fieldBytes(quint8 dataType)
{
    return dataType >= DataType_Invalid ? 0 : storedSizeOf(dataType);
}

// Bytes a quantity's value takes in the row buffer: whole harmonic series for the harmonic
// quantities, else its stored width.
int slotWidth(const Vtl15SmstColumnDescription& column)
{
    const quint8 type = quint8(column.valueType().measureType());
    if (type == kTenSecondFrequencyType)
        return 120;
    if (type >= 15 && type <= 17)
        return 100;
    if (type == 18 || type == 19)
        return 200;
    return fieldBytes(column.dataType());
}

// Where one order of a harmonic series lies within its slot.
int innerOffset(const Vtl15SmstColumnDescription& column)
{
    const quint8 type = quint8(column.valueType().measureType());
    const int order = column.valueType().harmonicOrder();
    if (type >= 15 && type <= 17)
        return (order - 1) * 2;
    if (type == 18 || type == 19)
        return order * 4 - 4;
    return 0;
}

bool isArray(quint8 type)
{
    return type == DataType_Int16xCoef0_Array20 || type == DataType_Int16xCoef0_Array24
        || type == DataType_Int16xCoef1_Array20 || type == DataType_Int16xCoef1_Array24;
}

// Rows per record of a file of half-period arrays (their element count), 0 for a single-row
// file.
int groupRows(const QVector<Vtl15SmstColumnDescription>& columns)
{
    for (const Vtl15SmstColumnDescription& column : columns) {
        if (isArray(column.dataType()))
            return fieldBytes(column.dataType()) / 2;
    }
    return 0;
}

bool isGrouped(const QVector<Vtl15SmstColumnDescription>& columns)
{
    return groupRows(columns) > 0;
}

// "(a) NOTNULL OR (b) NOTNULL ..." over names of this table's fixed texts only.
QString anyNotNull(const QStringList& names)
{
    QStringList terms;
    for (const QString& name : names)
        terms.append(QStringLiteral("(%1) NOTNULL").arg(name));
    return terms.join(QStringLiteral(" OR "));
}

// Adds the file's entry of its final size and opens it, then selects the rows that hold a value
// of a counted name, in time order (the time writer refuses times that go back).
Status openRecords(Vtl15CmimSqlImportContex* context, const QString& entry, quint64 entrySize,
                   const QStringList& unique, const QStringList& counted,
                   IedDataStoragePtr& storage, QSqlQuery& query)
{
    Vtl15CeaArchiverTRVAR20* archive = context->destinationArchive();
    Status status = archive->addEntry(entry, qint64(entrySize), true);
    if (status == Status_Ok)
        status = archive->entry(entry, storage);
    if (status == Status_Ok && !storage)
        status = Status_OpenError;
    if (status != Status_Ok)
        return status;
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT %1 FROM pqa WHERE %2 ORDER BY uiTime")
                        .arg(unique.join(QLatin1Char(',')), anyNotNull(counted)))) {
        qWarning().noquote() << query.lastError().text()
                             << statusToString(Status_Analysis_DataError);
        return Status_Analysis_DataError;
    }
    return Status_Ok;
}

void putFloat(uchar* at, float value)
{
    quint32 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    qToLittleEndian(bits, at);
}

float floatAt(const uchar* at)
{
    const quint32 bits = qFromLittleEndian<quint32>(at);
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

} // namespace

Vtl15CeimR26AnalysisAggregate::Vtl15CeimR26AnalysisAggregate(Vtl15CmimSqlImportContex* context,
                                                             const PqaRecordedPoint& point,
                                                             quint8 mainsType)
    : m_context(context)
    , m_point(point)
    , m_reactiveComputed(computesReactiveValues(mainsType))
{
    Vtl15CeaArchiverTRVAR20* archive = m_context ? m_context->destinationArchive() : nullptr;
    if (archive && m_point.settings)
        m_timeWriter = std::make_unique<Vtl15CeimAggregateTimeWriter>(
            *archive, kUserKind, m_point.en50160, m_point.settings->averagingTime(kUserKind),
            m_point.hasWaveform);
}

Vtl15CeimR26AnalysisAggregate::~Vtl15CeimR26AnalysisAggregate() = default;

bool Vtl15CeimR26AnalysisAggregate::computesReactiveValues(quint8 mainsType)
{
    // Three-wire and transducer connections; the others measure Q directly.
    static const QSet<quint8> computed{4, 5, 6, 7, 9, 11, 12};
    static const QSet<quint8> measured{1, 2, 3, 8, 10};
    if (computed.contains(mainsType))
        return true;
    if (!measured.contains(mainsType))
        qWarning() << "value not handled" << int(mainsType);
    return false;
}

QVector<Vtl15CeimR26AnalysisAggregate::File> Vtl15CeimR26AnalysisAggregate::files() const
{
    QVector<File> result;
    if (!m_point.settings)
        return result;
    const std::unique_ptr<Vtl15IestASchema> schema = createA1Schema(*m_point.settings, kUserKind);
    if (!schema)
        return result;
    const Vtl15CmstA1Files split(schema->columns());
    for (const QString& name : split.subFileNames()) {
        File file;
        file.entry = name;
        file.columns = split.subFileColumns(name).columns();
        if (file.columns.isEmpty())
            continue;
        const Vtl15SmstColumnDescription& first = file.columns.first();
        file.rowAveraging = quint8(rowAveraging(first.dataType(), first.averaging()));
        file.names = r26AnalysisColumnNames(file.columns, file.rowAveraging);
        result.append(file);
    }
    return result;
}

qint64 Vtl15CeimR26AnalysisAggregate::rowCount(const QStringList& names) const
{
    if (names.isEmpty())
        return 0;
    // The rows the import selects: counted with the same condition, so that a row whose values
    // are partly NULL is counted exactly when it is read.
    QSqlQuery query(m_context->database());
    if (!query.exec(QStringLiteral("SELECT count(*) FROM pqa WHERE %1").arg(anyNotNull(names)))) {
        qWarning().noquote() << query.lastError().text();
        return -1;
    }
    if (!query.next()) {
        qWarning() << "cannot take first record";
        return -1;
    }
    bool ok = false;
    const qint64 count = query.value(0).toLongLong(&ok);
    if (!ok) {
        qWarning() << "value is invalid";
        return -1;
    }
    return count;
}

namespace {

// The names that make a row hold values of the file: not the time and status columns, which
// every row has.
QStringList countedNames(const QStringList& unique)
{
    QStringList names;
    for (const QString& name : unique) {
        if (name != kTimeName && name != kStatusName)
            names.append(name);
    }
    return names;
}

// The counted names of a file with a 10-second series: its rows are not the records' rows.
void removeTenSecondName(QStringList& counted)
{
    if (counted.removeAll(kTenSecondName) == 0)
        qWarning() << "Removing 10secFrequency failed";
}

bool hasTenSecondColumn(const QVector<Vtl15SmstColumnDescription>& columns)
{
    for (const Vtl15SmstColumnDescription& column : columns) {
        if (quint8(column.valueType().measureType()) == kTenSecondFrequencyType)
            return true;
    }
    return false;
}

} // namespace

quint64 Vtl15CeimR26AnalysisAggregate::progressSize()
{
    if (!m_context
        || !Vtl15CmimSqlImportContex::hasTable(m_context->database(), QStringLiteral("pqa")))
        return 0;
    quint64 total = 0;
    for (const File& file : files()) {
        if (isGrouped(file.columns)) {
            QStringList unique;
            int recordSize = 0;
            for (int i = 0; i < file.columns.size(); ++i) {
                recordSize += fieldBytes(file.columns.at(i).dataType());
                if (!file.names.at(i).isEmpty() && !unique.contains(file.names.at(i)))
                    unique.append(file.names.at(i));
            }
            const qint64 rows = rowCount(countedNames(unique));
            const int group = groupRows(file.columns);
            if (rows >= group)
                total += quint64(rows / group) * quint64(recordSize);
            continue;
        }
        QStringList unique;
        int recordSize = 0;
        for (int i = 0; i < file.columns.size(); ++i) {
            recordSize += fieldBytes(file.columns.at(i).dataType());
            const QString& name = file.names.at(i);
            if (!name.isEmpty() && !unique.contains(name))
                unique.append(name);
        }
        QStringList counted = countedNames(unique);
        if (hasTenSecondColumn(file.columns))
            removeTenSecondName(counted);
        const qint64 rows = rowCount(counted);
        if (rows > 0)
            total += quint64(rows) * quint64(recordSize);
    }
    return total;
}

Status Vtl15CeimR26AnalysisAggregate::import()
{
    importTrace(m_context, __LINE__,
                "Vtl15::Status Vtl15::Vtl15CeimR26AnalysisAggregate::import()");
    Vtl15CeaArchiverTRVAR20* archive = m_context ? m_context->destinationArchive() : nullptr;
    if (!archive)
        return Status_ArgumentInvalid;
    // A file of the earliest firmware has no aggregated rows at all.
    if (!Vtl15CmimSqlImportContex::hasTable(m_context->database(), QStringLiteral("pqa")))
        return Status_Ok;
    if (!m_point.settings || !m_timeWriter) {
        qWarning() << "no settings of the recorded point" << statusToString(Status_NoResources);
        return Status_NoResources;
    }
    bool wrote = false;
    for (const File& file : files()) {
        const Status status = isGrouped(file.columns) ? importGroupedFile(file) : importFile(file);
        if (status != Status_Ok)
            return status;
        wrote = true;
    }
    if (!wrote || m_ranges.isEmpty())
        return Status_Ok;
    QByteArray periods;
    for (const Vtl15CmtDateTime& boundary : m_ranges.boundaries()) {
        uchar bytes[8];
        qToLittleEndian<quint64>(boundary.nanoseconds(), bytes);
        periods.append(reinterpret_cast<const char*>(bytes), sizeof bytes);
    }
    return archive->addEntryData(a1PeriodsEntryName(kUserKind), periods, true);
}

Status Vtl15CeimR26AnalysisAggregate::importFile(const File& file)
{
    // Layout of the row buffer (one slot per distinct name) and of the record.
    QVector<Slot> cells;
    QVector<Layout> layout;
    QSet<quint8> unfilled;
    int recordSize = 0;
    int bufferSize = 0;
    int power15 = -1;
    int reactive15 = -1;
    int apparent15 = -1;
    for (int i = 0; i < file.columns.size(); ++i) {
        const Vtl15SmstColumnDescription& column = file.columns.at(i);
        const quint8 type = quint8(column.valueType().measureType());
        Layout place;
        place.recordOffset = recordSize;
        place.width = fieldBytes(column.dataType());
        recordSize += place.width;
        if (type == kTimeType)
            place.special = Special_Span;
        else if (type == kReactive15Type && m_reactiveComputed)
            place.special = Special_ReactiveFromPower;
        else if (type == kTanPhi15Type)
            place.special =
                m_reactiveComputed ? Special_TanPhiFromPower : Special_TanPhiFromReactive;
        if (type == kPower15Type && power15 < 0)
            power15 = i;
        if (type == kReactive15Type && reactive15 < 0)
            reactive15 = i;
        if (type == kApparent15Type && apparent15 < 0)
            apparent15 = i;

        const QString& name = file.names.at(i);
        if (name.isEmpty()) {
            // Nothing in the table for it: the column keeps the no-value bytes.
            if (place.width > 0)
                unfilled.insert(type);
            layout.append(place);
            continue;
        }
        int slot = -1;
        for (int s = 0; s < cells.size(); ++s) {
            if (cells.at(s).name == name)
                slot = s;
        }
        if (slot < 0) {
            Slot added;
            added.name = name;
            added.offset = bufferSize;
            added.width = slotWidth(column);
            added.special = place.special;
            added.tenSecond = type == kTenSecondFrequencyType;
            bufferSize += added.width;
            cells.append(added);
            slot = cells.size() - 1;
        }
        place.source = cells.at(slot).offset + innerOffset(column);
        if (place.source < 0
            || place.source + place.width > cells.at(slot).offset + cells.at(slot).width) {
            qWarning() << "invalid offset" << place.source << "size" << place.width << "record"
                       << bufferSize << statusToString(Status_ArgumentInvalid);
            return Status_ArgumentInvalid;
        }
        layout.append(place);
    }
    for (const quint8 type : unfilled)
        qWarning() << "aggregate column without values in the analysis file" << int(type)
                   << file.entry;
    if (recordSize == 0 || bufferSize == 0) {
        qWarning() << "invalid record size" << statusToString(Status_Analysis_DataError);
        return Status_Analysis_DataError;
    }

    QStringList unique;
    int tenSecondSlot = -1;
    for (int d = 0; d < cells.size(); ++d) {
        unique.append(cells.at(d).name);
        if (cells.at(d).tenSecond && tenSecondSlot < 0)
            tenSecondSlot = d;
    }
    QStringList counted = countedNames(unique);
    if (tenSecondSlot >= 0)
        removeTenSecondName(counted);
    const qint64 count = rowCount(counted);
    if (count < 0) {
        qWarning() << "invalid record count" << statusToString(Status_Analysis_DataError);
        return Status_Analysis_DataError;
    }
    if (count == 0)
        return Status_Ok;

    IedDataStoragePtr storage;
    QSqlQuery query(m_context->database());
    Status status = openRecords(m_context, file.entry, quint64(count) * quint64(recordSize), unique,
                                counted, storage, query);
    if (status != Status_Ok)
        return status;
    // The 10-second values, 60 consecutive rows per record, in time order like the records.
    QSqlQuery tenSeconds(m_context->database());
    if (tenSecondSlot >= 0) {
        tenSeconds.setForwardOnly(true);
        if (!tenSeconds.exec(QStringLiteral("SELECT %1, %2 FROM pqa ORDER BY %2")
                                 .arg(kTenSecondName, kTimeName))) {
            qWarning().noquote() << tenSeconds.lastError().text()
                                 << statusToString(Status_Analysis_DataError);
            return Status_Analysis_DataError;
        }
    }

    QVector<Vtl15CmtDateTime> ends;
    ends.reserve(int(qMin<qint64>(count, 1 << 20)));
    QByteArray row(bufferSize, '\xFF');
    bool hasPrevious = false;
    Vtl15CmtDateTime previous;
    Vtl15CmtDateTimeSpan firstSpan;
    for (qint64 r = 0; r < count; ++r) {
        if (m_context->isEndOfFeedForced())
            return Status_Terminated;
        if (!query.next()) {
            qWarning() << "fewer aggregate rows than counted" << r << count
                       << statusToString(Status_Analysis_DataError);
            return Status_Analysis_DataError;
        }
        row.fill('\xFF');
        uchar* buffer = reinterpret_cast<uchar*>(row.data());
        Vtl15CeimR26AnalysisAggregateFirstSpanCalculator calculator(kTenSecondRows);
        if (tenSecondSlot >= 0) {
            const Slot& slot = cells.at(tenSecondSlot);
            for (int j = 0; j < kTenSecondRows; ++j) {
                if (!tenSeconds.next()) {
                    qWarning() << "fewer 10-second rows than records" << r << count
                               << statusToString(Status_Analysis_DataError);
                    return Status_Analysis_DataError;
                }
                const QVariant time = tenSeconds.value(1);
                if (!hasPrevious && !calculator.isComplete() && !time.isNull())
                    calculator.add(Vtl15CmimSqlImportContex::fromMicroseconds(time.toULongLong()));
                const int at = slot.offset + 2 * j;
                if (at + 2 > slot.offset + slot.width) {
                    qWarning() << "invalid offset" << at << "size" << 2 << "record" << bufferSize
                               << statusToString(Status_ArgumentInvalid);
                    return Status_ArgumentInvalid;
                }
                const QVariant value = tenSeconds.value(0);
                qToLittleEndian<quint16>(value.isNull() ? quint16(0xFFFF)
                                                        : quint16(value.toLongLong() & 0xFFFF),
                                         buffer + at);
            }
        }
        Vtl15CmtDateTime end;
        for (int d = 0; d < cells.size(); ++d) {
            const Slot& slot = cells.at(d);
            // Filled from its own rows above; the record's row holds no series of it.
            if (slot.tenSecond)
                continue;
            const QVariant value = query.value(d);
            uchar* at = buffer + slot.offset;
            if (slot.name == kTimeName) {
                if (value.isNull()) {
                    qWarning() << "current time is null in sql base"
                               << statusToString(Status_Analysis_DataError);
                    return Status_Analysis_DataError;
                }
                end = Vtl15CmimSqlImportContex::fromMicroseconds(value.toULongLong());
            }
            if (slot.special == Special_Span) {
                if (!hasPrevious && calculator.isComplete()) {
                    // The first record of 10-second rows measures from its own rows.
                    firstSpan = calculator.span();
                    previous = end - firstSpan;
                    hasPrevious = true;
                }
                const quint32 span =
                    r26AggregateSpanTicks(end, hasPrevious, previous, file.rowAveraging);
                if (span == 0) {
                    qWarning() << "invalid time span" << statusToString(Status_Analysis_DataError);
                    return Status_Analysis_DataError;
                }
                qToLittleEndian(span, at);
                continue;
            }
            if (slot.special != Special_Plain)
                continue;
            switch (slot.width) {
            case 4:
                if (value.isNull()) {
                    qWarning() << "float is null in sql base" << slot.name
                               << statusToString(Status_Analysis_DataError);
                    return Status_Analysis_DataError;
                }
                putFloat(at, value.toFloat());
                break;
            case 1:
                if (value.isNull()) {
                    qWarning() << "status is null in sql base"
                               << statusToString(Status_Analysis_DataError);
                    return Status_Analysis_DataError;
                }
                *at = uchar(value.toLongLong() & 3);
                break;
            case 2:
                qToLittleEndian<quint16>(
                    value.isNull() ? quint16(0xFFFF) : quint16(value.toLongLong() & 0xFFFF), at);
                break;
            case 100:
            case 120:
            case 200: {
                if (value.isNull()) {
                    qWarning() << "data array is null in sql base" << slot.name
                               << statusToString(Status_Analysis_DataError);
                    return Status_Analysis_DataError;
                }
                // A series shorter than its slot leaves the missing orders without values; a
                // longer one is cut at the slot.
                const QByteArray bytes = value.toByteArray();
                std::memcpy(at, bytes.constData(), size_t(qMin(bytes.size(), slot.width)));
                break;
            }
            default:
                qWarning() << "invalid data size =" << slot.width << "column =" << d
                           << statusToString(Status_ArgumentInvalid);
                return Status_ArgumentInvalid;
            }
        }
        if (end == Vtl15CmtDateTime()) {
            qWarning() << "current time is null in sql base"
                       << statusToString(Status_Analysis_DataError);
            return Status_Analysis_DataError;
        }

        // The computed 15-minute values, from the plain values decoded above (whatever their
        // order in the row). The n-th computed column takes the n-th of the P, Q and S columns.
        int reactiveIndex = 0;
        int tanIndex = 0;
        auto valueOf = [&](int first, int n, float* out) {
            const int i = first + n;
            if (first < 0 || i >= layout.size() || layout.at(i).source < 0
                || layout.at(i).width != 4)
                return false;
            *out = floatAt(buffer + layout.at(i).source);
            return true;
        };
        for (int d = 0; d < cells.size(); ++d) {
            const Slot& slot = cells.at(d);
            if (slot.special == Special_Plain || slot.special == Special_Span)
                continue;
            float a = 0;
            float other = 0;
            float result = 0;
            bool ok = false;
            if (slot.special == Special_ReactiveFromPower) {
                ok = valueOf(power15, reactiveIndex, &a)
                    && valueOf(apparent15, reactiveIndex, &other);
                result = float(std::sqrt(qMax(0.0, double(other) * other - double(a) * a)));
                ++reactiveIndex;
            } else if (slot.special == Special_TanPhiFromReactive) {
                ok = valueOf(power15, tanIndex, &a) && valueOf(reactive15, tanIndex, &other);
                result = other / a;
                ++tanIndex;
            } else if (slot.special == Special_TanPhiFromPower) {
                ok = valueOf(power15, tanIndex, &a) && valueOf(apparent15, tanIndex, &other);
                result = float(std::sqrt(qMax(0.0, double(other) * other - double(a) * a)) / a);
                ++tanIndex;
            }
            if (!ok || slot.width != 4) {
                qWarning() << "invalid special function" << slot.special
                           << statusToString(Status_ArgumentInvalid);
                return Status_ArgumentInvalid;
            }
            putFloat(buffer + slot.offset, result);
        }

        CedWritableDataMap map(storage, quint64(r) * quint64(recordSize), quint64(recordSize));
        if (!map.data()) {
            qWarning() << "Map data failed" << statusToString(Status_WriteError);
            return Status_WriteError;
        }
        uchar* record = map.data();
        std::memset(record, 0xFF, size_t(recordSize));
        for (const Layout& place : layout) {
            if (place.source >= 0 && place.width > 0)
                std::memcpy(record + place.recordOffset, buffer + place.source,
                            size_t(place.width));
        }
        m_context->progress(quint32(recordSize));
        status = map.release();
        if (status != Status_Ok)
            return status;
        hasPrevious = true;
        previous = end;
        ends.append(end);
    }
    return writeTimes(file, ends, firstSpan);
}

Status Vtl15CeimR26AnalysisAggregate::importGroupedFile(const File& file)
{
    const int group = groupRows(file.columns);
    // Each record column and the selected column it is read from (-1: no value in the table).
    QStringList unique;
    QVector<int> offsets;
    QVector<int> selected;
    int recordSize = 0;
    for (int i = 0; i < file.columns.size(); ++i) {
        offsets.append(recordSize);
        recordSize += fieldBytes(file.columns.at(i).dataType());
        const QString& name = file.names.at(i);
        if (name.isEmpty()) {
            selected.append(-1);
            continue;
        }
        if (!unique.contains(name))
            unique.append(name);
        selected.append(unique.indexOf(name));
    }
    offsets.append(recordSize);
    const QStringList counted = countedNames(unique);
    if (recordSize == 0 || counted.isEmpty()) {
        qWarning() << "invalid record size" << statusToString(Status_Analysis_DataError);
        return Status_Analysis_DataError;
    }
    const qint64 rows = rowCount(counted);
    if (rows < 0) {
        qWarning() << "invalid record count" << statusToString(Status_Analysis_DataError);
        return Status_Analysis_DataError;
    }
    // Rows left over after the last whole group are not used.
    const qint64 count = rows / group;
    if (count == 0)
        return Status_Ok;

    IedDataStoragePtr storage;
    QSqlQuery query(m_context->database());
    Status status = openRecords(m_context, file.entry, quint64(count) * quint64(recordSize), unique,
                                counted, storage, query);
    if (status != Status_Ok)
        return status;

    auto invalidOffset = [recordSize](int offset, int size) {
        qWarning() << "invalid offset" << offset << "size" << size << "record" << recordSize
                   << statusToString(Status_ArgumentInvalid);
        return Status_ArgumentInvalid;
    };
    QVector<Vtl15CmtDateTime> ends;
    ends.reserve(int(qMin<qint64>(count, 1 << 20)));
    bool hasPrevious = false;
    Vtl15CmtDateTime previous;
    Vtl15CmtDateTimeSpan firstSpan;
    for (qint64 r = 0; r < count; ++r) {
        if (m_context->isEndOfFeedForced())
            return Status_Terminated;
        CedWritableDataMap map(storage, quint64(r) * quint64(recordSize), quint64(recordSize));
        if (!map.data()) {
            qWarning() << "Map data failed" << statusToString(Status_WriteError);
            return Status_WriteError;
        }
        uchar* record = map.data();
        std::memset(record, 0xFF, size_t(recordSize));
        Vtl15CeimR26AnalysisAggregateFirstSpanCalculator calculator(group);
        Vtl15CmtDateTime end;
        for (int k = 0; k < group; ++k) {
            if (!query.next()) {
                qWarning() << "fewer aggregate rows than counted" << r << count
                           << statusToString(Status_Analysis_DataError);
                return Status_Analysis_DataError;
            }
            for (int i = 0; i < file.columns.size(); ++i) {
                if (selected.at(i) < 0)
                    continue;
                const quint8 type = file.columns.at(i).dataType();
                const QVariant value = query.value(selected.at(i));
                if (isArray(type)) {
                    if (value.isNull()) {
                        qWarning() << "array data is null in sql base"
                                   << statusToString(Status_Analysis_DataError);
                        return Status_Analysis_DataError;
                    }
                    const int at = offsets.at(i) + 2 * k;
                    if (at + 2 > offsets.at(i + 1))
                        return invalidOffset(at, 2);
                    qToLittleEndian<quint16>(quint16(value.toLongLong() & 0xFFFF), record + at);
                } else if (type == DataType_Int32_Span) {
                    if (value.isNull()) {
                        qWarning() << "current time is null in sql base"
                                   << statusToString(Status_Analysis_DataError);
                        return Status_Analysis_DataError;
                    }
                    const Vtl15CmtDateTime t =
                        Vtl15CmimSqlImportContex::fromMicroseconds(value.toULongLong());
                    if (!hasPrevious && !calculator.isComplete())
                        calculator.add(t);
                    if (k + 1 < group)
                        continue;
                    if (offsets.at(i) + 4 > offsets.at(i + 1))
                        return invalidOffset(offsets.at(i), 4);
                    if (!hasPrevious) {
                        // The first record has none before it: its length is that of its own
                        // rows, measured from their first two times.
                        firstSpan = calculator.span();
                        // Without a span the record measures to itself and is refused.
                        previous = t - firstSpan;
                        hasPrevious = true;
                    }
                    // Records of half-period rows are measured as 200 ms rows.
                    const quint32 span = r26AggregateSpanTicks(t, hasPrevious, previous, 3);
                    if (span == 0) {
                        qWarning()
                            << "invalid time span" << statusToString(Status_Analysis_DataError);
                        return Status_Analysis_DataError;
                    }
                    qToLittleEndian(span, record + offsets.at(i));
                    end = t;
                } else if (k == 0) {
                    if (value.isNull()) {
                        qWarning() << "value is null in sql base"
                                   << statusToString(Status_Analysis_DataError);
                        return Status_Analysis_DataError;
                    }
                    const int width = offsets.at(i + 1) - offsets.at(i);
                    if (width == 1)
                        record[offsets.at(i)] = uchar(value.toLongLong() & 3);
                    else if (width == 4)
                        putFloat(record + offsets.at(i), value.toFloat());
                    else if (width == 2)
                        qToLittleEndian<quint16>(quint16(value.toLongLong() & 0xFFFF),
                                                 record + offsets.at(i));
                    else if (width != 0) {
                        qWarning() << "invalid data size =" << width << "column =" << i
                                   << statusToString(Status_ArgumentInvalid);
                        return Status_ArgumentInvalid;
                    }
                }
            }
        }
        if (end == Vtl15CmtDateTime()) {
            qWarning() << "current time is null in sql base"
                       << statusToString(Status_Analysis_DataError);
            return Status_Analysis_DataError;
        }
        m_context->progress(quint32(recordSize));
        status = map.release();
        if (status != Status_Ok)
            return status;
        hasPrevious = true;
        previous = end;
        ends.append(end);
    }
    // The rows of the file are indexed as its half-period arrays are.
    File timed = file;
    for (const Vtl15SmstColumnDescription& column : file.columns) {
        if (isArray(column.dataType())) {
            timed.rowAveraging = quint8(rowAveraging(column.dataType(), Averaging_HalfPeriod));
            break;
        }
    }
    return writeTimes(timed, ends, firstSpan);
}

Status Vtl15CeimR26AnalysisAggregate::writeTimes(const File& file,
                                                 const QVector<Vtl15CmtDateTime>& ends,
                                                 Vtl15CmtDateTimeSpan firstSpan)
{
    // The rows' ranges: each from the end of the one before, the first over its default length.
    QVector<Vtl15CmtDateTimeRange> ranges;
    ranges.reserve(ends.size());
    for (int i = 0; i < ends.size(); ++i) {
        const Vtl15CmtDateTime end = ends.at(i);
        Vtl15CmtDateTime begin = i > 0 ? ends.at(i - 1) : Vtl15CmtDateTime();
        if (i == 0 && firstSpan != Vtl15CmtDateTimeSpan()) {
            begin = end - firstSpan;
        } else if (i == 0) {
            const quint32 ticks =
                r26AggregateSpanTicks(end, false, Vtl15CmtDateTime(), file.rowAveraging);
            begin = end - Vtl15CmtDateTimeSpan(quint64(ticks) * 100000);
        }
        if (end < begin) {
            qWarning() << " rFrom:" << begin << ">"
                       << " rTo:" << end;
            begin = end;
        }
        ranges.append(Vtl15CmtDateTimeRange(begin, end));
    }
    for (const Vtl15CmtDateTimeRange& range : ranges) {
        const Status status = m_timeWriter->countRow(file.rowAveraging, range);
        if (status != Status_Ok)
            return status;
    }
    Status status = m_timeWriter->map(file.rowAveraging);
    if (status != Status_Ok)
        return status;
    for (const Vtl15CmtDateTimeRange& range : ranges) {
        status = m_timeWriter->appendRow(file.rowAveraging, range);
        if (status != Status_Ok)
            return status;
        m_ranges.add(range);
    }
    return m_timeWriter->unmap(file.rowAveraging);
}

} // namespace Vtl15
