#pragma once

#include <optional>

namespace CommonRepresentations {

// Per-channel arrays of the reports hold channelSlotCount() elements, one per channel slot:
// channels 0 to 8 use slots 0 to 8, channels 9 to 17 slots 10 to 18, channel 254 (any channel)
// slot 19; slot 9 is never used.
constexpr int channelSlotCount()
{
    return 20;
}

// The slot of a channel byte. Channel 255 (no channel) and every channel without an entry give 20,
// ONE PAST THE END of an array of channelSlotCount() elements: never index with this result
// unchecked. Use checkedChannelSlot, or test the slot with isChannelSlotInRange.
int channelSlot(unsigned char channel);

// True when the slot indexes an array of channelSlotCount() elements.
bool isChannelSlotInRange(int slot);

// The slot of a channel when it indexes an array of channelSlotCount() elements; empty for
// channel 255 and every channel without an entry.
std::optional<int> checkedChannelSlot(unsigned char channel);

// The mains code with an Aron form folded back: 6 (delta Aron) becomes 4, 7 (wye Aron) becomes 5;
// every other code is returned unchanged.
int mainsWithoutAron(int mainsCode);

// The Aron form of a mains code: 4 (delta) becomes 6, 5 (wye) becomes 7; every other code is
// returned unchanged.
int mainsWithAron(int mainsCode);

} // namespace CommonRepresentations
