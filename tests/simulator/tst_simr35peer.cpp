// Outside input of every shape reaches the analyzers through their peers: whole frames of every
// identifier and operation with random payloads, and random bytes. Every well-framed request
// gets exactly one answer frame with a valid CRC and the request's type; nothing crashes.

#include "SimFaults.h"
#include "SimR26Peer.h"
#include "SimR35Analyzer.h"
#include "SimR35Peer.h"
#include "SimTelegramCounter.h"
#include "Vtl15CmgR35CrcCalculator.h"
#include "Vtl15CtsR35ConnectionBegin.h"
#include "VtlTest.h"

#include <QtCore/QRandomGenerator>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

using namespace Vtl;
using namespace Vtl15;

namespace {

constexpr int kLink = 1;
constexpr int kRounds = 400;

QByteArray randomBytes(QRandomGenerator& random, int size)
{
    QByteArray bytes(size, '\0');
    for (char& byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

// A well-framed request of wire code and operation with payload.
QByteArray frame(int wireCode, int operation, const QByteArray& payload)
{
    QByteArray bytes;
    const int size = payload.size() + 6;
    bytes.append(char(size & 0xFF)).append(char(size >> 8));
    bytes.append(char((wireCode << 2) | (operation << 1))).append(char(6));
    bytes.append(payload);
    bytes.append(Vtl15CmgR35CrcCalculator().calculate(bytes));
    return bytes;
}

} // namespace

class TstSimR35Peer : public QObject
{
    Q_OBJECT

private slots:
    void everyWellFramedRequestGetsOneAnswer()
    {
        QTemporaryDir card;
        SimTelegramCounter counter;
        SimR35Identity identity;
        SimR35Analyzer analyzer(identity, nullptr, &counter);
        analyzer.setCardFolder(card.path());
        SimR35Peer peer(&analyzer, &counter);
        Vtl15CtsR35ConnectionBegin login;
        QCOMPARE(peer.receive(kLink, login.request()).size(), size_t(1));

        QRandomGenerator random(18);
        for (int round = 0; round < kRounds; ++round) {
            const int wireCode = 1 + random.bounded(63);
            const int operation = random.bounded(2);
            const QByteArray request =
                frame(wireCode, operation, randomBytes(random, random.bounded(40)));
            const std::vector<SimReply> replies = peer.receive(kLink, request);
            QCOMPARE(replies.size(), size_t(1));
            const QByteArray& answer = replies.front().frame;
            QVERIFY2(answer.size() >= 6, qPrintable(request.toHex()));
            QCOMPARE(int(quint8(answer.at(0)) | (quint8(answer.at(1)) << 8)), answer.size());
            QCOMPARE(quint8(answer.at(2)), quint8(request.at(2) | 1));
            QVERIFY(Vtl15CmgR35CrcCalculator().verifyTrailing(answer));
        }
        QVERIFY(counter.total() + counter.unknown() >= kRounds);
        QVERIFY(counter.unknown() > 0);
    }

    void randomBytesNeverCrash()
    {
        SimTelegramCounter counter;
        SimR35Analyzer analyzer(SimR35Identity(), nullptr, &counter);
        SimR35Peer r35(&analyzer, &counter);
        SimR26Peer r26(SimR35Identity(), nullptr, &counter);
        QRandomGenerator random(26);
        for (int round = 0; round < kRounds; ++round) {
            const QByteArray bytes = randomBytes(random, random.bounded(1, 64));
            for (const SimReply& reply : r35.receive(kLink, bytes))
                QVERIFY(reply.frame.isEmpty()
                        || Vtl15CmgR35CrcCalculator().verifyTrailing(reply.frame));
            r26.receive(kLink, bytes);
            if (round % 50 == 0) {
                r35.gap(kLink);
                r26.gap(kLink);
            }
        }
        // The stream recovers: after a gap a good request is answered.
        r35.gap(kLink);
        Vtl15CtsR35ConnectionBegin login;
        const std::vector<SimReply> replies = r35.receive(kLink, login.request());
        QCOMPARE(replies.size(), size_t(1));
        QVERIFY(login.setAnswer(replies.front().frame) == Status_Ok);
        QVERIFY(counter.garbled() > 0);
    }
};

VTL_TEST_MAIN_CORE(TstSimR35Peer)
#include "tst_simr35peer.moc"
