// Telegrams that carry telegrams: the owned telegram list, the transport container whose payload
// is whole inner frames (sliced by each member's expected size, retried once with the size its
// header reveals), and the packet of transports sent back to back.

#include "Vtl15CmgR35CrcCalculator.h"
#include "Vtl15CmoR35Packet.h"
#include "Vtl15CmoR35TelegramList.h"
#include "Vtl15CtoR35Packet.h"
#include "Vtl15CtoR35Transport.h"
#include "Vtl15CtsR35ConnectionBegin.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>

using namespace Vtl15;
using Consts = Vtl15CmtR35ProtocolConsts;

namespace {

// A read telegram whose answer payload is any bytes.
class BlobTelegram final : public Vtl15ItgR35
{
public:
    BlobTelegram()
        : Vtl15ItgR35(Consts::TelegramIdentifier_Settings_DiskInfo, Consts::TelegramOperation_Read)
    {
    }
    Vtl15ItgR35* clone() const override { return new BlobTelegram(*this); }
    bool isEqual(const Vtl15ItgR35& other) const override
    {
        const auto* blob = dynamic_cast<const BlobTelegram*>(&other);
        return blob != nullptr && Vtl15ItgR35::isEqual(other) && blob->bytes == bytes;
    }
    QByteArray answerPayload() override { return payloadResult(Status_Ok, bytes); }
    Status setAnswerPayload(const QByteArray& payload) override
    {
        bytes = payload;
        return setStatus(Status_Ok);
    }
    QByteArray bytes;
};

QByteArray answerFrame(int payloadBytes, char fill)
{
    BlobTelegram sender;
    sender.bytes = QByteArray(payloadBytes, fill);
    return sender.answer();
}

// A container of one fresh telegram per answer that it is to receive.
Vtl15CtoR35Transport containerFor(int members)
{
    Vtl15CmoR35TelegramList list;
    for (int i = 0; i < members; ++i)
        list.append(BlobTelegram());
    Vtl15CtoR35Transport transport;
    transport.setTelegramList(list);
    return transport;
}

const BlobTelegram* member(const Vtl15CtoR35Transport& transport, int index)
{
    return dynamic_cast<const BlobTelegram*>(transport.telegramList().at(index));
}

} // namespace

class TstR35Container : public QObject
{
    Q_OBJECT

private slots:
    void listOwnsIndependentClones();
    void listPrintsOneLinePerTelegram();
    void answerPayloadIsSlicedWithOneRetryEach_data();
    void answerPayloadIsSlicedWithOneRetryEach();
    void wholeContainerFrames();
    void requestPayloadAcceptsTrailingBytes();
    void packetWithoutRecord();
    void packetKeepsOnlyTransports();
    void packetAnswers();
    void packetMemberAnswers();
};

void TstR35Container::listOwnsIndependentClones()
{
    Vtl15CtsR35ConnectionBegin login;
    login.setRecord(Vtl15CmsR35Pin(12));
    Vtl15CmoR35TelegramList list;
    list.append(login);
    list.append(login);
    login.setRecord(Vtl15CmsR35Pin(99));
    QCOMPARE(list.count(), 2);
    QVERIFY(list.at(0) != list.at(1));
    for (int i = 0; i < 2; ++i)
        QCOMPARE(static_cast<Vtl15CtsR35ConnectionBegin*>(list.at(i))->record().code(),
                 quint16(12));
    QVERIFY(list.at(2) == nullptr);
    QVERIFY(list.at(-1) == nullptr);

    Vtl15CmoR35TelegramList copy = list;
    QVERIFY(copy == list);
    static_cast<Vtl15CtsR35ConnectionBegin*>(copy.at(1))->setRecord(Vtl15CmsR35Pin(5));
    QVERIFY(copy != list);
    copy = list;
    QVERIFY(copy == list);

    // A packet cannot be cloned and is skipped.
    Vtl15CtoR35Packet packet;
    list.append(packet);
    QCOMPARE(list.count(), 2);
}

void TstR35Container::listPrintsOneLinePerTelegram()
{
    Vtl15CmoR35TelegramList list;
    list.append(Vtl15CtsR35ConnectionBegin());
    QString text;
    QDebug(&text).nospace() << list;
    const QString expected = QStringLiteral("[Vtl15::Vtl15CmoR35TelegramList]\n    [0] ")
        + Consts::telegramName(Consts::TelegramIdentifier_Settings_Login,
                               Consts::TelegramOperation_Write);
    QCOMPARE(text, expected);
}

void TstR35Container::answerPayloadIsSlicedWithOneRetryEach_data()
{
    QTest::addColumn<QList<int>>("payloadBytes");
    QTest::addColumn<int>("extraBytes");
    QTest::addColumn<int>("status");
    // Frames of 10, 6 and 300 bytes: 316 in all, while each member expected 6.
    QTest::newRow("316 bytes") << QList<int>{4, 0, 294} << 0 << int(Status_Ok);
    QTest::newRow("317 bytes") << QList<int>{4, 0, 294} << 1 << int(Status_SizeInvalid);
    QTest::newRow("10 and 12") << QList<int>{4, 6} << 0 << int(Status_Ok);
    QTest::newRow("10 and 12 and one byte") << QList<int>{4, 6} << 1 << int(Status_SizeInvalid);
    QTest::newRow("one frame short") << QList<int>{4, 6} << -1 << int(Status_SizeInvalid);
}

