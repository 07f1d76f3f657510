/*
 * Translates between a group record and its two-byte word, driven by a table with one row per
 * variant. The averages codec produces or parses the word's averaging bits, and this code then ORs
 * in or tests the low four bits according to the row. The two field helpers map a table entry to
 * the matching getter or setter, so writing and reading share the same bit assignment. Supporting
 * another variant means adding a row, not another branch.
 */
#include "R26GroupWords.h"

#include "Vtl15CmsR26Averages.h"
#include "Vtl15CmsR26Group.h"
#include "Vtl15CssR26msAverages_Current.h"
#include "Vtl15CssR26msAverages_Entire.h"

#include <array>

namespace Vtl15 {

namespace {

// A field of a group that one of the bits 0 to 3 of a group word can carry.
enum class GroupField : int {
    // Marks a bit the variant does not carry: it is left as the averages codec wrote it and
    // skipped on reading.
    None,
    Logging,
    EventOscillogram,
    AverageOscillogram,
    HarmonicsBase,
    ValueType
};

constexpr int kVariantBitCount = 4;

struct GroupWordLayout
{
    R26GroupVariant variant;
    // Selects the averages codec, and has to be the same for both directions of a variant.
    bool currentOnly; // the averaging byte carries the current flag alone
    std::array<GroupField, kVariantBitCount> bits; // bit 0 first
};

using F = GroupField;
// Variant, current flag alone, then the fields of bits 0, 1, 2 and 3.
constexpr std::array<GroupWordLayout, 7> kLayouts = {{
    {R26GroupVariant::Averages, false, {F::None, F::None, F::None, F::None}},
    {R26GroupVariant::CurrentAndThresholdLogging, true, {F::Logging, F::None, F::None, F::None}},
    {R26GroupVariant::EventAndThresholdLogging,
     false,
     {F::Logging, F::None, F::None, F::ValueType}},
    {R26GroupVariant::EventHarmonicsBase, false, {F::Logging, F::None, F::HarmonicsBase, F::None}},
    {R26GroupVariant::EventLogging, false, {F::Logging, F::None, F::None, F::None}},
    {R26GroupVariant::VoltageCurrent,
     false,
     {F::Logging, F::EventOscillogram, F::AverageOscillogram, F::ValueType}},
    {R26GroupVariant::EventHarmonicsBaseThreshold,
     false,
     {F::Logging, F::None, F::HarmonicsBase, F::ValueType}},
}};

// Searches by variant rather than indexing, so the row order does not matter to the lookup. A
// value without a row falls back to the first one, which carries averages and no flags.
const GroupWordLayout& layoutOf(R26GroupVariant variant)
{
    for (const GroupWordLayout& layout : kLayouts) {
        if (layout.variant == variant)
            return layout;
    }
    return kLayouts.front();
}

bool fieldOf(const Vtl15CmsR26Group& group, GroupField field)
{
    switch (field) {
    case GroupField::Logging: return group.loggingEnabled();
    case GroupField::EventOscillogram: return group.eventOscillogramEnabled();
    case GroupField::AverageOscillogram: return group.averageOscillogramEnabled();
    // One bit can only tell Rms from everything else. Any other base is written as 1 and comes
    // back as H01, so a different harmonic does not survive a round trip.
    case GroupField::HarmonicsBase:
        return group.harmonicsBase() != OqtCommunication::HarmonicsBase_Rms;
    case GroupField::ValueType: return group.valueType();
    case GroupField::None: break;
    }
    return false;
}

void setFieldOf(Vtl15CmsR26Group& group, GroupField field, bool set)
{
    switch (field) {
    case GroupField::Logging: group.setLoggingEnabled(set); break;
    case GroupField::EventOscillogram: group.setEventOscillogramEnabled(set); break;
    case GroupField::AverageOscillogram: group.setAverageOscillogramEnabled(set); break;
    case GroupField::HarmonicsBase:
        group.setHarmonicsBase(set ? OqtCommunication::HarmonicsBase_H01
                                   : OqtCommunication::HarmonicsBase_Rms);
        break;
    case GroupField::ValueType: group.setValueType(set); break;
    case GroupField::None: break;
    }
}

} // namespace

Status writeR26GroupWord(R26GroupVariant variant, const Vtl15CmsR26Group& group, QByteArray& output)
{
    const GroupWordLayout& layout = layoutOf(variant);
    Vtl15CmsR26Averages averages = group.averages();
    QByteArray image;
    const Status status = layout.currentOnly
        ? Vtl15CssR26msAverages_Current(&averages).serialize(image)
        : Vtl15CssR26msAverages_Entire(&averages).serialize(image);
    if (status != Status_Ok)
        return status;
    // The averages are already in this byte, so the flags are ORed in rather than assigned. For
    // VoltageCurrent with logging and value type set, bits 0 and 3 add 0x09.
    quint8 first = quint8(image.at(0));
    for (int bit = 0; bit < kVariantBitCount; ++bit) {
        if (fieldOf(group, layout.bits[bit]))
            first |= quint8(1u << bit);
    }
    image[0] = char(first);
    output = image;
    return Status_Ok;
}

Status readR26GroupWord(R26GroupVariant variant, const QByteArray& image, Vtl15CmsR26Group& group)
{
    if (image.size() != kR26GroupWordSizeBytes)
        return Status_SizeInvalid;
    const GroupWordLayout& layout = layoutOf(variant);
    Vtl15CmsR26Averages averages;
    const Status status = layout.currentOnly
        ? Vtl15CssR26msAverages_Current(&averages).deserialize(image)
        : Vtl15CssR26msAverages_Entire(&averages).deserialize(image);
    if (status != Status_Ok)
        return status;
    // Starts from the caller's group so that fields this variant does not carry keep their values.
    Vtl15CmsR26Group read = group;
    read.setAverages(averages);
    const quint8 first = quint8(image.at(0));
    for (int bit = 0; bit < kVariantBitCount; ++bit) {
        // Without this test the intent would rest on the setter ignoring None. For
        // EventHarmonicsBase a low nibble of 0x5 has bits 0 and 2 set: logging on and base H01.
        if (layout.bits[bit] != GroupField::None)
            setFieldOf(read, layout.bits[bit], (first & (1u << bit)) != 0);
    }
    group = read;
    return Status_Ok;
}

} // namespace Vtl15
