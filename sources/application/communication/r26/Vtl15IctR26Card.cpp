#include "Vtl15IctR26Card.h"

#include "R26DriversLogging.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15CefR26IdentificationFile.h"
#include "Vtl15CmdR26Card.h"
#include "Vtl15CmsR26IdentificationFile.h"
#include "Vtl15IcgAnalyzerValidator.h"
#include "Vtl15ImgDirTreeLayout.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15IctR26Card::Vtl15IctR26Card(const QString& moduleName, QObject* parent)
    : Vtl15IctCard(moduleName, parent)
{
}

Vtl15IctR26Card::~Vtl15IctR26Card() = default;

QString Vtl15IctR26Card::recordingsFolder() const
{
    return QString();
}

std::unique_ptr<Vtl15ImdCard> Vtl15IctR26Card::createDescriptor() const
{
    return std::make_unique<Vtl15CmdR26Card>();
}

bool Vtl15IctR26Card::readIdentification(Vtl15CmsR26IdentificationFile& record,
                                         const QString& rootPath, Status& status) const
{
    const Vtl15ImgDirTreeLayout* specs = Vtl15CcgMainModuleUtilities::dirTreeSpecs(name());
    if (specs == nullptr) {
        qWarning() << "unable to obtain dir tree specs";
        status = Status_NotFound;
        return false;
    }
    status = Vtl15CefR26IdentificationFile::read(record, rootPath, *specs);
    return status == Status_Ok;
}

bool Vtl15IctR26Card::fetchDescriptor(Vtl15ImdCard& descriptor, const QString& rootPath) const
{
    const Vtl15ImgDirTreeLayout* specs = Vtl15CcgMainModuleUtilities::dirTreeSpecs(name());
    if (specs == nullptr) {
        qWarning() << "unable to obtain dir tree specs";
        return false;
    }
    // Drives without the file, with another model's file or with one that does not decode are
    // passed over silently.
    if (!Vtl15CefR26IdentificationFile::isOwnFile(rootPath, specs->identityFileName()))
        return false;
    Vtl15CmsR26IdentificationFile record;
    const Status status = Vtl15CefR26IdentificationFile::read(record, rootPath, *specs);
    if (status != Status_Ok) {
        qWarning() << "unable to deserialize identification file. status:"
                   << statusToString(status);
        return false;
    }
    const Vtl15IcgAnalyzerValidator* validator =
        Vtl15CcgMainModuleUtilities::analyzerValidator(name());
    if (validator == nullptr) {
        qWarning() << "validator not found";
        return false;
    }
    const Vtl15CmsR26Version version = record.version();
    const Vtl15CmdR26Card found(
        version.meterName().trimmed(), validator->serialNumberText(version.serialNumber()),
        version.hardwareVersion().trimmed(), version.firmwareVersion().trimmed(), name(), rootPath);
    descriptor = found;
    return validator->isSerialNumberValid(descriptor.serial());
}

Status Vtl15IctR26Card::openPrivatePost(const QString& rootPath, const QVariant& access)
{
    Vtl15CmsR26IdentificationFile record;
    Status status = Status_Ok;
    if (!readIdentification(record, rootPath, status))
        return status;
    const Vtl15IcgAnalyzerValidator* validator =
        Vtl15CcgMainModuleUtilities::analyzerValidator(name());
    if (validator == nullptr) {
        qWarning() << "validator not found";
        return Status_NotFound;
    }
    // Both in the validator's form: a number is padded to the PIN's width like the stored code,
    // a text stays as it was typed, so a text without the leading zeros does not match.
    const QVariant stored = validator->pinValue(QVariant(int(record.pin().code())));
    const QVariant given = validator->pinValue(access);
    if (!stored.isValid() || !given.isValid() || given.toString() != stored.toString()) {
        // The PIN that was tried is not written anywhere.
        qCDebug(lcCommunicationR26) << "invalid pin";
        return Status_AccessDenied;
    }
    return Status_Ok;
}

} // namespace Vtl15
