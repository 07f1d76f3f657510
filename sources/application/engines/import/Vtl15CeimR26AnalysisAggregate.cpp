#include "Vtl15CeimR26AnalysisAggregate.h"

#include "A1SchemaChoice.h"
#include "A1StoredColumns.h"
#include "ArchiveEntryNames.h"
#include "CedWritableDataMap.h"
#include "ImportLogging.h"
#include "R26AggregateSpan.h"
#include "R26AnalysisColumnNames.h"
#include "TimeTicks.h"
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

#include <algorithm>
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
    // The row's time only, for the end of the record of a file whose columns hold no time (the
    // two-hour flicker Plt): it takes no bytes of the row buffer.
    bool timeOnly = false;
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
        if (!file.columns.isEmpty()) {
            const Vtl15SmstColumnDescription& first = file.columns.first();
            file.rowAveraging = quint8(rowAveraging(first.dataType(), first.averaging()));
            file.names = r26AnalysisColumnNames(file.columns, file.rowAveraging);
        }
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
        // A file none of whose columns the table holds cannot be filled: its records would be
        // nothing but no-value bytes.
        if (std::all_of(file.names.cbegin(), file.names.cend(),
                        [](const QString& name) { return name.isEmpty(); })) {
            qWarning() << "no data in sql base" << file.entry
                       << statusToString(Status_Analysis_DataError);
            return Status_Analysis_DataError;
        }
        const Status status = isGrouped(file.columns) ? importGroupedFile(file) : importFile(file);
        if (status != Status_Ok)
            return status;
        wrote = true;
    }
    if (!wrote || m_ranges.isEmpty())
        return Status_Ok;
    // The columns the records were laid out with, by which a reader tells that it lays them out
    // the same way.
    const std::unique_ptr<Vtl15IestASchema> schema = createA1Schema(*m_point.settings, kUserKind);
    const Status listed = archive->addEntryData(
        a1ColumnsEntryName(kUserKind),
        A1StoredColumns::encode(schema ? schema->columns().columns()
                                       : QVector<Vtl15SmstColumnDescription>()),
        true);
    if (listed != Status_Ok)
        return listed;
    QByteArray periods;
    for (const Vtl15CmtDateTime& boundary : m_ranges.boundaries()) {
        uchar bytes[8];
        qToLittleEndian<quint64>(boundary.nanoseconds(), bytes);
        periods.append(reinterpret_cast<const char*>(bytes), sizeof bytes);
    }
    return archive->addEntryData(a1PeriodsEntryName(kUserKind), periods, true);
}

