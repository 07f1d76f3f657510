// fuzz-links: vtl_engines_files
// Arbitrary bytes as the files the download of the Linux-based meters reads from their card:
// the input holds three parts (see FuzzParts.h), a screenshot's caption file, the head of a
// recording's configuration file and the first block of its log. Whatever the bytes: a caption
// is the file's text up to its first zero byte and never longer than the size the listing gave
// (whatever that size, negative or past the file, says), the name a screenshot is saved under is
// one plain file name inside the destination folder, the recording's name is at most 256
// characters without a zero, its standard flag is the flag byte's hexadecimal digits read as a
// decimal number, and its range never ends before it begins.

#include "LinuxMeterCardTexts.h"
#include "Vtl15CmtDateTime.h"
#include "Vtl15CmtDateTimeRange.h"

#include "FuzzParts.h"
#include "FuzzRequire.h"

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QString>

#include <cstdint>
#include <limits>

namespace {

using namespace Vtl;

const QString kFallback = QStringLiteral("SCT00001");

void saveName(const QString& caption)
{
    const QString name = LinuxMeterCardTexts::screenshotFileName(caption, kFallback);
    FUZZ_REQUIRE(!name.isEmpty() && name == name.trimmed());
    FUZZ_REQUIRE(name != QLatin1String(".") && name != QLatin1String(".."));
    for (const QChar c : name)
        FUZZ_REQUIRE(c.unicode() >= 0x20 && !QStringLiteral("\\/:*?\"<>|").contains(c));
    const QDir destination(QStringLiteral("/destination/screens"));
    FUZZ_REQUIRE(QFileInfo(destination.filePath(name + QStringLiteral(".PNG"))).absolutePath()
                 == destination.path());
}

void caption(const QByteArray& file)
{
    const QByteArray text = file.left(file.indexOf('\0') < 0 ? file.size() : file.indexOf('\0'));
    for (const qint64 size :
         {qint64(file.size()), qint64(file.size() / 2), qint64(-1),
          std::numeric_limits<qint64>::max(), qint64(std::numeric_limits<int>::max()) + 1}) {
        const QString read = LinuxMeterCardTexts::screenshotCaption(file, size);
        FUZZ_REQUIRE(!read.contains(QChar(0)));
        const qint64 kept = qBound<qint64>(0, size, file.size());
        FUZZ_REQUIRE(read == QString::fromUtf8(text.left(int(kept))));
        saveName(read);
    }
    saveName(QString::fromLatin1(file));
}

void configurationHead(const QByteArray& file)
{
    const LinuxMeterCardTexts::RecordingHead head = LinuxMeterCardTexts::recordingHead(file);
    FUZZ_REQUIRE(head.name.size() <= 256 && !head.name.contains(QChar(0)));
    if (file.size() <= 404) {
        FUZZ_REQUIRE(!head.standard);
        return;
    }
    const quint8 flag = quint8(file.at(404));
    const bool decimalDigits = (flag >> 4) <= 9 && (flag & 0x0f) <= 9;
    FUZZ_REQUIRE(head.standard == (decimalDigits && flag != 0));
}

void logHead(const QByteArray& file)
{
    const Vtl15::Vtl15CmtDateTimeRange range = LinuxMeterCardTexts::recordingRange(file);
    FUZZ_REQUIRE(!(range.end() < range.begin()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<QByteArray> parts =
        fuzzParts(QByteArray(reinterpret_cast<const char*>(data), int(size)), 3);
    caption(parts.at(0));
    configurationHead(parts.at(1));
    logHead(parts.at(2));
    return 0;
}
