#pragma once

#include "Vtl15IeaArchiveStorage.h"
#include "Vtl15IeimGpsLogParser.h"
#include "Vtl15Status.h"

#include <QtCore/QString>

#include <memory>

namespace Vtl15 {

// The import step of the GPS positions: reads the recording's log through the archive storage,
// lets the parser find each point's last position and writes the archive entry "gps". Owns the
// parser and the storage. Importer thread.
class Vtl15CeimGps
{
public:
    Vtl15CeimGps(std::unique_ptr<Vtl15IeimGpsLogParser> parser,
                 std::unique_ptr<Vtl15IeaArchiveStorage> storage, const QString& logFileName);

    // The storage's status of writing "gps"; a missing log still writes "---" for every point.
    Status import();

private:
    std::unique_ptr<Vtl15IeimGpsLogParser> m_parser;
    std::unique_ptr<Vtl15IeaArchiveStorage> m_storage;
    QString m_logFileName;
};

} // namespace Vtl15
