#include "Vtl15IctR26Card.h"

#include "R26DriversLogging.h"
#include "SerialRefusal.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15CefR26IdentificationFile.h"
#include "Vtl15CmdR26Card.h"
#include "Vtl15CmsR26IdentificationFile.h"
#include "Vtl15IcgAnalyzerValidator.h"
#include "Vtl15ImgDirTreeLayout.h"

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace Vtl15 {

namespace {

// The decoded identification file of the R26 family's cards.
constexpr int kIdentificationFileBytes = 48;

} // namespace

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

bool Vtl15IctR26Card::fetchDescriptor(Vtl15ImdCard& descriptor, const QString& rootPath,
                                      ScanRefusal& refusal) const
{
    const Vtl15ImgDirTreeLayout* specs = Vtl15CcgMainModuleUtilities::dirTreeSpecs(name());
    if (specs == nullptr) {
        qWarning() << "unable to obtain dir tree specs";
        return false;
    }
    // A file that does not decode to the 48 bytes every card of the R26 and R35 families holds
    // is no analyzer's: said in the words the R35 family's links use, so that it is told once.
    const QFileInfo file(QDir(rootPath).absoluteFilePath(specs->identityFileName()));
    if (!file.isFile())
        return false;
    // The coded file has the decoded size; another one is not handed to the decoder, which
    // would complain on every scan.
    QByteArray decoded;
    if (file.size() != kIdentificationFileBytes
        || Vtl15CefR26IdentificationFile::decodedContent(rootPath, specs->identityFileName(),
                                                         decoded, true)
            != Status_Ok
        || decoded.size() != kIdentificationFileBytes) {
        refusal.reason = ScanRefusal::Reason_IdentificationUnreadable;
        refusal.location = rootPath;
        refusal.detail = QString::number(file.size());
        return false;
    }
    // Another model's file is passed over silently.
    if (!decoded.startsWith(Vtl15CefR26IdentificationFile::modelTag()))
        return false;
    Vtl15CmsR26IdentificationFile record;
    const Status status = Vtl15CefR26IdentificationFile::read(record, rootPath, *specs);
    if (status != Status_Ok) {
        qCDebug(lcCommunicationR26)
            << "unable to deserialize identification file. status:" << statusToString(status);
        refusal.reason = ScanRefusal::Reason_IdentificationUnreadable;
        refusal.location = rootPath;
        refusal.detail = QString::number(file.size());
        return false;
    }
    const Vtl15IcgAnalyzerValidator* validator =
        Vtl15CcgMainModuleUtilities::analyzerValidator(name());
    if (validator == nullptr) {
        qWarning() << "validator not found";
        return false;
    }
    const Vtl15CmsR26Version version = record.version();
    // The identity answer's seven letters name the family ("OQT-R26"); the model's validator
    // names the variant, as the scan and the registered analyzers do.
    const Vtl15CmdR26Card found(validator->modelName(version.meterName().trimmed()),
                                validator->serialNumberText(version.serialNumber()),
                                version.hardwareVersion().trimmed(),
                                version.firmwareVersion().trimmed(), name(), rootPath);
    descriptor = found;
    return acceptFoundSerial(*validator, descriptor, rootPath, refusal);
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
