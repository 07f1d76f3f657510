// fuzz-links: vtl_communication_r35
// Arbitrary bytes as the files a card read as a drive is recognised and read by: the input holds
// three parts (see FuzzParts.h), an identification file's deciphered content (coded here with a
// fixed test key, zero-padded to whole cipher blocks), an identification file as it lies on the
// card (read through the decoder as it is) and the body of a point's configuration file (its CRC
// appended here, and also read without). Each is written to a scratch card where every model's
// reader looks for it and read by each: the recogniser (matches), the check for a file of another
// layout (isForeignLayout) and the readers. Whatever the bytes: a read either fails and leaves the
// record as it was or succeeds; an identification file that reads is of the family's decoded size
// and never of a foreign layout, at most one model of a family recognises a file as its own, and
// a configuration file that reads names the point it was read for.

#include "HQZR57MeterFileLayoutSDCard.h"
#include "LinuxMeterFileLayoutSDCard.h"
#include "OQTR57MeterFileLayoutSDCard.h"
#include "TestAesEncryptor.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CefHQZR57ConfigurationFile.h"
#include "Vtl15CefHQZR57IdentificationFile.h"
#include "Vtl15CefJmvR91IdentificationFile.h"
#include "Vtl15CefR18IdentificationFile.h"
#include "Vtl15CefR35ConfigurationFile.h"
#include "Vtl15CefR35IdentificationFile.h"
#include "Vtl15CefR43ConfigurationFile.h"
#include "Vtl15CefR43IdentificationFile.h"
#include "Vtl15CefR57ConfigurationFile.h"
#include "Vtl15CefR57IdentificationFile.h"
#include "Vtl15CefR64IdentificationFile.h"
#include "Vtl15CefR69IdentificationFile.h"
#include "Vtl15CefR82IdentificationFile.h"
#include "Vtl15CefR91IdentificationFile.h"
#include "Vtl15CefR91psIdentificationFile.h"
#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15CmgR35CrcCalculator.h"
#include "Vtl15CmgR35DirTreeLayout.h"
#include "Vtl15CmsR35IdentificationFile.h"
#include "Vtl15CmsR35MeasurementPoint.h"

#include "FuzzParts.h"
#include "FuzzRequire.h"
#include "FuzzScratch.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

using namespace Vtl15;

const QByteArray kFuzzKey = QByteArray::fromHex("5f3c9a0b7e21d4468c0fa1b2c3d4e5f6");
// The largest identification file the readers take.
constexpr int kLargestFileBytes = 4096;
constexpr int kCipherBlockBytes = 16;

struct Family
{
    const Vtl15ImgDirTreeLayout* layout;
    std::vector<std::unique_ptr<Vtl15CefR35IdentificationFile>> files;
};

std::vector<Family>& families()
{
    static const Vtl15CmgR35DirTreeLayout r35Layout;
    static const Vtl::OQTR57MeterFileLayoutSDCard r57Layout;
    static const Vtl::HQZR57MeterFileLayoutSDCard hqzLayout;
    static const Vtl::LinuxMeterFileLayoutSDCard linuxLayout;
    static std::vector<Family> all = [] {
        std::vector<Family> made(4);
        made[0].layout = &r35Layout;
        made[0].files.push_back(std::make_unique<Vtl15CefR35IdentificationFile>());
        made[0].files.push_back(std::make_unique<Vtl15CefR18IdentificationFile>());
        made[0].files.push_back(std::make_unique<Vtl15CefR43IdentificationFile>());
        made[0].files.push_back(std::make_unique<Vtl15CefR64IdentificationFile>());
        made[0].files.push_back(std::make_unique<Vtl15CefR69IdentificationFile>());
        made[0].files.push_back(std::make_unique<Vtl15CefR82IdentificationFile>());
        made[1].layout = &r57Layout;
        made[1].files.push_back(std::make_unique<Vtl15CefR57IdentificationFile>());
        made[2].layout = &hqzLayout;
        made[2].files.push_back(std::make_unique<Vtl15CefHQZR57IdentificationFile>());
        made[3].layout = &linuxLayout;
        made[3].files.push_back(std::make_unique<Vtl::Vtl15CefR91IdentificationFile>());
        made[3].files.push_back(std::make_unique<Vtl::Vtl15CefR91psIdentificationFile>());
        made[3].files.push_back(std::make_unique<Vtl::Vtl15CefJmvR91IdentificationFile>());
        return made;
    }();
    return all;
}

