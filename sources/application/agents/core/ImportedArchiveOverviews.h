#pragma once

#include "Vtl15CmstRowOverviewFile.h"
#include "Vtl15Status.h"

#include <QtCore/QString>

namespace Vtl15 {

// The overviews an import leaves for the first time plots of its archive: per point (the user's
// and the standard one) the overview of every row of its 10-minute table, of every quantity a
// user plots but the TDD and the THD calculated from its currents, under
// Vtl15CmstRowOverviewFile::tableKey in folder, its series named. A plot of such columns over the
// whole recording then reads its first screen from it instead of every row. An overview is made
// only where every stored file of the table's columns holds the same rows, so that the rows of
// any choice of its columns are the table's. Synchronous, on the caller's thread (the importer
// thread, after the archive is written and closed); the archive's bytes stay as they are.
// Status_Ok when every point's overview was made or the point has no such rows;
// Status_OpenError when the archive cannot be opened; Status_WriteError when an overview could
// not be kept.
Status makeTableOverviews(const QString& archivePath,
                          const QString& folder = Vtl15CmstRowOverviewFile::defaultFolder());

// Has every import that ends well make its archive's table overviews before it reports its end
// (Vtl15CeimImporterQThread::setImportedArchiveStep). Called once at start-up.
void installImportedArchiveOverviews();

} // namespace Vtl15
