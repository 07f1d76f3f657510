// fuzz-links: vtl_models_events
// Reads arbitrary bytes as the stored marks of an analysis. Every whole record gives one event,
// a shorter tail none, and the events written again give as many records, read back as as many
// events.

#include "EventMarkRecords.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    const QVector<Vtl15::Vtl15CmstSingleEvent> events = Vtl15::eventMarksFromRecords(bytes);
    if (events.size() != bytes.size() / Vtl15::kEventMarkRecordBytes)
        std::abort();
    const QByteArray again = Vtl15::eventMarkRecords(events);
    if (again.size() != events.size() * Vtl15::kEventMarkRecordBytes)
        std::abort();
    if (Vtl15::eventMarksFromRecords(again).size() != events.size())
        std::abort();
    return 0;
}
