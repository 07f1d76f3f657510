#pragma once

#include "ChunkedPeer.h"
#include "Vtl15CtcR26StateGet.h"
#include "Vtl15CtfR35FileRead.h"
#include "Vtl15CttR26DirectoryList.h"
#include "Vtl15CttR26FileLogUpdate.h"
#include "Vtl15Status.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtTest/QtTest>

// Rows the links' receive-loop tests share, as the chunks a ChunkedPeer delivers.
namespace VtlTest {

// An R26 link against a peer that never stops sending ("command", "chunks", "result",
// "reads": the reads made once the gathered bytes outgrew their frame): a state request (a
// fixed frame of 24 bytes), a listing that announces 2 entries (2 + 2 x 19 + 2 bytes), a log
// update answered by a status alone, and a whole state answer in two chunks.
inline void addEndlessR26PeerRows()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("reads");

    QList<QByteArray> endless;
    for (int i = 0; i < 100; ++i)
        endless << QByteArray(24, 'U');
    QTest::newRow("fixed frame") << "OS" << (QList<QByteArray>{QByteArray(20, 'U')} + endless)
                                 << int(Vtl15::Status_TimedOut) << 2;
    const QByteArray announced = QByteArray("\x02\x00", 2) + QByteArray(38, 'A');
    QTest::newRow("announced length")
        << "FD" << (QList<QByteArray>{announced} + endless) << int(Vtl15::Status_TimedOut) << 2;
    QTest::newRow("status answer only")
        << "FP" << (QList<QByteArray>{QByteArray(20, 'U')} + endless) << int(Vtl15::Status_TimedOut)
        << 1;
    // A state answer as the analyzer sends it: 22 bytes of state and the CRC.
    const QByteArray whole =
        QByteArray::fromHex("02036c03d20400000000704000020000ac41d4c3b2a1800d");
    QTest::newRow("whole answer in two")
        << "OS" << QList<QByteArray>{whole.left(10), whole.mid(10)} << int(Vtl15::Status_Ok) << 2;
}

// A row of addEndlessR26PeerRows run over the link fed by its chunks: one send without repeats,
// ended with the row's result after the row's reads.
template <typename FedLink>
void checkEndlessR26PeerRow()
{
    QFETCH(QString, command);
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(int, result);
    QFETCH(int, reads);

    ChunkedPeer peer(chunks);
    FedLink link(&peer);
    Vtl15::Vtl15CtcR26StateGet state;
    Vtl15::Vtl15CttR26DirectoryList directory;
    Vtl15::Vtl15CttR26FileLogUpdate logUpdate;
    const QMap<QString, Vtl15::Vtl15Itg*> telegrams{
        {"OS", &state}, {"FD", &directory}, {"FP", &logUpdate}};
    QCOMPARE(int(link.processTelegram(telegrams.value(command), false)), result);
    QCOMPARE(peer.sends(), 1);
    QCOMPARE(peer.reads(), reads);
}

// The answer of an R35 file read: a 34-byte frame (size 0x0022, identifier 0xb5, operation 6)
// whose CRC is 0x2298.
inline QByteArray r35FileReadAnswer()
{
    return QByteArray::fromHex(
        "2200b5061a0063617074696f6e206f6620612073637265656e73686f740000009822");
}

// An R35 link whose first pass gets a header announcing the largest frame and then silence
// (silentWaits empty chunks), and whose repeat gets the whole file-read answer with bytes behind
// it ("chunks", "repeat", "sends"): each pass reads its own header before it trusts a length.
inline void addOwnHeaderRows(int silentWaits)
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<bool>("repeat");
    QTest::addColumn<int>("sends");
    const QByteArray whole = r35FileReadAnswer();
    QList<QByteArray> silence;
    while (silence.size() < silentWaits)
        silence.append(QByteArray());
    const QByteArray announcesLargest = QByteArray::fromHex("ffffb5061a00");
    QTest::newRow("first pass") << QList<QByteArray>{whole + "garbage"} << false << 1;
    QTest::newRow("after a silent pass")
        << (QList<QByteArray>{announcesLargest} + silence + QList<QByteArray>{whole + "garbage"})
        << true << 2;
    QTest::newRow("header in two after a silent pass")
        << (QList<QByteArray>{announcesLargest} + silence
            + QList<QByteArray>{whole.left(2), whole.mid(2) + "garbage"})
        << true << 2;
}

// A row of addOwnHeaderRows run over the link fed by its chunks: the file read is answered whole
// after the rows' sends.
template <typename FedLink>
void checkOwnHeaderRow()
{
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(bool, repeat);
    QFETCH(int, sends);
    ChunkedPeer peer(chunks);
    FedLink link(&peer);
    Vtl15::Vtl15CtfR35FileRead telegram;
    QCOMPARE(link.processTelegram(&telegram, repeat), Vtl15::Status_Ok);
    QCOMPARE(peer.sends(), sends);
    QCOMPARE(telegram.answer(), r35FileReadAnswer());
}

} // namespace VtlTest
