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

namespace Vtl15 {

namespace {

// The first bytes of every overview file.
constexpr char kMagic[8] = {'V', 'T', 'L', 'O', 'V', 'W', '\x01', '\n'};
constexpr char kFolderName[] = "overviews";
constexpr char kSuffix[] = ".ovw";

// A 64-bit checksum of the bytes, a word at a time (a first screen reads the whole overview, so
// the check must cost less than reading it).
quint64 checksum(const QByteArray& bytes)
{
    constexpr quint64 kPrime = 0x100000001b3ull;
    quint64 h = 0xcbf29ce484222325ull ^ quint64(bytes.size());
    const uchar* data = reinterpret_cast<const uchar*>(bytes.constData());
    const qint64 size = bytes.size();
    qint64 i = 0;
    for (; i + 8 <= size; i += 8) {
        h ^= qFromLittleEndian<quint64>(data + i);
        h *= kPrime;
        h ^= h >> 29;
    }
    for (; i < size; ++i) {
        h ^= data[i];
        h *= kPrime;
    }
    return h;
}

void putBlock(QByteArray& out, const QByteArray& block)
{
    uchar length[4];
    qToLittleEndian(quint32(block.size()), length);
    out.append(reinterpret_cast<const char*>(length), 4);
    out.append(block);
}

// The block at offset, moving offset past it; false when the bytes end inside it.
bool takeBlock(const QByteArray& in, int& offset, QByteArray& block)
{
    if (in.size() - offset < 4)
        return false;
    const quint32 length =
        qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(in.constData()) + offset);
    offset += 4;
    if (quint32(in.size() - offset) < length)
        return false;
    block = in.mid(offset, int(length));
    offset += int(length);
    return true;
}

} // namespace

Vtl15CmstRowOverviewFile::Vtl15CmstRowOverviewFile(const QString& archivePath,
                                                   const QByteArray& key, const QString& folder)
    : m_archivePath(archivePath)
    , m_key(key)
    , m_folder(folder)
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
    for (const Vtl15CmgValueTypeWithUnit& column : columns) {
        const Vtl15CmgValueType& type = column.valueType();
        key += " " + QByteArray::number(int(type.measureType())) + "/"
            + QByteArray::number(int(type.channel())) + "/" + QByteArray::number(type.value()) + "/"
            + QByteArray::number(int(type.harmonicOrder())) + "/"
            + QByteArray::number(int(type.calculated())) + "/"
            + QByteArray::number(int(type.alternate())) + "/"
            + QByteArray::number(int(column.averaging())) + "/" + QByteArray::number(column.unit());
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
    const QByteArray id = identity();
    if (id.isEmpty())
        return std::nullopt;
    QFile file(filePath());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (bytes.size() < int(sizeof kMagic) + 8
        || !bytes.startsWith(QByteArray::fromRawData(kMagic, int(sizeof kMagic))))
        return std::nullopt;
    int offset = int(sizeof kMagic);
    QByteArray storedId;
    QByteArray storedKey;
    if (!takeBlock(bytes, offset, storedId) || !takeBlock(bytes, offset, storedKey)
        || storedId != id || storedKey != m_key || bytes.size() - offset < 8)
        return std::nullopt;
    const quint64 sum =
        qFromLittleEndian<quint64>(reinterpret_cast<const uchar*>(bytes.constData()) + offset);
    offset += 8;
    const QByteArray payload =
        QByteArray::fromRawData(bytes.constData() + offset, bytes.size() - offset);
    if (checksum(payload) != sum)
        return std::nullopt;
    Vtl15CmstRowOverview overview = Vtl15CmstRowOverview::decode(payload);
    if (overview.isEmpty())
        return std::nullopt;
    return overview;
}

bool Vtl15CmstRowOverviewFile::store(const Vtl15CmstRowOverview& overview) const
{
    const QByteArray id = identity();
    if (id.isEmpty() || overview.isEmpty())
        return false;
    if (!QDir().mkpath(m_folder)) {
        qWarning() << "Cannot create the folder of plot overviews" << m_folder;
        return false;
    }
    const QByteArray payload = overview.encode();
    QByteArray bytes(kMagic, int(sizeof kMagic));
    putBlock(bytes, id);
    putBlock(bytes, m_key);
    uchar sum[8];
    qToLittleEndian(checksum(payload), sum);
    bytes.append(reinterpret_cast<const char*>(sum), 8);
    bytes.append(payload);
    QSaveFile file(filePath());
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        qWarning() << "Cannot write the plot overview" << file.fileName() << file.errorString();
        return false;
    }
    return true;
}

} // namespace Vtl15
