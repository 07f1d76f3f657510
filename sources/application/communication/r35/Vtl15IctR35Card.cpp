#include "Vtl15IctR35Card.h"

#include "R35DriversLogging.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15CcsR35Card.h"
#include "Vtl15CmsR35IdentificationFile.h"
#include "Vtl15IcgAnalyzerValidator.h"
#include "Vtl15ImgDirTreeLayout.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15IctR35Card::Vtl15IctR35Card(const QString& moduleId, QObject* parent)
    : Vtl15IctCard(moduleId, parent)
{
}

Vtl15IctR35Card::~Vtl15IctR35Card() = default;

std::unique_ptr<Vtl15ImdCard> Vtl15IctR35Card::createDescriptor() const
{
    return std::make_unique<Vtl15CmdR35Card>();
}

bool Vtl15IctR35Card::fetchDescriptor(Vtl15ImdCard& descriptor, const QString& rootPath,
                                      ScanRefusal& refusal) const
{
    const Vtl15ImgDirTreeLayout* specs = Vtl15CcgMainModuleUtilities::dirTreeSpecs(name());
    if (specs == nullptr) {
        qWarning() << "unable to obtain dir tree specs"
                   << "status:" << statusToString(Status_NotFound);
        return false;
    }
    const Vtl15CefR35IdentificationFile& identification = identificationFile();
    const QString identificationPath = identification.relativePath(*specs);
    // A file that no analyzer of the family writes makes the folder no card at all; every model
    // of the family says so in the same words, which the scan's listeners take as one.
    qint64 size = 0;
    if (identification.isForeignLayout(rootPath, identificationPath, size)) {
        refusal.reason = ScanRefusal::Reason_IdentificationUnreadable;
        refusal.location = rootPath;
        refusal.detail = QString::number(size);
        return false;
    }
    // Drives without the file or with another model's file are passed over silently.
    if (!identification.matches(rootPath, identificationPath))
        return false;
    Vtl15CmsR35IdentificationFile record;
    const Status status = identification.read(record, rootPath, *specs);
    if (status != Status_Ok) {
        qCDebug(lcCommunicationR35)
            << "unable to deserialize identification file. status:" << statusToString(status);
        refusal.reason = ScanRefusal::Reason_IdentificationUnreadable;
        refusal.location = rootPath;
        refusal.detail = QString::number(size);
        return false;
    }
    Vtl15IcgAnalyzerValidator* validator = Vtl15CcgMainModuleUtilities::analyzerValidator(name());
    if (validator == nullptr) {
        qWarning() << "validator not found";
        return false;
    }
    const Vtl15CmsR35AnalyzerInfo& info = record.analyzerInfo();
    // The model's validator names the analyzer and the board is "HW" and the hardware version,
    // as the other links and the scan do.
    const Vtl15CmdR35Card found(
        validator->modelName(info.meterName()), validator->serialNumberText(info.serialNumber()),
        info.prefixedHardwareVersion(), info.firmwareVersionNumber(), name(), rootPath);
    descriptor = found;
    refusal.location = rootPath;
    refusal.model = descriptor.name();
    refusal.serial = descriptor.serial();
    if (!validator->isSerialNumberValid(descriptor.serial())) {
        refusal.reason = ScanRefusal::Reason_SerialRefused;
        refusal.detail = validator->serialNumberPatternsText();
        return false;
    }
    // Offered, the card would be opened and then lost when its settings are read.
    const Vtl15CcsR35Card* session = cardSession();
    const QString missing = session ? session->missingCardFile(rootPath, *specs) : QString();
    if (!missing.isEmpty()) {
        refusal.reason = ScanRefusal::Reason_CardFileMissing;
        refusal.detail = missing;
        return false;
    }
    refusal = ScanRefusal();
    return true;
}

Status Vtl15IctR35Card::openPrivatePost(const QString& rootPath, const QVariant& access)
{
    const Vtl15ImgDirTreeLayout* specs = Vtl15CcgMainModuleUtilities::dirTreeSpecs(name());
    if (specs == nullptr) {
        qWarning() << "unable to obtain dir tree specs"
                   << "status:" << statusToString(Status_NotFound);
        return Status_NotFound;
    }
    Vtl15CmsR35IdentificationFile record;
    const Status status = identificationFile().read(record, rootPath, *specs);
    if (status != Status_Ok)
        return status;
    if (!isPinValid(access, record)) {
        // The PIN that was tried is not written anywhere.
        qCDebug(lcCommunicationR35) << "invalid pin";
        return Status_AccessDenied;
    }
    return Status_Ok;
}

bool Vtl15IctR35Card::isPinValid(const QVariant& pin,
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

} // namespace Vtl15