namespace {

// The row buffer of a file (one slot per distinct name) and where its record takes each column
// from; the first P, Q and S 15-minute columns feed the computed 15-minute values.
struct RecordPlan
{
    QVector<Slot> cells;
    QVector<Layout> layout;
    int recordSize = 0;
    int bufferSize = 0;
    int power15 = -1;
    int reactive15 = -1;
    int apparent15 = -1;
    // The slot of the 10-second series (-1: the file has none).
    int tenSecondSlot = -1;
};

// How the value of one record column is filled: from its row, as a span, or computed.
int specialOf(quint8 type, bool reactiveComputed)
{
    if (type == kTimeType)
        return Special_Span;
    if (type == kReactive15Type && reactiveComputed)
        return Special_ReactiveFromPower;
    if (type == kTanPhi15Type)
        return reactiveComputed ? Special_TanPhiFromPower : Special_TanPhiFromReactive;
    return Special_Plain;
}

// The slot of a name in the row buffer, added at its end the first time the name is seen.
int slotFor(RecordPlan& plan, const QString& name, const Vtl15SmstColumnDescription& column,
            int special)
{
    int slot = -1;
    for (int index = 0; index < plan.cells.size(); ++index) {
        if (plan.cells.at(index).name == name)
            slot = index;
    }
    if (slot >= 0)
        return slot;
    Slot added;
    added.name = name;
    added.offset = plan.bufferSize;
    added.width = slotWidth(column);
    added.special = special;
    added.tenSecond = quint8(column.valueType().measureType()) == kTenSecondFrequencyType;
    plan.bufferSize += added.width;
    plan.cells.append(added);
    return plan.cells.size() - 1;
}

// Lays out the row buffer and the record of a file's columns. Status_ArgumentInvalid for a
// column that lies outside its slot, Status_Analysis_DataError for a file without bytes.
Status planRecord(const QVector<Vtl15SmstColumnDescription>& columns, const QStringList& names,
                  const QString& entry, bool reactiveComputed, RecordPlan& plan)
{
    QSet<quint8> unfilled;
    for (int index = 0; index < columns.size(); ++index) {
        const Vtl15SmstColumnDescription& column = columns.at(index);
        const quint8 type = quint8(column.valueType().measureType());
        Layout place;
        place.recordOffset = plan.recordSize;
        place.width = fieldBytes(column.dataType());
        plan.recordSize += place.width;
        place.special = specialOf(type, reactiveComputed);
        if (type == kPower15Type && plan.power15 < 0)
            plan.power15 = index;
        if (type == kReactive15Type && plan.reactive15 < 0)
            plan.reactive15 = index;
        if (type == kApparent15Type && plan.apparent15 < 0)
            plan.apparent15 = index;

        const QString& name = names.at(index);
        if (name.isEmpty()) {
            // Nothing in the table for it: the column keeps the no-value bytes.
            if (place.width > 0)
                unfilled.insert(type);
            plan.layout.append(place);
            continue;
        }
        const Slot& slot = plan.cells.at(slotFor(plan, name, column, place.special));
        place.source = slot.offset + innerOffset(column);
        if (place.source < 0 || place.source + place.width > slot.offset + slot.width) {
            qWarning() << "invalid offset" << place.source << "size" << place.width << "record"
                       << plan.bufferSize << statusToString(Status_ArgumentInvalid);
            return Status_ArgumentInvalid;
        }
        plan.layout.append(place);
    }
    for (const quint8 type : unfilled)
        qWarning() << "aggregate column without values in the analysis file" << int(type) << entry;
    // Every record ends at its row's time, also in a file that has no span column of its own.
    const bool timed = std::any_of(plan.cells.cbegin(), plan.cells.cend(),
                                   [](const Slot& slot) { return slot.name == kTimeName; });
    if (!timed) {
        Slot time;
        time.name = kTimeName;
        time.offset = plan.bufferSize;
        time.timeOnly = true;
        plan.cells.append(time);
    }
    if (plan.recordSize == 0 || plan.bufferSize == 0) {
        qWarning() << "invalid record size" << statusToString(Status_Analysis_DataError);
        return Status_Analysis_DataError;
    }
    return Status_Ok;
}

// The names the row buffer selects, in slot order; notes the slot of the 10-second series.
QStringList selectedNames(RecordPlan& plan)
{
    QStringList unique;
    for (int index = 0; index < plan.cells.size(); ++index) {
        unique.append(plan.cells.at(index).name);
        if (plan.cells.at(index).tenSecond && plan.tenSecondSlot < 0)
            plan.tenSecondSlot = index;
    }
    return unique;
}

// The 10-second values, 60 consecutive rows per record, in time order like the records.
Status openTenSecondRows(QSqlQuery& tenSeconds)
{
    tenSeconds.setForwardOnly(true);
    if (!tenSeconds.exec(
            QStringLiteral("SELECT %1, %2 FROM pqa ORDER BY %2").arg(kTenSecondName, kTimeName))) {
        qWarning().noquote() << tenSeconds.lastError().text()
                             << statusToString(Status_Analysis_DataError);
        return Status_Analysis_DataError;
    }
    return Status_Ok;
}

// Where the records' time spans are measured from: the end of the record before, or for the
// first record its own length.
struct SpanState
{
    bool hasPrevious = false;
    Vtl15CmtDateTime previous;
    Vtl15CmtDateTimeSpan firstSpan;
};

// Fills the 10-second slot of the row buffer from the next 60 rows of the 10-second query; the
// first record's row times go to the calculator of its length.
Status readTenSecondValues(QSqlQuery& tenSeconds, const Slot& slot, int bufferSize,
                           qint64 recordIndex, qint64 count, const SpanState& spans,
                           Vtl15CeimR26AnalysisAggregateFirstSpanCalculator& calculator,
                           uchar* buffer)
{
    for (int row = 0; row < kTenSecondRows; ++row) {
        if (!tenSeconds.next()) {
            qWarning() << "fewer 10-second rows than records" << recordIndex << count
                       << statusToString(Status_Analysis_DataError);
            return Status_Analysis_DataError;
        }
        const QVariant time = tenSeconds.value(1);
        if (!spans.hasPrevious && !calculator.isComplete() && !time.isNull())
            calculator.add(Vtl15CmimSqlImportContex::fromMicroseconds(time.toULongLong()));
        const int at = slot.offset + 2 * row;
        if (at + 2 > slot.offset + slot.width) {
            qWarning() << "invalid offset" << at << "size" << 2 << "record" << bufferSize
                       << statusToString(Status_ArgumentInvalid);
            return Status_ArgumentInvalid;
        }
        const QVariant value = tenSeconds.value(0);
        qToLittleEndian<quint16>(
            value.isNull() ? quint16(0xFFFF) : quint16(value.toLongLong() & 0xFFFF), buffer + at);
    }
    return Status_Ok;
}

// Stores a plain value of the row in its slot by the slot's width.
Status decodePlainValue(const Slot& slot, int column, const QVariant& value, uchar* at)
{
    switch (slot.width) {
    case 4:
        if (value.isNull()) {
            qWarning() << "float is null in sql base" << slot.name
                       << statusToString(Status_Analysis_DataError);
            return Status_Analysis_DataError;
        }
        putFloat(at, value.toFloat());
        return Status_Ok;
    case 1:
        if (value.isNull()) {
            qWarning() << "status is null in sql base" << statusToString(Status_Analysis_DataError);
            return Status_Analysis_DataError;
        }
        *at = uchar(value.toLongLong() & 3);
        return Status_Ok;
    case 2:
        qToLittleEndian<quint16>(
            value.isNull() ? quint16(0xFFFF) : quint16(value.toLongLong() & 0xFFFF), at);
        return Status_Ok;
    case 100:
    case 120:
    case 200: {
        if (value.isNull()) {
            qWarning() << "data array is null in sql base" << slot.name
                       << statusToString(Status_Analysis_DataError);
            return Status_Analysis_DataError;
        }
        // A series shorter than its slot leaves the missing orders without values; a longer one
        // is cut at the slot.
        const QByteArray bytes = value.toByteArray();
        std::memcpy(at, bytes.constData(), size_t(qMin(bytes.size(), slot.width)));
        return Status_Ok;
    }
    default:
        qWarning() << "invalid data size =" << slot.width << "column =" << column
                   << statusToString(Status_ArgumentInvalid);
        return Status_ArgumentInvalid;
    }
}

// Decodes the current row of the records' query into the row buffer: its end time, its span
// and its plain values (the 10-second series and the computed values are filled elsewhere).
Status decodeRow(const QSqlQuery& query, const QVector<Slot>& cells, quint8 rowAveraging,
                 const Vtl15CeimR26AnalysisAggregateFirstSpanCalculator& calculator,
                 SpanState& spans, uchar* buffer, Vtl15CmtDateTime& end)
{
    for (int index = 0; index < cells.size(); ++index) {
        const Slot& slot = cells.at(index);
        // Filled from its own rows; the record's row holds no series of it.
        if (slot.tenSecond)
            continue;
        const QVariant value = query.value(index);
        uchar* at = buffer + slot.offset;
        if (slot.name == kTimeName) {
            if (value.isNull()) {
                qWarning() << "current time is null in sql base"
                           << statusToString(Status_Analysis_DataError);
                return Status_Analysis_DataError;
            }
            end = Vtl15CmimSqlImportContex::fromMicroseconds(value.toULongLong());
            if (slot.timeOnly)
                continue;
        }
        if (slot.special == Special_Span) {
            if (!spans.hasPrevious && calculator.isComplete()) {
                // The first record of 10-second rows measures from its own rows.
                spans.firstSpan = calculator.span();
                spans.previous = end - spans.firstSpan;
                spans.hasPrevious = true;
            }
            const quint32 span =
                r26AggregateSpanTicks(end, spans.hasPrevious, spans.previous, rowAveraging);
            if (span == 0) {
                qWarning() << "invalid time span" << statusToString(Status_Analysis_DataError);
                return Status_Analysis_DataError;
            }
            qToLittleEndian(span, at);
            continue;
        }
        if (slot.special != Special_Plain)
            continue;
        const Status status = decodePlainValue(slot, index, value, at);
        if (status != Status_Ok)
            return status;
    }
    if (end == Vtl15CmtDateTime()) {
        qWarning() << "current time is null in sql base"
                   << statusToString(Status_Analysis_DataError);
        return Status_Analysis_DataError;
    }
    return Status_Ok;
}

// The computed 15-minute values, from the plain values decoded into the row buffer (whatever
// their order in the row). The n-th computed column takes the n-th of the P, Q and S columns.
Status computeFifteenMinuteValues(const RecordPlan& plan, uchar* buffer)
{
    int reactiveIndex = 0;
    int tanIndex = 0;
    auto valueOf = [&plan, buffer](int first, int n, float* out) {
        const int index = first + n;
        if (first < 0 || index >= plan.layout.size() || plan.layout.at(index).source < 0
            || plan.layout.at(index).width != 4)
            return false;
        *out = floatAt(buffer + plan.layout.at(index).source);
        return true;
    };
    for (const Slot& slot : plan.cells) {
        if (slot.special == Special_Plain || slot.special == Special_Span)
            continue;
        float active = 0;
        float other = 0;
        float result = 0;
        bool ok = false;
        if (slot.special == Special_ReactiveFromPower) {
            ok = valueOf(plan.power15, reactiveIndex, &active)
                && valueOf(plan.apparent15, reactiveIndex, &other);
            result = float(std::sqrt(qMax(0.0, double(other) * other - double(active) * active)));
            ++reactiveIndex;
        } else if (slot.special == Special_TanPhiFromReactive) {
            ok = valueOf(plan.power15, tanIndex, &active)
                && valueOf(plan.reactive15, tanIndex, &other);
            result = other / active;
            ++tanIndex;
        } else if (slot.special == Special_TanPhiFromPower) {
            ok = valueOf(plan.power15, tanIndex, &active)
                && valueOf(plan.apparent15, tanIndex, &other);
            result = float(std::sqrt(qMax(0.0, double(other) * other - double(active) * active))
                           / active);
            ++tanIndex;
        }
        if (!ok || slot.width != 4) {
            qWarning() << "invalid special function" << slot.special
                       << statusToString(Status_ArgumentInvalid);
            return Status_ArgumentInvalid;
        }
        putFloat(buffer + slot.offset, result);
    }
    return Status_Ok;
}

// Writes the record of the row buffer as the file's record recordIndex and reports its bytes.
Status writeRecord(Vtl15CmimSqlImportContex* context, const IedDataStoragePtr& storage,
                   const RecordPlan& plan, qint64 recordIndex, const uchar* buffer)
{
    const quint64 recordSize = quint64(plan.recordSize);
    CedWritableDataMap map(storage, quint64(recordIndex) * recordSize, recordSize);
    if (!map.data()) {
        qWarning() << "Map data failed" << statusToString(Status_WriteError);
        return Status_WriteError;
    }
    uchar* record = map.data();
    std::memset(record, 0xFF, size_t(plan.recordSize));
    for (const Layout& place : plan.layout) {
        if (place.source >= 0 && place.width > 0)
            std::memcpy(record + place.recordOffset, buffer + place.source, size_t(place.width));
    }
    context->progress(quint32(plan.recordSize));
    return map.release();
}

} // namespace

