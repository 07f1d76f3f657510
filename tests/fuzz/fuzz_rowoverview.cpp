// fuzz-links: vtl_models_plots
// Reads arbitrary bytes as a plot overview kept in the user's cache folder. Byte 0 picks the
// form. Even: the rest is a stored head (its length in bytes 1-2, little-endian) followed by the
// levels' stored groups, decoded as a file's blocks are once their checksums passed: a head
// either is refused or decodes, and every level either is refused or loads and is drawn. Odd: the rest
// makes rows (byte 1 the count over four, byte 2 the series, then one value byte per row and
// series, 255 for none), whose overview is kept beside a stand-in archive with its series'
// names, and then damaged by the pairs of bytes that follow (a position in the file in units of
// the byte's value, and the byte xored in; 0 as the second truncates the file there): the file
// then reads back as it was kept or is refused, never half of it, and a level of another head
// is never loaded.

#include "FuzzRequire.h"
#include "FuzzScratch.h"
#include "Vtl15CmstRowOverview.h"
#include "Vtl15CmstRowOverviewFile.h"

#include <QtCore/QFile>

#include <cmath>
#include <cstdint>
#include <optional>

namespace {

constexpr qint64 kPeriod = 600;
constexpr int kMostSeries = 4;

void decodeStored(const QByteArray& bytes)
{
    if (bytes.size() < 2)
        return;
    const int headBytes = quint8(bytes[0]) | quint8(bytes[1]) << 8;
    const QByteArray head = bytes.mid(2, headBytes);
    Vtl15::Vtl15CmstRowOverview overview = Vtl15::Vtl15CmstRowOverview::decodeHead(head);
    if (overview.isEmpty())
        return;
    qint64 at = 2 + qint64(head.size());
    for (int l = 0; l < overview.levels().size(); ++l) {
        const qint64 size = overview.levelBytes(l);
        FUZZ_REQUIRE(size >= 0);
        const QByteArray level = bytes.mid(int(std::min<qint64>(at, bytes.size())),
                                           int(std::min<qint64>(size, 1 << 24)));
        at += size;
        if (overview.decodeLevel(l, level)) {
            FUZZ_REQUIRE(overview.hasLevel(l));
            for (int s = 0; s < overview.seriesCount(); ++s)
                overview.samples(l, s, overview.firstTime(), overview.lastTime());
        }
    }
    for (int s = 0; s < overview.seriesCount(); ++s)
        overview.bounds(s);
}

void damageKept(const QByteArray& bytes)
{
    if (bytes.size() < 2)
        return;
    const int rows = quint8(bytes[0]) * 4 + 1;
    const int seriesCount = quint8(bytes[1]) % kMostSeries + 1;
    QVector<qint64> times;
    QVector<QVector<float>> series(seriesCount);
    int at = 2;
    for (int r = 0; r < rows && at + seriesCount <= bytes.size(); ++r) {
        times.append(kPeriod * (r + 1));
        for (int s = 0; s < seriesCount; ++s) {
            const quint8 value = quint8(bytes[at++]);
            series[s].append(value == 255 ? float(NAN) : float(value));
        }
    }
    if (times.isEmpty())
        return;
    const Vtl15::Vtl15CmstRowOverview overview =
        Vtl15::Vtl15CmstRowOverview::fromRows(kPeriod, times, series);
    FUZZ_REQUIRE(!overview.isEmpty());
    FuzzScratch::clear();
    const QString archive = FuzzScratch::path(QStringLiteral("archive.trvar20"));
    FUZZ_REQUIRE(FuzzScratch::write(QStringLiteral("archive.trvar20"), "rows"));
    const Vtl15::Vtl15CmstRowOverviewFile file(archive, "table",
                                               FuzzScratch::path(QStringLiteral("overviews")));
    QList<QByteArray> names;
    for (int s = 0; s < seriesCount; ++s)
        names.append("1/" + QByteArray::number(s) + "/0/-1/0/0/13/0");
    FUZZ_REQUIRE(file.store(overview, names));
    QFile stored(file.filePath());
    FUZZ_REQUIRE(stored.open(QIODevice::ReadOnly));
    QByteArray kept = stored.readAll();
    stored.close();
    const QByteArray original = kept;
    for (; at + 1 < bytes.size(); at += 2) {
        const qint64 position = qint64(quint8(bytes[at])) * quint8(bytes[at]) % (kept.size() + 1);
        if (bytes[at + 1] == 0)
            kept.truncate(int(position));
        else if (position < kept.size())
            kept[int(position)] = char(kept[int(position)] ^ bytes[at + 1]);
    }
    FUZZ_REQUIRE(FuzzScratch::write(
        QStringLiteral("overviews/") + QFileInfo(file.filePath()).fileName(), kept));
    QList<QByteArray> read;
    std::optional<Vtl15::Vtl15CmstRowOverview> head = file.load(&read);
    if (kept == original) {
        FUZZ_REQUIRE(head && read == names);
    }
    if (!head)
        return;
    bool whole = true;
    for (int l = 0; l < head->levels().size(); ++l)
        whole = file.loadLevel(*head, l) && whole;
    // Every level loaded: what was kept, or a file whose damage the checksums missed that
    // still holds a whole overview of its own.
    if (whole && kept == original)
        FUZZ_REQUIRE(*head == overview);
    // A level of another head is refused.
    Vtl15::Vtl15CmstRowOverview other =
        Vtl15::Vtl15CmstRowOverview::fromRows(kPeriod, {kPeriod}, QVector<QVector<float>>(1, {1}));
    if (!(other.encodeHead() == head->encodeHead())) {
        Vtl15::Vtl15CmstRowOverview unloaded =
            Vtl15::Vtl15CmstRowOverview::decodeHead(other.encodeHead());
        FUZZ_REQUIRE(!file.loadLevel(unloaded, 0) || unloaded.encodeHead() == head->encodeHead());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0 || size > (1 << 20))
        return 0;
    const QByteArray bytes = fuzzBytes(data, size);
    if (quint8(bytes[0]) % 2 == 0)
        decodeStored(bytes.mid(1));
    else
        damageKept(bytes.mid(1));
    return 0;
}
