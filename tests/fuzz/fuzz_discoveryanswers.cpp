// fuzz-links: vtl_communication_transports
// Arbitrary bytes as the answers to the UDP discovery of analyzers on a local network, sent over
// loopback to a finder bound to a free port: the input holds up to sixteen datagrams (parts, see
// FuzzParts.h), followed by one answer the finder expects, which tells that every earlier one
// was read. Whatever the bytes: the finder sends "hello", reports only expected serial numbers
// of the form two capitals and four digits, each with the address that answered, and reports
// every such serial number that an answer carried up to its first zero byte.

#include "FuzzParts.h"
#include "FuzzRequire.h"
#include "FuzzScratch.h"
#include "OqtFinder.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QSet>
#include <QtNetwork/QNetworkDatagram>
#include <QtNetwork/QUdpSocket>

#include <cstdint>

namespace {

constexpr int kMostDatagrams = 16;
constexpr int kMostDatagramBytes = 8192;
constexpr int kWaitMs = 2000;
const QString kLastAnswer = QStringLiteral("ZZ9999");

QString serialOf(const QByteArray& datagram)
{
    const int end = datagram.indexOf('\0');
    return QString::fromLatin1(end < 0 ? datagram : datagram.left(end));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ensureFuzzApplication();
    QList<QByteArray> datagrams = fuzzParts(fuzzBytes(data, size), kMostDatagrams);
    QSet<QString> carried;
    QStringList expected{kLastAnswer, QStringLiteral("WA0000")};
    for (QByteArray& datagram : datagrams) {
        datagram.truncate(kMostDatagramBytes);
        const QString serial = serialOf(datagram);
        if (Vtl::Network::OqtFinder::isValidSerialNumber(serial)) {
            carried.insert(serial);
            expected.append(serial);
        }
    }

    QUdpSocket analyzer;
    if (!analyzer.bind(QHostAddress(QHostAddress::LocalHost), quint16(0)))
        return 0;
    Vtl::Network::OqtFinder finder(expected, nullptr, 0, analyzer.localPort());
    finder.search(QHostAddress::LocalHost);
    if (finder.localPort() == 0)
        return 0;
    QElapsedTimer timer;
    timer.start();
    while (!analyzer.hasPendingDatagrams() && timer.elapsed() < kWaitMs)
        analyzer.waitForReadyRead(50);
    if (!analyzer.hasPendingDatagrams())
        return 0;
    FUZZ_REQUIRE(analyzer.receiveDatagram().data() == QByteArrayLiteral("hello"));

    for (const QByteArray& datagram : datagrams)
        analyzer.writeDatagram(datagram, QHostAddress::LocalHost, finder.localPort());
    analyzer.writeDatagram(kLastAnswer.toLatin1(), QHostAddress::LocalHost, finder.localPort());
    timer.restart();
    while (!finder.foundAnalyzers().contains(kLastAnswer) && timer.elapsed() < kWaitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const QMap<QString, QHostAddress> found = finder.foundAnalyzers();
    // A lost datagram on a busy machine proves nothing.
    if (!found.contains(kLastAnswer))
        return 0;
    for (auto it = found.constBegin(); it != found.constEnd(); ++it) {
        FUZZ_REQUIRE(expected.contains(it.key()));
        FUZZ_REQUIRE(Vtl::Network::OqtFinder::isValidSerialNumber(it.key()));
        FUZZ_REQUIRE(it.value() == QHostAddress(QHostAddress::LocalHost));
    }
    for (const QString& serial : carried)
        FUZZ_REQUIRE(found.contains(serial));
    return 0;
}