Status Vtl15CeimR26AnalysisAggregate::importFile(const File& file)
{
    RecordPlan plan;
    Status status = planRecord(file.columns, file.names, file.entry, m_reactiveComputed, plan);
    if (status != Status_Ok)
        return status;
    const QStringList unique = selectedNames(plan);
    QStringList counted = countedNames(unique);
    if (plan.tenSecondSlot >= 0)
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
    status = openRecords(m_context, file.entry, quint64(count) * quint64(plan.recordSize), unique,
                         counted, storage, query);
    if (status != Status_Ok)
        return status;
    QSqlQuery tenSeconds(m_context->database());
    if (plan.tenSecondSlot >= 0) {
        status = openTenSecondRows(tenSeconds);
        if (status != Status_Ok)
            return status;
    }

    QVector<Vtl15CmtDateTime> ends;
    ends.reserve(int(qMin<qint64>(count, 1 << 20)));
    QByteArray row(plan.bufferSize, '\xFF');
    SpanState spans;
    for (qint64 recordIndex = 0; recordIndex < count; ++recordIndex) {
        if (m_context->isEndOfFeedForced())
            return Status_Terminated;
        if (!query.next()) {
            qWarning() << "fewer aggregate rows than counted" << recordIndex << count
                       << statusToString(Status_Analysis_DataError);
            return Status_Analysis_DataError;
        }
        row.fill('\xFF');
        uchar* buffer = reinterpret_cast<uchar*>(row.data());
        Vtl15CeimR26AnalysisAggregateFirstSpanCalculator calculator(kTenSecondRows);
        if (plan.tenSecondSlot >= 0) {
            status =
                readTenSecondValues(tenSeconds, plan.cells.at(plan.tenSecondSlot), plan.bufferSize,
                                    recordIndex, count, spans, calculator, buffer);
            if (status != Status_Ok)
                return status;
        }
        Vtl15CmtDateTime end;
        status = decodeRow(query, plan.cells, file.rowAveraging, calculator, spans, buffer, end);
        if (status == Status_Ok)
            status = computeFifteenMinuteValues(plan, buffer);
        if (status == Status_Ok)
            status = writeRecord(m_context, storage, plan, recordIndex, buffer);
        if (status != Status_Ok)
            return status;
        spans.hasPrevious = true;
        spans.previous = end;
        ends.append(end);
    }
    return writeTimes(file, ends, spans.firstSpan);
}

