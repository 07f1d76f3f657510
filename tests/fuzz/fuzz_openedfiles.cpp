// fuzz-links: vtl_agents_core vtl_engines_files Qt5::Sql
// Arbitrary bytes as a file the user opens (command line, the other instance, open actions): the
// program's recogniser of its kind and each of the matchers it asks (earlier-generation analysis
// database, analysis archive, program configuration, dump, earlier and present analyzer
// settings), and the same bytes as the message of another instance naming files to open. The
// seeds are one small file of each kind and damaged copies. Whatever the bytes: every matcher
// answers, the kind is the one of the first matcher that accepts, and looking changes nothing on
// disk: the file keeps its bytes and nothing appears beside it.

#include "FuzzRequire.h"
#include "FuzzScratch.h"
#include "Vtl15CagMimeDispatcher.h"
#include "Vtl15CefFileTypeAnalysisVtl10.h"
#include "Vtl15CefFileTypeAnalysisVtl15.h"
#include "Vtl15CefFileTypeConfigVtl15.h"
#include "Vtl15CefFileTypeDump.h"
#include "Vtl15CefFileTypeSettingsVtl10.h"
#include "Vtl15CefFileTypeSettingsVtl15.h"
#include "Vtl15CeimRawArchive.h"

#include <cstdint>
#include <memory>

namespace {

std::unique_ptr<Vtl15::Vtl15IeimRawArchive> openRaw(const QString& path)
{
    auto raw = std::make_unique<Vtl15::Vtl15CeimRawArchive>(path);
    if (!raw->isOpen())
        return nullptr;
    return raw;
}

QStringList folderEntries()
{
    return QDir(FuzzScratch::folder().path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ensureFuzzApplication();
    const QByteArray bytes = fuzzBytes(data, size);
    FuzzScratch::clear();
    if (!FuzzScratch::write(QStringLiteral("opened"), bytes))
        return 0;
    const QString path = FuzzScratch::path(QStringLiteral("opened"));
    const QStringList before = folderEntries();

    const Vtl15::Vtl15CefFileTypeAnalysisVtl10 analysisVtl10;
    const Vtl15::Vtl15CefFileTypeAnalysisVtl15 analysisVtl15;
    const Vtl15::Vtl15CefFileTypeConfigVtl15 configVtl15;
    const Vtl15::Vtl15CefFileTypeDump dump(openRaw);
    const Vtl15::Vtl15CefFileTypeSettingsVtl10 settingsVtl10;
    const Vtl15::Vtl15CefFileTypeSettingsVtl15 settingsVtl15;
    const Vtl15::Vtl15IefFileTypeMatcher* const matchers[] = {
        &analysisVtl10, &analysisVtl15, &configVtl15, &dump, &settingsVtl10, &settingsVtl15};
    int first = 0;
    for (const Vtl15::Vtl15IefFileTypeMatcher* matcher : matchers) {
        if (matcher->matches(path) && first == 0)
            first = matcher->fileType();
    }
    FUZZ_REQUIRE(Vtl15::Vtl15CagMimeDispatcher::fileType(path) == first);

    QFile file(path);
    FUZZ_REQUIRE(file.open(QIODevice::ReadOnly) && file.readAll() == bytes);
    FUZZ_REQUIRE(folderEntries() == before);

    // The same bytes as another instance's message: its arguments, the last existing path.
    const QString message = QString::fromUtf8(bytes);
    const QStringList arguments = Vtl15::Vtl15CagMimeDispatcher::messageArguments(message);
    Vtl15::Vtl15CagMimeDispatcher::lastExistingPath(arguments);
    if (!message.isEmpty() && !message.contains(QLatin1Char('"')))
        FUZZ_REQUIRE(Vtl15::Vtl15CagMimeDispatcher::messageArguments(
                         Vtl15::Vtl15CagMimeDispatcher::message({message}))
                     == QStringList{message});
    return 0;
}
