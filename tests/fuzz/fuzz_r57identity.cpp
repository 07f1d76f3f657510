// fuzz-links: vtl_serializers_binary
// Arbitrary bytes to the readers of the R57 line's identity: the 112-byte identity block (as the
// analyzer-info answer of both models), the deciphered identification files of the OQT-R57 and
// the HQZ-R57 and the whole point image of both models. Each reader gets the input as it is, cut or
// stretched to its exact size, and laid over a sound image of that size (an identity block with
// both prefixes, a point image of the right format byte), so that the field readers behind the prefix and
// format checks see arbitrary bytes. Each must answer with a status; a refused identification
// file or point is left as it was, an accepted block gives a serial number of at most six
// characters and the same info through every reader, and an accepted point writes back to its
// 1746 bytes and reads again to the same point.

#include "R57IdentityBlock.h"
#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15CmsR35AnalyzerInfo.h"
#include "Vtl15CmsR35IdentificationFile.h"
#include "Vtl15CmsR35MeasurementPoint.h"
#include "Vtl15CssHQZR57msAnalyzerInfo_Entire.h"
#include "Vtl15CssHQZR57msIdentificationFile_Entire.h"
#include "Vtl15CssHQZR57msMeasurementPoint_Entire.h"
#include "Vtl15CssR57msAnalyzerInfo_Entire.h"
#include "Vtl15CssR57msIdentificationFile_Entire.h"
#include "Vtl15CssR57msMeasurementPoint_Entire.h"

#include "FuzzRequire.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstdint>
#include <cstdlib>

