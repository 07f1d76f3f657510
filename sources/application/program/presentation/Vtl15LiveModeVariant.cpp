/*
 * Turns a live mode variant number into its fixed text through a function-local table that is
 * built on the first call and only read afterwards. A number without a row gets a text that
 * carries the number, so two such values stay distinguishable.
 */
#include "Vtl15LiveModeVariant.h"

#include "Vtl15CmgMap.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

const Vtl15CmgMap<int, const char*>& variantNames()
{
    using Row = QPair<int, const char*>;
    static const Vtl15CmgMap<int, const char*> kNames = Vtl15CmgMap<int, const char*>()
        << Row(LiveModeVariant_Waveforms, "Vtl15::LiveModeVariant_Waveforms")
        << Row(LiveModeVariant_Timeplot, "Vtl15::LiveModeVariant_Timeplot")
        << Row(LiveModeVariant_Measurements, "Vtl15::LiveModeVariant_Measurements")
        << Row(LiveModeVariant_Phasor, "Vtl15::LiveModeVariant_Phasor")
        << Row(LiveModeVariant_Harmonics, "Vtl15::LiveModeVariant_Harmonics")
        << Row(LiveModeVariant_Interharmonics, "Vtl15::LiveModeVariant_Interharmonics");
    return kNames;
}

} // namespace

QString liveModeVariantName(int variant)
{
    const auto found = variantNames().constFind(variant);
    if (found == variantNames().constEnd()) {
        qWarning().noquote() << "unknown livemode variant identifier: " + QString::number(variant);
        return QStringLiteral("??? [%1]").arg(variant);
    }
    // The names are plain ASCII, so the Latin-1 conversion loses nothing.
    return QString::fromLatin1(found.value());
}

} // namespace Vtl15
