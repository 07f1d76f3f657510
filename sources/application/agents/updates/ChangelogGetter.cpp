#include "ChangelogGetter.h"

#include "FirmwareLists.h"
#include "SingleFileDownloader.h"
#include "UpdateServer.h"
#include "Vtl15AnalyzerType.h"

#include <QtCore/QCoreApplication>

namespace Vtl {

namespace {

constexpr char kContext[] = "Vtl::ChangelogGetter";

struct PageRow
{
    int type;
    const char* page;
};

constexpr PageRow kPages[] = {
    {Vtl15::AnalyzerType_R18, QT_TRANSLATE_NOOP("Vtl::ChangelogGetter", "OQT-R18_EN.html")},
    {Vtl15::AnalyzerType_R26,
     QT_TRANSLATE_NOOP("Vtl::ChangelogGetter", "OQT-R26_R26K_R26Kx_EN.html")},
    {Vtl15::AnalyzerType_R26k,
     QT_TRANSLATE_NOOP("Vtl::ChangelogGetter", "OQT-R26_R26K_R26Kx_EN.html")},
    {Vtl15::AnalyzerType_R26kx,
     QT_TRANSLATE_NOOP("Vtl::ChangelogGetter", "OQT-R26_R26K_R26Kx_EN.html")},
    {Vtl15::AnalyzerType_R35,
     QT_TRANSLATE_NOOP("Vtl::ChangelogGetter", "OQT-R35_R35B_R35M_R43_R64_R69_EN.html")},
    {Vtl15::AnalyzerType_R35b,
     QT_TRANSLATE_NOOP("Vtl::ChangelogGetter", "OQT-R35_R35B_R35M_R43_R64_R69_EN.html")},
    {Vtl15::AnalyzerType_R35m,
     QT_TRANSLATE_NOOP("Vtl::ChangelogGetter", "OQT-R35_R35B_R35M_R43_R64_R69_EN.html")},
    {Vtl15::AnalyzerType_R43,
     QT_TRANSLATE_NOOP("Vtl::ChangelogGetter", "OQT-R35_R35B_R35M_R43_R64_R69_EN.html")},
    {Vtl15::AnalyzerType_R64,
     QT_TRANSLATE_NOOP("Vtl::ChangelogGetter", "OQT-R35_R35B_R35M_R43_R64_R69_EN.html")},
    {Vtl15::AnalyzerType_R69,
     QT_TRANSLATE_NOOP("Vtl::ChangelogGetter", "OQT-R35_R35B_R35M_R43_R64_R69_EN.html")},
    {Vtl15::AnalyzerType_R57, QT_TRANSLATE_NOOP("Vtl::ChangelogGetter", "OQT-R57_EN.html")},
    {Vtl15::AnalyzerType_HqzR57, QT_TRANSLATE_NOOP("Vtl::ChangelogGetter", "HQZ-R57_EN.html")},
};

} // namespace

QString ChangelogGetter::pageName() const
{
    for (const PageRow& row : kPages) {
        if (row.type == m_type)
            return QCoreApplication::translate(kContext, row.page);
    }
    return QString();
}

QUrl ChangelogGetter::remoteUrl() const
{
    const QString page = pageName();
    if (page.isEmpty())
        return QUrl();
    const QString path = Updates::updateServerUrl().toString()
        + QCoreApplication::translate(kContext,
                                      QT_TRANSLATE_NOOP("Vtl::ChangelogGetter", "CHANGELOG_EN/"))
        + page;
    return QUrl(path, QUrl::TolerantMode);
}

QString ChangelogGetter::localPath() const
{
    const QString page = pageName();
    if (page.isEmpty())
        return QString();
    return Updates::firmwareDirectory() + page;
}

QUrl ChangelogGetter::localUrl() const
{
    const QString path = localPath();
    return path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path);
}

bool ChangelogGetter::download() const
{
    const QUrl remote = remoteUrl();
    if (remote.isEmpty())
        return false;
    Updates::SingleFileDownloader downloader(remote);
    downloader.execute();
    if (!downloader.isDownloaded())
        return false;
    return Updates::writeWholeFile(localPath(), downloader.data());
}

} // namespace Vtl
