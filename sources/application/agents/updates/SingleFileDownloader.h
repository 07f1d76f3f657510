#pragma once

#include "UpdateServer.h"

#include <QtCore/QByteArray>
#include <QtCore/QObject>
#include <QtCore/QUrl>

#include <atomic>
#include <functional>

class QProgressBar;
class QProgressDialog;

namespace Updates {

// Fetches one file with one HTTP GET and, when an expected MD5 digest is given, checks the bytes
// against it. execute blocks its caller with a local event loop (the thread's other events keep
// flowing), so it may run on any thread that has an event dispatcher; one object belongs to one
// thread. Progress widgets are not owned and only for the GUI thread.
class SingleFileDownloader : public QObject
{
public:
    // bytes received, bytes expected (-1 when the server did not say).
    using ProgressCallback = std::function<void(qint64, qint64)>;

    // expectedMd5: lower-case hexadecimal; empty: no check.
    SingleFileDownloader(const QUrl& url, const QByteArray& expectedMd5);
    explicit SingleFileDownloader(const QUrl& url);
    // The text is parsed in tolerant mode.
    explicit SingleFileDownloader(const QString& url);
    ~SingleFileDownloader() override = default;

    // Milliseconds without any bytes from the server after which execute gives up (a slow download
    // that keeps sending goes on); 0 waits without limit. Every download starts with
    // kDownloadTimeoutMs.
    void setTimeout(int timeoutMs) { m_timeoutMs = timeoutMs; }
    int timeout() const { return m_timeoutMs; }
    void setProgressBar(QProgressBar* bar) { m_progressBar = bar; }
    void setProgressDialog(QProgressDialog* dialog) { m_progressDialog = dialog; }
    void setProgressCallback(ProgressCallback callback)
    {
        m_progressCallback = std::move(callback);
    }

    // The GET; an error, an abort (the dialog's cancel) or the time-out leaves data empty.
    void execute();

    const QByteArray& data() const { return m_data; }
    QUrl url() const { return m_url; }
    QByteArray expectedMd5() const { return m_expectedMd5; }
    // data is not empty and, with an expected digest, its MD5 in lower-case hexadecimal equals it
    // byte for byte.
    bool isDownloaded() const;
    // Received bytes whose digest differs from the expected one.
    bool isDigestMismatch() const;

    // The MD5 of the bytes in lower-case hexadecimal.
    static QByteArray md5Hex(const QByteArray& bytes);
    // A flag that, once set, aborts every download of the calling thread within
    // kCancelPollMs (null: none). The flag must outlive the thread's downloads.
    static void setThreadCancelFlag(const std::atomic<bool>* flag);
    static constexpr int kCancelPollMs = 50;

private:
    QUrl m_url;
    QByteArray m_expectedMd5;
    int m_timeoutMs = kDownloadTimeoutMs;
    QProgressBar* m_progressBar = nullptr;
    QProgressDialog* m_progressDialog = nullptr;
    ProgressCallback m_progressCallback;
    QByteArray m_data;
};

} // namespace Updates
