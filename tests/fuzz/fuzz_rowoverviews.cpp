// fuzz-links: vtl_models_plots
// Arbitrary bytes as a time plot's stored row overview, the cache file the program reads back
// beside an archive. The file is read as the plot reads it, for an archive that stays the same
// from input to input (fixed path, content and time of change), so that a file its writer made
// for that archive is found. Nothing may crash; an overview read with every level rewrites to the
// same overview. Apart from the file's checks, the head and the levels are also decoded straight
// from the file's blocks (whatever their checksums say): whatever decodes encodes back to the
// same bytes, and its bounds and samples can be asked for.

#include "Vtl15CmstRowOverview.h"
#include "Vtl15CmstRowOverviewFile.h"

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>

#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

using namespace Vtl15;

const QByteArray kKey = QByteArrayLiteral("point 0 averaging 1 columns 1/0/0");
const QByteArray kArchiveBytes = QByteArrayLiteral("archive");
// The magic of the file and the figures before each block (length, checksum).
constexpr int kMagicBytes = 8;
constexpr int kBlockFigureBytes = 12;

// The archive every input is an overview of; empty when it cannot be put in place.
QString archivePath()
{
    static const QString path = [] {
        const QString folder = QDir::temp().filePath(QStringLiteral("vtl-fuzz-rowoverviews"));
        const QString file = folder + QStringLiteral("/archive.trvar20");
        const QDateTime changed = QDateTime::fromMSecsSinceEpoch(1767225600000, Qt::UTC);
        const QFileInfo info(file);
        if (info.size() == kArchiveBytes.size() && info.lastModified() == changed)
            return file;
        QSaveFile save(file);
        if (!QDir().mkpath(folder) || !save.open(QIODevice::WriteOnly)
            || save.write(kArchiveBytes) != kArchiveBytes.size() || !save.commit())
            return QString();
        QFile written(file);
        if (!written.open(QIODevice::ReadWrite)
            || !written.setFileTime(changed, QFileDevice::FileModificationTime))
            return QString();
        return file;
    }();
    return path;
}

// The blocks of a file in the stored layout, their checksums not looked at.
QList<QByteArray> blocksOf(const QByteArray& bytes)
{
    QList<QByteArray> blocks;
    int at = kMagicBytes;
    while (at <= bytes.size() - kBlockFigureBytes) {
        const quint32 length =
            qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(bytes.constData() + at));
        at += kBlockFigureBytes;
        if (length > quint32(bytes.size() - at))
            break;
        blocks.append(bytes.mid(at, int(length)));
        at += int(length);
    }
    return blocks;
}

void askEverything(const Vtl15CmstRowOverview& overview)
{
    for (int s = 0; s < overview.seriesCount(); ++s) {
        overview.bounds(s);
        for (int l = 0; l < overview.levels().size(); ++l) {
            overview.samples(l, s, overview.firstTime(), overview.lastTime());
            overview.samples(l, s, overview.lastTime(), overview.firstTime());
        }
    }
    // A head's period leaves room for every span of the layout.
    for (const int periods : Vtl15CmstRowOverview::kLevelPeriods)
        overview.levelFor(overview.period() * periods);
}

void decodeStraight(const QByteArray& bytes)
{
    // Identity, key, head, then the levels.
    const QList<QByteArray> blocks = blocksOf(bytes);
    if (blocks.size() < 3)
        return;
    Vtl15CmstRowOverview overview = Vtl15CmstRowOverview::decodeHead(blocks.at(2));
    if (overview.isEmpty())
        return;
    if (!(Vtl15CmstRowOverview::decodeHead(overview.encodeHead()) == overview))
        std::abort();
    for (int l = 0; l < overview.levels().size() && 3 + l < blocks.size(); ++l) {
        const QByteArray& level = blocks.at(3 + l);
        if (overview.decodeLevel(l, level)) {
            if (!overview.hasLevel(l) || overview.encodeLevel(l) != level)
                std::abort();
        } else if (overview.hasLevel(l)) {
            std::abort();
        }
    }
    askEverything(overview);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    decodeStraight(bytes);

    const QString archive = archivePath();
    QTemporaryDir folder;
    if (archive.isEmpty() || !folder.isValid())
        return 0;
    const Vtl15CmstRowOverviewFile file(archive, kKey, folder.path());
    {
        QFile stored(file.filePath());
        if (!stored.open(QIODevice::WriteOnly) || stored.write(bytes) != bytes.size())
            return 0;
    }
    std::optional<Vtl15CmstRowOverview> overview = file.load();
    if (!overview)
        return 0;
    bool whole = true;
    for (int l = 0; l < overview->levels().size(); ++l) {
        if (file.loadLevel(*overview, l) != overview->hasLevel(l))
            std::abort();
        whole = whole && overview->hasLevel(l);
    }
    askEverything(*overview);
    if (!whole)
        return 0;

    // Written again by its writer and read back: the same overview.
    QTemporaryDir again;
    if (!again.isValid())
        return 0;
    const Vtl15CmstRowOverviewFile rewritten(archive, kKey, again.path());
    if (!rewritten.store(*overview))
        std::abort();
    std::optional<Vtl15CmstRowOverview> reread = rewritten.load();
    for (int l = 0; reread && l < reread->levels().size(); ++l) {
        if (!rewritten.loadLevel(*reread, l))
            std::abort();
    }
    if (!reread || !(*reread == *overview))
        std::abort();
    return 0;
}
