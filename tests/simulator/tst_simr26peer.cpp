// The R26-family analyzer: two-letter commands in, answers and status answers out, read with
// the project's R26 telegram classes.

#include "SimR26Peer.h"
#include "SimTelegramCounter.h"
#include "Vtl15CmgR26CrcCalculator.h"
#include "Vtl15CtcR26ConnectionBegin.h"
#include "Vtl15CtcR26StateGet.h"
#include "Vtl15CtcR26VersionGet.h"
#include "VtlTest.h"

#include <QtTest/QtTest>

using namespace Vtl;
using namespace Vtl15;

namespace {

constexpr int kLink = 1;

SimR35Identity identity()
{
    SimR35Identity id;
    id.model = QStringLiteral("OQT-R26");
    id.serialNumber = QStringLiteral("260042");
    id.firmwareVersion = QStringLiteral("1.20");
    id.pin = 7;
    return id;
}

// The one reply to bytes.
QByteArray reply(SimR26Peer& peer, const QByteArray& bytes)
{
    const std::vector<SimReply> replies = peer.receive(kLink, bytes);
    return replies.size() == 1 ? replies.front().frame : QByteArray();
}

Vtl15ItgR26::OperationStatus login(SimR26Peer& peer, int pin)
{
    Vtl15CtcR26ConnectionBegin telegram;
    Vtl15CmsR26Pin code;
    code.setCode(pin);
    telegram.setPin(code);
    if (telegram.setAnswer(reply(peer, telegram.request())) != Status_Ok)
        return Vtl15ItgR26::OperationStatus_OperationFailed;
    return telegram.operationStatusValue();
}

} // namespace

class TstSimR26Peer : public QObject
{
    Q_OBJECT

private slots:
    void loginChecksThePin()
    {
        SimR26Peer peer(identity(), nullptr, nullptr);
        QCOMPARE(login(peer, 8), Vtl15ItgR26::OperationStatus_AccessDenied);
        QCOMPARE(peer.sessionLink(), -1);
        QCOMPARE(login(peer, 7), Vtl15ItgR26::OperationStatus_Ok);
        QCOMPARE(peer.sessionLink(), kLink);
    }

    void versionAndState()
    {
        SimR26Peer peer(identity(), nullptr, nullptr);
        peer.setAnalyzerState(Vtl15CmsR26AnalyzerState::AnalyzerState_InProgress);
        Vtl15CtcR26VersionGet version;
        QCOMPARE(version.setAnswer(reply(peer, version.request())), Status_Ok);
        QCOMPARE(version.version().serialNumber(), quint32(260042));
        QVERIFY(version.version().meterName().startsWith(QLatin1String("OQT-R26")));
        Vtl15CtcR26StateGet state;
        QCOMPARE(state.setAnswer(reply(peer, state.request())), Status_Ok);
        QCOMPARE(state.analyzerState().state(), Vtl15CmsR26AnalyzerState::AnalyzerState_InProgress);
    }

    void requestInPiecesIsAnsweredOnce()
    {
        SimR26Peer peer(identity(), nullptr, nullptr);
        const QByteArray request = Vtl15CtcR26StateGet().request();
        QVERIFY(peer.receive(kLink, request.left(1)).empty());
        QVERIFY(peer.receive(kLink, request.mid(1, 2)).empty());
        Vtl15CtcR26StateGet state;
        QCOMPARE(state.setAnswer(reply(peer, request.mid(3))), Status_Ok);
    }

    // Status answers of what the analyzer cannot take, among them 33 for a request's bad CRC.
    void statusAnswers_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<int>("status");
        QByteArray badCrc = Vtl15CtcR26StateGet().request();
        badCrc[badCrc.size() - 1] = char(badCrc.at(badCrc.size() - 1) ^ 0x11);
        QTest::newRow("bad CRC") << badCrc << int(Vtl15ItgR26::OperationStatus_CrcError);
        QTest::newRow("unknown code")
            << QByteArray("Qq12") << int(Vtl15ItgR26::OperationStatus_WrongParameter);
        QByteArray ff("FF");
        ff.append(Vtl15CmgR26CrcCalculator().calculate(ff));
        QTest::newRow("command not played")
            << ff << int(Vtl15ItgR26::OperationStatus_OperationError);
    }

    void statusAnswers()
    {
        QFETCH(QByteArray, request);
        QFETCH(int, status);
        SimTelegramCounter counter;
        SimR26Peer peer(identity(), nullptr, &counter);
        const QByteArray answer = reply(peer, request);
        QCOMPARE(answer.size(), Vtl15ItgR26::kStatusAnswerBytes);
        QCOMPARE(int(quint8(answer.at(0))), status);
        QCOMPARE(answer.mid(1), Vtl15CmgR26CrcCalculator().calculate(answer.left(1)));
    }
};

VTL_TEST_MAIN_CORE(TstSimR26Peer)
#include "tst_simr26peer.moc"
