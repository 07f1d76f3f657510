/*
 * Translates measurement channels to slot numbers and mains codes between their plain and Aron
 * forms, using small constant tables searched row by row. An unlisted channel is treated as the
 * unknown one, whereas an unlisted mains code passes through unchanged.
 */
#include "CommonRepresentationsChannels.h"

#include "Vtl15MeasureChannel.h"

namespace CommonRepresentations {
namespace {

struct ChannelSlot
{
    unsigned char channel;
    int slot;
};

// Slot numbers are not row positions: 9 is given to no channel, so L3 and the rows after it sit
// one higher than their index.
constexpr ChannelSlot kChannelSlots[] = {
    {Vtl15::MeasureChannel_L1N, 0},    {Vtl15::MeasureChannel_L2N, 1},
    {Vtl15::MeasureChannel_L3N, 2},    {Vtl15::MeasureChannel_NPE, 3},
    {Vtl15::MeasureChannel_L1L2, 4},   {Vtl15::MeasureChannel_L2L3, 5},
    {Vtl15::MeasureChannel_L3L1, 6},   {Vtl15::MeasureChannel_L1, 7},
    {Vtl15::MeasureChannel_L2, 8},     {Vtl15::MeasureChannel_L3, 10},
    {Vtl15::MeasureChannel_N, 11},     {Vtl15::MeasureChannel_L1PE, 12},
    {Vtl15::MeasureChannel_L2PE, 13},  {Vtl15::MeasureChannel_L3PE, 14},
    {Vtl15::MeasureChannel_Total, 15}, {Vtl15::MeasureChannel_ACDC, 16},
    {Vtl15::MeasureChannel_DC, 17},    {Vtl15::MeasureChannel_AC, 18},
    {Vtl15::MeasureChannel_Any, 19},   {Vtl15::MeasureChannel_Unknown, 20},
};
// Counts rows, not slot values: with 20 rows the highest slot, 20, equals the count and is out of
// range.
static_assert(sizeof kChannelSlots / sizeof kChannelSlots[0] == channelSlotCount(),
              "the slot table has channelSlotCount() entries");

struct AronForm
{
    int plain;
    int aron;
};

constexpr AronForm kAronForms[] = {
    {4, 6}, // Delta -> DeltaAron
    {5, 7}, // Wye -> WyeAron
};

} // namespace

int channelSlot(unsigned char channel)
{
    for (const ChannelSlot& row : kChannelSlots) {
        if (row.channel == channel)
            return row.slot;
    }
    // The recursion ends after one step because the unknown channel has a row of its own.
    return channelSlot(Vtl15::MeasureChannel_Unknown);
}

bool isChannelSlotInRange(int slot)
{
    return slot >= 0 && slot < channelSlotCount();
}

// Gives a slot from 0 to 19 or nothing; the unknown channel, and with it any unlisted code, maps
// to 20 and yields nullopt.
std::optional<int> checkedChannelSlot(unsigned char channel)
{
    const int slot = channelSlot(channel);
    if (!isChannelSlotInRange(slot))
        return std::nullopt;
    return slot;
}

// 6 becomes 4 and 7 becomes 5; a code already plain, such as 4, comes back as it is.
int mainsWithoutAron(int mainsCode)
{
    for (const AronForm& form : kAronForms) {
        if (form.aron == mainsCode)
            return form.plain;
    }
    return mainsCode;
}

// Reverse lookup in the same table: 4 becomes 6 and 5 becomes 7, and a code with no Aron form is
// returned unchanged.
int mainsWithAron(int mainsCode)
{
    for (const AronForm& form : kAronForms) {
        if (form.plain == mainsCode)
            return form.aron;
    }
    return mainsCode;
}

} // namespace CommonRepresentations
