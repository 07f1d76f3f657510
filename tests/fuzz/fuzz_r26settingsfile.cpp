// fuzz-links: vtl_serializers_xml
// Feeds arbitrary text to the reader of the earlier-generation R26 settings file ("OQTR26") and
// checks what every reading must satisfy: no crash, a refused file leaves the record exactly as
// it was, and an accepted one writes out and reads back to the same text.
//
// Each input reads into a copy of one prepared record (a plain value, cheap to copy) and compares
// the record itself instead of its written text, so a refused input costs little more than its
// reading. Only accepted files are written, and a text already shown to read back to itself is
// not read back again.

#include "FuzzSeenTexts.h"

#include "Vtl15CsxR26msAnalyzer.h"

#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15CmsR26Analyzer.h"

#include <QtCore/QByteArray>

#include <cstdint>
#include <cstdlib>

namespace {

using namespace Vtl15;

// Every part of the record, including the recording action and card geometry, which the file
// does not hold and so must come out of any reading as they went in.
bool sameRecord(const Vtl15CmsR26Analyzer& a, const Vtl15CmsR26Analyzer& b)
{
    for (int index = 0; index < Vtl15CmsR26Analyzer::kPointCount; ++index) {
        const Vtl15CmgMeasurementPointNumber number(index);
        if (a.point(number) != b.point(number))
            return false;
    }
    return a.memoryAllocation() == b.memoryAllocation()
        && a.registrationProtection() == b.registrationProtection()
        && a.registrationEnable() == b.registrationEnable() && a.diskGeometry() == b.diskGeometry();
}

// The record every input starts from: the defaults, with point names no file of the corpus
// uses, so that a refused file which still leaves a point behind shows even when the point is
// all defaults. Also the texts known to read back to themselves.
struct Fixture
{
    Vtl15CmsR26Analyzer prepared;
    FuzzSeenTexts readBack;

    Fixture()
    {
        for (int index = 0; index < Vtl15CmsR26Analyzer::kPointCount; ++index) {
            const Vtl15CmgMeasurementPointNumber number(index);
            Vtl15CmsR26MeasurementPoint point = prepared.point(number);
            point.setName(QStringLiteral("untouched %1").arg(index + 1));
            prepared.setPoint(number, point);
        }
        // The comparison must see a copy as equal, or every refusal would look like a change.
        const Vtl15CmsR26Analyzer copy = prepared;
        if (!sameRecord(copy, prepared))
            std::abort();
    }
};

// The record's text must read into a fresh record that writes the same text again.
void checkRoundTrip(Fixture& fixture, Vtl15CmsR26Analyzer& analyzer)
{
    const QByteArray written = Vtl15CsxR26msAnalyzer(&analyzer).serialize();
    const FuzzSeenTexts::Digest digest = FuzzSeenTexts::digestOf(written);
    if (fixture.readBack.contains(digest))
        return;
    Vtl15CmsR26Analyzer again = fixture.prepared;
    if (Vtl15CsxR26msAnalyzer(&again).read(written) != Status_Ok
        || Vtl15CsxR26msAnalyzer(&again).serialize() != written)
        std::abort();
    fixture.readBack.insert(digest);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Fixture fixture;

    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    Vtl15CmsR26Analyzer analyzer = fixture.prepared;
    const Status status = Vtl15CsxR26msAnalyzer(&analyzer).read(bytes);
    if (status != Status_Ok) {
        // A file read in part keeps the record's own values where it was damaged.
        if (status != Status_PartiallyRead && !sameRecord(analyzer, fixture.prepared))
            std::abort();
        return 0;
    }
    if (!Vtl15CsxR26msAnalyzer::isDocument(bytes))
        std::abort();
    checkRoundTrip(fixture, analyzer);
    return 0;
}
