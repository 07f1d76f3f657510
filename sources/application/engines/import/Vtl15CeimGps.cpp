/*
 * Turns the recording's log into the "gps" archive entry: the storage supplies the bytes, the
 * parser reduces them to text and the storage writes that text.
 */
#include "Vtl15CeimGps.h"

#include "ImportLogging.h"

#include <utility>

namespace Vtl15 {

Vtl15CeimGps::Vtl15CeimGps(std::unique_ptr<Vtl15IeimGpsLogParser> parser,
                           std::unique_ptr<Vtl15IeaArchiveStorage> storage,
                           const QString& logFileName)
    : m_parser(std::move(parser))
    , m_storage(std::move(storage))
    , m_logFileName(logFileName)
{
}

Status Vtl15CeimGps::import()
{
    importTrace(nullptr, __LINE__, "Vtl15::Status Vtl15::Vtl15CeimGps::import()");
    if (!m_parser || !m_storage)
        return Status_ArgumentInvalid;
    const QByteArray log = m_storage->sourceData(m_logFileName);
    // serialize() must follow parse(), since it reports the positions collected there.
    return m_storage->writeEntry(m_parser->parse(log).serialize(), QStringLiteral("gps"));
}

} // namespace Vtl15
