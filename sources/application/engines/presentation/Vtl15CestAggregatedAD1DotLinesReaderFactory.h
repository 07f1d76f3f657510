#pragma once

#include "Vtl15CestDotLinesReaderTable.h"
#include "Vtl15CestSchemaProvider.h"
#include "Vtl15CmstA1Files.h"

#include <QtCore/QSharedPointer>

#include <memory>

namespace Vtl15 {

class IebGrainReader;
class Vtl15IeaArchiver;

// Builds the dot lines of a history band over the aggregated rows of one A1 family of an
// archive (schema kind "variant"): one dot reader per row file, read from the end-time grain
// indexes of the rows, and the oscillogram marks of the family. Short-lived: the readers it
// makes keep their indexes open on their own. The archive is not owned and outlives the lines.
class Vtl15CestAggregatedAD1DotLinesReaderFactory
{
public:
    using Columns = QVector<Vtl15SmstColumnDescription>;
    using Lines = QVector<Vtl15IestDotLinesReader::Line>;

    Vtl15CestAggregatedAD1DotLinesReaderFactory(const Vtl15IeaArchiver& archive, int variant);
    // The same over the schemas of the variant decoded from the archive already; they outlive
    // the factory.
    Vtl15CestAggregatedAD1DotLinesReaderFactory(const Vtl15IeaArchiver& archive,
                                                const Vtl15CestSchemaProvider& schemas,
                                                int variant);
    virtual ~Vtl15CestAggregatedAD1DotLinesReaderFactory() = default;

    // The first column of each measure type of the schema, in order, then the family's
    // oscillogram column (measure type 253, data type 31, the main averaging time).
    Columns lineColumns() const;
    // The dots of the rows that hold the column.
    QSharedPointer<Vtl15IestDotReader>
    createRowDotReader(const Vtl15SmstColumnDescription& column) const;
    // A linear reader over the grains when linear (values spread over the row's interval), else
    // an explicit one; rowAveraging is the row averaging of the column.
    QSharedPointer<Vtl15IestDotReader> createDotReader(bool linear,
                                                       const Vtl15SmstColumnDescription& column,
                                                       quint8 rowAveraging,
                                                       QSharedPointer<IebGrainReader> grains) const;
    // Appends the oscillogram line of the column's family.
    void addOscillogramLine(Lines& lines, const Vtl15SmstColumnDescription& column) const;

    // One line per group, labelled by the group's first measure type; groups that name the same
    // averagings share a dot reader.
    std::unique_ptr<Vtl15CestDotLinesReaderTable> createLines(const QVector<Columns>& groups) const;
    // One line per list of measure types; a measure type gets its column only in the first list
    // that names it.
    std::unique_ptr<Vtl15CestDotLinesReaderTable>
    createLinesForMeasureTypes(const QVector<QByteArray>& measureTypes) const;
    // One line per column; columns of one averaging share a dot reader.
    std::unique_ptr<Vtl15CestDotLinesReaderTable> createAllLines(const Columns& columns) const;
    std::unique_ptr<Vtl15CestDotLinesReaderTable> createAll() const;

private:
    QSharedPointer<IebGrainReader> rowGrains(const Vtl15SmstColumnDescription& column,
                                             quint8 rowAveraging) const;

    const Vtl15IeaArchiver& m_archive;
    int m_variant = 0;
    // The schemas the factory decoded itself; null over schemas it was given.
    std::unique_ptr<Vtl15CestSchemaProvider> m_ownSchemas;
    const Vtl15CestSchemaProvider& m_schemas;
    Vtl15CmstA1Files m_files;
};

// The lines of the general history band of an archive: per A1 family (the norm family first
// when the recording followed a norm, then the user family) its rows and its oscillogram marks,
// then the event lines: events without and with flag, flagged events with their ends, and the
// three event streams alone.
std::unique_ptr<Vtl15CestDotLinesReaderTable>
createGeneralDotLines(const Vtl15IeaArchiver& archive);

} // namespace Vtl15
