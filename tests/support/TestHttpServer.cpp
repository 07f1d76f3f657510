/*
 * Replies to HTTP requests from a map of paths to bodies, with all socket work on m_thread.
 * start() and the destructor hand their work to m_context, which lives on that thread, and block
 * until it is done. Each new connection feeds answer(), which collects the request, picks the
 * reply and sends it at once or by timer. The setters run on the caller's thread, so the files,
 * the request list and the modes they share with answer() are guarded by m_mutex.
 */
#include "TestHttpServer.h"

#include <QtCore/QMutexLocker>
#include <QtCore/QTimer>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>

#include <memory>

namespace VtlTest {

TestHttpServer::TestHttpServer()
{
    // Made without a parent, since moveToThread() refuses an object that has one.
    m_context = new QObject;
    m_context->moveToThread(&m_thread);
    m_thread.start();
}

TestHttpServer::~TestHttpServer()
{
    // The server and its child sockets must die on the thread they live on. The call blocks, so
    // destroying this object from m_thread itself would deadlock.
    QMetaObject::invokeMethod(
        m_context,
        [this] {
            delete m_server;
            m_server = nullptr;
        },
        Qt::BlockingQueuedConnection);
    // Deleted on its own thread as the thread ends.
    m_context->deleteLater();
    m_thread.quit();
    m_thread.wait();
}

bool TestHttpServer::start()
{
    bool listening = false;
    QMetaObject::invokeMethod(
        m_context,
        [this, &listening] {
            m_server = new QTcpServer;
            // Port 0 lets the system choose a free port; the real number is known only after
            // listen().
            listening = m_server->listen(QHostAddress::LocalHost, 0);
            m_port = m_server->serverPort();
            QObject::connect(m_server, &QTcpServer::newConnection, m_server, [this] {
                while (QTcpSocket* socket = m_server->nextPendingConnection()) {
                    socket->setParent(m_server);
                    QObject::connect(socket, &QTcpSocket::readyRead, socket,
                                     [this, socket] { answer(socket); });
                    QObject::connect(socket, &QTcpSocket::disconnected, socket,
                                     &QObject::deleteLater);
                }
            });
        },
        Qt::BlockingQueuedConnection);
    return listening;
}

QUrl TestHttpServer::rootUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(m_port));
}

void TestHttpServer::setFile(const QString& path, const QByteArray& body)
{
    QMutexLocker locker(&m_mutex);
    m_files.insert(path, body);
}

void TestHttpServer::removeFile(const QString& path)
{
    QMutexLocker locker(&m_mutex);
    m_files.remove(path);
}

void TestHttpServer::setTrickle(int pieceBytes, int intervalMs)
{
    QMutexLocker locker(&m_mutex);
    m_pieceBytes = pieceBytes;
    m_pieceIntervalMs = intervalMs;
}

void TestHttpServer::setSilentPath(const QString& path)
{
    QMutexLocker locker(&m_mutex);
    m_silentPaths.append(path);
}

void TestHttpServer::setSilent(bool silent)
{
    QMutexLocker locker(&m_mutex);
    m_silent = silent;
}

QStringList TestHttpServer::requests() const
{
    QMutexLocker locker(&m_mutex);
    return m_requests;
}

void TestHttpServer::answer(QTcpSocket* socket)
{
    // A request may arrive in several pieces, so the bytes so far are kept on the socket until the
    // blank line that ends the headers is there.
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", request);
    const int end = request.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    // "GET /FIRMWARE_UPDATES/4.7.1 HTTP/1.1" yields the path "FIRMWARE_UPDATES/4.7.1", the form
    // setFile() takes; the method is not looked at.
    const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
    const QString path =
        words.size() >= 2 ? QUrl::fromPercentEncoding(words.at(1)).mid(1) : QString();
    QByteArray reply;
    int pieceBytes = 0;
    int intervalMs = 0;
    {
        QMutexLocker locker(&m_mutex);
        // Noted before the silent check, so that requests() also shows what was left unanswered.
        m_requests.append(path);
        if (m_silent || m_silentPaths.contains(path))
            return;
        const auto found = m_files.constFind(path);
        if (found == m_files.constEnd()) {
            reply = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        } else {
            reply = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: "
                + QByteArray::number(found.value().size()) + "\r\nConnection: close\r\n\r\n"
                + found.value();
        }
        // Copied under the lock: a later setTrickle() does not alter an answer already under way.
        pieceBytes = m_pieceBytes;
        intervalMs = m_pieceIntervalMs;
    }
    if (pieceBytes <= 0 || intervalMs <= 0) {
        socket->write(reply);
        // Closes only after the pending bytes are written.
        socket->disconnectFromHost();
        return;
    }
    // A child of the socket, so a client that leaves early ends the timer too.
    auto* timer = new QTimer(socket);
    auto sent = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, reply, sent, pieceBytes] {
        // The headers count as well: a reply of 250 bytes in pieces of 100 goes out as 100, 100
        // and 50, and the count of 300 then ends it.
        socket->write(reply.mid(*sent, pieceBytes));
        *sent += pieceBytes;
        if (*sent >= reply.size()) {
            timer->stop();
            socket->disconnectFromHost();
        }
    });
    timer->start(intervalMs);
}

} // namespace VtlTest
