#pragma once

#include "Vtl15CmsR26Group.h"
#include "Vtl15Status.h"

#include <QtCore/QByteArray>

namespace Vtl15 {

// The 2-byte group words of the R26 binary images. Bits 4 to 7 of the first byte hold the
// averaging selection, bits 0 to 3 what the variant carries; the second byte is written 0 and
// ignored when read. Each Vtl15CssR26msGroup_* codec is one variant.

constexpr int kR26GroupWordSizeBytes = 2;

// The variants; the codes are the rows of the layout table in R26GroupWords.cpp.
enum class R26GroupVariant : int {
    Averages = 0,
    CurrentAndThresholdLogging = 1,
    EventAndThresholdLogging = 2,
    EventHarmonicsBase = 3,
    EventLogging = 4,
    VoltageCurrent = 5,
    EventHarmonicsBaseThreshold = 6
};

// Replaces output with the word of the group; never fails for a bound group.
Status writeR26GroupWord(R26GroupVariant variant, const Vtl15CmsR26Group& group,
                         QByteArray& output);
// Exactly two bytes, else Status_SizeInvalid and the group unchanged. The averaging selection is
// replaced as a whole (a variant carrying the current flag alone leaves the other three false);
// the carried flags are set from their bits; the other fields keep their values.
Status readR26GroupWord(R26GroupVariant variant, const QByteArray& image, Vtl15CmsR26Group& group);

// The word of a group through one of the Vtl15CssR26msGroup_* codecs, for the images that hold
// a group word of a fixed variant.
struct R26GroupWordCodec
{
    Status (*write)(Vtl15CmsR26Group group, QByteArray& output);
    Status (*read)(const QByteArray& image, Vtl15CmsR26Group& group);
};

template <typename Codec>
constexpr R26GroupWordCodec r26GroupWordCodec()
{
    return {
        [](Vtl15CmsR26Group group, QByteArray& output) { return Codec(&group).serialize(output); },
        [](const QByteArray& image, Vtl15CmsR26Group& group) {
            return Codec(&group).deserialize(image);
        }};
}

} // namespace Vtl15