void TstR35Container::answerPayloadIsSlicedWithOneRetryEach()
{
    QFETCH(QList<int>, payloadBytes);
    QFETCH(int, extraBytes);
    QFETCH(int, status);
    QByteArray payload;
    for (int i = 0; i < payloadBytes.size(); ++i)
        payload.append(answerFrame(payloadBytes.at(i), char('a' + i)));
    if (extraBytes > 0)
        payload.append(QByteArray(extraBytes, 'z'));
    else if (extraBytes < 0)
        payload.chop(-extraBytes);

    Vtl15CtoR35Transport transport = containerFor(payloadBytes.size());
    QCOMPARE(int(transport.setAnswerPayload(payload)), status);
    if (status != Status_Ok)
        return;
    for (int i = 0; i < payloadBytes.size(); ++i) {
        QCOMPARE(member(transport, i)->bytes, QByteArray(payloadBytes.at(i), char('a' + i)));
        QCOMPARE(member(transport, i)->answerSize(), payloadBytes.at(i) + 6);
    }
}

void TstR35Container::wholeContainerFrames()
{
    Vtl15CtoR35Transport transport = containerFor(2);
    const QByteArray request = transport.request();
    // Its own header and CRC around two six-byte read requests.
    QCOMPARE(request.size(), 6 + 2 * 6);
    QCOMPARE(request.left(4), QByteArray::fromHex("1200fe06"));
    QCOMPARE(request.mid(4, 4), QByteArray::fromHex("06002006"));

    // The analyzer's side: reads the request, answers with whole frames.
    Vtl15CtoR35Transport analyzer = containerFor(2);
    QCOMPARE(analyzer.setRequest(request), Status_Ok);
    static_cast<BlobTelegram*>(analyzer.telegramList().at(0))->bytes = "first";
    static_cast<BlobTelegram*>(analyzer.telegramList().at(1))->bytes = "second!";
    const QByteArray answer = analyzer.answer();
    QCOMPARE(answer.size(), 6 + 11 + 13);

    QCOMPARE(transport.setAnswer(answer), Status_Ok);
    QCOMPARE(member(transport, 0)->bytes, QByteArray("first"));
    QCOMPARE(member(transport, 1)->bytes, QByteArray("second!"));
    QVERIFY(transport.isEqual(analyzer));
}

void TstR35Container::requestPayloadAcceptsTrailingBytes()
{
    Vtl15CtoR35Transport transport = containerFor(1);
    const QByteArray payload = transport.requestPayload() + "tail";
    QCOMPARE(containerFor(1).setRequestPayload(payload), Status_Ok);
}

void TstR35Container::packetWithoutRecord()
{
    Vtl15CtoR35Packet packet;
    QCOMPARE(packet.requestSize(), 0);
    QCOMPARE(packet.answerSize(), 0);
    QVERIFY(packet.request().isEmpty());
    QCOMPARE(packet.status(), Status_ArgumentInvalid);
    QVERIFY(packet.clone() == nullptr);

    Vtl15CtoR35Packet other;
    QVERIFY(packet.isEqual(other));
    Vtl15CmoR35Packet record;
    other.setPacket(&record);
    QVERIFY(!packet.isEqual(other));
    QVERIFY(!other.isEqual(packet));
}

void TstR35Container::packetKeepsOnlyTransports()
{
    Vtl15CmoR35Packet record;
    record.append(Vtl15CtsR35ConnectionBegin());
    QCOMPARE(record.count(), 0);
    record.append(containerFor(1));
    QCOMPARE(record.count(), 1);
    QVERIFY(record.at(1) == nullptr);
}

void TstR35Container::packetAnswers()
{
    Vtl15CmoR35Packet record;
    record.append(containerFor(1));
    record.append(containerFor(2));
    Vtl15CtoR35Packet packet;
    packet.setPacket(&record);
    QCOMPARE(packet.requestSize(), 2 * 6);
    const QByteArray request = packet.request();
    QCOMPARE(request.size(), (6 + 6) + (6 + 12));
    QCOMPARE(packet.requestSize(), request.size());

    Vtl15CmoR35Packet answers;
    answers.append(containerFor(1));
    answers.append(containerFor(2));
    static_cast<BlobTelegram*>(answers.at(1)->telegramList().at(1))->bytes = "xyz";
    Vtl15CtoR35Packet analyzer;
    analyzer.setPacket(&answers);
    const QByteArray answer = analyzer.answer();
    QCOMPARE(packet.setAnswer(answer + 'x'), Status_Ok);
    QCOMPARE(member(*record.at(1), 1)->bytes, QByteArray("xyz"));
    QCOMPARE(packet.errorCode(), Consts::TelegramErrorCode_Ok);
    QVERIFY(packet.isEqual(analyzer));
}

void TstR35Container::packetMemberAnswers()
{
    Vtl15CtoR35Packet packet;
    QTest::ignoreMessage(QtWarningMsg, "Packet is NULL");
    QCOMPARE(packet.setMemberAnswer(QByteArray(), 0), Status_ArgumentInvalid);

    Vtl15CmoR35Packet record;
    record.append(containerFor(1));
    record.append(containerFor(1));
    packet.setPacket(&record);
    QSignalSpy collected(&packet, &Vtl15CtoR35Packet::signalAnswerCollected);
    QTest::ignoreMessage(QtWarningMsg, "Telegram is NULL");
    QCOMPARE(packet.setMemberAnswer(QByteArray(), 2), Status_ArgumentInvalid);

    Vtl15CtoR35Transport analyzer = containerFor(1);
    const QByteArray answer = analyzer.answer();
    QCOMPARE(packet.setMemberAnswer(answer.left(5), 1), Status_SizeInvalid);
    QCOMPARE(collected.count(), 0);
    QCOMPARE(packet.setMemberAnswer(answer, 1), Status_Ok);
    QCOMPARE(collected.count(), 1);
    QCOMPARE(collected.at(0).at(0).toUInt(), 1u);
}

VTL_TEST_MAIN_CORE(TstR35Container)
#include "tst_r35container.moc"
