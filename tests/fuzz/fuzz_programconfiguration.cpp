// fuzz-links: vtl_serializers_xml vtl_models_operations vtl_engines_systems
// Feeds arbitrary text to the reader of the program configuration file and checks what every
// reading must satisfy: no crash, a refused text leaves every group as it was, and whatever was
// read is written out and read back into fresh groups to the same file text.

#include "Vtl15CsxmApplication.h"

#include "Vtl15Cpc.h"
#include "Vtl15CpaConfiguration.h"
#include "Vtl15Cpd.h"
#include "Vtl15Cpe.h"
#include "Vtl15Cpl.h"

#include "ReportAdditionalData.h"

#include <QtCore/QByteArray>
#include <QtCore/QtGlobal>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

// The groups of one file, as their presenters own them in the program.
struct Objects
{
    Vtl15::Vtl15Cpc configuration;
    Vtl15::Vtl15Cpl liveMode;
    Vtl15::Vtl15CpaConfiguration analysis;
    Reports::ReportAdditionalData report;
    Vtl15::Vtl15Cpe exportModel;
    Vtl15::Vtl15Cpd media;

    Vtl15::Vtl15CsxmApplication codec()
    {
        Vtl15::Vtl15CsxmApplication::Groups groups;
        groups.configuration = &configuration;
        groups.liveMode = &liveMode;
        groups.analysis = &analysis;
        groups.reportAdditionalData = &report;
        groups.exportModel = &exportModel;
        groups.media = &media;
        return Vtl15::Vtl15CsxmApplication(groups);
    }
};

// The readers warn about every refused value; the fuzzer needs no log.
void silentMessageHandler(QtMsgType, const QMessageLogContext&, const QString&)
{
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool silenced = (qInstallMessageHandler(silentMessageHandler), true);
    Q_UNUSED(silenced);

    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    auto objects = std::make_unique<Objects>();
    const QByteArray before = objects->codec().serialize();
    const Vtl15::Status status = objects->codec().deserialize(bytes);
    const QByteArray after = objects->codec().serialize();
    if (status == Vtl15::Status_ReadError && after != before)
        std::abort();

    auto again = std::make_unique<Objects>();
    if (again->codec().deserialize(after) != Vtl15::Status_Ok)
        std::abort();
    if (again->codec().serialize() != after)
        std::abort();
    return 0;
}
