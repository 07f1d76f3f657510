#include "Vtl15CcdR35.h"

#include "FileSystemR35Provider.h"
#include "Vtl15CcgMainModuleUtilities.h"

#include <QtCore/QDate>
#include <QtCore/QDebug>
#include <QtCore/QRegularExpression>

namespace Vtl15 {

Vtl15CcdR35::Vtl15CcdR35(QObject* parent)
    : Vtl15Icd(parent)
{
}

QSet<Vtl15Imo::Operation> Vtl15CcdR35::supportedOperations() const
{
    return {Vtl15Imo::Operation_PointSize, Vtl15Imo::Operation_PointDownload,
            Vtl15Imo::Operation_PointRemove, Vtl15Imo::Operation_LogImport,
            Vtl15Imo::Operation_LogRecover};
}

Status Vtl15CcdR35::process(Vtl15Imo& operation)
{
    if (operation.type() == Vtl15Imo::Operation_ScreenDownload)
        return Status_NotSet;
    if (!supportedOperations().contains(operation.type())) {
        qWarning() << "Unsupported operation:" << int(operation.type())
                   << "status:" << statusToString(Status_ArgumentInvalid);
        return Status_ArgumentInvalid;
    }
    qWarning() << "card routines not available for operation:" << int(operation.type())
               << "status:" << statusToString(Status_NotSet);
    return Status_NotSet;
}

QString Vtl15CcdR35::dateFolderFormat() const
{
    return QStringLiteral("yyyyMMdd");
}

QString Vtl15CcdR35::fileNameStem(const QString& dateFolder) const
{
    return QDate::fromString(dateFolder, dateFolderFormat()).toString(QStringLiteral("yyMMdd"));
}

QString Vtl15CcdR35::recordingExtensions() const
{
    return QStringLiteral("PQA|VOV|PQR|PQS|RUV");
}

QString Vtl15CcdR35::recordingFilePattern(const QString& dateFolder) const
{
    return QStringLiteral("^%1\\d{2}\\.(%2)$")
        .arg(QRegularExpression::escape(fileNameStem(dateFolder)), recordingExtensions());
}

bool Vtl15CcdR35::isDateFolder(const QString& folder) const
{
    return QDate::fromString(folder, dateFolderFormat()).isValid();
}

bool Vtl15CcdR35::isRecordingFile(const QString& dateFolder, const QString& fileName) const
{
    // A folder that is no date would leave the pattern without its date: it holds no recordings.
    return isDateFolder(dateFolder)
        && QRegularExpression(recordingFilePattern(dateFolder)).match(fileName).hasMatch();
}

QString Vtl15CcdR35::layoutModelName() const
{
    return Vtl::FileSystemR35Provider().modelName();
}

const Vtl15ImgDirTreeLayout* Vtl15CcdR35::dirTreeSpecs() const
{
    const Vtl15ImgDirTreeLayout* layout =
        Vtl15CcgMainModuleUtilities::dirTreeSpecs(layoutModelName());
    if (layout == nullptr)
        qWarning() << "unable to obtain dir tree specs"
                   << "status:" << statusToString(Status_NotFound);
    return layout;
}

} // namespace Vtl15
