#include "SimCard.h"

#include "ModelModules.h"
#include "PqcFrames.h"
#include "SimAesEncoder.h"
#include "SimFiles.h"
#include "SimModels.h"
#include "SimNormFile.h"
#include "SimR35Analyzer.h"
#include "SimSecondLayoutCard.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15CmgAnalyzerFeatures.h"
#include "Vtl15CmgModelDescription.h"
#include "Vtl15CmgR35CrcCalculator.h"
#include "Vtl15CmgR35DirTreeLayout.h"
#include "Vtl15CmsR35IdentificationFile.h"
#include "Vtl15CssR35msIdentificationFile_Entire.h"

#include <QtCore/QDataStream>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QSaveFile>

#include <exception>

namespace Vtl {

using namespace Vtl15;

namespace {

// The log's recordings begin on a day of 2026 chosen by the seed.
constexpr qint64 kLogStartSecs = 1767225600;
constexpr qint64 kSecondsPerDay = 86400;
constexpr qint64 kSecondsPerHour = 3600;
// The largest recording file a card takes here.
constexpr qint64 kMaximumFileBytes = qint64(64) * 1024 * 1024;
// The folder of a simulated model's data below its module's folder.
const QString kSimulatorDataName = QStringLiteral("DATA");
// The frame revision of the recording-configuration files.
constexpr int kConfigurationInterpreter = OqtCommunication::kInterpreterIndexV9;

// A 32-bit xorshift generator; the whole card's randomness comes from it.
class Generator
{
public:
    explicit Generator(quint32 seed)
        : m_state(seed == 0 ? 0x9E3779B9u : seed)
    {
    }
    quint32 next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state;
    }

private:
    quint32 m_state;
};

// A seed of its own for every file, from the run's seed and the file's path.
quint32 fileSeed(quint32 seed, const QString& path)
{
    const QByteArray name = path.toUtf8();
    const QByteArray crc = Vtl15CmgR35CrcCalculator().calculate(name);
    return seed ^ (quint32(quint8(crc.at(0))) << 24) ^ (quint32(quint8(crc.at(1))) << 8)
        ^ quint32(name.size());
}

} // namespace

QByteArray SimCard::logBytes(const SimR35Identity& identity, quint32 seed,
                             const QList<Vtl15CmgMeasurementPointNumber>& points)
{
    // One closed recording per point, the lines as the analyzer writes them: code, point digit,
    // date and time with milliseconds, text ("M01" a start by the user, "M11" a stop by the user).
    Generator generator(seed);
    const qint64 start = kLogStartSecs + qint64(generator.next() % kSecondsPerDay);
    QByteArray text = QByteArrayLiteral("I000 ")
        + QDateTime::fromSecsSinceEpoch(start, Qt::UTC)
              .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))
              .toLatin1()
        + " Info: " + identity.model.toLatin1() + ' ' + identity.serialNumber.toLatin1() + "\r\n";
    for (const Vtl15CmgMeasurementPointNumber& measurementPoint : points) {
        const int point = measurementPoint.number();
        const qint64 begin = start + point * kSecondsPerHour;
        const qint64 end = begin + kSecondsPerHour / 2 + qint64(generator.next() % kSecondsPerHour);
        const auto line = [point](const char* code, qint64 secs, const QByteArray& what) {
            return QByteArray(code) + QByteArray::number(point) + ' '
                + QDateTime::fromSecsSinceEpoch(secs, Qt::UTC)
                      .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))
                      .toLatin1()
                + ' ' + what + "\r\n";
        };
        const QByteArray named = ", POINT " + QByteArray::number(point);
        text += line("M01", begin, "Measurements started by user" + named);
        text += line("M11", end, "Measurements stopped by user" + named);
    }
    return text;
}