namespace {

// A file of half-period arrays: where each record column lies and the selected column it is
// read from (-1: no value in the table).
struct GroupedPlan
{
    QStringList unique;
    // One offset per column and the record size after the last.
    QVector<int> offsets;
    QVector<int> selected;
    int recordSize = 0;
};

GroupedPlan planGroupedRecord(const QVector<Vtl15SmstColumnDescription>& columns,
                              const QStringList& names)
{
    GroupedPlan plan;
    for (int index = 0; index < columns.size(); ++index) {
        plan.offsets.append(plan.recordSize);
        plan.recordSize += fieldBytes(columns.at(index).dataType());
        const QString& name = names.at(index);
        if (name.isEmpty()) {
            plan.selected.append(-1);
            continue;
        }
        if (!plan.unique.contains(name))
            plan.unique.append(name);
        plan.selected.append(plan.unique.indexOf(name));
    }
    plan.offsets.append(plan.recordSize);
    return plan;
}

Status invalidGroupedOffset(const GroupedPlan& plan, int offset, int size)
{
    qWarning() << "invalid offset" << offset << "size" << size << "record" << plan.recordSize
               << statusToString(Status_ArgumentInvalid);
    return Status_ArgumentInvalid;
}

// The span of a grouped record, written with its last row: the time of every row goes to the
// first record's length, the last row's time ends the record.
Status decodeGroupedSpan(const QVariant& value, int offset, int nextOffset, int rowInGroup,
                         int group, const GroupedPlan& plan,
                         Vtl15CeimR26AnalysisAggregateFirstSpanCalculator& calculator,
                         SpanState& spans, uchar* record, Vtl15CmtDateTime& end)
{
    if (value.isNull()) {
        qWarning() << "current time is null in sql base"
                   << statusToString(Status_Analysis_DataError);
        return Status_Analysis_DataError;
    }
    const Vtl15CmtDateTime time = Vtl15CmimSqlImportContex::fromMicroseconds(value.toULongLong());
    if (!spans.hasPrevious && !calculator.isComplete())
        calculator.add(time);
    if (rowInGroup + 1 < group)
        return Status_Ok;
    if (offset + 4 > nextOffset)
        return invalidGroupedOffset(plan, offset, 4);
    if (!spans.hasPrevious) {
        // The first record has none before it: its length is that of its own rows, measured
        // from their first two times.
        spans.firstSpan = calculator.span();
        // Without a span the record measures to itself and is refused.
        spans.previous = time - spans.firstSpan;
        spans.hasPrevious = true;
    }
    // Records of half-period rows are measured as 200 ms rows.
    const quint32 span = r26AggregateSpanTicks(time, spans.hasPrevious, spans.previous, 3);
    if (span == 0) {
        qWarning() << "invalid time span" << statusToString(Status_Analysis_DataError);
        return Status_Analysis_DataError;
    }
    qToLittleEndian(span, record + offset);
    end = time;
    return Status_Ok;
}

// A single value of a grouped record, taken from the group's first row by its width.
Status decodeGroupedValue(const QVariant& value, int column, int offset, int width, uchar* record)
{
    if (value.isNull()) {
        qWarning() << "value is null in sql base" << statusToString(Status_Analysis_DataError);
        return Status_Analysis_DataError;
    }
    if (width == 1)
        record[offset] = uchar(value.toLongLong() & 3);
    else if (width == 4)
        putFloat(record + offset, value.toFloat());
    else if (width == 2)
        qToLittleEndian<quint16>(quint16(value.toLongLong() & 0xFFFF), record + offset);
    else if (width != 0) {
        qWarning() << "invalid data size =" << width << "column =" << column
                   << statusToString(Status_ArgumentInvalid);
        return Status_ArgumentInvalid;
    }
    return Status_Ok;
}

// Decodes the current row, the rowInGroup-th of its record: an element of every array, and
// with the first row the single values, with the last the span.
Status decodeGroupedRow(const QSqlQuery& query, const QVector<Vtl15SmstColumnDescription>& columns,
                        const GroupedPlan& plan, int rowInGroup, int group,
                        Vtl15CeimR26AnalysisAggregateFirstSpanCalculator& calculator,
                        SpanState& spans, uchar* record, Vtl15CmtDateTime& end)
{
    for (int index = 0; index < columns.size(); ++index) {
        if (plan.selected.at(index) < 0)
            continue;
        const quint8 type = columns.at(index).dataType();
        const QVariant value = query.value(plan.selected.at(index));
        const int offset = plan.offsets.at(index);
        const int nextOffset = plan.offsets.at(index + 1);
        Status status = Status_Ok;
        if (isArray(type)) {
            if (value.isNull()) {
                qWarning() << "array data is null in sql base"
                           << statusToString(Status_Analysis_DataError);
                return Status_Analysis_DataError;
            }
            const int at = offset + 2 * rowInGroup;
            if (at + 2 > nextOffset)
                return invalidGroupedOffset(plan, at, 2);
            qToLittleEndian<quint16>(quint16(value.toLongLong() & 0xFFFF), record + at);
        } else if (type == DataType_Int32_Span) {
            status = decodeGroupedSpan(value, offset, nextOffset, rowInGroup, group, plan,
                                       calculator, spans, record, end);
        } else if (rowInGroup == 0) {
            status = decodeGroupedValue(value, index, offset, nextOffset - offset, record);
        }
        if (status != Status_Ok)
            return status;
    }
    return Status_Ok;
}

} // namespace