Vtl15CmsR35IdentificationFile markedIdentity()
{
    Vtl15CmsR35AnalyzerInfo info;
    info.setSerialNumber(QStringLiteral("before"));
    Vtl15CmsR35IdentificationFile record;
    record.setAnalyzerInfo(info);
    return record;
}

void readIdentification(const QByteArray& onCard)
{
    static const Vtl15CmsR35IdentificationFile marked = markedIdentity();
    const QString root = FuzzScratch::folder().path();
    for (Family& family : families()) {
        FuzzScratch::clear();
        const QString relative = family.files.front()->relativePath(*family.layout);
        FUZZ_REQUIRE(FuzzScratch::write(relative, onCard));
        int recognised = 0;
        for (const auto& file : family.files) {
            FUZZ_REQUIRE(file->relativePath(*family.layout) == relative);
            if (file->matches(root, relative))
                ++recognised;
            qint64 size = -1;
            const bool foreign = file->isForeignLayout(root, relative, size);
            FUZZ_REQUIRE(size == onCard.size());
            Vtl15CmsR35IdentificationFile record = marked;
            const Status status = file->read(record, root, *family.layout);
            if (status != Status_Ok) {
                FUZZ_REQUIRE(record == marked);
                continue;
            }
            FUZZ_REQUIRE(!foreign && onCard.size() == file->decodedSizeBytes());
        }
        FUZZ_REQUIRE(recognised <= 1);
    }
}

template <typename Reader>
void readConfiguration(const QByteArray& file, const Vtl15ImgDirTreeLayout& layout, int index)
{
    FuzzScratch::clear();
    const Vtl15CmgMeasurementPointNumber point(index);
    FUZZ_REQUIRE(FuzzScratch::write(layout.pointFolderPrefix() + layout.pointFolder(point)
                                        + QStringLiteral("/") + layout.pointDataFileName(point),
                                    file));
    Vtl15CmsR35MeasurementPoint record;
    record.setPointNumber(Vtl15CmgMeasurementPointNumber(3));
    record.pointConfiguration().setPointName(QStringLiteral("untouched"));
    const Status status =
        Reader().readConfigurationFile(record, point, FuzzScratch::folder().path(), layout);
    if (status != Status_Ok) {
        FUZZ_REQUIRE(record.pointNumber().index() == 3
                     && record.pointConfiguration().pointName() == QLatin1String("untouched"));
        return;
    }
    FUZZ_REQUIRE(file.size() >= 2 && record.pointNumber().index() == index);
}

void readConfigurations(const QByteArray& file)
{
    static const Vtl15CmgR35DirTreeLayout r35Layout;
    static const Vtl::OQTR57MeterFileLayoutSDCard r57Layout;
    static const Vtl::HQZR57MeterFileLayoutSDCard hqzLayout;
    readConfiguration<Vtl15CefR35ConfigurationFile>(file, r35Layout, 0);
    readConfiguration<Vtl15CefR35ConfigurationFile>(file, r35Layout, 1);
    readConfiguration<Vtl15CefR43ConfigurationFile>(file, r35Layout, 0);
    readConfiguration<Vtl15CefR57ConfigurationFile>(file, r57Layout, 0);
    readConfiguration<Vtl15CefHQZR57ConfigurationFile>(file, hqzLayout, 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool keySet = Vtl15CecCryptoController::setAnalyzerKeyOverride(kFuzzKey);
    FUZZ_REQUIRE(keySet);

    const QList<QByteArray> parts = fuzzParts(fuzzBytes(data, size), 3);
    QByteArray plain = parts.at(0).left(kLargestFileBytes);
    if (plain.size() % kCipherBlockBytes != 0)
        plain.append(QByteArray(kCipherBlockBytes - plain.size() % kCipherBlockBytes, '\0'));
    if (!plain.isEmpty())
        readIdentification(TestAes::Encryptor(kFuzzKey).encryptTransposed(plain));
    readIdentification(parts.at(1));

    const QByteArray body = parts.at(2);
    readConfigurations(body + Vtl15CmgR35CrcCalculator().calculate(body));
    readConfigurations(body);
    return 0;
}
