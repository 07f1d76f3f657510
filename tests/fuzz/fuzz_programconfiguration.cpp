// fuzz-links: vtl_serializers_xml vtl_models_operations vtl_engines_systems
// Feeds arbitrary text to the reader of the program configuration file and checks what every
// reading must satisfy: no crash, text that is not XML under the file's root is refused
// (Status_ReadError) and changes nothing, and whatever was read is written out and read back into
// fresh groups to the same file text. A file whose groups are partly refused is read in the
// other groups and answers with the first group's refusal, Status_ReadError among them, so that
// status alone does not promise unchanged groups.
//
// Writing the groups is what costs (some 50 kB of text), so the target writes as little as it
// can. One set of groups serves input after input for as long as the reader does not get to its
// elements; text that a quick scan finds not to be XML under the root is only checked for its
// status and for change signals from the groups. Should the scan and the reader's own parser
// disagree (the parser lets some malformed text through), the parser decides. Every other input
// is written out, its text read back into fresh groups (once for each distinct text), and the
// next input gets fresh groups.

#include "ApplicationGroups.h"
#include "FuzzSeenTexts.h"
#include "FuzzXmlScan.h"

#include "Vtl15CsxmApplication.h"
#include "Vtl15XmlElements.h"

#include <QtCore/QByteArray>
#include <QtCore/QObject>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

using namespace Vtl15;

const QString kRoot = QStringLiteral("VantrelConfiguration");

QByteArray write(ApplicationGroups& groups)
{
    return Vtl15CsxmApplication(groups.groups()).serialize();
}

Status read(ApplicationGroups& groups, const QByteArray& text)
{
    return Vtl15CsxmApplication(groups.groups()).deserialize(text);
}

struct Fixture
{
    // The groups inputs are read into; pristine between inputs.
    std::unique_ptr<ApplicationGroups> objects;
    // Change signals the groups gave during the current input.
    int changes = 0;
    // Digests of texts known to read back into fresh groups that write them again.
    FuzzSeenTexts readBack;

    Fixture()
    {
        renew();
        checkRoundTrip(write(*objects));
    }

    // Fresh groups, each observed but the report data, which has no signals.
    void renew()
    {
        objects = std::make_unique<ApplicationGroups>();
        const QList<Vtl15Ipg*> observed = {&objects->configuration, &objects->liveMode,
                                           &objects->analysis, &objects->exportModel,
                                           &objects->media};
        for (Vtl15Ipg* group : observed) {
            QObject::connect(group, &Vtl15Ipg::signalDataChanged, [this] { ++changes; });
            QObject::connect(group, &Vtl15Ipg::signalConfigChanged, [this] { ++changes; });
        }
    }

    void checkRoundTrip(const QByteArray& text)
    {
        const FuzzSeenTexts::Digest digest = FuzzSeenTexts::digestOf(text);
        if (readBack.contains(digest))
            return;
        ApplicationGroups again;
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
    fixture.changes = 0;
    const Status status = read(*fixture.objects, bytes);
    if (!isXmlUnderRoot(bytes, kRoot)) {
        if (status == Status_ReadError && fixture.changes == 0)
            return 0;
        if (!isDocumentNamed(bytes, kRoot))
            std::abort();
    }
    const QByteArray after = write(*fixture.objects);
    fixture.checkRoundTrip(after);
    fixture.renew();
    return 0;
}