bool SimCard::parseFile(const QString& text, File* file)
{
    static const QRegularExpression pattern(QStringLiteral("^([^:]+):(\\d+)$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return false;
    const QString path = QDir::cleanPath(match.captured(1));
    const qint64 size = match.captured(2).toLongLong();
    if (path.startsWith(QLatin1String("..")) || QDir::isAbsolutePath(path)
        || size > kMaximumFileBytes)
        return false;
    file->path = path;
    file->size = size;
    return true;
}

QByteArray SimCard::recordingBytes(quint32 seed, const QString& path, qint64 size)
{
    Generator generator(fileSeed(seed, path));
    QByteArray bytes(int(size), Qt::Uninitialized);
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(generator.next() >> 24);
    return bytes;
}

QByteArray SimCard::identificationBytes(const SimR35Identity& identity)
{
    Vtl15CmsR35IdentificationFile record;
    record.setAnalyzerInfo(SimR35Analyzer::infoOf(identity));
    record.setCode(Vtl15CmsR35Pin(identity.pin));
    Vtl15CmsR35DiskQuotaGeometry geometry;
    geometry.setBytesPerCluster(SimR35Analyzer::kBytesPerCluster);
    geometry.setClusterCount(SimR35Analyzer::kClusterCount);
    Vtl15CmsR35DiskQuota quota;
    for (int point = 0; point < SimR35Analyzer::kPointCount; ++point)
        quota.setQuota(Vtl15CmgMeasurementPointNumber(point), 100.0f / SimR35Analyzer::kPointCount);
    geometry.setDiskQuota(quota);
    record.setDiskQuotaSpecs(geometry);
    QByteArray bytes;
    if (Vtl15CssR35msIdentificationFile_Entire(&record).serialize(bytes) != Status_Ok)
        return QByteArray();
    return bytes;
}

QByteArray SimCard::configurationBytes(int point)
{
    std::vector<std::uint8_t> configuration;
    try {
        const auto data = OqtCommunication::createConfiguration(kConfigurationInterpreter);
        data->setPointNumber(std::uint8_t(point));
        configuration = OqtCommunication::writeConfiguration(*data, kConfigurationInterpreter);
    } catch (const std::exception& error) {
        qWarning() << "unable to build the recording configuration:" << error.what();
        return QByteArray();
    }
    const QByteArray frame(reinterpret_cast<const char*>(configuration.data()),
                           int(configuration.size()));
    // The program's reader checks a configuration file by the CRC in its last two bytes.
    return frame + Vtl15CmgR35CrcCalculator().calculate(frame);
}

const Vtl15ImgDirTreeLayout* SimCard::programLayout(const QString& model)
{
    // The layout the program's description of the model hands out, so the simulators (OQT-R18P,
    // OQT-R69P) and the variants (OQT-R35B, OQT-R35M) get theirs too.
    const Vtl15CmgModelDescription* description = simModelDescription(model);
    return description ? description->dirTreeSpecs() : nullptr;
}

QString SimCard::simulatorDataFolder(const QString& model)
{
    const Vtl15CmgModelDescription* description = simModelDescription(model);
    if (description == nullptr || description->features() == nullptr
        || !description->features()->feature(Vtl15ImgAnalyzerFeatures::Feature_IsSimulator))
        return QString();
    return description->moduleId() + QLatin1Char('/') + kSimulatorDataName;
}

bool SimCard::generate(const QString& folder, const SimR35Identity& identity, quint32 seed,
                       const QList<File>& recordings, const QByteArray& identityKey,
                       const Vtl15ImgDirTreeLayout* layout)
{
    bool ok = writeImage(folder, identity, seed, identityKey, layout,
                         SimSecondLayoutCard::keepsSecondLayout(identity.model));
    ok = writeRecordings(folder, seed, recordings) && ok;
    // The simulated models' data retrieval lists the module's folder and opens what it finds
    // there; a folder of its own keeps that image out of the card's format. It is what the
    // analyzer hands over its link, so its points stay the frames its link exchanges.
    const QString data = simulatorDataFolder(identity.model);
    if (!data.isEmpty())
        ok = writeImage(QDir(folder).filePath(data), identity, seed, identityKey,
                        layout ? layout : programLayout(identity.model), false)
            && ok;
    return ok;
}

bool SimCard::writeImage(const QString& folder, const SimR35Identity& identity, quint32 seed,
                         const QByteArray& identityKey, const Vtl15ImgDirTreeLayout* cardLayout,
                         bool secondLayoutPoints)
{
    const QDir root(folder);
    static const Vtl15CmgR35DirTreeLayout kR35Layout;
    const Vtl15ImgDirTreeLayout& layout = cardLayout ? *cardLayout : kR35Layout;
    bool ok = writeSimFile(root.filePath(layout.logFileName()),
                           logBytes(identity, seed, layout.measurementPoints()));
    if (!identityKey.isEmpty()) {
        const QByteArray coded = SimAesEncoder(identityKey).encrypt(identificationBytes(identity));
        if (coded.isEmpty()) {
            qWarning("unable to code the identification file");
            ok = false;
        } else {
            ok = writeSimFile(root.filePath(layout.identityFileName()), coded) && ok;
        }
    }

    const QByteArray norm = SimNormFile::payload();
    if (norm.isEmpty())
        ok = false;
    for (const Vtl15CmgMeasurementPointNumber& point : layout.measurementPoints()) {
        const QString pointFolder = root.filePath(layout.pointFolder(point));
        // The R43 line's cards keep their points in the second layout instead of a frame.
        const QByteArray configuration = secondLayoutPoints
            ? SimSecondLayoutCard::configurationBytes(point.number())
            : configurationBytes(point.number());
        if (configuration.isEmpty())
            return false;
        ok =
            writeSimFile(QDir(pointFolder).filePath(layout.pointDataFileName(point)), configuration)
            && ok;
        if (layout.hasNormConfigFile())
            ok = writeSimFile(
                     QDir(pointFolder).filePath(Vtl15ImgDirTreeLayout::normConfigFileName()), norm)
                && ok;
    }
    return ok;
}

bool SimCard::writeRecordings(const QString& folder, quint32 seed, const QList<File>& recordings)
{
    const QDir root(folder);
    bool ok = true;
    for (const File& file : recordings) {
        const QString path = QDir::cleanPath(root.filePath(file.path));
        if (!path.startsWith(QDir::cleanPath(root.absolutePath()) + QLatin1Char('/'))
            && !path.startsWith(QDir::cleanPath(folder) + QLatin1Char('/'))) {
            qWarning() << "card file outside the card:" << file.path;
            ok = false;
            continue;
        }
        ok = writeSimFile(path, recordingBytes(seed, file.path, file.size)) && ok;
    }
    return ok;
}

} // namespace Vtl
