#pragma once

#include "Vtl15SmstColumnDescription.h"

#include <QtCore/QVector>
#include <QtCore/QtGlobal>

#include <memory>

namespace Vtl15 {

class Vtl15IestA1SchemaSettings;

// What watches the aggregated rows an import writes, as it writes them, so that what is made of
// them afterwards needs no reading back of the archive: the program's start installs one that
// makes the first plots' overviews of the rows (installImportedArchiveOverviews), which this
// library cannot reach (Vtl15CeimImporterQThread::setWrittenRowsWatch). One per import, used on
// the importer thread only.
class Vtl15IeimWrittenRows
{
public:
    // The rows of one stored file, in the order they are written (which is the order of their
    // times in its index).
    class Sink
    {
    public:
        virtual ~Sink() = default;
        // One row: its end time in index ticks and its bytes (the row's size), valid only for the
        // call.
        virtual void row(quint64 endTick, const uchar* bytes) = 0;
    };

    virtual ~Vtl15IeimWrittenRows() = default;

    // The stored file of the rows of A1 set setCode of the storage averaging about to be written:
    // columns are every column of the set, in their order, laid out in rows of rowBytes by the
    // recording's settings. A sink that sees each of its rows as it is written, or null when
    // they are not watched.
    virtual std::unique_ptr<Sink> rowsBegin(int setCode, quint8 storageAveraging,
                                            const QVector<Vtl15SmstColumnDescription>& columns,
                                            int rowBytes,
                                            const Vtl15IestA1SchemaSettings& settings) = 0;
};

} // namespace Vtl15
