/*
 * Builds the preview's sets of channel codes, value types and event kinds during static
 * initialisation and hands them out as const references. A static initialiser in another source
 * file must not call the getters, since the order between source files is not fixed and the sets
 * might not exist yet.
 */
#include "EventsPreviewTables.h"

#include "Vtl15MeasureChannel.h"
#include "Vtl15VoltageEventCodes.h"

namespace Vtl15 {

namespace {

constexpr quint8 kLastChannelCode = 14;
constexpr quint8 kMeasureVoltage = 0;
constexpr quint8 kMeasureTransient = 35;
constexpr qint32 kTransientValue = 2;
constexpr quint8 kMeasureAnyValue = 50;

QSet<quint8> buildChannelCodes()
{
    QSet<quint8> codes;
    // The last code is included, which makes 15 codes.
    for (quint8 code = 0; code <= kLastChannelCode; ++code)
        codes.insert(code);
    return codes;
}

// Built in this order by the file's static initialiser: each table reads the ones above it.
const QSet<quint8> channelCodes = buildChannelCodes();

QSet<Vtl15CmgValueMacroType> buildCommonValueTypes()
{
    QSet<Vtl15CmgValueMacroType> types;
    for (qint32 kind : {kEventKindInterruption, kEventKindDip, kEventKindSwell})
        types.unite(Vtl15CmgValueMacroType::macroTypeSet(
            Vtl15CmgValueType(kMeasureVoltage, 0, kind), channelCodes, true));
    // Inserted once under the "any channel" code instead of being expanded over channelCodes. As
    // transients compare by measure type and channel, the value given here does not narrow what
    // matches.
    types.insert(
        Vtl15CmgValueMacroType(kMeasureTransient, quint8(MeasureChannel_Any), kTransientValue));
    return types;
}

const QSet<Vtl15CmgValueMacroType> commonValueTypes = buildCommonValueTypes();

const QSet<Vtl15CmgValueMacroType> anyValueTypes = Vtl15CmgValueMacroType::macroTypeSet(
    Vtl15CmgValueType(kMeasureAnyValue, 0, Vtl15CmgValueMacroType::kAnyValue), channelCodes, true);

const QSet<int> wireCodes{kEventKindDip, kEventKindSwell, kEventKindInterruption};

} // namespace

const QSet<quint8>& eventChannelCodes()
{
    return channelCodes;
}

const QSet<Vtl15CmgValueMacroType>& eventCommonValueTypes()
{
    return commonValueTypes;
}

const QSet<Vtl15CmgValueMacroType>& eventAnyValueTypes()
{
    return anyValueTypes;
}

const QSet<int>& eventWireCodes()
{
    return wireCodes;
}

} // namespace Vtl15
