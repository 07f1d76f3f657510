// fuzz-links: vtl_serializers_binary
// Arbitrary bytes to the group-list decoders of every R35 point layout: as given (mostly of a
// wrong length) and stretched to each layout's exact size, so that every group reader sees them.
// Each must answer with a status; a list it accepted must encode again to the same size. The
// configuration-flag decoders of the same point images get the raw bytes as well.

#include "GroupsV7_Entire.h"
#include "Vtl15CmsR35ConfigurationFlags.h"
#include "Vtl15CmsR35GroupRVC.h"
#include "Vtl15CmsR35Groups.h"
#include "Vtl15CssR35msConfigurationFlags_Entire.h"
#include "Vtl15CssR35msGroups_Entire.h"
#include "Vtl15CssR35v2msGroups_Entire.h"
#include "Vtl15CssR35v3msGroups_Entire.h"
#include "Vtl15CssR35v6msConfigurationFlags_Entire.h"
#include "Vtl15CssR35v6msGroups_Entire.h"

#include <QtCore/QByteArray>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

using namespace Vtl15;

std::unique_ptr<Vtl15CssR35msGroups_Entire> listCodec(int index, Vtl15CmsR35Groups* groups)
{
    switch (index) {
    case 0: return std::make_unique<Vtl15CssR35msGroups_Entire>(groups);
    case 1: return std::make_unique<Vtl15CssR35v2msGroups_Entire>(groups);
    case 2: return std::make_unique<Vtl15CssR35v3msGroups_Entire>(groups);
    case 3: return std::make_unique<Vtl15CssR35v6msGroups_Entire>(groups);
    default: return std::make_unique<Vtl::GroupsV7_Entire>(groups);
    }
}

void decode(int index, const QByteArray& input)
{
    Vtl15CmsR35Groups groups;
    auto* rvc = groups.groupAs<Vtl15CmsR35GroupRVC>(Vtl15CmsR35Consts::GroupId_37_RVC);
    rvc->setFirstValue(0.0f);
    rvc->setSecondValue(0.0f);
    if (listCodec(index, &groups)->deserialize(input) != Status_Ok)
        return;
    QByteArray out;
    if (listCodec(index, &groups)->serialize(out) != Status_Ok || out.size() != input.size())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));

    Vtl15CmsR35ConfigurationFlags flags;
    QByteArray out;
    if (Vtl15CssR35msConfigurationFlags_Entire(&flags).deserialize(input) == Status_Ok
        && Vtl15CssR35msConfigurationFlags_Entire(&flags).serialize(out) != Status_Ok)
        std::abort();
    out.clear();
    if (Vtl15CssR35v6msConfigurationFlags_Entire(&flags).deserialize(input) == Status_Ok
        && Vtl15CssR35v6msConfigurationFlags_Entire(&flags).serialize(out) != Status_Ok)
        std::abort();
    for (int index = 0; index < 5; ++index) {
        decode(index, input);
        if (input.isEmpty())
            continue;
        Vtl15CmsR35Groups groups;
        const int wanted = listCodec(index, &groups)->sizeBytes();
        QByteArray stretched;
        while (stretched.size() < wanted)
            stretched.append(input);
        decode(index, stretched.left(wanted));
    }
    return 0;
}
