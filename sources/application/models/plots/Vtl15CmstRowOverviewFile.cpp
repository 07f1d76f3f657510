#include "Vtl15CmstRowOverviewFile.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDateTime>
#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QStandardPaths>
#include <QtCore/QtEndian>

#include <charconv>
#include <cstring>

namespace Vtl15 {

namespace {

// The first bytes of every overview file; the number before the line end is the layout's.
constexpr char kMagic[8] = {'V', 'T', 'L', 'O', 'V', 'W', '\x03', '\n'};
constexpr char kFolderName[] = "overviews";
constexpr char kSuffix[] = ".ovw";
// The longest identity, key and head a file may hold.
constexpr qint64 kMostHeadBytes = 16 * 1024 * 1024;
// The most a column adds to a plot's key: eight numbers of at most 20 characters, each after a
// separator.
constexpr int kMostColumnKeyBytes = 8 * 21;

// One word mixed into a running checksum.
quint64 mixed(quint64 h, quint64 word)
{
    constexpr quint64 kPrime = 0x100000001b3ull;
    h ^= word;
    h *= kPrime;
    return h ^ (h >> 29);
}

// A 64-bit checksum of the bytes (a first screen reads the level it draws, so the check must
// cost less than reading it): sixteen running sums over every sixteenth word, which the
// processor mixes side by side where one sum would wait for each multiplication, folded into one
// with the words left. Four sums took about 1.7 times as long over a year's level. With a
// target, the bytes are copied there on the way, so that a level is checked and loaded in one
// pass over it.
template <bool kCopy>
quint64 checksumOf(const uchar* data, qint64 size, uchar* to)
{
    constexpr int kLanes = 16;
    const quint64 seed = 0xcbf29ce484222325ull ^ quint64(size);
    quint64 lanes[kLanes];
    for (int l = 0; l < kLanes; ++l)
        lanes[l] = mixed(seed, quint64(l));
    qint64 i = 0;
    for (; i + 8 * kLanes <= size; i += 8 * kLanes) {
        for (int l = 0; l < kLanes; ++l)
            lanes[l] = mixed(lanes[l], qFromLittleEndian<quint64>(data + i + 8 * l));
        if (kCopy)
            std::memcpy(to + i, data + i, 8 * kLanes);
    }
    if (kCopy)
        std::memcpy(to + i, data + i, size_t(size - i));
    quint64 h = seed;
    for (const quint64 lane : lanes)
        h = mixed(h, lane);
    for (; i + 8 <= size; i += 8)
        h = mixed(h, qFromLittleEndian<quint64>(data + i));
    for (; i < size; ++i)
        h = mixed(h, data[i]);
    return h;
}

quint64 checksum(const QByteArray& bytes)
{
    return checksumOf<false>(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size(),
                             nullptr);
}

// A level's copy, checked against the checksum its block gives (the context).
bool checkedCopy(uchar* to, const uchar* from, qint64 size, const void* context)
{
    return checksumOf<true>(from, size, to) == *static_cast<const quint64*>(context);
}

// A block: its length, the checksum of its bytes, its bytes.
void putBlock(QByteArray& out, const QByteArray& block)
{
    uchar figures[12];
    qToLittleEndian(quint32(block.size()), figures);
    qToLittleEndian(checksum(block), figures + 4);
    out.append(reinterpret_cast<const char*>(figures), 12);
    out.append(block);
}

// The bytes of a file opened for reading, taken from the front: mapped where the system maps
// files (a level is then checked and decoded where the file's bytes lie, without a copy), else
// read whole. Valid while the file stays open; an overview file is only ever replaced whole,
// through a save file, never written in place, so that the bytes mapped stay as they were.
class FileBytes
{
public:
    explicit FileBytes(QFile& file)
    {
        const qint64 size = file.size();
        if (size <= 0)
            return;
        m_data = file.map(0, size);
        if (m_data) {
            m_left = size;
            return;
        }
        m_copy = file.readAll();
        m_data = reinterpret_cast<const uchar*>(m_copy.constData());
        m_left = m_copy.size();
    }

