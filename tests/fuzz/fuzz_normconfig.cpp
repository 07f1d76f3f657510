// fuzz-links: vtl_engines_norms vtl_engines_import vtl_norms
// Arbitrary bytes as the norm files of a card and as an archive's stored norm. The input holds
// four parts (see FuzzParts.h), the "NORM.CFG" of the points 1 to 4 in the folders of an R35
// card (an empty part is no file), loaded from the folder into settings documents the way a card
// read loads them. Each part is also read as an archive's "normConfig" entry in both forms the
// recordings store it (streamed, and behind the Linux meters' text header), and the document it
// holds as the norm file it is. Whatever the bytes: the load lists exactly the points without a
// file, sets a point's norm only to the name its file decodes to and fails on the first file that
// names no norm; a stored norm gives a name only with a document, never more than the 16 MB a
// norm may unpack to (a small entry claiming gigabytes, or inflating to them, gives nothing), and
// a document that reads as a norm writes out and reads back to the same norm.

#include "NormData.h"
#include "NormSerializer.h"
#include "Vtl15CeimEN50160Configuration.h"
#include "Vtl15CenNormDownloader.h"
#include "Vtl15CenNormStreamer.h"
#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15CmgR35DirTreeLayout.h"
#include "Vtl15IenNormDocuments.h"

#include "FuzzParts.h"
#include "FuzzRequire.h"
#include "FuzzScratch.h"

#include <QtCore/QByteArray>
#include <QtCore/QMap>
#include <QtCore/QPair>
#include <QtCore/QString>

#include <cstdint>

namespace {

using namespace Vtl15;

// The four points of an R35 card.
constexpr int kPoints = 4;
constexpr int kMaxNormBytes = 16 * 1024 * 1024;

class FakeNormDocuments final : public Vtl15IenNormDocuments
{
public:
    QString normName(int source, const Vtl15CmgMeasurementPointNumber& point) const override
    {
        return names.value({source, point.index()});
    }
    void setNormName(int source, const Vtl15CmgMeasurementPointNumber& point,
                     const QString& name) override
    {
        names.insert({source, point.index()}, name);
    }
    bool isEn50160Enabled(int, const Vtl15CmgMeasurementPointNumber&) const override
    {
        return true;
    }
    bool normFileFlag(int, const Vtl15CmgMeasurementPointNumber&) const override { return false; }
    void setNormFileFlag(int, const Vtl15CmgMeasurementPointNumber&, bool) override { }

    QMap<QPair<int, int>, QString> names;
};

void loadFromCard(const QList<QByteArray>& files, bool fromAnalyzer)
{
    FuzzScratch::clear();
    const Vtl15CmgR35DirTreeLayout layout;
    for (int index = 0; index < kPoints; ++index) {
        if (!files.at(index).isEmpty())
            FUZZ_REQUIRE(FuzzScratch::write(
                layout.pointFolder(Vtl15CmgMeasurementPointNumber(index)) + QStringLiteral("/")
                    + Vtl15ImgDirTreeLayout::normConfigFileName(),
                files.at(index)));
    }

    FakeNormDocuments documents;
    QList<Vtl15CmgMeasurementPointNumber> missing;
    const Status status =
        Vtl15CenNormDownloader(documents, 0)
            .loadFromFolder(FuzzScratch::folder().path(), &layout, missing, fromAnalyzer);
    // The walk goes point by point: every point before the one it stopped at is either listed
    // as missing or set to the name its file decodes to.
    int reached = kPoints;
    for (int index = 0; index < kPoints; ++index) {
        const Vtl15CmgMeasurementPointNumber point(index);
        QString name;
        QByteArray definition;
        const bool decoded = Vtl15CenNormStreamer::decodePayload(files.at(index), name, definition);
        if (files.at(index).isEmpty()) {
            FUZZ_REQUIRE(index >= reached || missing.contains(point));
            continue;
        }
        FUZZ_REQUIRE(!missing.contains(point));
        if (index >= reached) {
            FUZZ_REQUIRE(documents.normName(Vtl15CenNormStreamer::kSourceAnalyzer, point).isNull());
            continue;
        }
        if (!decoded || name.isEmpty()) {
            // The first file that names no norm ends the load with the streamer's refusal.
            FUZZ_REQUIRE(status == Status_ArgumentInvalid);
            FUZZ_REQUIRE(documents.normName(Vtl15CenNormStreamer::kSourceAnalyzer, point).isNull());
            reached = index;
            continue;
        }
        FUZZ_REQUIRE(documents.normName(Vtl15CenNormStreamer::kSourceAnalyzer, point) == name);
        FUZZ_REQUIRE(documents.normName(Vtl15CenNormStreamer::kSourceLocal, point)
                     == (fromAnalyzer ? QString() : name));
    }
    if (reached == kPoints)
        FUZZ_REQUIRE(status == Status_Ok);
}

void readNorm(const QByteArray& document)
{
    Norms::NormData data;
    const Norms::NormData before = data;
    if (Norms::NormSerializer(data).read(document) != Status_Ok) {
        FUZZ_REQUIRE(data == before);
        return;
    }
    Norms::NormData again = Norms::NormData::empty();
    FUZZ_REQUIRE(Norms::NormSerializer(again).read(Norms::NormSerializer(data).write()) == Status_Ok
                 && again == data);
}

void readStored(const QByteArray& entry)
{
    for (const bool headered : {false, true}) {
        QString name = QStringLiteral("untouched");
        QByteArray document("untouched");
        Vtl15CeimEN50160Configuration::readStoredNorm(entry, headered, &name, &document);
        FUZZ_REQUIRE(document.size() <= kMaxNormBytes);
        FUZZ_REQUIRE(!document.isEmpty() || name.isEmpty());
        if (headered && !document.isEmpty())
            FUZZ_REQUIRE(document.startsWith('<') && name.endsWith(QLatin1String(".xml")));
        FUZZ_REQUIRE(Vtl15CeimEN50160Configuration::storedNormName(
                         entry, headered ? QStringLiteral("OQT-R57") : QStringLiteral("OQT-R35"))
                     == name);
        if (!document.isEmpty())
            readNorm(document);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<QByteArray> files = fuzzParts(fuzzBytes(data, size), kPoints);
    loadFromCard(files, true);
    loadFromCard(files, false);
    for (const QByteArray& file : files)
        readStored(file);
    return 0;
}
