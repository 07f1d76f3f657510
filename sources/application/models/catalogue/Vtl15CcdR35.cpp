#include "Vtl15CcdR35.h"

#include "FileSystemR35Provider.h"
#include "Vtl15CcgMainModuleUtilities.h"

#include <QtCore/QDate>
#include <QtCore/QDebug>
#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>

#include <typeinfo>

namespace Vtl15 {

Vtl15CcdR35::Vtl15CcdR35(QObject* parent)
    : Vtl15IcdRnx(parent)
{
}

QString Vtl15CcdR35::dateFolderFormat() const
{
    return QStringLiteral("yyyyMMdd");
}

QString Vtl15CcdR35::fileNameStem(const QString& dateFolder) const
{
    // The analyzer's names have ASCII digits whatever the system locale.
    return QLocale::c().toString(QDate::fromString(dateFolder, dateFolderFormat()),
                                 QStringLiteral("yyMMdd"));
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

bool Vtl15CcdR35::isDateFolderName(const QString& folder) const
{
    return QDate::fromString(folder, dateFolderFormat()).isValid();
}

bool Vtl15CcdR35::isRecordingFileName(const QString& dateFolder, const QString& fileName) const
{
    // A folder's files are listed one after the other: the folder's expression is built once per
    // thread and controller class, not once per file. A folder that is no date would leave the
    // pattern without its date: it holds no recordings.
    thread_local QString lastKey;
    thread_local bool lastIsDate = false;
    thread_local QRegularExpression lastExpression;
    const QString key = QLatin1String(typeid(*this).name()) + QLatin1Char('/') + dateFolder;
    if (key != lastKey) {
        lastIsDate = isDateFolderName(dateFolder);
        lastExpression = QRegularExpression(recordingFilePattern(dateFolder));
        lastKey = key;
    }
    return lastIsDate && lastExpression.match(fileName).hasMatch();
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
