#include "NewVersionInformationGetter.h"

#include "RecordText.h"
#include "SingleFileDownloader.h"
#include "UpdateServer.h"

namespace Updates {

NewVersionInformationGetter::NewVersionInformationGetter()
{
    SingleFileDownloader downloader(updateServerResource(QStringLiteral("Vtl_UPDATES")));
    downloader.execute();
    if (downloader.isDownloaded())
        read(downloader.data());
}

NewVersionInformationGetter::NewVersionInformationGetter(const QByteArray& listText)
{
    read(listText);
}

bool NewVersionInformationGetter::isValid() const
{
    return m_version != Vtl15::Vtl15CmgVersion();
}

void NewVersionInformationGetter::read(const QByteArray& listText)
{
    const QList<QStringList> records = readRecords(listText);
    if (records.size() < 2)
        return;
    m_version = Vtl15::Vtl15CmgVersion::fromString(records.at(0).at(0));
    const QStringList& installer = records.at(1);
    m_installerUrl = QUrl(installer.at(0), QUrl::TolerantMode);
    if (installer.size() > 1)
        m_installerMd5 = installer.at(1).trimmed().toLatin1();
}

} // namespace Updates
