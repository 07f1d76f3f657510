// fuzz-links: vtl_serializers_xml
// Feeds arbitrary text to the reader of the earlier-generation R26 settings file ("OQTR26") and
// checks what every reading must satisfy: no crash, a refused file leaves the record as it was,
// and an accepted one writes out and reads back to the same text.

#include "Vtl15CsxR26msAnalyzer.h"

#include "Vtl15CmsR26Analyzer.h"

#include <QtCore/QByteArray>
#include <QtCore/QtGlobal>

#include <cstdint>
#include <cstdlib>

namespace {

// The reader warns about every refused file; the fuzzer needs no log.
void silentMessageHandler(QtMsgType, const QMessageLogContext&, const QString&) { }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool silenced = (qInstallMessageHandler(silentMessageHandler), true);
    Q_UNUSED(silenced);

    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    Vtl15::Vtl15CmsR26Analyzer analyzer;
    const QByteArray before = Vtl15::Vtl15CsxR26msAnalyzer(&analyzer).serialize();
    const Vtl15::Status status = Vtl15::Vtl15CsxR26msAnalyzer(&analyzer).read(bytes);
    const QByteArray after = Vtl15::Vtl15CsxR26msAnalyzer(&analyzer).serialize();
    if (status != Vtl15::Status_Ok) {
        // A file read in part keeps the record's own values where it was damaged.
        if (status != Vtl15::Status_PartiallyRead && after != before)
            std::abort();
        return 0;
    }
    if (!Vtl15::Vtl15CsxR26msAnalyzer::isDocument(bytes))
        std::abort();
    Vtl15::Vtl15CmsR26Analyzer again;
    if (Vtl15::Vtl15CsxR26msAnalyzer(&again).read(after) != Vtl15::Status_Ok
        || Vtl15::Vtl15CsxR26msAnalyzer(&again).serialize() != after)
        std::abort();
    return 0;
}
