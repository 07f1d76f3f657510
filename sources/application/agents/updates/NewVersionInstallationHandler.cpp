#include "NewVersionInstallationHandler.h"

#include "SingleFileDownloader.h"
#include "UpdatesLogging.h"

#include "SaveFileCommit.h"
#include "Vtl15CesOsSupport.h"

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSaveFile>
#include <QtCore/QStandardPaths>
#include <QtWidgets/QProgressDialog>

#include <memory>

namespace Vtl {

NewVersionInstallationHandler::NewVersionInstallationHandler(QWidget* parentWindow)
    : m_parentWindow(parentWindow)
{
}

QString NewVersionInstallationHandler::installerPath(const QUrl& url)
{
    return QStandardPaths::writableLocation(QStandardPaths::TempLocation) + QDir::separator()
        + url.fileName();
}

bool NewVersionInstallationHandler::install(const QUrl& url, const QByteArray& expectedMd5)
{
    // An installer that cannot be checked is not run.
    if (expectedMd5.isEmpty() || url.fileName().isEmpty()) {
        qWarning() << "New version installer has no digest to check it against";
        return false;
    }
    std::unique_ptr<QProgressDialog> dialog;
    if (m_parentWindow) {
        dialog = std::make_unique<QProgressDialog>(tr("DOWNLOADING_NEW_VERSION"), tr("Cancel"), 0,
                                                   100, m_parentWindow);
        dialog->setWindowModality(Qt::WindowModal);
        const int width = int(m_parentWindow->width() * 0.25);
        dialog->resize(width, dialog->heightForWidth(width));
    }
    Updates::SingleFileDownloader downloader(url, expectedMd5);
    downloader.setProgressDialog(dialog.get());
    downloader.execute();
    if (dialog)
        dialog->hide();
    if (downloader.isDigestMismatch()) {
        qWarning() << "Downloaded installer does not match its digest";
        return false;
    }
    if (!downloader.isDownloaded())
        return false;

    const QString path = installerPath(url);
    QFile::remove(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(downloader.data()) != downloader.data().size()) {
        file.cancelWriting();
        return false;
    }
    if (!Vtl15::commitWhole(file))
        return false;
    // Executable for its owner only: nobody else needs to run a file in the user's temporary
    // folder.
    if (!QFile::setPermissions(
            path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        return false;
    qCDebug(lcAgentsUpdates) << "starting installer" << path;
    return Vtl15::Vtl15CesOsSupport::startInstaller(path);
}

} // namespace Vtl
