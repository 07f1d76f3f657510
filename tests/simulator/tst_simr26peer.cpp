// The R26-family analyzer: two-letter commands in, answers and status answers out, read with
// the project's R26 telegram classes.

#include "SimFaults.h"
#include "SimLiveSignal.h"
#include "SimR26Peer.h"
#include "SimTelegramCounter.h"
#include "Vtl15CmgR26CrcCalculator.h"
#include "Vtl15CtcR26ConnectionBegin.h"
#include "Vtl15CtcR26DiskGeometryGet.h"
#include "Vtl15CtcR26MeasurementPointGet.h"
#include "Vtl15CtcR26MeasurementPointSet.h"
#include "Vtl15CtcR26MemoryAllocationGet.h"
#include "Vtl15CtcR26MemoryAllocationSet.h"
#include "Vtl15CtcR26RegistrationControlSet.h"
#include "Vtl15CtcR26StateGet.h"
#include "Vtl15CtcR26TimeGet.h"
#include "Vtl15CtcR26TimeSet.h"
#include "Vtl15CtcR26VersionGet.h"
#include "Vtl15CtcR26kxPortSettingsGet.h"
#include "Vtl15CtcR26kxPortSettingsSet.h"
#include "Vtl15CtmR26BaseParametersGet.h"
#include "Vtl15CtmR26LiveGet.h"
#include "Vtl15CtmR26OscillogramGet.h"
#include "Vtl15CttR26DirectoryList.h"
#include "Vtl15CttR26FileClose.h"
#include "Vtl15CttR26FileCreate.h"
#include "Vtl15CttR26FileRemove.h"
#include "Vtl15CttR26FileWrite.h"

#include "VtlTest.h"
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

#include <QtTest/QtTest>

#include <algorithm>

using namespace Vtl;
using namespace Vtl15;

namespace {

// The link number the tests pass to receive(). After an accepted login sessionLink() gives this
// number back, and -1 stands for no session.
constexpr int kLink = 1;

// The analyzer the tests play. Values here are expected again further down: the serial number
// comes back as the number 260042, the model opens the meter name, and the pin is the one login()
// must send to be let in.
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
    // Both no reply and several replies end as an empty array, and the silent flag of the reply is
    // dropped. A test that has to tell these apart calls receive() itself.
    const std::vector<SimReply> replies = peer.receive(kLink, bytes);
    return replies.size() == 1 ? replies.front().frame : QByteArray();
}

// Sends the pin as a connection telegram and gives back the status the peer answered. An answer
// that cannot be read counts as OperationFailed, so it matches neither Ok nor AccessDenied in the
// callers. The session it opens lives in the peer, so later requests on the same link profit from
// it although the telegram here is gone.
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

// Set in the child run of blankCardLeavesNothingBehind.
const char kLeakPeer[] = "VTL_TEST_LEAK_A_PEER";

