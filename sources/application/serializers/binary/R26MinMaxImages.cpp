/*
 * Joins a group word and a value range into one image and splits it again, with the layout
 * choosing the group codec, the range codec and the treatment of the minimum. Each half is handled
 * in its own buffer or object, and the result is handed over only after both halves succeed.
 */
#include "R26MinMaxImages.h"

#include "Vtl15CmsR26Group.h"
#include "Vtl15CmsR26MinMax.h"
#include "Vtl15CmsR26ValueRange.h"
#include "Vtl15CssR26msValueRange_Entire.h"
#include "Vtl15CssR26msValueRange_Max.h"

namespace Vtl15 {

Status writeR26MinMax(const R26MinMaxLayout& layout, const Vtl15CmsR26MinMax& minMax,
                      QByteArray& output)
{
    QByteArray word;
    Status status = layout.group.write(minMax.group(), word);
    if (status != Status_Ok)
        return status;
    Vtl15CmsR26ValueRange range = minMax.range();
    QByteArray rangeImage;
    status = layout.maximumOnly ? Vtl15CssR26msValueRange_Max(&range).serialize(rangeImage)
                                : Vtl15CssR26msValueRange_Entire(&range).serialize(rangeImage);
    if (status != Status_Ok)
        return status;
    output = word + rangeImage;
    return Status_Ok;
}

Status readR26MinMax(const R26MinMaxLayout& layout, const QByteArray& image,
                     Vtl15CmsR26MinMax& minMax)
{
    // Sizes are 2 + 4 = 6 bytes for a maximum alone and 2 + 8 = 10 for a whole range. Past this
    // check both slices below have their full length.
    if (image.size() != r26MinMaxSizeBytes(layout))
        return Status_SizeInvalid;
    Vtl15CmsR26Group group;
    Status status = layout.group.read(image.left(kR26GroupWordSizeBytes), group);
    if (status != Status_Ok)
        return status;
    Vtl15CmsR26ValueRange range;
    const QByteArray rangeImage = image.mid(kR26GroupWordSizeBytes);
    status = layout.maximumOnly ? Vtl15CssR26msValueRange_Max(&range).deserialize(rangeImage)
                                : Vtl15CssR26msValueRange_Entire(&range).deserialize(rangeImage);
    if (status != Status_Ok)
        return status;
    // A stored maximum of 12.5 gives the range 0 to 12.5 with Zero and 12.5 to 12.5 with
    // EqualsMaximum. AsRead leaves the minimum as the range codec left it.
    if (layout.minimum == R26MinimumOnRead::Zero)
        range.setMinimum(0.0f);
    else if (layout.minimum == R26MinimumOnRead::EqualsMaximum)
        range.setMinimum(range.maximum());
    // Both setters come after the last possible failure, so group and range change together.
    minMax.setGroup(group);
    minMax.setRange(range);
    return Status_Ok;
}

} // namespace Vtl15
