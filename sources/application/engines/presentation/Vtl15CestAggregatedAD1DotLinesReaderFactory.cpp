/*
 * Builds tables of lines, each a label paired with a dot reader over grain entries of an archive.
 * lineColumns reduces the schema to one column per measure type; the row assignment of a column's
 * averaging then names the grain and begin-index entries, and createDotReader picks the explicit
 * or the linear reader. The methods that create lines differ in how they group columns and share
 * readers. createGeneralDotLines runs a factory for each schema variant of the recording and adds
 * the event lines.
 */
#include "Vtl15CestAggregatedAD1DotLinesReaderFactory.h"

#include "ArchiveEntryNames.h"
#include "CebBirchReader.h"
#include "CebGrainReader.h"
#include "CebGrainReaderComposite.h"
#include "Vtl15AveragingSpan.h"
#include "Vtl15CestExplicitDotReader.h"
#include "Vtl15CestGeneralPresentationProvider.h"
#include "Vtl15CestLinearDotReader.h"
#include "Vtl15CestSumDotReader.h"
#include "Vtl15IeaArchiver.h"
#include "Vtl15SmstDataType.h"

#include <QtCore/QHash>
#include <QtCore/QSet>

#include <utility>

namespace Vtl15 {

namespace {

constexpr quint8 kOscillogramMeasureType = 253;
constexpr quint8 kOscillogramChannel = 254;
constexpr qint32 kOscillogramValue = 254;
constexpr quint8 kNoRowAveraging = 255;
// The 50 Hz form of the averaging spans.
constexpr quint8 kFrequencyCode50Hz = 0;
constexpr quint64 kIndexNodeCells = 1024;
// Schema kinds of the A1 families.
constexpr int kUserVariant = 0;
constexpr int kStandardVariant = 1;
constexpr int kMicroVariant = 3;

Vtl15CmgValueMacroType lineLabel(quint8 measureType)
{
    return Vtl15CmgValueMacroType(measureType, Vtl15CmgValueMacroType::kAnyChannel,
                                  Vtl15CmgValueMacroType::kAnyValue);
}

QSharedPointer<IebGrainReader> grainsNamed(const Vtl15IeaArchiver& archive,
                                           const CebGrainReader::LevelNaming& naming)
{
    return QSharedPointer<CebGrainReader>::create(archive, naming);
}

} // namespace

// m_schemas refers to the provider that m_ownSchemas owns, and m_files is built from m_schemas, so
// the class has to declare the three in this order. Without an A1 schema the row files come from
// an empty column record.
Vtl15CestAggregatedAD1DotLinesReaderFactory::Vtl15CestAggregatedAD1DotLinesReaderFactory(
    const Vtl15IeaArchiver& archive, int variant)
    : m_archive(archive)
    , m_variant(variant)
    , m_ownSchemas(std::make_unique<Vtl15CestSchemaProvider>(archive, variant))
    , m_schemas(*m_ownSchemas)
    , m_files(m_schemas.a1Schema() ? m_schemas.a1Schema()->columns()
                                   : Vtl15CmstAggregateColumnDescriptionRecord())
{
}

// Borrows the caller's provider and leaves m_ownSchemas empty; schemas has to outlive the factory,
// which reads it again in lineColumns.
Vtl15CestAggregatedAD1DotLinesReaderFactory::Vtl15CestAggregatedAD1DotLinesReaderFactory(
    const Vtl15IeaArchiver& archive, const Vtl15CestSchemaProvider& schemas, int variant)
    : m_archive(archive)
    , m_variant(variant)
    , m_schemas(schemas)
    , m_files(m_schemas.a1Schema() ? m_schemas.a1Schema()->columns()
                                   : Vtl15CmstAggregateColumnDescriptionRecord())
{
}

Vtl15CestAggregatedAD1DotLinesReaderFactory::Columns
Vtl15CestAggregatedAD1DotLinesReaderFactory::lineColumns() const
{
    Columns result;
    QSet<quint8> seen;
    const Vtl15CmstAggregateColumnDescriptionRecord record = m_schemas.a1Schema()
        ? m_schemas.a1Schema()->columns()
        : Vtl15CmstAggregateColumnDescriptionRecord();
    for (const Vtl15SmstColumnDescription& column : record.columns()) {
        const quint8 measureType = quint8(column.valueType().measureType());
        // The first column of a measure type in record order stands for it: columns of types 0, 0
        // and 5 give the first 0, the 5 and then the oscillogram column.
        if (seen.contains(measureType))
            continue;
        seen.insert(measureType);
        result.append(column);
    }
    Vtl15SmstColumnDescription oscillogram;
    oscillogram.setValueType(
        Vtl15CmgValueType(kOscillogramMeasureType, kOscillogramChannel, kOscillogramValue));
    oscillogram.setAveraging(m_schemas.general().averagingTime(m_variant));
    oscillogram.setDataType(DataType_VirtualOscillogram);
    oscillogram.setA1Kind(m_variant);
    result.append(oscillogram);
    return result;
}

QSharedPointer<IebGrainReader>
Vtl15CestAggregatedAD1DotLinesReaderFactory::rowGrains(const Vtl15SmstColumnDescription& column,
                                                       quint8 rowAveraging) const
{
    // A column without a row file has no grains (and no flood of name warnings).
    if (rowAveraging == kNoRowAveraging)
        return QSharedPointer<CebGrainReaderComposite>::create();
    const int setCode = column.a1Kind();
    // The naming function captures copies of the set code and the averaging, so it does not depend
    // on column staying alive.
    return grainsNamed(m_archive, [setCode, rowAveraging](int level) {
        return a1EndGrainEntryName(setCode, Averaging(rowAveraging), level);
    });
}

QSharedPointer<Vtl15IestDotReader> Vtl15CestAggregatedAD1DotLinesReaderFactory::createRowDotReader(
    const Vtl15SmstColumnDescription& column) const
{
    const quint8 rowAveraging = m_files.rowAssignment(column.averaging());
    return createDotReader(isArrayDataType(column.dataType()), column, rowAveraging,
                           rowGrains(column, rowAveraging));
}

QSharedPointer<Vtl15IestDotReader> Vtl15CestAggregatedAD1DotLinesReaderFactory::createDotReader(
    bool linear, const Vtl15SmstColumnDescription& column, quint8 rowAveraging,
    QSharedPointer<IebGrainReader> grains) const
{
    // The linear reader needs a begin index, whose entry name is built from the row averaging, so
    // without a row file even an array column gets the explicit reader.
    if (!linear || rowAveraging == kNoRowAveraging)
        return QSharedPointer<Vtl15CestExplicitDotReader>::create(std::move(grains));
    const Averaging averaging = Averaging(rowAveraging);
    IedDataStoragePtr storage;
    m_archive.entry(a1BeginIndexEntryName(column.a1Kind(), averaging), storage);
    auto beginIndex = QSharedPointer<CebBirchReader>::create(storage, kIndexNodeCells);
    // The span is that of the row averaging, not of the column's own, and in its 50 Hz form
    // whatever the recording's nominal frequency.
    return QSharedPointer<Vtl15CestLinearDotReader>::create(
        std::move(grains), beginIndex, averagingSpan(kFrequencyCode50Hz, averaging),
        elementCountOf(column.dataType()));
}

void Vtl15CestAggregatedAD1DotLinesReaderFactory::addOscillogramLine(
    Lines& lines, const Vtl15SmstColumnDescription& column) const
{
    const int setCode = column.a1Kind();
    const QSharedPointer<IebGrainReader> grains = grainsNamed(
        m_archive, [setCode](int level) { return a1OscGrainEntryName(setCode, level); });
    lines.append({lineLabel(kOscillogramMeasureType),
                  QSharedPointer<Vtl15CestExplicitDotReader>::create(grains)});
}

std::unique_ptr<Vtl15CestDotLinesReaderTable>
Vtl15CestAggregatedAD1DotLinesReaderFactory::createLines(const QVector<Columns>& groups) const
{
    QHash<QString, QSharedPointer<Vtl15IestDotReader>> readers;
    Lines lines;
    for (const Columns& group : groups) {
        QString key;
        Columns chosen;
        for (const Vtl15SmstColumnDescription& column : group) {
            if (quint8(column.valueType().measureType()) == kOscillogramMeasureType)
                addOscillogramLine(lines, column);
            const QString piece = QString::number(column.averaging()) + QLatin1Char(',');
            if (piece != key) {
                key += piece;
                chosen.append(column);
            }
        }
        if (!readers.contains(key)) {
            QSharedPointer<Vtl15IestDotReader> reader;
            if (!chosen.isEmpty()) {
                auto composite = QSharedPointer<CebGrainReaderComposite>::create();
                bool linear = true;
                for (const Vtl15SmstColumnDescription& column : qAsConst(chosen)) {
                    composite->addReader(
                        rowGrains(column, m_files.rowAssignment(column.averaging())));
                    // One column that is not an array makes the whole group explicit. The
                    // composite takes in the rows of all chosen columns, while set code, row
                    // averaging and element count come from the first alone.
                    linear = linear && isArrayDataType(column.dataType());
                }
                const Vtl15SmstColumnDescription& first = chosen.first();
                reader = createDotReader(linear, first, m_files.rowAssignment(first.averaging()),
                                         composite);
            }
            readers.insert(key, reader);
        }
        // The first column labels the whole line. An empty group still gives its line, with a
        // default label and a null reader.
        const quint8 measureType =
            group.isEmpty() ? 0 : quint8(group.first().valueType().measureType());
        lines.append({group.isEmpty() ? Vtl15CmgValueMacroType() : lineLabel(measureType),
                      readers.value(key)});
    }
    return std::make_unique<Vtl15CestDotLinesReaderTable>(lines);
}

std::unique_ptr<Vtl15CestDotLinesReaderTable>
Vtl15CestAggregatedAD1DotLinesReaderFactory::createLinesForMeasureTypes(
    const QVector<QByteArray>& measureTypes) const
{
    Vtl15SmstColumnDescription empty;
    empty.setDefaultDataType();
    QVector<Columns> groups;
    // Each slot starts as an empty column with the default data type, so a measure type the schema
    // lacks keeps its position. Slot order matters, because createLines takes the label from the
    // group's first column.
    for (const QByteArray& list : measureTypes)
        groups.append(Columns(list.size(), empty));
    for (const Vtl15SmstColumnDescription& column : lineColumns()) {
        const char measureType = char(quint8(column.valueType().measureType()));
        for (int i = 0; i < measureTypes.size(); ++i) {
            // The byte's position in its list is the slot. With the lists {5, 7} and {7, 9}, a
            // column of measure type 7 goes to slot 1 of the first list and the break keeps it out
            // of the second, whose slot 0 stays empty.
            const int at = measureTypes[i].indexOf(measureType);
            if (at >= 0) {
                groups[i][at] = column;
                break;
            }
        }
    }
    return createLines(groups);
}

std::unique_ptr<Vtl15CestDotLinesReaderTable>
Vtl15CestAggregatedAD1DotLinesReaderFactory::createAllLines(const Columns& columns) const
{
    QHash<quint8, QSharedPointer<Vtl15IestDotReader>> readers;
    Lines lines;
    for (const Vtl15SmstColumnDescription& column : columns) {
        const quint8 measureType = quint8(column.valueType().measureType());
        // An oscillogram column gives two lines under the same label: the oscillogram grains
        // first, then the rows at its averaging.
        if (measureType == kOscillogramMeasureType)
            addOscillogramLine(lines, column);
        // Columns of equal averaging share one reader, created from the first of them, so row
        // files are set up once per averaging and not once per line.
        QSharedPointer<Vtl15IestDotReader> reader = readers.value(column.averaging());
        if (!reader) {
            reader = createRowDotReader(column);
            readers.insert(column.averaging(), reader);
        }
        lines.append({lineLabel(measureType), reader});
    }
    return std::make_unique<Vtl15CestDotLinesReaderTable>(lines);
}

std::unique_ptr<Vtl15CestDotLinesReaderTable>
Vtl15CestAggregatedAD1DotLinesReaderFactory::createAll() const
{
    return createAllLines(lineColumns());
}

std::unique_ptr<Vtl15CestDotLinesReaderTable> createGeneralDotLines(const Vtl15IeaArchiver& archive)
{
    const Vtl15CestGeneralPresentationProvider provider(archive);
    const Vtl15CpsGeneral& general = provider.general();
    QVector<int> variants;
    // Outside EN 50160 only variant 0 is read. An EN 50160 recording reads variant 3 for the
    // micro-installation and IEEE 519 norms or 1 otherwise, followed by 0 when the firmware is
    // supported.
    if (!general.isEn50160()) {
        variants << kUserVariant;
    } else {
        const bool small = general.isNormMicroinstallations() || general.isNormIeee519();
        variants << (small ? kMicroVariant : kStandardVariant);
        if (general.isFirmwareSupported())
            variants << kUserVariant;
    }

    // Each variant gives two lines and the events give five: variants 1 and 0 make 2 * 2 + 5 = 9
    // lines, variant 0 alone 2 + 5 = 7. The labels are all default ones, so a line is told apart
    // by its position.
    Vtl15CestAggregatedAD1DotLinesReaderFactory::Lines lines;
    for (int variant : qAsConst(variants)) {
        const Vtl15CestAggregatedAD1DotLinesReaderFactory factory(archive, variant);
        const Vtl15CestAggregatedAD1DotLinesReaderFactory::Columns columns = factory.lineColumns();
        // The rows of the family through its shortest averaging.
        int shortest = 0;
        // The scan compares averaging codes and keeps the earlier column on a tie. Index 0 exists
        // even without a schema, because lineColumns ends with the oscillogram column.
        for (int i = 1; i < columns.size(); ++i) {
            if (columns[i].averaging() < columns[shortest].averaging())
                shortest = i;
        }
        lines.append({Vtl15CmgValueMacroType(), factory.createRowDotReader(columns[shortest])});
        const QSharedPointer<IebGrainReader> oscillograms = grainsNamed(
            archive, [variant](int level) { return a1OscGrainEntryName(variant, level); });
        lines.append({Vtl15CmgValueMacroType(),
                      QSharedPointer<Vtl15CestExplicitDotReader>::create(oscillograms)});
    }

    // The three event grain readers are created once and shared: be goes into both sums, and each
    // of the three also gets a line of its own after them.
    const QSharedPointer<IebGrainReader> ne = grainsNamed(archive, eventGrainNeEntryName);
    const QSharedPointer<IebGrainReader> be = grainsNamed(archive, eventGrainBeEntryName);
    const QSharedPointer<IebGrainReader> ee = grainsNamed(archive, eventGrainEeEntryName);
    lines.append({Vtl15CmgValueMacroType(),
                  QSharedPointer<Vtl15CestSumDotReader>::create(
                      QVector<QSharedPointer<IebGrainReader>>{ne, be})});
    lines.append({Vtl15CmgValueMacroType(),
                  QSharedPointer<Vtl15CestSumDotReader>::create(
                      QVector<QSharedPointer<IebGrainReader>>{be, ee})});
    for (const QSharedPointer<IebGrainReader>& grains : {ne, be, ee})
        lines.append(
            {Vtl15CmgValueMacroType(), QSharedPointer<Vtl15CestExplicitDotReader>::create(grains)});
    return std::make_unique<Vtl15CestDotLinesReaderTable>(lines);
}

} // namespace Vtl15