// Plays requests against a SimR26Peer in memory, without a port: a telegram class builds the bytes
// with request(), the peer answers them in receive(), and setAnswer() of the same telegram reads
// the answer. Two results must be kept apart. The Status of setAnswer() only tells whether the
// answer could be read; operationStatusValue() tells whether the analyzer did what was asked. A
// refused command therefore still gives Status_Ok from setAnswer(). Settings and file tests log in
// first, since the session belongs to the peer under test.
class TstSimR26Peer : public QObject
{
    Q_OBJECT

private slots:
    // The blank card of a peer without a card folder goes with the peer, and with the process
    // when the peer is never destroyed (a rig a test keeps until its program ends): the child
    // run of this program below leaks one in a temporary folder of its own, which is empty after
    // it.
    void blankCardLeavesNothingBehind()
    {
        // The child enters this same function, so this branch has to come first and return;
        // otherwise the child would start a child of its own.
        if (qEnvironmentVariableIsSet(kLeakPeer)) {
            // Not deleted on purpose: the destructor must not run, so that only the end of the
            // process can remove the card.
            auto* kept = new SimR26Peer(identity(), nullptr, nullptr);
            // Proves that the card was really made. Without it, the empty folder the parent finds
            // afterwards would also fit a peer that never wrote anything. A failure here reaches
            // the parent through the exit code.
            QVERIFY(!QDir(QDir::tempPath()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
            Q_UNUSED(kept)
            return;
        }
        QTemporaryDir temporary;
        QVERIFY(temporary.isValid());
        // The child keeps the whole environment of this run, with two variables added. On Unix
        // QDir::tempPath() follows TMPDIR, which sends the child's blank card into the folder made
        // above.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), temporary.path());
        environment.insert(QString::fromLatin1(kLeakPeer), QStringLiteral("1"));
        QProcess child;
        child.setProcessEnvironment(environment);
        // Qt Test takes a function name as an argument and runs just that one, so the child
        // repeats neither the other tests nor their cards. The name must follow a renaming of this
        // function.
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("blankCardLeavesNothingBehind")});
        // False also when the time runs out, so a hanging child fails the test.
        QVERIFY(child.waitForFinished(VtlTest::kWaitTimeoutMs));
        // Checked before the exit code, which means nothing after a crash. The code of a Qt Test
        // program is zero when no test failed; the child's output serves as the message.
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QVERIFY2(child.exitCode() == 0, child.readAllStandardOutput().constData());
        // Comparing the names instead of asking for emptiness shows in the failure text what was
        // left. The dot entries have to be filtered out, as they exist in an empty folder too.
        QCOMPARE(QDir(temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());

        // The second half checks a peer that is destroyed, in this process and in the common
        // temporary folder. Cards of other running programs may lie there, so the peer's own card
        // is found as the name that was not there before.
        const auto blankCards = [] {
            return QDir(QDir::tempPath())
                .entryList({QStringLiteral("vantrel-simulator-card-*")}, QDir::Dirs);
        };
        // Must be read before the peer is built, or its card would count as an old one.
        const QStringList before = blankCards();
        // Declared outside the block so that the name outlives the peer and can be looked up after
        // it is gone.
        QStringList made;
        {
            // Lives only to the end of this block; its destructor has to run before the last check
            // of the function.
            const SimR26Peer peer(identity(), nullptr, nullptr);
            for (const QString& name : blankCards()) {
                if (!before.contains(name))
                    made << name;
            }
            // Also guards made.first() below, which needs a list that is not empty: QCOMPARE
            // leaves the function when it fails.
            QCOMPARE(made.size(), 1);
            QVERIFY(QDir(QDir::tempPath()).exists(made.first() + QStringLiteral("/POINT1")));
        }
        QVERIFY(!QDir(QDir::tempPath()).exists(made.first()));
    }

    void loginChecksThePin()
    {
        SimR26Peer peer(identity(), nullptr, nullptr);
        // The wrong pin goes first, on the same peer: the refusal must leave no session behind,
        // and it must not keep the right pin from being accepted afterwards.
        QCOMPARE(login(peer, 8), Vtl15ItgR26::OperationStatus_AccessDenied);
        QCOMPARE(peer.sessionLink(), -1);
        QCOMPARE(login(peer, 7), Vtl15ItgR26::OperationStatus_Ok);
        QCOMPARE(peer.sessionLink(), kLink);
    }

    void versionAndState()
    {
        // No login here: version and state are answered without a session, unlike the settings.
        SimR26Peer peer(identity(), nullptr, nullptr);
        // Set directly on the peer, so the state read below can only come from what the peer
        // holds.
        peer.setAnalyzerState(Vtl15CmsR26AnalyzerState::AnalyzerState_InProgress);
        Vtl15CtcR26VersionGet version;
        QCOMPARE(version.setAnswer(reply(peer, version.request())), Status_Ok);
        // The identity keeps the serial number as text, while the version record carries it as a
        // number.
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
        // The request is cut after byte 1 and after byte 3 (1 + 2), so the last piece starts at
        // offset 3. The first two calls must give no reply at all, which means the peer collects
        // the bytes until the request is complete.
        QVERIFY(peer.receive(kLink, request.left(1)).empty());
        QVERIFY(peer.receive(kLink, request.mid(1, 2)).empty());
        Vtl15CtcR26StateGet state;
        QCOMPARE(state.setAnswer(reply(peer, request.mid(3))), Status_Ok);
    }

    // The steps build on one another: the file created here is written, closed, listed and at last
    // removed, and the day file made in between is what the geometry counts.
    void filesOfTheCard()
    {
        QTemporaryDir card;
        SimR26Peer peer(identity(), nullptr, nullptr);
        // The peer now works in the test's folder, so the test can add files beside it and look at
        // the result on disk. The folder is declared before the peer and therefore outlives it.
        peer.setCardFolder(card.path());
        QCOMPARE(login(peer, 7), Vtl15ItgR26::OperationStatus_Ok);
        const Vtl15CmsR26FileName name(QStringLiteral("NEW"), QStringLiteral("TXT"));

        Vtl15CttR26FileCreate create;
        create.setFileName(name);
        QCOMPARE(create.setAnswer(reply(peer, create.request())), Status_Ok);
        QCOMPARE(create.operationStatusValue(), Vtl15ItgR26::OperationStatus_Ok);

        Vtl15CttR26FileWrite write;
        Vtl15CmaR26FileWrite block;
        block.setFileName(name);
        Vtl15CmsR26FileSeekInfoWrite seek;
        // The size told here is the length of the data set below: one block of 4096 bytes from the
        // start of the file.
        QVERIFY(seek.setOffsetAndSize(0, 4096));
        block.setSeekInfo(seek);
        block.setData(QByteArray(4096, 'x'));
        write.setFileWrite(block);
        QCOMPARE(write.setAnswer(reply(peer, write.request())), Status_Ok);
        QCOMPARE(write.operationStatusValue(), Vtl15ItgR26::OperationStatus_Ok);

        Vtl15CttR26FileClose close;
        close.setFileName(name);
        QCOMPARE(close.setAnswer(reply(peer, close.request())), Status_Ok);
        QCOMPARE(close.operationStatusValue(), Vtl15ItgR26::OperationStatus_Ok);

        // A day folder beside the file: listed under its name with the extension "DIR", as the
        // program finds a point's recordings.
        QVERIFY(QDir(card.path()).mkdir(QStringLiteral("20260101")));
        Vtl15CttR26DirectoryList list;
        QCOMPARE(list.setAnswer(reply(peer, list.request())), Status_Ok);
        // Keyed by name, so the order in which the peer lists the entries does not matter.
        QMap<QString, quint32> listed;
        // The list codec keeps the blanks of the 8-character name field.
        for (const Vtl15CmsR26FileNameSizeDateTime& entry : list.directoryList().entries())
            listed.insert(entry.fileName().fullName().remove(QLatin1Char(' ')),
                          entry.sizeDateTime().size());
        QCOMPARE(listed,
                 (QMap<QString, quint32>{{QStringLiteral("NEW.TXT"), 4096},
                                         {QStringLiteral("20260101.DIR"), 0}}));

        // The card's geometry counts what a point's day files take, in whole blocks.
        QVERIFY(QDir(card.path()).mkpath(QStringLiteral("POINT1/20260101")));
        // 5000 bytes is no multiple of the usual block, so a count that cut the remainder off
        // would show.
        QFile day(card.filePath(QStringLiteral("POINT1/20260101/20260101.PQA")));
        QVERIFY(day.open(QIODevice::WriteOnly) && day.write(QByteArray(5000, 'a')) == 5000);
        // QFile buffers what is written; closing brings the full size to the disk before the peer
        // counts it.
        day.close();
        Vtl15CtcR26DiskGeometryGet geometry;
        QCOMPARE(geometry.setAnswer(reply(peer, geometry.request())), Status_Ok);
        const quint32 blockBytes = geometry.diskGeometry().blockSize();
        // The block size comes from the answer and is a divisor in the next check, so zero must
        // stop the test here.
        QVERIFY(blockBytes > 0);
        // Rounded up: with blocks of 4096 bytes, (5000 + 4095) / 4096 gives 2. Index 0 is the
        // folder POINT1. NEW.TXT still lies in the card's root and is not counted for the point.
        QCOMPARE(geometry.diskGeometry().usage(Vtl15CmgMeasurementPointNumber(0)),
                 qint32((5000 + blockBytes - 1) / blockBytes));
        // This card has no POINT2 folder; the answer for it is zero blocks.
        QCOMPARE(geometry.diskGeometry().usage(Vtl15CmgMeasurementPointNumber(1)), 0);

        Vtl15CttR26FileRemove remove;
        Vtl15CmaR26FileRemove removed;
        removed.setFileName(name);
        remove.setFileRemove(removed);
        QCOMPARE(remove.setAnswer(reply(peer, remove.request())), Status_Ok);
        QVERIFY(!QFile::exists(card.filePath(QStringLiteral("NEW.TXT"))));
        // Removing it again is an operation error.
        QCOMPARE(remove.setAnswer(reply(peer, remove.request())), Status_Ok);
        QCOMPARE(remove.operationStatusValue(), Vtl15ItgR26::OperationStatus_OperationError);
    }

    // Faults pick R26 commands by their letters.
    void faults_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("silent");
        // A status of -1 means that no status can be read, because nothing arrives or because the
        // CRC is wrong. Other values are the status the answer must carry.
        QTest::addColumn<int>("status");
        QTest::newRow("silence") << "silence@OS" << true << -1;
        QTest::newRow("error") << "error:34@OS" << false
                               << int(Vtl15ItgR26::OperationStatus_DeviceLocked);
        QTest::newRow("bad CRC") << "bad-crc@OS" << false << -1;
        // The request sent is the state request OS, so a fault for OV must leave its answer alone.
        QTest::newRow("other command")
            << "silence@OV" << false << int(Vtl15ItgR26::OperationStatus_Ok);
    }