Status Vtl15CeimR26AnalysisAggregate::importGroupedFile(const File& file)
{
    const int group = groupRows(file.columns);
    const GroupedPlan plan = planGroupedRecord(file.columns, file.names);
    const QStringList counted = countedNames(plan.unique);
    if (plan.recordSize == 0 || counted.isEmpty()) {
        qWarning() << "invalid record size" << statusToString(Status_Analysis_DataError);
        return Status_Analysis_DataError;
    }
    // Rows left over after the last whole group are not used. A count that failed (-1, a
    // column the table lacks) gives no record: the file is skipped, the others are imported.
    const qint64 count = rowCount(counted) / group;
    if (count < 0) {
        qWarning() << "invalid record count" << statusToString(Status_Analysis_DataError);
        return Status_Analysis_DataError;
    }
    if (count == 0)
        return Status_Ok;

    IedDataStoragePtr storage;
    QSqlQuery query(m_context->database());
    const quint64 recordSize = quint64(plan.recordSize);
    Status status = openRecords(m_context, file.entry, quint64(count) * recordSize, plan.unique,
                                counted, storage, query);
    if (status != Status_Ok)
        return status;

    QVector<Vtl15CmtDateTime> ends;
    ends.reserve(int(qMin<qint64>(count, 1 << 20)));
    SpanState spans;
    for (qint64 recordIndex = 0; recordIndex < count; ++recordIndex) {
        if (m_context->isEndOfFeedForced())
            return Status_Terminated;
        CedWritableDataMap map(storage, quint64(recordIndex) * recordSize, recordSize);
        if (!map.data()) {
            qWarning() << "Map data failed" << statusToString(Status_WriteError);
            return Status_WriteError;
        }
        uchar* record = map.data();
        std::memset(record, 0xFF, size_t(plan.recordSize));
        Vtl15CeimR26AnalysisAggregateFirstSpanCalculator calculator(group);
        Vtl15CmtDateTime end;
        for (int rowInGroup = 0; rowInGroup < group; ++rowInGroup) {
            if (!query.next()) {
                qWarning() << "fewer aggregate rows than counted" << recordIndex << count
                           << statusToString(Status_Analysis_DataError);
                return Status_Analysis_DataError;
            }
            status = decodeGroupedRow(query, file.columns, plan, rowInGroup, group, calculator,
                                      spans, record, end);
            if (status != Status_Ok)
                return status;
        }
        if (end == Vtl15CmtDateTime()) {
            qWarning() << "current time is null in sql base"
                       << statusToString(Status_Analysis_DataError);
            return Status_Analysis_DataError;
        }
        m_context->progress(quint32(plan.recordSize));
        status = map.release();
        if (status != Status_Ok)
            return status;
        spans.hasPrevious = true;
        spans.previous = end;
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
    return writeTimes(timed, ends, spans.firstSpan);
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
            begin = end - Vtl15CmtDateTimeSpan(ticksToNanoseconds(quint64(ticks)));
        }
        if (end < begin) {
            qWarning() << " rFrom:" << begin << ">"
                       << " rTo:" << end;
            begin = end;
        }
        ranges.append(Vtl15CmtDateTimeRange(begin, end));
    }
    for (const Vtl15CmtDateTimeRange& range : ranges) {
        const Status status = m_timeWriter->count(file.rowAveraging, range);
        if (status != Status_Ok)
            return status;
    }
    Status status = m_timeWriter->finishCount(file.rowAveraging);
    if (status != Status_Ok)
        return status;
    for (const Vtl15CmtDateTimeRange& range : ranges) {
        status = m_timeWriter->append(file.rowAveraging, range);
        if (status != Status_Ok)
            return status;
        m_ranges.add(range);
    }
    return m_timeWriter->finishAppend(file.rowAveraging);
}

} // namespace Vtl15
