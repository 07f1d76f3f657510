// fuzz-links: vtl_serializers_xml
// Feeds arbitrary text to the analyzer configuration file reader and checks what every reading
// must satisfy: no crash, the loaded flag set, a refused file leaves the document as it was, and
// an accepted one writes out and reads back to the same text.
//
// A document is thousands of objects and its text some 70 kB, so the target builds and writes as
// little as it can. One document serves input after input for as long as nothing is read into it,
// and its text is written once, as the reference. A refused input must leave the document without
// a change signal; when the input is well-formed XML under the file's root element, so that the
// reader went on to its elements, the document must also still write the reference text (the
// reader's own parser lets some malformed text through that the quick scan refuses; such a
// refusal is checked by its signals alone). An accepted input is written out and read back into
// a fresh document (once for each distinct text), and the next input gets a fresh document.

#include "FakeAnalyzerModels.h"
#include "FuzzSeenTexts.h"
#include "FuzzXmlScan.h"

#include "Vtl15Csxps.h"

#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15Cps.h"

#include <QtCore/QByteArray>
#include <QtCore/QObject>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

using namespace Vtl15;

const QString kRoot = QStringLiteral("AnalyzerConfiguration");

// The test catalogue with the averaging times of an installed analyzer.
FakeAnalyzerModels makeModels()
{
    FakeAnalyzerModels models(true, true);
    models.analyzer().averaging = {1, 2, 3, 4, 5, 10, 13, 14};
    return models;
}

struct Fixture
{
    const FakeAnalyzerModels models = makeModels();
    // The document inputs are read into; pristine between inputs.
    std::unique_ptr<Vtl15Cps> document;
    // Change signals the document gave during the current input.
    int changes = 0;
    // The text of a pristine document.
    QByteArray reference;
    // Digests of texts known to read back into a fresh document that writes them again.
    FuzzSeenTexts readBack;

    Fixture()
    {
        renew();
        reference = write(*document);
    }

    // A new document: the defaults, with point names no file of the corpus uses, so that a
    // refused file which still leaves a part behind shows even when the part is all defaults.
    void renew()
    {
        document = std::make_unique<Vtl15Cps>();
        for (int index = 0; index < Vtl15Cps::kPointCount; ++index)
            document->measurementPoint(Vtl15CmgMeasurementPointNumber(index))
                .additional()
                .setPointName(QStringLiteral("untouched %1").arg(index + 1));
        QObject::connect(document.get(), &Vtl15Cps::signalDataChanged, [this] { ++changes; });
        QObject::connect(document.get(), &Vtl15Cps::signalConfigChanged, [this] { ++changes; });
    }

    QByteArray write(Vtl15Cps& target) const
    {
        return Vtl15Csxps(&target, &models, nullptr).serialize();
    }

    Status read(Vtl15Cps& target, const QByteArray& text) const
    {
        return Vtl15Csxps(&target, &models, nullptr).deserialize(text);
    }

    void checkRoundTrip(const QByteArray& text)
    {
        const FuzzSeenTexts::Digest digest = FuzzSeenTexts::digestOf(text);
        if (readBack.contains(digest))
            return;
        Vtl15Cps again;
        if (read(again, text) != Status_Ok || write(again) != text)
            std::abort();
        readBack.insert(digest);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Fixture fixture;

    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    Vtl15Cps& document = *fixture.document;
    document.setLoaded(false);
    fixture.changes = 0;
    const Status status = fixture.read(document, bytes);
    if (!document.isLoaded())
        std::abort();
    if (status == Status_PartiallyRead) {
        // A file read in part keeps the document's own values where it was damaged and takes the
        // rest: the prepared document is made anew.
        fixture.renew();
        return 0;
    }
    if (status != Status_Ok) {
        if (fixture.changes != 0)
            std::abort();
        if (isXmlUnderRoot(bytes, kRoot) && fixture.write(document) != fixture.reference)
            std::abort();
        return 0;
    }
    fixture.checkRoundTrip(fixture.write(document));
    fixture.renew();
    return 0;
}
