#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QObject>
#include <QtCore/QUrl>

class QWidget;

namespace Vtl {

// Downloads the installer of a new program version, checks it against the digest of the version
// list, stores it in the temporary folder, makes it executable for its owner and starts it
// detached; the running program then ends so that the installer can replace it. GUI thread (the
// download keeps the interface responsive through its local event loop and progress dialog).
class NewVersionInstallationHandler : public QObject
{
    Q_OBJECT

public:
    // parentWindow: the parent of the progress dialog; null shows none.
    explicit NewVersionInstallationHandler(QWidget* parentWindow);
    ~NewVersionInstallationHandler() override = default;

    // True when the installer was started. False when the download failed or was cancelled, when
    // no digest was given or the bytes do not match it (the warning "Downloaded installer does not
    // match its digest"), when the file could not be stored or did not start.
    bool install(const QUrl& url, const QByteArray& expectedMd5);
    // <temporary folder>/<file name of the URL>.
    static QString installerPath(const QUrl& url);

private:
    QWidget* m_parentWindow = nullptr;
};

} // namespace Vtl
