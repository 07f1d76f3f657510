#include "Vtl15CmstRowOverviewFile.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDateTime>
#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QMutex>
#include <QtCore/QSaveFile>
#include <QtCore/QStandardPaths>
#include <QtCore/QtEndian>

#include <charconv>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Vtl15 {

namespace {

// An overview held in memory until its file is written: the archive's identity and the key it
// was made for, the names of its series and the overview, every level loaded.
struct HeldOverview
{
    QByteArray identity;
    QByteArray key;
    QList<QByteArray> series;
    Vtl15CmstRowOverview overview;
};

// The overviews held, by their files' paths, and their guard.
struct HeldOverviews
{
    QMutex mutex;
    QHash<QString, HeldOverview> byFile;
};

HeldOverviews& heldOverviews()
{
    static HeldOverviews held;
    return held;
}

// The overview held for the file, when it was made for this identity and key.
std::optional<HeldOverview> heldFor(const QString& file, const QByteArray& identity,
                                    const QByteArray& key)
{
    HeldOverviews& held = heldOverviews();
    const QMutexLocker lock(&held.mutex);
    const auto found = held.byFile.constFind(file);
    if (found == held.byFile.constEnd() || found->identity != identity || found->key != key)
        return std::nullopt;
    return *found;
}

// The first bytes of every overview file; the number before the line end is the layout's.
constexpr char kMagic[8] = {'V', 'T', 'L', 'O', 'V', 'W', '\x05', '\n'};
constexpr char kFolderName[] = "overviews";
constexpr char kSuffix[] = ".ovw";
// The longest identity, key and head a file may hold.
constexpr qint64 kMostHeadBytes = 16 * 1024 * 1024;
// The most a column adds to a plot's key: eight numbers of at most 20 characters, each after a
// separator.
constexpr int kMostColumnKeyBytes = 8 * 21;

// The numbers of a column's key written from text on, where kMostColumnKeyBytes - 1 characters
// have room; the end of what was written.
char* columnText(const Vtl15CmgValueTypeWithUnit& column, char* text)
{
    const Vtl15CmgValueType& type = column.valueType();
    const qint64 fields[] = {
        int(type.measureType()),   int(type.channel()),    type.value(),
        int(type.harmonicOrder()), int(type.calculated()), int(type.alternate()),
        int(column.averaging()),   column.unit()};
    char* at = text;
    char* const end = text + kMostColumnKeyBytes - 1;
    for (const qint64 field : fields) {
        if (at != text)
            *at++ = '/';
        at = std::to_chars(at, end, field).ptr;
    }
    return at;
}

// One word mixed into a running checksum.
quint64 mixed(quint64 h, quint64 word)
{
    constexpr quint64 kPrime = 0x100000001b3ull;
    h ^= word;
    h *= kPrime;
    return h ^ (h >> 29);
}

// A 64-bit checksum of the bytes, which a first screen computes over the level it draws before
// it draws it, so that the check must cost less than reading the level: eight running sums,
// each of every eighth word and of the product of the word's two halves once a key of its lane
// is mixed into it (so that a changed word changes the sum, also where a half of it is 0).
// Every kStirBytes each sum is stirred, so that words swapped between stretches change it too;
// at the end the sums and the bytes left are mixed into one. Two halves multiplied into 64 bits
// is what a vector unit of two 64-bit lanes does at once (SSE2, which every x86-64 has): a
// year's level is checked and copied in about a third of the time sixteen sums of 64-bit
// products took. With a target, the bytes are copied there on the way, so that a level is
// checked and loaded in one pass over it.
constexpr int kSumLanes = 8;
constexpr qint64 kStripeBytes = 8 * kSumLanes;
constexpr qint64 kStirBytes = 1024;
constexpr quint64 kLaneKeys[kSumLanes] = {
    0x9e3779b97f4a7c15ull, 0xc2b2ae3d27d4eb4full, 0x165667b19e3779f9ull, 0x85ebca77c2b2ae63ull,
    0x27d4eb2f165667c5ull, 0xff51afd7ed558ccdull, 0xc4ceb9fe1a85ec53ull, 0x9fb21c651e98df25ull};
constexpr quint32 kStirPrime = 0x9e3779b1u;

#if defined(__SSE2__) && Q_BYTE_ORDER == Q_LITTLE_ENDIAN
// The sums, two to a register.
class LaneSums
{
public:
    explicit LaneSums(quint64 seed)
    {
        for (int v = 0; v < kVectors; ++v) {
            m_keys[v] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kLaneKeys + 2 * v));
            m_sums[v] = _mm_xor_si128(m_keys[v], _mm_set1_epi64x(qint64(seed)));
        }
    }
    template <bool kCopy>
    void add(const uchar* stripe, uchar* to)
    {
        for (int v = 0; v < kVectors; ++v) {
            const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(stripe + 16 * v));
            const __m128i x = _mm_xor_si128(w, m_keys[v]);
            const __m128i product = _mm_mul_epu32(x, _mm_srli_epi64(x, 32));
            m_sums[v] = _mm_add_epi64(m_sums[v], _mm_add_epi64(product, w));
            if (kCopy)
                _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 16 * v), w);
        }
    }
    void stir()
    {
        const __m128i prime = _mm_set1_epi32(int(kStirPrime));
        for (__m128i& sum : m_sums) {
            const __m128i a = _mm_xor_si128(sum, _mm_srli_epi64(sum, 47));
            const __m128i low = _mm_mul_epu32(a, prime);
            const __m128i high = _mm_slli_epi64(_mm_mul_epu32(_mm_srli_epi64(a, 32), prime), 32);
            sum = _mm_add_epi64(low, high);
        }
    }
    quint64 lane(int l) const
    {
        quint64 sums[kSumLanes];
        for (int v = 0; v < kVectors; ++v)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(sums + 2 * v), m_sums[v]);
        return sums[l];
    }

