/*
 * Packs a file-write record into one fixed-length request image and unpacks it again. Writing
 * checks the data against the block and the window first, then appends name, window, data and
 * filler in that order. Reading slices the same parts out by offset and rebuilds the record from
 * them. Both directions build a local result and assign it last, so an early return leaves the
 * caller's object as it was.
 */
#include "R26FileWriteImage.h"

#include "Vtl15CssR26msFileName_Entire.h"
#include "Vtl15CssR26msFileSeekInfo_Entire.h"

namespace Vtl15 {

Status R26FileWriteImage::serialize(const Vtl15CmaR26FileWrite& record, int dataBlockBytes,
                                    QByteArray& output)
{
    const QByteArray& data = record.data();
    // The window count must equal the data length because the reader has only that count to tell
    // data from filler.
    if (data.size() > dataBlockBytes || quint32(data.size()) != record.seekInfo().size())
        return Status_ArgumentInvalid;
    Vtl15CmsR26FileName fileName = record.fileName();
    Vtl15CmsR26FileSeekInfoWrite seekInfo = record.seekInfo();
    QByteArray image;
    image.reserve(kDataOffset + dataBlockBytes);
    Status status = Vtl15CssR26msFileName_Entire(&fileName).appendTo(image);
    if (status != Status_Ok)
        return status;
    status = Vtl15CssR26msFileSeekInfo_Entire(&seekInfo).appendTo(image);
    if (status != Status_Ok)
        return status;
    image.append(data);
    // With a block of 64 and 10 data bytes, 54 filler bytes follow and the image is 19 + 64 = 83
    // bytes.
    image.append(QByteArray(dataBlockBytes - data.size(), kFiller));
    output = image;
    return Status_Ok;
}

Status R26FileWriteImage::deserialize(const QByteArray& input, int maximumBytes,
                                      Vtl15CmaR26FileWrite& record)
{
    Vtl15CmsR26FileName fileName;
    Status status =
        Vtl15CssR26msFileName_Entire(&fileName).deserialize(input.left(kSeekInfoOffset));
    if (status != Status_Ok)
        return status;
    Vtl15CmsR26FileSeekInfoWrite seekInfo;
    status = Vtl15CssR26msFileSeekInfo_Entire(&seekInfo).deserialize(
        input.mid(kSeekInfoOffset, kDataOffset - kSeekInfoOffset));
    if (status != Status_Ok)
        return status;
    // The request must hold the data its window names; the filler after them is not read.
    if (input.size() - kDataOffset < qint64(seekInfo.size()))
        return Status_SizeInvalid;
    if (maximumBytes > 0 && input.size() > maximumBytes)
        return Status_ArgumentInvalid;
    Vtl15CmaR26FileWrite read;
    read.setFileName(fileName);
    read.setSeekInfo(seekInfo);
    // The narrowing to int cannot overflow: the count was checked against the input size, itself
    // an int.
    read.setData(input.mid(kDataOffset, int(seekInfo.size())));
    record = read;
    return Status_Ok;
}

} // namespace Vtl15
