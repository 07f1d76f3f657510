#pragma once

#include "RamSortingCache.h"
#include "Vtl15CestAggregateA1TableReaderFactory.h"
#include "Vtl15CestMinimumCurrentRule.h"

#include <QtCore/QSharedPointer>

#include <memory>

namespace Vtl15 {

class Vtl15CestSchemaProvider;
class Vtl15IeaArchiver;

// The averaging of the columns a view asks a table reader for, under the name the views' code
// uses for it.
using ColumnAveraging = Vtl15SmstAveragingChoice;

// The table reader the analysis views ask for, over the settings the archive's recording was
// made with: the plain A1 reader at the choice's averaging, or, when the choice asks for it
// (decorated), the merged-period reader over the point's schema of the averaging kind (0 main,
// 2 additional), attached; null with the warning "Can't attach a table reader" when it does not
// attach. A decorated choice has nothing to merge, and gets the plain reader at its averaging,
// when the schema stores rows of that averaging or the choice's rows are not longer than the
// shortest stored rows: the merged-period reader would refuse to attach there and the columns
// (the currents under the minimum-current rule) would be lost. first and second are the
// reference currents of the plain reader's TDD columns of the main and the additional averaging.
// Synchronous, on the caller's thread; the caller owns the reader.
std::unique_ptr<Vtl15IestTableReader>
createTableReader(const Vtl15IeaArchiver& archive, const Vtl15SmstAveragingChoice& choice,
                  const Vtl15CestAggregateA1TableReaderFactory::ColumnList& columns,
                  const QVector<Vtl15CmgValueTypeWithUnit>& requests,
                  const Vtl15CmtDateTimeRange& range, int averagingKind, double first,
                  double second, const QSharedPointer<RamSortingCache>& cache);

// The same reader over the settings and schema that schema, the caller's provider of the
// archive's point of the averaging kind, has read already: decoding them again took as long as
// reading a month of rows.
std::unique_ptr<Vtl15IestTableReader>
createTableReader(const Vtl15IeaArchiver& archive, const Vtl15CestSchemaProvider& schema,
                  const Vtl15SmstAveragingChoice& choice,
                  const Vtl15CestAggregateA1TableReaderFactory::ColumnList& columns,
                  const QVector<Vtl15CmgValueTypeWithUnit>& requests,
                  const Vtl15CmtDateTimeRange& range, double first, double second,
                  const QSharedPointer<RamSortingCache>& cache);

// The choice with which a view asks for a reader over columns at base's averaging: decorated
// when the minimum-current rule of the point's recording sends any of the columns (channels 7 to
// 10 and 14 while the point's minimum current is on) to the decorating reader.
ColumnAveraging columnAveraging(const Vtl15CestSchemaProvider& schema,
                                const QVector<Vtl15CmgValueTypeWithUnit>& columns,
                                const ColumnAveraging& base);

} // namespace Vtl15