private:
    static constexpr int kVectors = kSumLanes / 2;
    __m128i m_keys[kVectors];
    __m128i m_sums[kVectors];
};
#else
// The sums, one word each; the same sums as the vector unit's.
class LaneSums
{
public:
    explicit LaneSums(quint64 seed)
    {
        for (int l = 0; l < kSumLanes; ++l)
            m_sums[l] = kLaneKeys[l] ^ seed;
    }
    template <bool kCopy>
    void add(const uchar* stripe, uchar* to)
    {
        for (int l = 0; l < kSumLanes; ++l) {
            const quint64 w = qFromLittleEndian<quint64>(stripe + 8 * l);
            const quint64 x = w ^ kLaneKeys[l];
            m_sums[l] += (x & 0xffffffffu) * (x >> 32) + w;
        }
        if (kCopy)
            std::memcpy(to, stripe, size_t(kStripeBytes));
    }
    void stir()
    {
        for (quint64& sum : m_sums)
            sum = (sum ^ (sum >> 47)) * kStirPrime;
    }
    quint64 lane(int l) const { return m_sums[l]; }

private:
    quint64 m_sums[kSumLanes];
};
#endif

template <bool kCopy>
quint64 checksumOf(const uchar* data, qint64 size, uchar* to)
{
    const quint64 seed = 0xcbf29ce484222325ull ^ quint64(size);
    LaneSums sums(seed);
    qint64 i = 0;
    for (; i + kStirBytes <= size; i += kStirBytes) {
        for (qint64 s = 0; s < kStirBytes; s += kStripeBytes)
            sums.add<kCopy>(data + i + s, kCopy ? to + i + s : nullptr);
        sums.stir();
    }
    for (; i + kStripeBytes <= size; i += kStripeBytes)
        sums.add<kCopy>(data + i, kCopy ? to + i : nullptr);
    if (kCopy)
        std::memcpy(to + i, data + i, size_t(size - i));
    quint64 h = seed;
    for (int l = 0; l < kSumLanes; ++l)
        h = mixed(h, sums.lane(l));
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
// when the file is not one of the archive's identity and key, or damaged. The head and the
// series' names are the file's bytes too.
QByteArray headOf(FileBytes& bytes, const QByteArray& id, const QByteArray& key, QByteArray& series)
{
    const uchar* magic = bytes.take(qint64(sizeof kMagic));
    QByteArray storedId;
    QByteArray storedKey;
    QByteArray head;
    if (id.isEmpty() || !magic || std::memcmp(magic, kMagic, sizeof kMagic) != 0
        || !takeBlock(bytes, storedId, kMostHeadBytes) || storedId != id
        || !takeBlock(bytes, storedKey, kMostHeadBytes) || storedKey != key
        || !takeBlock(bytes, series, kMostHeadBytes) || !takeBlock(bytes, head, kMostHeadBytes))
        return QByteArray();
    return head;
}

// The names of the series as a block holds them, one after the other, each ended by a line
// end; none for an empty block, and none (false) for a block not ended by one.
bool seriesOf(const QByteArray& block, QList<QByteArray>& names)
{
    names.clear();
    if (block.isEmpty())
        return true;
    if (!block.endsWith('\n'))
        return false;
    names = block.left(block.size() - 1).split('\n');
    return true;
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
        *text = ' ';
        key.append(text, int(columnText(column, text + 1) - text));
    }
    return key;
}

QByteArray Vtl15CmstRowOverviewFile::columnKey(const Vtl15CmgValueTypeWithUnit& column)
{
    char text[kMostColumnKeyBytes];
    return QByteArray(text, int(columnText(column, text) - text));
}

QByteArray Vtl15CmstRowOverviewFile::tableKey(int point, int averaging, bool decorated)
{
    return "table point " + QByteArray::number(point) + " averaging "
        + QByteArray::number(averaging) + (decorated ? " decorated" : " plain");
}

