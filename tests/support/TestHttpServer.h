#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QMap>
#include <QtCore/QMutex>
#include <QtCore/QStringList>
#include <QtCore/QThread>
#include <QtCore/QUrl>

class QTcpServer;
class QTcpSocket;

namespace VtlTest {

// A small HTTP server on 127.0.0.1 and a free port, on a thread of its own so that a test may
// block its own thread in a download. It answers GET requests for the files it was given (200
// with Content-Length) and 404 for others; silent, it takes connections and never answers, the
// stand-in of a server that hangs; trickling, it sends its answers slowly.
class TestHttpServer
{
public:
    TestHttpServer();
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    // Starts listening; false when no port could be had.
    bool start();
    quint16 port() const { return m_port; }
    // "http://127.0.0.1:<port>/".
    QUrl rootUrl() const;

    // path: relative to the root ("FIRMWARE_UPDATES/4.7.1").
    void setFile(const QString& path, const QByteArray& body);
    void removeFile(const QString& path);
    void setSilent(bool silent);
    // Never answers requests for that one path.
    void setSilentPath(const QString& path);
    // Sends every answer in pieces of pieceBytes, one every intervalMs (0: all at once), the
    // stand-in of a slow server that keeps sending.
    void setTrickle(int pieceBytes, int intervalMs);
    // The paths asked for, in order.
    QStringList requests() const;

private:
    void answer(QTcpSocket* socket);

    QThread m_thread;
    QObject* m_context = nullptr;
    QTcpServer* m_server = nullptr;
    quint16 m_port = 0;
    mutable QMutex m_mutex;
    QMap<QString, QByteArray> m_files;
    QStringList m_requests;
    bool m_silent = false;
    QStringList m_silentPaths;
    int m_pieceBytes = 0;
    int m_pieceIntervalMs = 0;
};

} // namespace VtlTest