    // The next size bytes; null when the file ends before.
    const uchar* take(qint64 size)
    {
        if (size < 0 || size > m_left)
            return nullptr;
        const uchar* at = m_data;
        m_data += size;
        m_left -= size;
        return at;
    }

private:
    QByteArray m_copy;
    const uchar* m_data = nullptr;
    qint64 m_left = 0;
};

// The next block of the file, its checksum checked, as bytes that stay the file's (valid while
// it is open); false when the file ends inside it, it is longer than most or its bytes are
// damaged.
bool takeBlock(FileBytes& bytes, QByteArray& block, qint64 most)
{
    const uchar* figures = bytes.take(12);
    if (!figures)
        return false;
    const quint32 length = qFromLittleEndian<quint32>(figures);
    if (qint64(length) > most)
        return false;
    const uchar* at = bytes.take(qint64(length));
    if (!at)
        return false;
    block = QByteArray::fromRawData(reinterpret_cast<const char*>(at), int(length));
    return checksum(block) == qFromLittleEndian<quint64>(figures + 4);
}

// The overview's head from the file's bytes, which are left at the first level's block; empty
// when the file is not one of the archive's identity and key, or damaged. The head is the
// file's bytes too.
QByteArray headOf(FileBytes& bytes, const QByteArray& id, const QByteArray& key)
{
    const uchar* magic = bytes.take(qint64(sizeof kMagic));
    QByteArray storedId;
    QByteArray storedKey;
    QByteArray head;
    if (id.isEmpty() || !magic || std::memcmp(magic, kMagic, sizeof kMagic) != 0
        || !takeBlock(bytes, storedId, kMostHeadBytes) || storedId != id
        || !takeBlock(bytes, storedKey, kMostHeadBytes) || storedKey != key
        || !takeBlock(bytes, head, kMostHeadBytes))
        return QByteArray();
    return head;
}

// Removes the oldest overviews of the folder but the one kept until all fit in most bytes.
void pruneFolder(const QString& folder, const QString& kept, qint64 most)
{
    const QFileInfoList files = QDir(folder).entryInfoList(
        {QStringLiteral("*") + QLatin1String(kSuffix)}, QDir::Files, QDir::Time);
    qint64 total = 0;
    for (const QFileInfo& info : files) {
        total += info.size();
        if (total > most && info.absoluteFilePath() != QFileInfo(kept).absoluteFilePath())
            QFile::remove(info.absoluteFilePath());
    }
}

} // namespace

Vtl15CmstRowOverviewFile::Vtl15CmstRowOverviewFile(const QString& archivePath,
                                                   const QByteArray& key, const QString& folder,
                                                   qint64 mostFolderBytes)
    : m_archivePath(archivePath)
    , m_key(key)
    , m_folder(folder)
    , m_mostFolderBytes(mostFolderBytes)
{
}

QString Vtl15CmstRowOverviewFile::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QLatin1Char('/')
        + QLatin1String(kFolderName);
}

QByteArray Vtl15CmstRowOverviewFile::plotKey(int point, int averaging,
                                             const QVector<Vtl15CmgValueTypeWithUnit>& columns,
                                             const Vtl15CmtDateTimeRange& range,
                                             double firstCurrent, double secondCurrent)
{
    QByteArray key = "point " + QByteArray::number(point) + " averaging "
        + QByteArray::number(averaging) + " range "
        + QByteArray::number(range.begin().nanoseconds()) + "-"
        + QByteArray::number(range.end().nanoseconds()) + " currents "
        + QByteArray::number(firstCurrent, 'g', 17) + " "
        + QByteArray::number(secondCurrent, 'g', 17) + " columns";
    // Every plot is keyed before it is drawn: a plot of every quantity has some hundreds of
    // columns, whose numbers are written into one buffer rather than each through an array of
    // its own.
    char text[kMostColumnKeyBytes];
    for (const Vtl15CmgValueTypeWithUnit& column : columns) {
        const Vtl15CmgValueType& type = column.valueType();
        const qint64 fields[] = {
            int(type.measureType()),   int(type.channel()),    type.value(),
            int(type.harmonicOrder()), int(type.calculated()), int(type.alternate()),
            int(column.averaging()),   column.unit()};
        char* at = text;
        for (const qint64 field : fields) {
            const char separator = at == text ? ' ' : '/';
            *at++ = separator;
            at = std::to_chars(at, text + sizeof text, field).ptr;
        }
        key.append(text, int(at - text));
    }
    return key;
}

