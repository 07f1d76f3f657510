#include "ChangelogGetter.h"

#include "FirmwareLists.h"
#include "SingleFileDownloader.h"
#include "UpdateServer.h"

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
    {0, QT_TRANSLATE_NOOP("Vtl::ChangelogGetter", "OQT-R18_EN.html")},
    {2, QT_TRANSLATE_NOOP("Vtl::ChangelogGetter", "OQT-R26_R26K_R26Kx_EN.html")},
    {3, QT_TRANSLATE_NOOP("Vtl::ChangelogGetter", "OQT-R26_R26K_R26Kx_EN.html")},
    {4, QT_TRANSLATE_NOOP("Vtl::ChangelogGetter", "OQT-R26_R26K_R26Kx_EN.html")},
    {5, QT_TRANSLATE_NOOP("Vtl::ChangelogGetter", "OQT-R35_R35B_R35M_R43_R64_R69_EN.html")},
    {6, QT_TRANSLATE_NOOP("Vtl::ChangelogGetter", "OQT-R35_R35B_R35M_R43_R64_R69_EN.html")},
    {7, QT_TRANSLATE_NOOP("Vtl::ChangelogGetter", "OQT-R35_R35B_R35M_R43_R64_R69_EN.html")},
    {8, QT_TRANSLATE_NOOP("Vtl::ChangelogGetter", "OQT-R35_R35B_R35M_R43_R64_R69_EN.html")},
    {10, QT_TRANSLATE_NOOP("Vtl::ChangelogGetter", "OQT-R35_R35B_R35M_R43_R64_R69_EN.html")},
    {11, QT_TRANSLATE_NOOP("Vtl::ChangelogGetter", "OQT-R35_R35B_R35M_R43_R64_R69_EN.html")},
    {9, QT_TRANSLATE_NOOP("Vtl::ChangelogGetter", "OQT-R57_EN.html")},
    {16, QT_TRANSLATE_NOOP("Vtl::ChangelogGetter", "HQZ-R57_EN.html")},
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