    void faults()
    {
        QFETCH(QString, fault);
        QFETCH(bool, silent);
        QFETCH(int, status);
        // Filled before the peer gets its address, and declared before the peer so that it
        // outlives it.
        SimFaultPlan plan;
        SimFault parsed;
        QVERIFY(SimFault::parse(fault, &parsed));
        plan.add(parsed);
        SimR26Peer peer(identity(), &plan, nullptr);
        // Called directly because reply() would lose the silent flag. Silence is still one entry
        // in the result, marked as silent, and not an empty list.
        const std::vector<SimReply> replies = peer.receive(kLink, Vtl15CtcR26StateGet().request());
        QCOMPARE(replies.size(), size_t(1));
        QCOMPARE(replies.front().silent, silent);
        if (silent)
            return;
        Vtl15CtcR26StateGet state;
        const Status parsedAnswer = state.setAnswer(replies.front().frame);
        if (status < 0) {
            QCOMPARE(parsedAnswer, Status_CrcInvalid);
            return;
        }
        QCOMPARE(parsedAnswer, Status_Ok);
        QCOMPARE(int(state.operationStatusValue()), status);
    }

    // What a settings command writes is what the next read answers: a point configuration, the
    // memory split, the R26kx line settings; the clock runs on from what was set; a start
    // switches the state to recording. Settings need the session.
    // A new analyzer answers with its factory settings and has a blank card of its own: the
    // four point folders, without files.
    void factoryAnalyzerWithABlankCard()
    {
        SimR26Peer peer(identity(), nullptr, nullptr);
        QCOMPARE(login(peer, 7), Vtl15ItgR26::OperationStatus_Ok);
        for (const Vtl15CmgMeasurementPointNumber& number : Vtl15CmgMeasurementPointNumber::all()) {
            Vtl15CtcR26MeasurementPointGet get(number);
            QCOMPARE(get.setAnswer(reply(peer, get.request())), Status_Ok);
            const Vtl15CmsR26MeasurementPoint& point = get.measurementPoint().measurementPoint();
            QCOMPARE(point.nominalVoltage(), 230.0f);
            QCOMPARE(point.name().trimmed(), QStringLiteral("Point %1").arg(number.index() + 1));
        }
        Vtl15CttR26DirectoryList list;
        QCOMPARE(list.setAnswer(reply(peer, list.request())), Status_Ok);
        QStringList listed;
        for (const Vtl15CmsR26FileNameSizeDateTime& entry : list.directoryList().entries())
            listed << entry.fileName().fullName().remove(QLatin1Char(' '));
        // Sorted because the order of the folders in the answer is not what is tested.
        listed.sort();
        QCOMPARE(listed, (QStringList{"POINT1.DIR", "POINT2.DIR", "POINT3.DIR", "POINT4.DIR"}));
    }

