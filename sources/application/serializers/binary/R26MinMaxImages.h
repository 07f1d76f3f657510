#pragma once

#include "R26GroupWords.h"
#include "R26ImageFields.h"

namespace Vtl15 {

class Vtl15CmsR26MinMax;

// The min/max images of the R26 binary images: a group word of one variant at bytes 0 and 1,
// then the value range from byte 2, whole or its maximum alone. Each Vtl15CssR26msMinMax_* codec
// is one layout.

// What a reader sets the minimum to.
enum class R26MinimumOnRead : int {
    AsRead = 0,       // the image carries it
    Zero = 1,         // the image carries the maximum alone
    EqualsMaximum = 2 // the image carries the maximum alone, which stands for both
};

struct R26MinMaxLayout
{
    R26GroupWordCodec group;
    bool maximumOnly;
    R26MinimumOnRead minimum;
};

constexpr int r26MinMaxSizeBytes(const R26MinMaxLayout& layout)
{
    return kR26GroupWordSizeBytes + (layout.maximumOnly ? 1 : 2) * kR26FloatSizeBytes;
}

// Replaces output with the image.
Status writeR26MinMax(const R26MinMaxLayout& layout, const Vtl15CmsR26MinMax& minMax,
                      QByteArray& output);
// The image must have the layout's size exactly, else Status_SizeInvalid. The group word is read
// into a new group and the range into a new range (0.0, 100.0); both replace the record's only
// when the whole image was read.
Status readR26MinMax(const R26MinMaxLayout& layout, const QByteArray& image,
                     Vtl15CmsR26MinMax& minMax);

} // namespace Vtl15
