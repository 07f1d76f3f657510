// fuzz-links: vtl_agents_updates
// Arbitrary bytes as an answer of the update server and as the firmware lists kept on disk: the
// record text they share, the version list ("Vtl_UPDATES"), the supported firmware versions
// (served per program version and kept as files), the list of one model's firmware files
// ("version|url|md5"), the firmware database ("firmwares") and the models downloaded without
// asking. The same bytes are also written as each file in a scratch data folder and loaded the
// way the program loads them. Whatever the bytes: the records write and read back to the same
// records (but for a record of one empty field, which writes as an empty line), the version
// lists and the database write out and read back to the same text, a merge raises exactly the
// keys it reports, an entry of a version is the one of that version, and the files on disk load
// as their text reads when the writer can have written it, and are kept aside whole, read as
// empty, otherwise; what a load took in saves and loads again as itself.

#include "AnalyzerModelNames.h"
#include "AnalyzerModelSet.h"
#include "FirmwareDatabase.h"
#include "FirmwareLists.h"
#include "FirmwareUpdateSettings.h"
#include "FuzzRequire.h"
#include "FuzzScratch.h"
#include "NewVersionInformationGetter.h"
#include "RecordText.h"
#include "SupportedFirmwareVersions.h"
#include "UnreadableUserFiles.h"

#include <QtCore/QFile>
#include <QtCore/QStandardPaths>

#include <cstdint>