    void settingsAnswerWhatWasWritten()
    {
        SimR26Peer peer(identity(), nullptr, nullptr);
        Vtl15CtcR26MemoryAllocationGet refused;
        // The refusal arrives as a well-formed answer: reading it succeeds, and only the operation
        // status tells that the session is missing.
        QCOMPARE(refused.setAnswer(reply(peer, refused.request())), Status_Ok);
        QCOMPARE(refused.operationStatusValue(), Vtl15ItgR26::OperationStatus_AccessDenied);
        QCOMPARE(login(peer, 7), Vtl15ItgR26::OperationStatus_Ok);

        Vtl15CtcR26MeasurementPointGet original{Vtl15CmgMeasurementPointNumber(2)};
        QCOMPARE(original.setAnswer(reply(peer, original.request())), Status_Ok);
        // The name of the neighbouring point, read straight from the peer's settings and compared
        // after the write, shows that the write reaches only the point it names.
        const QString untouched = peer.settings().point(1).measurementPoint().name();
        // The record read from the peer is changed and sent back, so it keeps its point number and
        // its other values. The inner configuration is a copy and has to be put back after the
        // name is changed.
        Vtl15CmsR26MeasurementPointNumbered point = original.measurementPoint();
        Vtl15CmsR26MeasurementPoint changed = point.measurementPoint();
        changed.setName(QStringLiteral("Feeder"));
        point.setMeasurementPoint(changed);
        Vtl15CtcR26MeasurementPointSet write;
        write.setMeasurementPoint(point);
        QCOMPARE(write.setAnswer(reply(peer, write.request())), Status_Ok);
        QCOMPARE(write.operationStatusValue(), Vtl15ItgR26::OperationStatus_Ok);
        Vtl15CtcR26MeasurementPointGet read{Vtl15CmgMeasurementPointNumber(2)};
        QCOMPARE(read.setAnswer(reply(peer, read.request())), Status_Ok);
        QCOMPARE(read.measurementPoint().measurementPoint().name().trimmed(),
                 QStringLiteral("Feeder"));
        QCOMPARE(peer.settings().point(1).measurementPoint().name(), untouched);

        Vtl15CmsR26MemoryAllocation split;
        QVERIFY(split.setShares({40.0f, 30.0f, 20.0f, 10.0f}));
        Vtl15CtcR26MemoryAllocationSet splitWrite;
        splitWrite.setMemoryAllocation(split);
        QCOMPARE(splitWrite.setAnswer(reply(peer, splitWrite.request())), Status_Ok);
        Vtl15CtcR26MemoryAllocationGet splitRead;
        QCOMPARE(splitRead.setAnswer(reply(peer, splitRead.request())), Status_Ok);
        QCOMPARE(splitRead.memoryAllocation(), split);

        const Vtl15CmsR26kxPortSettings line(QSerialPort::Baud9600, QSerialPort::EvenParity,
                                             QSerialPort::OneStop, QSerialPort::NoFlowControl);
        Vtl15CtcR26kxPortSettingsSet lineWrite;
        lineWrite.setPortSettings(line);
        QCOMPARE(lineWrite.setAnswer(reply(peer, lineWrite.request())), Status_Ok);
        Vtl15CtcR26kxPortSettingsGet lineRead;
        QCOMPARE(lineRead.setAnswer(reply(peer, lineRead.request())), Status_Ok);
        QCOMPARE(lineRead.portSettings(), line);
        // One write counts as one change; reading the line settings back must not add to it.
        QCOMPARE(peer.settings().portSettingsChanges(), 1);

        Vtl15CtcR26TimeSet clock;
        // A date far from the present, so an answer with the host's own time could not pass.
        clock.setTime(Vtl15CmsDateTime(2020, 5, 6, 7, 8, 9));
        QCOMPARE(clock.setAnswer(reply(peer, clock.request())), Status_Ok);
        Vtl15CtcR26TimeGet now;
        QCOMPARE(now.setAnswer(reply(peer, now.request())), Status_Ok);
        // Seconds from the time set to the time read. Up to 2 are allowed because the clock runs
        // on between both telegrams; a negative value would mean that it went back.
        const qint64 drift =
            QDateTime(QDate(2020, 5, 6), QTime(7, 8, 9), Qt::UTC).secsTo(now.time().toQDateTime());
        QVERIFY2(drift >= 0 && drift <= 2, qPrintable(QString::number(drift)));

        Vtl15CmsR26RegistrationEnable start;
        start.setPointNumber(Vtl15CmgMeasurementPointNumber(0));
        start.setAction(Action_Start);
        Vtl15CtcR26RegistrationControlSet control;
        control.setRegistrationEnable(start);
        QCOMPARE(control.setAnswer(reply(peer, control.request())), Status_Ok);
        Vtl15CtcR26StateGet state;
        QCOMPARE(state.setAnswer(reply(peer, state.request())), Status_Ok);
        QCOMPARE(int(state.analyzerState().state()), 2);
    }

