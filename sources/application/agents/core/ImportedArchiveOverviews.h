#pragma once

#include "Vtl15CmstRowOverviewFile.h"
#include "Vtl15Status.h"

#include <QtCore/QString>

#include <atomic>
#include <memory>

namespace Vtl15 {

class Vtl15IeimWrittenRows;

// The overviews an import leaves for the first time plots of its archive: per point (the user's
// and the standard one) the overview of every row of its 10-minute table, of every quantity a
// user plots but the TDD and the THD calculated from its currents, under
// Vtl15CmstRowOverviewFile::tableKey in folder, its series named. A plot of such columns over the
// whole recording then reads its first screen from it instead of every row. An overview is made
// only where every stored file of the table's columns holds the same rows, so that the rows of
// any choice of its columns are the table's, and kept only when the archive did not change
// while its rows were read. The caller waits; the parts of a table are read on threads of their
// own, each over its own handle of the archive, whose bytes stay as they are. Stops early, keeping nothing, once running (null: never) turns false. Status_Ok when
// every point's overview was made or the point has no such rows; Status_OpenError when the
// archive cannot be opened; Status_WriteError when an overview could not be kept;
// Status_Terminated when stopped or the archive changed.
Status makeTableOverviews(const QString& archivePath,
                          const QString& folder = Vtl15CmstRowOverviewFile::defaultFolder(),
                          const std::atomic<bool>* running = nullptr);

// The watch of an import's rows (Vtl15CeimImporterQThread::setWrittenRowsWatch) that makes the
// overview of each point's table from its rows as the import writes them, the same overview
// makeTableOverviews reads back from the archive afterwards, without reading a row.
std::shared_ptr<Vtl15IeimWrittenRows> watchTableRows();
// makeTableOverviews after an import that watched (null: none): the tables made from the rows
// as they were written are kept as they are, only the others are read back from the archive.
// fromRows, where given, gets how many were made so.
Status makeTableOverviews(const QString& archivePath, const QString& folder,
                          const std::atomic<bool>* running, const Vtl15IeimWrittenRows* watched,
                          int* fromRows = nullptr);

// Has every import that ends well make its archive's table overviews as the last step of the
// import, before the importer thread ends (Vtl15CeimImporterQThread::setImportedArchiveStep),
// so that the first plot right after the import finds them: each table made from its rows as
// the import writes them (watchTableRows), or, where its rows could not be watched, read back
// on a worker thread of their own, one archive after the other, the parts of each table read on
// threads of their own, while the importer thread waits until they are made and held in memory
// for the first plots (Vtl15CmstRowOverviewFile::hold); their files are written after the
// import's end. The making stops at the import's stop, at the program's end and after a minute,
// and the import ends with the archive as it wrote it, whatever became of them. Called once at
// start-up.
void installImportedArchiveOverviews();
// Waits at most timeoutMs for the overviews asked for so far; false when some are still being
// made. From any thread.
bool waitForImportedArchiveOverviews(int timeoutMs);
// Stops the making of overviews and waits at most timeoutMs for the one being made to end (the
// program's end); overviews asked for later are made again.
void stopImportedArchiveOverviews(int timeoutMs);

} // namespace Vtl15