namespace {

// The program's data folders inside the scratch folder, before anything asks for them.
const bool dataFolderSet =
    qputenv("XDG_DATA_HOME", FuzzScratch::path(QStringLiteral("data")).toLocal8Bit());

// A record of one empty field (a line of zero bytes) writes as an empty line, which reads as no
// record; every other record comes back as it was read.
void checkRecords(const QByteArray& text)
{
    QList<QStringList> records = Updates::readRecords(text);
    records.removeAll(QStringList{QString()});
    FUZZ_REQUIRE(Updates::readRecords(Updates::writeRecords(records)) == records);
}

void checkVersionList(const QByteArray& text)
{
    const Updates::NewVersionInformationGetter list(text);
    FUZZ_REQUIRE(list.isValid() == (list.version() != Vtl15::Vtl15CmgVersion()));
    // A list of fewer than two records names nothing.
    if (Updates::readRecords(text).size() < 2)
        FUZZ_REQUIRE(!list.isValid() && list.installerUrl().isEmpty()
                     && list.installerMd5().isEmpty());
}

void checkSupportedVersions(const QByteArray& text)
{
    const Updates::SupportedFirmwareVersions read =
        Updates::SupportedFirmwareVersions::fromText(text);
    FUZZ_REQUIRE(Updates::SupportedFirmwareVersions::fromText(read.toText()) == read);

    Updates::SupportedFirmwareVersions merged = Updates::builtInSupportedFirmwareVersions();
    const Updates::SupportedFirmwareVersions before = merged;
    const QSet<Updates::Analyzer> raised = Updates::mergeNewer(merged, read);
    for (const Updates::Analyzer& key : read.keys()) {
        FUZZ_REQUIRE(!(merged.version(key) < read.version(key)));
        FUZZ_REQUIRE(raised.contains(key) == (read.version(key) > before.version(key)));
    }
    for (const Updates::Analyzer& key : merged.keys()) {
        if (!raised.contains(key))
            FUZZ_REQUIRE(merged.version(key) == before.version(key));
    }
}

// The entry of a version comes from the first record of that version.
void checkFirmwareList(const QByteArray& text)
{
    const QList<QStringList> records = Updates::readRecords(text);
    for (const QStringList& record : records) {
        const Vtl15::Vtl15CmgVersion version = Vtl15::Vtl15CmgVersion::fromString(record.at(0));
        const Updates::FirmwareEntry entry = Updates::firmwareEntryOfList(text, version);
        for (const QStringList& first : records) {
            if (Vtl15::Vtl15CmgVersion::fromString(first.at(0)) != version)
                continue;
            if (first.size() < 3)
                FUZZ_REQUIRE(entry.isEmpty());
            else
                FUZZ_REQUIRE(entry.md5 == first.at(2).trimmed().toLatin1());
            break;
        }
    }
}

void checkDatabase(const QByteArray& text)
{
    const Updates::FirmwareDatabase database = Updates::FirmwareDatabase::fromText(text);
    const QByteArray written = database.toText();
    FUZZ_REQUIRE(Updates::FirmwareDatabase::fromText(written).toText() == written);
    database.incompleteEntries();
}

void checkModelSet(const QByteArray& text)
{
    const Updates::AnalyzerModelSet models = Updates::AnalyzerModelSet::fromText(text);
    const Updates::AnalyzerModelSet again = Updates::AnalyzerModelSet::fromText(models.toText());
    FUZZ_REQUIRE(again.isAll() == models.isAll() && again.types() == models.types());
}

// Text the record writer can have written as a file of records of at least that many fields:
// empty, or whole lines without a zero byte holding one such record.
bool isWriterText(const QByteArray& text, int fields)
{
    if (text.isEmpty())
        return true;
    if (!text.endsWith('\n') || text.contains('\0'))
        return false;
    for (const QStringList& record : Updates::readRecords(text)) {
        if (record.size() >= fields)
            return true;
    }
    return false;
}

// A load that did not read the file kept it aside whole, told once, and the file is gone; a load
// that read it told nothing.
void checkKept(const QString& path, const QByteArray& text, bool read)
{
    const QList<Vtl15::UnreadableFile> told = Vtl15::takeUnreadableFiles();
    if (read) {
        FUZZ_REQUIRE(told.isEmpty() && QFile::exists(path));
        return;
    }
    FUZZ_REQUIRE(told.size() == 1 && told.first().path == path && !QFile::exists(path));
    QFile copy(told.first().copy);
    FUZZ_REQUIRE(copy.open(QIODevice::ReadOnly) && copy.readAll() == text);
}

// The bytes as every list file on disk, loaded as the program loads them: a file the writer can
// have written reads as its text does; one it cannot is kept aside and reads as empty. Saved and
// loaded again, the same.
void checkFiles(const QByteArray& text)
{
    FuzzScratch::clear();
    Vtl15::takeUnreadableFiles();
    const Updates::FirmwareUpdateSettings settings;
    if (!Updates::writeWholeFile(Updates::FirmwareDatabase::databasePath(), text)
        || !Updates::writeWholeFile(settings.deliveredVersionsPath(), text)
        || !Updates::writeWholeFile(settings.announcedVersionsPath(), text)
        || !Updates::writeWholeFile(settings.automaticDownloadPath(), text))
        return;
    const bool databaseRead = isWriterText(text, Updates::FirmwareDatabase::kDatabaseFields);
    const QByteArray expected =
        databaseRead ? Updates::FirmwareDatabase::fromText(text).toText() : QByteArray();
    Updates::FirmwareDatabase database;
    database.load();
    FUZZ_REQUIRE(database.toText() == expected);
    checkKept(Updates::FirmwareDatabase::databasePath(), text, databaseRead);
    // A change that changes nothing saves the same database, which reads again as itself.
    FUZZ_REQUIRE(Updates::FirmwareDatabase::update([](Updates::FirmwareDatabase&) {}));
    database.load();
    FUZZ_REQUIRE(database.toText() == expected);
    FUZZ_REQUIRE(Vtl15::takeUnreadableFiles().isEmpty());

    // Only read: taken as it reads, never kept aside.
    FUZZ_REQUIRE(settings.deliveredVersions()
                 == Updates::SupportedFirmwareVersions::fromText(text));
    const bool announcedRead =
        isWriterText(text, Updates::SupportedFirmwareVersions::kRecordFields);
    const Updates::SupportedFirmwareVersions announced = settings.announcedVersions();
    FUZZ_REQUIRE(
        announced
        == (announcedRead ? settings.deliveredVersions() : Updates::SupportedFirmwareVersions()));
    checkKept(settings.announcedVersionsPath(), text, announcedRead);
    FUZZ_REQUIRE(settings.setAnnouncedVersions(announced));
    FUZZ_REQUIRE(settings.announcedVersions() == announced);

    const bool modelsRead = isWriterText(text, 1);
    const Updates::AnalyzerModelSet models = settings.automaticDownload();
    FUZZ_REQUIRE(models.types()
                 == (modelsRead ? Updates::AnalyzerModelSet::fromText(text).types() : QSet<int>()));
    checkKept(settings.automaticDownloadPath(), text, modelsRead);
    FUZZ_REQUIRE(settings.setAutomaticDownload(models));
    const Updates::AnalyzerModelSet again = settings.automaticDownload();
    FUZZ_REQUIRE(again.isAll() == models.isAll() && again.types() == models.types());
    FUZZ_REQUIRE(Vtl15::takeUnreadableFiles().isEmpty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FUZZ_REQUIRE(dataFolderSet);
    const QByteArray text = fuzzBytes(data, size);
    checkRecords(text);
    checkVersionList(text);
    checkSupportedVersions(text);
    checkFirmwareList(text);
    checkDatabase(text);
    checkModelSet(text);
    checkFiles(text);
    return 0;
}