    // The state answer reports the point the recording commands made active, as the Control
    // window shows it: a change of point, a start and a stop on it.
    void recordingCommandsMoveTheActivePoint()
    {
        SimR26Peer peer(identity(), nullptr, nullptr);
        QCOMPARE(login(peer, 7), Vtl15ItgR26::OperationStatus_Ok);
        // One recording command and the state expected after it.
        struct Step
        {
            int action;
            int state;
        };
        // Run in this order on one peer, since the stop needs the start before it. The state is 2
        // while recording and 1 before and after.
        const Step steps[] = {{Action_ChangePoint, 1}, {Action_Start, 2}, {Action_Stop, 1}};
        for (const Step& step : steps) {
            Vtl15CmsR26RegistrationEnable enable;
            enable.setPointNumber(Vtl15CmgMeasurementPointNumber(2));
            QVERIFY(enable.setAction(step.action));
            Vtl15CtcR26RegistrationControlSet control;
            control.setRegistrationEnable(enable);
            QCOMPARE(control.setAnswer(reply(peer, control.request())), Status_Ok);
            QCOMPARE(control.operationStatusValue(), Vtl15ItgR26::OperationStatus_Ok);
            Vtl15CtcR26StateGet state;
            QCOMPARE(state.setAnswer(reply(peer, state.request())), Status_Ok);
            QCOMPARE(int(state.analyzerState().state()), step.state);
            // Holds after the stop as well: ending a recording does not move the active point back
            // to the first one.
            QCOMPARE(state.analyzerState().activePoint().index(), 2);
            QCOMPARE(peer.analyzerState(), step.state);
        }
    }

