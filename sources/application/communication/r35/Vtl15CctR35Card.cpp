#include "Vtl15CctR35Card.h"

#include "CardDrivePaths.h"
#include "R35DriversLogging.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15CesDriveEnumerator.h"
#include "Vtl15CmsR35IdentificationFile.h"
#include "Vtl15IcgAnalyzerValidator.h"
#include "Vtl15ImgDirTreeLayout.h"

#include <QtCore/QDebug>
#include <QtCore/QMutexLocker>

namespace Vtl15 {

void Vtl15CctR35Card::setProgramExcludedPathsSource(std::function<QStringList()> source)
{
    setProgramExcludedCardPathsSource(std::move(source));
}

Vtl15CctR35Card::Vtl15CctR35Card(const QString& moduleId, QObject* parent)
    : Vtl15CctR35Card(moduleId, std::make_unique<Vtl15CcfR35Card>(), parent)
{
}

Vtl15CctR35Card::Vtl15CctR35Card(const QString& moduleId, std::unique_ptr<Vtl15CcfR35Card> files,
                                 QObject* parent)
    : Vtl15CctR35Card(
        moduleId, std::make_unique<Vtl15CctR35TaskSpoolerCard>(moduleId, std::move(files), nullptr),
        parent)
{
}

Vtl15CctR35Card::Vtl15CctR35Card(const QString& moduleId,
                                 std::unique_ptr<Vtl15CctR35TaskSpoolerCard> spooler,
                                 QObject* parent)
    : Vtl15Ict(moduleId, parent)
    , m_files(&spooler->files())
{
    m_spooler = std::move(spooler);
}

Vtl15CctR35Card::Vtl15CctR35Card(const QString& moduleId,
                                 std::unique_ptr<Vtl15IctTaskSpooler> spooler,
                                 const Vtl15CcfR35Card& files, QObject* parent)
    : Vtl15Ict(moduleId, parent)
    , m_spooler(std::move(spooler))
    , m_files(&files)
{
}

const Vtl15CefR35IdentificationFile& Vtl15CctR35Card::identificationFile() const
{
    return m_files->identificationFile();
}

Vtl15CctR35Card::~Vtl15CctR35Card() = default;

Status Vtl15CctR35Card::processTelegram(Vtl15Itg* telegram, bool retry)
{
    Q_UNUSED(telegram)
    Q_UNUSED(retry)
    return Status_NotSupported;
}

bool Vtl15CctR35Card::accepts(const Vtl15Imd& descriptor) const
{
    if (descriptor.medium() != Vtl15Imd::Medium_SDCard || descriptor.module() != name())
        return false;
    QMutexLocker locker(&m_lock);
    for (const Vtl15CmdR35Card& found : m_found) {
        if (found.serial() == descriptor.serial() && found.path() == descriptor.path())
            return true;
    }
    return false;
}

QStringList Vtl15CctR35Card::drivePaths() const
{
    return cardDrivePaths(m_volumes ? m_volumes() : Vtl15CesDriveEnumerator::drives(),
                          m_excludedPaths ? m_excludedPaths() : programExcludedCardPaths());
}

bool Vtl15CctR35Card::fetchDescriptor(Vtl15CmdR35Card& descriptor, const QString& drivePath) const
{
    const Vtl15ImgDirTreeLayout* specs = Vtl15CcgMainModuleUtilities::dirTreeSpecs(name());
    if (specs == nullptr) {
        qWarning() << "unable to obtain dir tree specs"
                   << "status:" << statusToString(Status_NotFound);
        return false;
    }
    const Vtl15CefR35IdentificationFile& identification = identificationFile();
    if (!identification.matches(drivePath, identification.relativePath(*specs)))
        return false;
    Vtl15CmsR35IdentificationFile record;
    const Status status = identification.read(record, drivePath, *specs);
    if (status != Status_Ok) {
        qWarning() << "unable to deserialize identification file. status:"
                   << statusToString(status);
        return false;
    }
    Vtl15IcgAnalyzerValidator* validator = Vtl15CcgMainModuleUtilities::analyzerValidator(name());
    if (validator == nullptr) {
        qWarning() << "validator not found";
        return false;
    }
    const Vtl15CmsR35AnalyzerInfo& info = record.analyzerInfo();
    Vtl15CmdR35Card found(info.meterName(), validator->serialNumberText(info.serialNumber()),
                          info.hardwareVersion(), info.firmwareVersionNumber(), name(), drivePath);
    descriptor = found;
    return validator->isSerialNumberValid(descriptor.serial());
}

bool Vtl15CctR35Card::isPinValid(const QVariant& pin,
                                 const Vtl15CmsR35IdentificationFile& record) const
{
    Vtl15IcgAnalyzerValidator* validator = Vtl15CcgMainModuleUtilities::analyzerValidator(name());
    if (validator == nullptr) {
        qWarning() << "validator not found";
        return false;
    }
    const QVariant stored = validator->pinValue(QVariant(int(record.code().code())));
    // A validator without PIN form compares the numbers themselves.
    if (!stored.isValid())
        return pin.toString() == QString::number(record.code().code());
    // Both in the validator's form: a number is padded like the stored PIN, a text stays as it
    // was typed, so a text without the leading zeros does not match.
    const QVariant given = validator->pinValue(pin);
    return given.isValid() && given.toString() == stored.toString();
}

Vtl15CmdR35Card Vtl15CctR35Card::current() const
{
    QMutexLocker locker(&m_lock);
    return m_current;
}

std::vector<std::unique_ptr<Vtl15Imd>> Vtl15CctR35Card::deviceList()
{
    {
        QMutexLocker locker(&m_lock);
        m_found.clear();
    }
    std::vector<std::unique_ptr<Vtl15Imd>> result;
    const QStringList paths = drivePaths();
    for (int i = 0; i < paths.size(); ++i) {
        if (isTerminated())
            break;
        Vtl15CmdR35Card descriptor;
        if (fetchDescriptor(descriptor, paths.at(i))) {
            {
                QMutexLocker locker(&m_lock);
                m_found.append(descriptor);
            }
            result.push_back(std::make_unique<Vtl15CmdR35Card>(descriptor));
            emit signalFound(descriptor, this);
        }
        emit signalScanningProgress(float(i + 1) / float(paths.size()), this);
    }
    if (paths.isEmpty())
        emit signalScanningProgress(1.0f, this);
    return result;
}

Status Vtl15CctR35Card::openDevice(const Vtl15Imd& descriptor, const QVariant& options)
{
    const Vtl15ImgDirTreeLayout* specs = Vtl15CcgMainModuleUtilities::dirTreeSpecs(name());
    if (specs == nullptr) {
        qWarning() << "unable to obtain dir tree specs"
                   << "status:" << statusToString(Status_NotFound);
        return Status_NotFound;
    }
    if (!accepts(descriptor))
        return Status_NotFound;
    Vtl15CmsR35IdentificationFile record;
    const Status status = identificationFile().read(record, descriptor.path(), *specs);
    if (status != Status_Ok)
        return status;
    if (!isPinValid(options, record)) {
        // The PIN that was tried is not written anywhere.
        qCDebug(lcCommunicationR35) << "invalid pin";
        return Status_AccessDenied;
    }
    Vtl15CmdR35Card opened;
    if (!fetchDescriptor(opened, descriptor.path()))
        return Status_NotFound;
    QMutexLocker locker(&m_lock);
    m_current = opened;
    return Status_Ok;
}

Status Vtl15CctR35Card::closeDevice(bool abort)
{
    Q_UNUSED(abort)
    QMutexLocker locker(&m_lock);
    m_current = Vtl15CmdR35Card();
    return Status_Ok;
}

} // namespace Vtl15