QByteArray Vtl15CmstRowOverviewFile::identity() const
{
    const QFileInfo info(m_archivePath);
    const QString canonical = info.canonicalFilePath();
    if (canonical.isEmpty() || !info.isFile())
        return QByteArray();
    return canonical.toUtf8() + '\n' + QByteArray::number(info.lastModified().toMSecsSinceEpoch())
        + '\n' + QByteArray::number(info.size());
}

QString Vtl15CmstRowOverviewFile::filePath() const
{
    // Named by the archive and the key only: the overview of the archive's new state replaces
    // the one of its state before.
    const QString canonical = QFileInfo(m_archivePath).canonicalFilePath();
    if (canonical.isEmpty())
        return QString();
    const QByteArray name =
        QCryptographicHash::hash(canonical.toUtf8() + '\0' + m_key, QCryptographicHash::Sha1)
            .toHex();
    return m_folder + QLatin1Char('/') + QString::fromLatin1(name) + QLatin1String(kSuffix);
}

std::optional<Vtl15CmstRowOverview> Vtl15CmstRowOverviewFile::load() const
{
    QFile file(filePath());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    FileBytes bytes(file);
    const QByteArray head = headOf(bytes, identity(), m_key);
    if (head.isEmpty())
        return std::nullopt;
    Vtl15CmstRowOverview overview = Vtl15CmstRowOverview::decodeHead(head);
    if (overview.isEmpty())
        return std::nullopt;
    return overview;
}

bool Vtl15CmstRowOverviewFile::loadLevel(Vtl15CmstRowOverview& overview, int level) const
{
    if (level < 0 || level >= overview.levels().size())
        return false;
    if (overview.hasLevel(level))
        return true;
    // The file may have been made again since its head was read: only the same overview's
    // level is taken.
    QFile file(filePath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    FileBytes bytes(file);
    const QByteArray head = headOf(bytes, identity(), m_key);
    if (head.isEmpty() || head != overview.encodeHead())
        return false;
    for (int l = 0; l < level; ++l) {
        if (!bytes.take(12 + overview.levelBytes(l)))
            return false;
    }
    // The level's block is checked as it is copied into the overview.
    const uchar* figures = bytes.take(12);
    if (!figures || qint64(qFromLittleEndian<quint32>(figures)) != overview.levelBytes(level))
        return false;
    const uchar* at = bytes.take(overview.levelBytes(level));
    const quint64 expected = qFromLittleEndian<quint64>(figures + 4);
    return at
        && overview.decodeLevel(level, at, overview.levelBytes(level), checkedCopy, &expected);
}

bool Vtl15CmstRowOverviewFile::store(const Vtl15CmstRowOverview& overview) const
{
    const QByteArray id = identity();
    if (id.isEmpty() || overview.isEmpty())
        return false;
    for (int l = 0; l < overview.levels().size(); ++l) {
        if (!overview.hasLevel(l))
            return false;
    }
    if (!QDir().mkpath(m_folder)) {
        qWarning() << "Cannot create the folder of plot overviews" << m_folder;
        return false;
    }
    QByteArray bytes(kMagic, int(sizeof kMagic));
    putBlock(bytes, id);
    putBlock(bytes, m_key);
    putBlock(bytes, overview.encodeHead());
    for (int l = 0; l < overview.levels().size(); ++l)
        putBlock(bytes, overview.encodeLevel(l));
    QSaveFile file(filePath());
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        qWarning() << "Cannot write the plot overview" << file.fileName() << file.errorString();
        return false;
    }
    pruneFolder(m_folder, file.fileName(), m_mostFolderBytes);
    return true;
}

} // namespace Vtl15