    // The state answer's free memory is what the active point's recordings leave of its
    // allocation: the card's 262144 blocks of 4096 bytes split evenly, 65536 blocks a point,
    // each recorded file taking whole blocks. It goes in tenths of a percent, cut, not rounded.
    // (The files are sparse: their sizes count, not what they hold.)
    void stateTellsTheFreeShareOfTheActivePoint_data()
    {
        QTest::addColumn<int>("active");
        QTest::addColumn<QVector<qint64>>("fileBytes");
        QTest::addColumn<double>("freePercent");
        constexpr qint64 kMiB = 1024 * 1024;
        QTest::newRow("blank card") << 0 << QVector<qint64>{0, 0, 0, 0} << 100.0;
        // 16384 of 65536 blocks.
        QTest::newRow("a quarter recorded") << 0 << QVector<qint64>{64 * kMiB, 0, 0, 0} << 75.0;
        // 65535 of 65536 blocks free is 99.998 %: 999 tenths.
        QTest::newRow("one block recorded") << 0 << QVector<qint64>{1, 0, 0, 0} << 99.9;
        // Point 3's 32768 blocks; point 1's files are no part of its share.
        QTest::newRow("another point active")
            << 2 << QVector<qint64>{64 * kMiB, 0, 128 * kMiB, 0} << 50.0;
        // 65537 blocks: more than the share leaves nothing, not a wrapped count.
        QTest::newRow("over the share") << 0 << QVector<qint64>{256 * kMiB + 1, 0, 0, 0} << 0.0;
    }
    void stateTellsTheFreeShareOfTheActivePoint()
    {
        QFETCH(int, active);
        QFETCH(QVector<qint64>, fileBytes);
        QFETCH(double, freePercent);
        QTemporaryDir card;
        QVERIFY(card.isValid());
        // Each point gets its day folder even when nothing is recorded, so a size of 0 in the row
        // means a folder without files. List index 0 belongs to POINT1.
        for (int point = 0; point < fileBytes.size(); ++point) {
            const QString day = QStringLiteral("POINT%1/260101").arg(point + 1);
            QVERIFY(QDir(card.path()).mkpath(day));
            if (fileBytes.at(point) == 0)
                continue;
            QFile file(QDir(card.path()).filePath(day + QStringLiteral("/26010100.DAT")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Sets the length without writing data, which makes files of 256 MiB cheap. The file
            // closes at the end of this pass, before the peer is built.
            QVERIFY(file.resize(fileBytes.at(point)));
        }
        SimR26Peer peer(identity(), nullptr, nullptr);
        peer.setCardFolder(card.path());
        QCOMPARE(login(peer, 7), Vtl15ItgR26::OperationStatus_Ok);
        // A new peer starts with point 0 active, so the command is sent only for another point;
        // the rows with 0 check that start value too.
        if (active != 0) {
            Vtl15CmsR26RegistrationEnable change;
            change.setPointNumber(Vtl15CmgMeasurementPointNumber(active));
            QVERIFY(change.setAction(Action_ChangePoint));
            Vtl15CtcR26RegistrationControlSet control;
            control.setRegistrationEnable(change);
            QCOMPARE(control.setAnswer(reply(peer, control.request())), Status_Ok);
        }
        Vtl15CtcR26StateGet state;
        QCOMPARE(state.setAnswer(reply(peer, state.request())), Status_Ok);
        QCOMPARE(state.analyzerState().activePoint().index(), active);
        QCOMPARE(state.analyzerState().freeMemoryPercent(), freePercent);
    }

    // The live telegrams in the analyzer's own records: the shared values the time plot draws,
    // the phase values of the wires asked with the whole system's, and an oscillogram that is
    // the live signal's wave (230 V RMS with a 5 % third harmonic: about 309 V at the peak).
    void liveTelegrams()
    {
        namespace Signal = SimLiveSignal;
        SimR26Peer peer(identity(), nullptr, nullptr);
        QCOMPARE(login(peer, 7), Vtl15ItgR26::OperationStatus_Ok);

        Vtl15CtmR26BaseParametersGet base;
        // The record doubles as request and answer: its copy gets the frame type, goes back into
        // the telegram to be sent, and setAnswer() then fills the telegram with the values.
        Vtl15CmmR26BaseParameters shared = base.baseParameters();
        shared.setFrameType(Vtl15CmmR26BaseParameters::kFrameShared);
        base.setBaseParameters(shared);
        QCOMPARE(base.setAnswer(reply(peer, base.request())), Status_Ok);
        for (const Wire wire : {Wire_L1, Wire_L2, Wire_L3}) {
            // The signal's values are narrowed to float because the record holds floats and
            // QCOMPARE needs one type on both sides.
            QCOMPARE(base.baseParameters().shared().value(wire, Vtl15CmmR26Shared::kVoltageKind),
                     float(Signal::voltageRms(wire)));
            QCOMPARE(base.baseParameters().shared().value(wire, Vtl15CmmR26Shared::kCurrentKind),
                     float(Signal::currentRms(wire)));
        }
        QCOMPARE(base.baseParameters().shared().value(Wire_N, Vtl15CmmR26Shared::kVoltageKind),
                 0.0f);

        Vtl15CtmR26LiveGet phase;
        // The wires sit two levels deep, and both levels are copies: the wires go into the phase
        // record, that into the live values, and those into the telegram. Leaving out one of these
        // steps would send the default wires.
        Vtl15CmmR26LiveModeHarmonicsPhase asked = phase.liveValues();
        Vtl15CmmR26LiveModePhase wires = asked.phase();
        wires.setWires(Wire_L2 | Wire_N);
        asked.setPhase(wires);
        phase.setLiveValues(asked);
        QCOMPARE(phase.setAnswer(reply(peer, phase.request())), Status_Ok);
        const Vtl15CmmR26LiveModePhase& values = phase.liveValues().phase();
        QCOMPARE(values.totalValues().quantity(5), 50.0f);
        // The system's total is expected as three times the power of L1, which holds only while
        // the signal loads the three phases alike.
        QCOMPARE(values.totalValues().power(0), float(3.0 * Signal::activePowerW(Wire_L1)));
        QCOMPARE(values.values(Wire_L2).quantity(0), float(Signal::voltageRms(Wire_L2)));
        QCOMPARE(values.values(Wire_L2).quantity(3), float(Signal::currentRms(Wire_L2)));
        QCOMPARE(values.values(Wire_L2).coefficient(1), 5.0f);
        QCOMPARE(values.values(Wire_N).quantity(0), 0.0f);
        QCOMPARE(values.values(Wire_N).coefficient(8), 0.0f);

        Vtl15CtmR26OscillogramGet wave;
        Vtl15CmmR26OscillogramValues channels = wave.oscillogram();
        channels.setChannels(Vtl15CmmR26OscillogramValues::Quantity_Voltage, Wire_L1);
        wave.setOscillogram(channels);
        QCOMPARE(wave.setAnswer(reply(peer, wave.request())), Status_Ok);
        const QVector<float> samples =
            wave.oscillogram().samples(Vtl15CmmR26OscillogramValues::Quantity_Voltage, Wire_L1);
        // The peak is read through the iterator of max_element, which must not be followed for an
        // empty list.
        QVERIFY(!samples.isEmpty());
        const float peak = *std::max_element(samples.cbegin(), samples.cend());
        // The crest of 230 V RMS is 230 * 1.414 = 325.3 V, and a third harmonic of 5 % takes 16.3
        // V off it there, which leaves 309.0 V. A plain sine would miss the range.
        QVERIFY2(peak > 308.0f && peak < 310.0f, qPrintable(QString::number(peak)));
    }

    // Status answers of what the analyzer cannot take, among them 33 for a request's bad CRC.
    void statusAnswers_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<int>("status");
        QByteArray badCrc = Vtl15CtcR26StateGet().request();
        // XOR with a value other than zero is sure to change the byte. Only the end of the
        // telegram is touched, so the command letters stay valid and the CRC alone is wrong.
        badCrc[badCrc.size() - 1] = char(badCrc.at(badCrc.size() - 1) ^ 0x11);
        QTest::newRow("bad CRC") << badCrc << int(Vtl15ItgR26::OperationStatus_CrcError);
        // The two bytes behind the letters are not a calculated CRC, yet WrongParameter is
        // expected and not CrcError: the unknown code decides the answer.
        QTest::newRow("unknown code")
            << QByteArray("Qq12") << int(Vtl15ItgR26::OperationStatus_WrongParameter);
        // The radio write (a command the peer does not play).
        QByteArray radioWrite("Fw");
        radioWrite.append(QByteArray(1980, '\0'));
        // Calculated over letters and body before it is appended. The CRC has to be right, or the
        // answer would be CrcError instead of the refusal of the command.
        radioWrite.append(Vtl15CmgR26CrcCalculator().calculate(radioWrite));
        QTest::newRow("command not played")
            << radioWrite << int(Vtl15ItgR26::OperationStatus_OperationError);
    }

    void statusAnswers()
    {
        QFETCH(QByteArray, request);
        QFETCH(int, status);
        SimTelegramCounter counter;
        SimR26Peer peer(identity(), nullptr, &counter);
        // Sent as raw bytes and without a login, since no telegram class would build these
        // requests.
        const QByteArray answer = reply(peer, request);
        QCOMPARE(answer.size(), Vtl15ItgR26::kStatusAnswerBytes);
        // Through quint8 because char may be signed, which would turn a status above 127 negative.
        QCOMPARE(int(quint8(answer.at(0))), status);
        // The rest of the answer is the CRC over the single status byte.
        QCOMPARE(answer.mid(1), Vtl15CmgR26CrcCalculator().calculate(answer.left(1)));
    }
};

VTL_TEST_MAIN_CORE(TstSimR26Peer)
#include "tst_simr26peer.moc"
