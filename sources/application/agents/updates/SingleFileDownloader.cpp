#include "SingleFileDownloader.h"

#include "UpdatesLogging.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QEventLoop>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkProxy>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QProgressDialog>

#include <limits>

namespace Updates {

namespace {

bool isLoopbackHost(const QUrl& url)
{
    const QString host = url.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    return QHostAddress(host).isLoopback();
}

// Progress widgets take int ranges; the counts are scaled so that large files fit.
int widgetUnits(qint64 bytes)
{
    return int(qBound<qint64>(0, bytes / 1024, std::numeric_limits<int>::max()));
}

thread_local const std::atomic<bool>* tCancelFlag = nullptr;

} // namespace

void SingleFileDownloader::setThreadCancelFlag(const std::atomic<bool>* flag)
{
    tCancelFlag = flag;
}

SingleFileDownloader::SingleFileDownloader(const QUrl& url, const QByteArray& expectedMd5)
    : m_url(url)
    , m_expectedMd5(expectedMd5)
{
}

SingleFileDownloader::SingleFileDownloader(const QUrl& url)
    : SingleFileDownloader(url, QByteArray())
{
}

SingleFileDownloader::SingleFileDownloader(const QString& url)
    : SingleFileDownloader(QUrl(url, QUrl::TolerantMode), QByteArray())
{
}

QByteArray SingleFileDownloader::md5Hex(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
}

bool SingleFileDownloader::isDownloaded() const
{
    if (m_data.isEmpty())
        return false;
    return m_expectedMd5.isEmpty() || md5Hex(m_data) == m_expectedMd5;
}

bool SingleFileDownloader::isDigestMismatch() const
{
    return !m_data.isEmpty() && !m_expectedMd5.isEmpty() && md5Hex(m_data) != m_expectedMd5;
}

void SingleFileDownloader::execute()
{
    m_data.clear();
    QNetworkAccessManager manager;
    // The loopback server of a test must not be sent through a proxy of the environment.
    if (isLoopbackHost(m_url))
        manager.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request(m_url);
    QEventLoop loop;
    QNetworkReply* reply = manager.get(request);
    QPointer<QNetworkReply> guarded(reply);
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);

    if (m_progressDialog) {
        QProgressDialog* dialog = m_progressDialog;
        connect(reply, &QNetworkReply::downloadProgress, dialog, [dialog](qint64 got, qint64 all) {
            dialog->setMaximum(all > 0 ? widgetUnits(all) : 0);
            dialog->setValue(widgetUnits(got));
        });
        connect(dialog, &QProgressDialog::canceled, reply, &QNetworkReply::abort);
        dialog->show();
    }
    if (m_progressBar) {
        QProgressBar* bar = m_progressBar;
        connect(reply, &QNetworkReply::downloadProgress, bar, [bar](qint64 got, qint64 all) {
            bar->setMaximum(all > 0 ? widgetUnits(all) : 0);
            bar->setValue(widgetUnits(got));
        });
    }
    if (m_progressCallback)
        connect(reply, &QNetworkReply::downloadProgress, &loop, m_progressCallback);

    QTimer timer;
    bool timedOut = false;
    if (m_timeoutMs > 0) {
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, &loop, [&] {
            timedOut = true;
            if (guarded)
                guarded->abort();
            loop.quit();
        });
        timer.start(m_timeoutMs);
        // Every piece that arrives starts the time-out again.
        const int timeoutMs = m_timeoutMs;
        connect(reply, &QNetworkReply::downloadProgress, &timer,
                [&timer, timeoutMs] { timer.start(timeoutMs); });
    }
    QTimer cancelPoll;
    bool cancelled = false;
    if (const std::atomic<bool>* cancel = tCancelFlag) {
        connect(&cancelPoll, &QTimer::timeout, &loop, [&, cancel] {
            if (!cancel->load())
                return;
            cancelled = true;
            if (guarded)
                guarded->abort();
            loop.quit();
        });
        cancelPoll.start(kCancelPollMs);
    }
    if (!reply->isFinished() && !(tCancelFlag && tCancelFlag->load()))
        loop.exec();
    cancelPoll.stop();
    timer.stop();

    if (guarded) {
        if (!timedOut && !cancelled && guarded->isFinished()
            && guarded->error() == QNetworkReply::NoError)
            m_data = guarded->readAll();
        else if (timedOut)
            qCDebug(lcAgentsUpdates) << "download timed out:" << m_url.toString();
        else
            qCDebug(lcAgentsUpdates)
                << "download failed:" << m_url.toString() << guarded->errorString();
        guarded->disconnect();
        guarded->abort();
        delete guarded.data();
    }
}

} // namespace Updates