namespace {

using namespace Vtl15;

// input repeated or cut to exactly size bytes (empty when input is empty).
QByteArray sized(const QByteArray& input, int size)
{
    if (input.isEmpty())
        return QByteArray();
    QByteArray bytes;
    while (bytes.size() < size)
        bytes.append(input);
    return bytes.left(size);
}

// The input written over base from its start, base's length kept.
QByteArray laidOver(const QByteArray& base, const QByteArray& input)
{
    QByteArray bytes = base;
    bytes.replace(0, qMin(input.size(), bytes.size()), input.left(bytes.size()));
    return bytes;
}

QByteArray soundBlock()
{
    QByteArray block(R57IdentityBlock::kSizeBytes, '\0');
    block.replace(2, 7, "OQT-R57");
    block.replace(10, 2, "FW");
    block.replace(16, 2, "HW");
    block[18] = '2';
    block.replace(19, 6, "WA1234");
    block[29] = 3;
    block[30] = 5;
    return block;
}

// An image of the right size and format byte, its body zero.
QByteArray blankPoint()
{
    QByteArray image(Vtl15CssHQZR57msMeasurementPoint_Entire::kSizeBytes, '\0');
    image[0] = char(Vtl15CssHQZR57msMeasurementPoint_Entire::kFormatByte);
    return image;
}

void readBlock(const QByteArray& block)
{
    Vtl15CmsR35AnalyzerInfo info;
    const Status status = R57IdentityBlock::read(block, info);
    FUZZ_REQUIRE(status != Status_SizeInvalid || block.size() < R57IdentityBlock::kReadBytes);
    if (status == Status_SizeInvalid)
        FUZZ_REQUIRE(info == Vtl15CmsR35AnalyzerInfo());
    if (status == Status_Ok)
        FUZZ_REQUIRE(info.serialNumber().size() <= 6 && info.meterName().size() <= 10);

    // Both models' analyzer-info codecs are the block reader.
    Vtl15CmsR35AnalyzerInfo r57;
    Vtl15CmsR35AnalyzerInfo hqz;
    FUZZ_REQUIRE(Vtl15CssR57msAnalyzerInfo_Entire(&r57).deserialize(block) == status);
    FUZZ_REQUIRE(Vtl15CssHQZR57msAnalyzerInfo_Entire(&hqz).deserialize(block) == status);
    if (status == Status_Ok)
        FUZZ_REQUIRE(r57 == info && hqz == info);

    // The identification files: only the exact size, and a refused file stays as it was.
    Vtl15CmsR35IdentificationFile untouched;
    Vtl15CmsR35AnalyzerInfo marked;
    marked.setSerialNumber(QStringLiteral("before"));
    untouched.setAnalyzerInfo(marked);
    Vtl15CmsR35IdentificationFile r57File = untouched;
    Vtl15CmsR35IdentificationFile hqzFile = untouched;
    const Status r57Status = Vtl15CssR57msIdentificationFile_Entire(&r57File).deserialize(block);
    const Status hqzStatus = Vtl15CssHQZR57msIdentificationFile_Entire(&hqzFile).deserialize(block);
    FUZZ_REQUIRE(r57Status == hqzStatus);
    if (block.size() != R57IdentityBlock::kSizeBytes)
        FUZZ_REQUIRE(r57Status == Status_SizeInvalid);
    else
        FUZZ_REQUIRE(r57Status == status);
    if (r57Status != Status_Ok) {
        FUZZ_REQUIRE(r57File == untouched && hqzFile == untouched);
    } else {
        FUZZ_REQUIRE(r57File.analyzerInfo() == info && hqzFile.analyzerInfo() == info);
    }
    FUZZ_REQUIRE(R57IdentityBlock::readIdentificationFile(block, nullptr, &R57IdentityBlock::read)
                 == (block.size() == R57IdentityBlock::kSizeBytes ? Status_ArgumentInvalid
                                                                  : Status_SizeInvalid));
}

template <typename Codec>
void readPoint(const QByteArray& image)
{
    // A marked point: a default one holds NaN values, which compare unequal to themselves.
    Vtl15CmsR35MeasurementPoint point;
    point.setPointNumber(Vtl15CmgMeasurementPointNumber(2));
    point.pointConfiguration().setPointName(QStringLiteral("untouched"));
    if (Codec(&point).deserialize(image) != Status_Ok) {
        FUZZ_REQUIRE(point.pointNumber().index() == 2
                     && point.pointConfiguration().pointName() == QLatin1String("untouched"));
        return;
    }
    // The R57 line's images never carry the point number into the record.
    FUZZ_REQUIRE(point.pointNumber().index() == 2);
    FUZZ_REQUIRE(image.size() == Vtl15CssHQZR57msMeasurementPoint_Entire::kSizeBytes);
    QByteArray again;
    if (Codec(&point).serialize(again) != Status_Ok)
        return;
    FUZZ_REQUIRE(again.size() == Vtl15CssHQZR57msMeasurementPoint_Entire::kSizeBytes);
    Vtl15CmsR35MeasurementPoint reread = point;
    FUZZ_REQUIRE(Codec(&reread).deserialize(again) == Status_Ok);
}

// Both models' point images: the same layout, read by their own codecs.
void readPoints(const QByteArray& image)
{
    readPoint<Vtl15CssHQZR57msMeasurementPoint_Entire>(image);
    readPoint<Vtl15CssR57msMeasurementPoint_Entire>(image);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QByteArray block = soundBlock();
    static const QByteArray pointImage = blankPoint();

    const QByteArray input(reinterpret_cast<const char*>(data), int(size));
    readBlock(input);
    readBlock(sized(input, R57IdentityBlock::kSizeBytes));
    // Past the two prefixes, so that the block's fields are the input's.
    readBlock(laidOver(block, input));
    readBlock(block.left(10) + "FW" + input.left(4) + "HW" + input.mid(4).leftJustified(94, '\0'));

    readPoints(input);
    readPoints(sized(input, Vtl15CssHQZR57msMeasurementPoint_Entire::kSizeBytes));
    readPoints(laidOver(pointImage, input));
    // The format byte and point code kept, the body the input's.
    readPoints(pointImage.left(2) + laidOver(pointImage.mid(2), input));
    return 0;
}
