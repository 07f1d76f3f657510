// fuzz-links: vtl_serializers_binary
// Feeds arbitrary bytes to the binary decoders of the small R26 records (averages, group word,
// protection code, version, disk quota, identification file): the whole input and, so that the
// exact-size paths are reached, its leading bytes of each decoder's size. A read either fails and
// leaves the record as it was, or succeeds with a record that writes and reads back to itself.

#include "Vtl15CmsR26Group.h"
#include "Vtl15CssR26msAverages_Current.h"
#include "Vtl15CssR26msAverages_Entire.h"
#include "Vtl15CssR26msDiskQuota_Entire.h"
#include "Vtl15CssR26msGroup_EventHarmonicsBaseThreshold.h"
#include "Vtl15CssR26msIdentificationFile_Entire.h"
#include "Vtl15CssR26msPin_Entire.h"
#include "Vtl15CssR26msVersion_Entire.h"

#include <QtCore/QByteArray>
#include <QtCore/QtGlobal>

#include <cstdint>
#include <cstdlib>

namespace {

// Whether a record's image holds it exactly. The version texts are written as UTF-8 cut to their
// field widths, so a text read from bytes that are not UTF-8 (each becoming a three-byte
// replacement character) cannot come back whole; that loss is the format's, not the codec's.
template <typename Record>
bool fitsItsImage(const Record&)
{
    return true;
}

bool fitsItsImage(const Vtl15::Vtl15CmsR26Version& version)
{
    return version.meterName().toUtf8().size()
        <= Vtl15::Vtl15CssR26msVersion_Entire::kMeterNameBytes
        && version.firmwareVersion().toUtf8().size()
        == Vtl15::Vtl15CssR26msVersion_Entire::kFirmwareBytes
        && version.hardwareVersion().toUtf8().size()
        == Vtl15::Vtl15CssR26msVersion_Entire::kHardwareBytes;
}

bool fitsItsImage(const Vtl15::Vtl15CmsR26IdentificationFile& file)
{
    return fitsItsImage(file.version());
}

// Reads input into a copy of start; on failure the copy must equal start, on success it must
// survive a write and a second read unchanged.
template <typename Record, typename Codec>
void check(const QByteArray& input, const Record& start)
{
    Record record = start;
    const Vtl15::Status status = Codec(&record).deserialize(input);
    if (status != Vtl15::Status_Ok) {
        if (!(record == start))
            std::abort();
        return;
    }
    QByteArray image;
    if (Codec(&record).serialize(image) != Vtl15::Status_Ok || image.size() != Codec::kSizeBytes)
        std::abort();
    if (!fitsItsImage(record))
        return;
    Record again = start;
    if (Codec(&again).deserialize(image) != Vtl15::Status_Ok || !(again == record))
        std::abort();
}

template <typename Record, typename Codec>
void checkBoth(const QByteArray& input, const Record& start)
{
    check<Record, Codec>(input, start);
    if (input.size() > Codec::kSizeBytes)
        check<Record, Codec>(input.left(Codec::kSizeBytes), start);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));

    using namespace Vtl15;
    checkBoth<Vtl15CmsR26Averages, Vtl15CssR26msAverages_Entire>(
        input, Vtl15CmsR26Averages(true, false, true, false));
    checkBoth<Vtl15CmsR26Averages, Vtl15CssR26msAverages_Current>(
        input, Vtl15CmsR26Averages(false, true, false, true));
    checkBoth<Vtl15CmsR26Group, Vtl15CssR26msGroup_EventHarmonicsBaseThreshold>(input,
                                                                                Vtl15CmsR26Group());

    Vtl15CmsR26Pin pin;
    pin.setCode(321);
    checkBoth<Vtl15CmsR26Pin, Vtl15CssR26msPin_Entire>(input, pin);

    const Vtl15CmsR26Version version(QStringLiteral("OQT-R26"), QStringLiteral("1.00.0"),
                                     QStringLiteral("A01"), 1);
    checkBoth<Vtl15CmsR26Version, Vtl15CssR26msVersion_Entire>(input, version);

    Vtl15CmsR26DiskQuota quota;
    quota.setBlockSize(512);
    checkBoth<Vtl15CmsR26DiskQuota, Vtl15CssR26msDiskQuota_Entire>(input, quota);

    checkBoth<Vtl15CmsR26IdentificationFile, Vtl15CssR26msIdentificationFile_Entire>(
        input, Vtl15CmsR26IdentificationFile(version, pin, quota));
    return 0;
}