Vtl15CmstRowOverviewFile::Place Vtl15CmstRowOverviewFile::place() const
{
    const QFileInfo info(m_archivePath);
    const QString canonical = info.canonicalFilePath();
    Place place;
    if (canonical.isEmpty())
        return place;
    // Named by the archive and the key only: the overview of the archive's new state replaces
    // the one of its state before.
    const QByteArray name =
        QCryptographicHash::hash(canonical.toUtf8() + '\0' + m_key, QCryptographicHash::Sha1)
            .toHex();
    place.file = m_folder + QLatin1Char('/') + QString::fromLatin1(name) + QLatin1String(kSuffix);
    if (info.isFile()) {
        place.identity = canonical.toUtf8() + '\n'
            + QByteArray::number(info.lastModified().toMSecsSinceEpoch()) + '\n'
            + QByteArray::number(info.size());
    }
    return place;
}

QString Vtl15CmstRowOverviewFile::filePath() const
{
    return place().file;
}

std::optional<Vtl15CmstRowOverview> Vtl15CmstRowOverviewFile::load(QList<QByteArray>* series) const
{
    const Place place = this->place();
    if (place.identity.isEmpty())
        return std::nullopt;
    if (std::optional<HeldOverview> held = heldFor(place.file, place.identity, m_key)) {
        if (series)
            *series = held->series;
        return std::move(held->overview);
    }
    QFile file(place.file);
    if (place.identity.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    FileBytes bytes(file);
    QByteArray seriesBlock;
    const QByteArray head = headOf(bytes, place.identity, m_key, seriesBlock);
    if (head.isEmpty())
        return std::nullopt;
    Vtl15CmstRowOverview overview = Vtl15CmstRowOverview::decodeHead(head);
    QList<QByteArray> names;
    if (overview.isEmpty() || !seriesOf(seriesBlock, names)
        || (!names.isEmpty() && names.size() != overview.seriesCount()))
        return std::nullopt;
    if (series) {
        // The names are copied: the file's bytes go with it.
        series->clear();
        for (const QByteArray& name : qAsConst(names))
            series->append(QByteArray(name.constData(), name.size()));
    }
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
    const Place place = this->place();
    if (place.identity.isEmpty())
        return false;
    if (const std::optional<HeldOverview> held = heldFor(place.file, place.identity, m_key)) {
        if (held->overview.encodeHead() == overview.encodeHead()
            && held->overview.hasLevel(level)) {
            overview = held->overview;
            return true;
        }
    }
    QFile file(place.file);
    if (place.identity.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    FileBytes bytes(file);
    QByteArray series;
    const QByteArray head = headOf(bytes, place.identity, m_key, series);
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

bool Vtl15CmstRowOverviewFile::fitToKeep(const Place& place, const Vtl15CmstRowOverview& overview,
                                         const QList<QByteArray>& series)
{
    if (place.identity.isEmpty() || overview.isEmpty()
        || (!series.isEmpty() && series.size() != overview.seriesCount()))
        return false;
    for (const QByteArray& name : series) {
        if (name.isEmpty() || name.contains('\n'))
            return false;
    }
    for (int l = 0; l < overview.levels().size(); ++l) {
        if (!overview.hasLevel(l))
            return false;
    }
    return true;
}

bool Vtl15CmstRowOverviewFile::hold(const Vtl15CmstRowOverview& overview,
                                    const QList<QByteArray>& series) const
{
    const Place place = this->place();
    if (!fitToKeep(place, overview, series))
        return false;
    HeldOverviews& held = heldOverviews();
    const QMutexLocker lock(&held.mutex);
    held.byFile.insert(place.file, HeldOverview{place.identity, m_key, series, overview});
    return true;
}

bool Vtl15CmstRowOverviewFile::store(const Vtl15CmstRowOverview& overview,
                                     const QList<QByteArray>& series) const
{
    const Place place = this->place();
    // Whatever becomes of the writing, the file answers from now on.
    struct Release
    {
        const QString& file;
        ~Release()
        {
            HeldOverviews& held = heldOverviews();
            const QMutexLocker lock(&held.mutex);
            held.byFile.remove(file);
        }
    } release{place.file};
    const QByteArray& id = place.identity;
    if (!fitToKeep(place, overview, series))
        return false;
    QByteArray seriesBlock;
    for (const QByteArray& name : series)
        seriesBlock += name + '\n';
    if (!QDir().mkpath(m_folder)) {
        qWarning() << "Cannot create the folder of plot overviews" << m_folder;
        return false;
    }
    QByteArray bytes(kMagic, int(sizeof kMagic));
    putBlock(bytes, id);
    putBlock(bytes, m_key);
    putBlock(bytes, seriesBlock);
    putBlock(bytes, overview.encodeHead());
    for (int l = 0; l < overview.levels().size(); ++l)
        putBlock(bytes, overview.encodeLevel(l));
    QSaveFile file(place.file);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        qWarning() << "Cannot write the plot overview" << file.fileName() << file.errorString();
        return false;
    }
    pruneFolder(m_folder, file.fileName(), m_mostFolderBytes);
    return true;
}

} // namespace Vtl15
