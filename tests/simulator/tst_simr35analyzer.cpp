// ctest-links: vtl_communication_r35
// The analyzer side of the R35 protocol, frame in and frame out, without a link: what the
// project's own telegrams read from the simulator's answers.

#include "AnalyzerInstallationCorrectnessTelegram.h"
#include "AutomaticAccessoriesInfo.h"
#include "GsmStatusTelegramRead.h"
#include "R35ModelPointTelegrams.h"
#include "R35PointTelegrams.h"
#include "SimFaults.h"
#include "SimLiveSignal.h"
#include "SimModels.h"
#include "SimR35Analyzer.h"
#include "SimR35RawTelegram.h"
#include "SimTelegramCounter.h"
#include "Vtl15CmgModelDescription.h"
#include "Vtl15CmgR35CrcCalculator.h"
#include "Vtl15CtfR35Format.h"
#include "Vtl15CtmR35Harmonics.h"
#include "Vtl15CtmR35Parameters.h"
#include "Vtl15CtmR35Waveforms.h"
#include "Vtl15CtoR35Transport.h"
#include "Vtl15CtsR35AnalyzerConfigurationRead.h"
#include "Vtl15CtsR35AnalyzerInfo.h"
#include "Vtl15CtsR35AnalyzerLanguageRead.h"
#include "Vtl15CtsR35AnalyzerLanguageWrite.h"
#include "Vtl15CtsR35AnalyzerStatus.h"
#include "Vtl15CtsR35ClampsOrientationRead.h"
#include "Vtl15CtsR35ConnectionBegin.h"
#include "Vtl15CtsR35ConnectionEnd.h"
#include "Vtl15CtsR35DiskInfo.h"
#include "Vtl15CtsR35DiskQuotaRead.h"
#include "Vtl15CtsR35FirmwareUpdate.h"
#include "Vtl15CtsR35GpsConfigurationRead.h"
#include "Vtl15CtsR35GsmAlarmListRead.h"
#include "Vtl15CtsR35GsmAlarmListWrite.h"
#include "Vtl15CtsR35GsmConfigurationRead.h"
#include "Vtl15CtsR35OperationProgress.h"
#include "Vtl15CtsR35RealTimeClockRead.h"
#include "Vtl15CtsR35RealTimeClockWrite.h"
#include "Vtl15CtsR35RegistrationControl.h"
#include "Vtl15CtsR35SimCardPin.h"
#include "Vtl15CtsR35SimCardPinChange.h"
#include "Vtl15CtsR35SimCardPuk.h"
#include "Vtl15CtsR64WiFiConfigurationRead.h"
#include "Vtl15ItsR35MeasurementPoint.h"
#include "VtlTest.h"

#include <QtTest/QtTest>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <utility>

using namespace Vtl;
using namespace Vtl15;
using Consts = Vtl15CmtR35ProtocolConsts;

// The data table of everyReadAnswers keeps its telegrams in a column of this type, and
// QTest::addColumn compiles only for a type the Qt meta-type system knows. A shared pointer fits
// because QVariant copies what it holds: the copies point to one telegram, which is freed with the
// last of them.
Q_DECLARE_METATYPE(std::shared_ptr<Vtl15::Vtl15ItgR35>)

namespace {

// The link most tests talk over, and the default of the helpers below. Both link numbers must
// differ from -1, which sessionLink() returns while nobody is logged in.
constexpr int kLink = 1;
constexpr int kOtherLink = 2;

// The common starting point of the tests. A test that needs another model, firmware or SIM PIN
// changes its copy before it builds the analyzer from it. Serial number and versions are text, so
// the leading zeros of "004711" must come back unchanged.
SimR35Identity identity()
{
    SimR35Identity id;
    id.model = QStringLiteral("OQT-R35");
    id.serialNumber = QStringLiteral("004711");
    id.firmwareVersion = QStringLiteral("1.30");
    id.hardwareVersion = QStringLiteral("c");
    // The logins of the tests send this number, so changing it here makes those with a fixed 123
    // fail.
    id.pin = 123;
    return id;
}

// Sends telegram's request to the analyzer and lets the telegram read the answer.
Status exchange(SimR35Analyzer& analyzer, Vtl15ItgR35& telegram, int link = kLink)
{
    // The request passes as raw bytes, so encoding, the analyzer's handling and decoding are
    // covered in one step. The returned status only tells whether the telegram could read the
    // answer. A refusal by the analyzer still gives Status_Ok and shows up in
    // telegram.errorCode(), which is why the tests check both.
    const SimReply reply = analyzer.handle(link, telegram.request());
    return telegram.setAnswer(reply.frame);
}

// Logs in over the given link and returns the analyzer's verdict. Inside the test class it has to
// be called as ::login, because the slot of the same name hides it there.
Consts::TelegramErrorCode login(SimR35Analyzer& analyzer, quint16 pin, int link = kLink)
{
    Vtl15CtsR35ConnectionBegin telegram;
    telegram.setRecord(Vtl15CmsR35Pin(pin));
    // An answer that cannot be read has no verdict to pass on. Unknown is not a code the tests
    // expect from a login, so the comparison in the caller fails.
    if (exchange(analyzer, telegram, link) != Status_Ok)
        return Consts::TelegramErrorCode_Unknown;
    return telegram.errorCode();
}

// The error code of one SIM code step: "pin:CODE", "puk:PUK:NEWPIN" or "change:OLD:NEW".
int sendSimCode(SimR35Analyzer& analyzer, const QString& step)
{
    // "change:1111:2222" becomes the parts "change", "1111" and "2222". The later parts are
    // fetched with value(), which yields an empty string for a missing part where at() or [] would
    // be out of range.
    const QStringList parts = step.split(QLatin1Char(':'));
    // Held by the base type so that the three kinds of telegram share the exchange and the reading
    // of the error code at the end.
    std::unique_ptr<Vtl15ItgR35> telegram;
    if (parts.first() == QLatin1String("pin")) {
        auto pin = std::make_unique<Vtl15CtsR35SimCardPin>();
        pin->record().setPin(parts.value(1));
        telegram = std::move(pin);
    } else if (parts.first() == QLatin1String("puk")) {
        auto puk = std::make_unique<Vtl15CtsR35SimCardPuk>();
        Vtl15CmsR35UnlockSimCard unlock;
        Vtl15CmsR35SimCardPuk code;
        code.setPuk(parts.value(1));
        Vtl15CmsR35SimCardPin newPin;
        newPin.setPin(parts.value(2));
        unlock.setPuk(code);
        unlock.setPin(newPin);
        puk->setRecord(unlock);
        telegram = std::move(puk);
    } else {
        // This branch takes every step that starts with neither "pin" nor "puk", so a misspelled
        // step in a data row goes out as a PIN change.
        auto change = std::make_unique<Vtl15CtsR35SimCardPinChange>();
        change->record().setOldPin(parts.value(1));
        change->record().setNewPin(parts.value(2));
        telegram = std::move(change);
    }
    // An unreadable answer enters the caller's list of codes as -1, which keeps it apart from a
    // refusal the analyzer really sent.
    if (exchange(analyzer, *telegram) != Status_Ok)
        return -1;
    return int(telegram->errorCode());
}

} // namespace

// Plays the program's side against a simulated analyzer, one behaviour per slot. Each test builds
// its own SimR35Analyzer, so sessions, settings and logs never carry over from one test or data
// row to the next. The usual path is a login, one or more exchanges, then a look at the decoded
// record, the error code or the analyzer's own state. The constructor's second argument is a fault
// plan and its third a telegram counter; both may be null, and only the tests about them pass one.
class TstSimR35Analyzer : public QObject
{
    Q_OBJECT

private slots:
    void login_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<quint16>("pin");
        QTest::addColumn<Consts::TelegramErrorCode>("expected");
        // Matches the pin of identity(), which the test keeps when it replaces the model.
        QTest::newRow("right PIN") << "OQT-R35" << quint16(123) << Consts::TelegramErrorCode_Ok;
        QTest::newRow("wrong PIN")
            << "OQT-R35" << quint16(124) << Consts::TelegramErrorCode_AccessDenied;
        // Zero is no master code on this model: it is refused like any other wrong number, while
        // the same zero opens the OQT-R57 below.
        QTest::newRow("zero PIN") << "OQT-R35" << quint16(0)
                                  << Consts::TelegramErrorCode_AccessDenied;
        // The meters of the R57 line have no access code.
        QTest::newRow("OQT-R57, any code")
            << "OQT-R57" << quint16(0) << Consts::TelegramErrorCode_Ok;
        QTest::newRow("HQZ-R57, any code")
            << "HQZ-R57" << quint16(124) << Consts::TelegramErrorCode_Ok;
    }

    void login()
    {
        QFETCH(QString, model);
        QFETCH(quint16, pin);
        QFETCH(Consts::TelegramErrorCode, expected);
        SimR35Identity id = identity();
        id.model = model;
        SimR35Analyzer analyzer(id, nullptr, nullptr);
        QCOMPARE(::login(analyzer, pin), expected);
        // The session has to agree with the verdict: an accepted login binds it to the link that
        // sent it, and a refused one must leave no session behind.
        QCOMPARE(analyzer.sessionLink(), expected == Consts::TelegramErrorCode_Ok ? kLink : -1);
    }

    void secondLinkIsBusyUntilLogout()
    {
        SimR35Analyzer analyzer(identity(), nullptr, nullptr);
        QCOMPARE(::login(analyzer, 123), Consts::TelegramErrorCode_Ok);
        // The PIN is right, so the refusal comes from the session the first link holds. The
        // distinct code lets a caller tell a busy analyzer from a wrong PIN.
        QCOMPARE(::login(analyzer, 123, kOtherLink), Consts::TelegramErrorCode_AlreadyConnected);

        // The logout has to come from the link that owns the session, which is the default link
        // here. The login that follows on the other link proves that the session was really
        // released.
        Vtl15CtsR35ConnectionEnd logout;
        QCOMPARE(exchange(analyzer, logout), Status_Ok);
        QCOMPARE(logout.errorCode(), Consts::TelegramErrorCode_Ok);
        QCOMPARE(::login(analyzer, 123, kOtherLink), Consts::TelegramErrorCode_Ok);
        // A lost link ends its session.
        analyzer.linkLost(kOtherLink);
        QCOMPARE(analyzer.sessionLink(), -1);
    }

    void identityAndStatusWithoutSession()
    {
        SimR35Analyzer analyzer(identity(), nullptr, nullptr);
        // Set directly on the analyzer before the first request, so the status answer has a
        // particular state to report.
        analyzer.setAnalyzerState(AnalyzerStateSpace::AnalyzerState_NoCard);

        // No login comes first. Identity and status are open to a link without a session, unlike
        // the disk information in settingsNeedASession, and a client can therefore see which meter
        // it has before it sends a PIN.
        Vtl15CtsR35AnalyzerInfo info;
        QCOMPARE(exchange(analyzer, info), Status_Ok);
        QCOMPARE(info.errorCode(), Consts::TelegramErrorCode_Ok);
        QCOMPARE(info.record().meterName(), QStringLiteral("OQT-R35"));
        QCOMPARE(info.record().serialNumber(), QStringLiteral("004711"));
        QCOMPARE(info.record().firmwareVersionNumber(), QStringLiteral("1.30"));
        QCOMPARE(info.record().hardwareVersion(), QStringLiteral("c"));

        Vtl15CtsR35AnalyzerStatus status;
        QCOMPARE(exchange(analyzer, status), Status_Ok);
        // The casts give both sides one type, which QCOMPARE needs to compare them.
        QCOMPARE(int(status.record().analyzerState()),
                 int(AnalyzerStateSpace::AnalyzerState_NoCard));
    }

    void settingsNeedASession()
    {
        SimR35Analyzer analyzer(identity(), nullptr, nullptr);
        // The same telegram object serves all three exchanges of this test. Each answer replaces
        // the previous error code, which goes from denied to Ok and back to denied.
        Vtl15CtsR35DiskInfo disk;
        QCOMPARE(exchange(analyzer, disk), Status_Ok);
        QCOMPARE(disk.errorCode(), Consts::TelegramErrorCode_AccessDenied);

        QCOMPARE(::login(analyzer, 123), Consts::TelegramErrorCode_Ok);
        QCOMPARE(exchange(analyzer, disk), Status_Ok);
        QCOMPARE(disk.errorCode(), Consts::TelegramErrorCode_Ok);
        // Checked while the accepted answer is still the latest one. The next exchange is refused,
        // and its record says nothing about the disk.
        QVERIFY(disk.record().clusterCount() > 0);
        // The session belongs to its link.
        QCOMPARE(exchange(analyzer, disk, kOtherLink), Status_Ok);
        QCOMPARE(disk.errorCode(), Consts::TelegramErrorCode_AccessDenied);
    }

    // Every read the analyzer serves answers Ok before anything was written: the drivers read
    // them all when they connect.
    void everyReadAnswers_data()
    {
        // The telegrams are stored by their common base, so a single test body can send them
        // whatever record they carry. A new read gets its check by adding one row here.
        QTest::addColumn<std::shared_ptr<Vtl15ItgR35>>("telegram");
        QTest::newRow("language 6")
            << std::shared_ptr<Vtl15ItgR35>(new Vtl15CtsR35AnalyzerLanguageRead);
        QTest::newRow("configuration 7")
            << std::shared_ptr<Vtl15ItgR35>(new Vtl15CtsR35AnalyzerConfigurationRead);
        QTest::newRow("quota 9") << std::shared_ptr<Vtl15ItgR35>(new Vtl15CtsR35DiskQuotaRead);
        QTest::newRow("GSM 12") << std::shared_ptr<Vtl15ItgR35>(
            new Vtl15CtsR35GsmConfigurationRead);
        QTest::newRow("alarms 13") << std::shared_ptr<Vtl15ItgR35>(new Vtl15CtsR35GsmAlarmListRead);
        QTest::newRow("clamps 18")
            << std::shared_ptr<Vtl15ItgR35>(new Vtl15CtsR35ClampsOrientationRead);
        QTest::newRow("progress 22")
            << std::shared_ptr<Vtl15ItgR35>(new Vtl15CtsR35OperationProgress);
        QTest::newRow("GPS 23") << std::shared_ptr<Vtl15ItgR35>(
            new Vtl15CtsR35GpsConfigurationRead);
        QTest::newRow("Wi-Fi 28") << std::shared_ptr<Vtl15ItgR35>(
            new Vtl15CtsR64WiFiConfigurationRead);
        QTest::newRow("accessories 29")
            << std::shared_ptr<Vtl15ItgR35>(new AutomaticAccessoriesInfo);
        QTest::newRow("parameters 30") << std::shared_ptr<Vtl15ItgR35>(new Vtl15CtmR35Parameters);
        QTest::newRow("harmonics 31") << std::shared_ptr<Vtl15ItgR35>(new Vtl15CtmR35Harmonics);
        QTest::newRow("waveforms 34") << std::shared_ptr<Vtl15ItgR35>(new Vtl15CtmR35Waveforms);
        QTest::newRow("GSM status 53") << std::shared_ptr<Vtl15ItgR35>(new GsmStatusTelegramRead);
    }

    void everyReadAnswers()
    {
        QFETCH(std::shared_ptr<Vtl15ItgR35>, telegram);
        SimR35Analyzer analyzer(identity(), nullptr, nullptr);
        // Some of the reads in the table may be refused without a session, so the login comes
        // first for every row.
        QCOMPARE(::login(analyzer, 123), Consts::TelegramErrorCode_Ok);
        // The telegram goes out as the row constructed it, with no record set. For parameters,
        // harmonics and waveforms this means that a request nobody has filled in must still be
        // answered with Ok.
        QCOMPARE(exchange(analyzer, *telegram), Status_Ok);
        QCOMPARE(telegram->errorCode(), Consts::TelegramErrorCode_Ok);
    }

    // A format runs to 100 % over the progress polls, also without a card folder.
    void formatRunsToItsEnd()
    {
        // With no fault plan, no counter and no step set, this shows the analyzer's default format
        // speed.
        SimR35Analyzer analyzer(identity(), nullptr, nullptr);
        QCOMPARE(::login(analyzer, 123), Consts::TelegramErrorCode_Ok);
        Vtl15CtfR35Format format;
        QCOMPARE(exchange(analyzer, format), Status_Ok);
        QCOMPARE(format.errorCode(), Consts::TelegramErrorCode_Ok);
        QList<int> seen;
        // Progress moves with the polls and not with time, and it moves before the answer is
        // built: the first poll already reads 25. Four polls reach 100, and the fifth shows that
        // the value stays there instead of growing to 125 or starting again.
        for (int poll = 0; poll < 5; ++poll) {
            Vtl15CtsR35OperationProgress progress;
            QCOMPARE(exchange(analyzer, progress), Status_Ok);
            seen << progress.record().progress();
        }
        QCOMPARE(seen, QList<int>({25, 50, 75, 100, 100}));
    }

    void formatMovesByItsStep_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QList<int>>("seen");
        // The third poll would be 150 without a limit; the expected 100 shows that progress is
        // capped.
        QTest::newRow("half per poll") << 50 << QList<int>({50, 100, 100});
        // With a step of zero a caller that waits for 100 never sees it, which is how a test
        // elsewhere can provoke a timeout. The format command itself is still accepted.
        QTest::newRow("a card whose format never ends") << 0 << QList<int>({0, 0, 0});
    }

    void formatMovesByItsStep()
    {
        QFETCH(int, step);
        QFETCH(QList<int>, seen);
        SimR35Analyzer analyzer(identity(), nullptr, nullptr);
        // Has to be in place before the polls, since each of them moves the progress by this step.
        analyzer.setFormatStepPercent(step);
        QCOMPARE(::login(analyzer, 123), Consts::TelegramErrorCode_Ok);
        Vtl15CtfR35Format format;
        QCOMPARE(exchange(analyzer, format), Status_Ok);
        QList<int> polled;
        // The row's expected list also sets the number of polls, so a longer list needs no change
        // here.
        for (int poll = 0; poll < seen.size(); ++poll) {
            Vtl15CtsR35OperationProgress progress;
            QCOMPARE(exchange(analyzer, progress), Status_Ok);
            polled << progress.record().progress();
        }
        QCOMPARE(polled, seen);
    }

    // Every whole request is logged as it came, a container as one, also those the analyzer
    // leaves unanswered while it restarts.
    void receivedRequestsAreLogged()
    {
        SimR35Analyzer analyzer(identity(), nullptr, nullptr);
        // Ten seconds are far more than the rest of the test takes, so the identity request after
        // the update surely falls into the restart. A short time could run out first, and the
        // request would be answered.
        analyzer.setFirmwareQuietMs(10000);
        QCOMPARE(::login(analyzer, 123), Consts::TelegramErrorCode_Ok);
        // Two telegrams travel in one container. The log must show the container's identifier once
        // and neither of its members, whereas a SimTelegramCounter counts the members too.
        Vtl15CmoR35TelegramList list;
        list.append(Vtl15CtsR35AnalyzerInfo());
        list.append(Vtl15CtsR35AnalyzerStatus());
        Vtl15CtoR35Transport container;
        container.setTelegramList(list);
        QCOMPARE(exchange(analyzer, container), Status_Ok);
        Vtl15CtsR35FirmwareUpdate update;
        QCOMPARE(exchange(analyzer, update), Status_Ok);
        Vtl15CtsR35AnalyzerInfo info;
        // Calls handle() directly because there is no answer for a telegram to read; silent is
        // what tells a missing answer from a bad one.
        QVERIFY(analyzer.handle(kLink, info.request()).silent);

        QList<int> identifiers;
        for (const QByteArray& frame : analyzer.received())
            identifiers << SimR35Analyzer::identifierOf(frame);
        // Four entries for four requests in the order sent. The last is the one that got no
        // answer, so logging must take place before the analyzer decides to stay quiet.
        QCOMPARE(identifiers,
                 QList<int>({Consts::TelegramIdentifier_Settings_Login,
                             Consts::TelegramIdentifier_Other_Transport,
                             Consts::TelegramIdentifier_Settings_FirmwareUpdate,
                             Consts::TelegramIdentifier_Settings_AnalyzerInfo}));
        // Index 3 is that unanswered request. Comparing the whole frame shows that the log keeps
        // the bytes and not just the identifier.
        QCOMPARE(analyzer.received().at(3), info.request());
        // Three bytes are too few for a request, which has four bytes in front of its CRC. The
        // result is -1, so a caller has to expect it for input that is no frame.
        QCOMPARE(SimR35Analyzer::identifierOf(QByteArray(3, '\x04')), -1);
        analyzer.clearReceived();
        QVERIFY(analyzer.received().isEmpty());
    }

    // The SMS alarm list set on the analyzer is what a read answers; what the program writes is
    // what the analyzer keeps.
    void smsAlarmsAreKept()
    {
        SimR35Analyzer analyzer(identity(), nullptr, nullptr);
        // Before anything is set, the analyzer's list equals a default-constructed one.
        QCOMPARE(analyzer.gsmAlarms(), Vtl15CmsR35GsmAlarmList());
        QCOMPARE(::login(analyzer, 123), Consts::TelegramErrorCode_Ok);
        Vtl15CmsR35GsmAlarmList alarms;
        // Only entry 1 is filled and entry 0 keeps its default, so an answer with its entries
        // shifted by one would not compare equal.
        alarms.setNumber(1, QStringLiteral("+48600000001"));
        alarms.setActive(1, true);
        // This first half fills the list on the simulator's side and reads it by telegram. The
        // second half goes the other way: it writes by telegram and looks at the simulator.
        analyzer.setGsmAlarms(alarms);
        Vtl15CtsR35GsmAlarmListRead read;
        QCOMPARE(exchange(analyzer, read), Status_Ok);
        QCOMPARE(read.record(), alarms);

        // Makes the list differ from the one the analyzer already holds. Writing the same list
        // again would pass even if the analyzer ignored the write.
        alarms.setNumber(0, QStringLiteral("+48111"));
        Vtl15CtsR35GsmAlarmListWrite write;
        write.setRecord(alarms);
        QCOMPARE(exchange(analyzer, write), Status_Ok);
        QCOMPARE(write.errorCode(), Consts::TelegramErrorCode_Ok);
        QCOMPARE(analyzer.gsmAlarms(), alarms);
    }

    // The SIM card of the modem: a card with a PIN waits for it and the status says so; three
    // wrong PINs block it until the PUK and a new PIN come; a card without PIN takes anything.
    void simCardWaitsForItsCodes_data()
    {
        // The enum values are taken as int because the codes column is a QList<int>, the type
        // sendSimCode's results are collected in.
        constexpr int ok = Consts::TelegramErrorCode_Ok;
        constexpr int denied = Consts::TelegramErrorCode_AccessDenied;
        using Card = SimSubscriberCard;
        // A row gives the card's PIN, the steps sent in order, one expected code per step, and the
        // card state and PIN that must remain at the end.
        QTest::addColumn<QString>("simPin");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("pinAfter");
        // Without a PIN there is nothing to check against, so both a PIN entry and a PIN change
        // succeed. The change does not put a lock on the card: it still has no PIN afterwards.
        QTest::newRow("no PIN lock") << QString() << QStringList{"pin:9999", "change:1111:2222"}
                                     << QList<int>{ok, ok} << int(Card::State_Ready) << QString();
        // No steps are sent, so this is the state the card starts in.
        QTest::newRow("waits for its PIN")
            << QStringLiteral("4321") << QStringList() << QList<int>()
            << int(Card::State_WaitsForPin) << QStringLiteral("4321");
        // Two wrong tries stay below the limit of three, and the right PIN still makes the card
        // ready.
        QTest::newRow("wrong, then right PIN")
            << QStringLiteral("4321") << QStringList{"pin:1111", "pin:1234", "pin:4321"}
            << QList<int>{denied, denied, ok} << int(Card::State_Ready) << QStringLiteral("4321");
        // The fourth step sends the right PIN and is refused all the same, because after three
        // failures only the PUK counts. The PUK that follows is wrong, so the card stays blocked
        // and keeps its old PIN.
        QTest::newRow("three wrong PINs block it")
            << QStringLiteral("4321")
            << QStringList{"pin:1111", "pin:1111", "pin:1111", "pin:4321", "puk:87654321:5555"}
            << QList<int>{denied, denied, denied, denied, denied} << int(Card::State_WaitsForPuk)
            << QStringLiteral("4321");
        // Three different wrong PINs block the card just as three equal ones do. The right PUK
        // replaces 4321 with 55556666, and the last step shows that the card accepts the new PIN.
        // The PIN has eight digits here, where the other rows use four.
        QTest::newRow("PUK unblocks with a new PIN")
            << QStringLiteral("4321")
            << QStringList{"pin:1000", "pin:2000", "pin:3000", "puk:12345678:55556666",
                           "pin:55556666"}
            << QList<int>{denied, denied, denied, ok, ok} << int(Card::State_Ready)
            << QStringLiteral("55556666");
        // Entering the PIN does not by itself permit a change: the old PIN is checked again. A
        // wrong one is refused and leaves 4321 in force, which the third step then replaces with
        // 2222.
        QTest::newRow("PIN change needs the old PIN")
            << QStringLiteral("4321")
            << QStringList{"pin:4321", "change:1111:2222", "change:4321:2222"}
            << QList<int>{ok, denied, ok} << int(Card::State_Ready) << QStringLiteral("2222");
    }
    void simCardWaitsForItsCodes()
    {
        QFETCH(QString, simPin);
        QFETCH(QStringList, steps);
        QFETCH(QList<int>, codes);
        QFETCH(int, state);
        QFETCH(QString, pinAfter);
        SimR35Identity id = identity();
        // The card belongs to the identity, so its PIN has to be set before the analyzer is built
        // from it.
        id.simCardPin = simPin;
        SimR35Analyzer analyzer(id, nullptr, nullptr);
        // This is the analyzer's own access PIN. It is separate from the PIN of the SIM card and
        // does not unlock the card.
        QCOMPARE(::login(analyzer, 123), Consts::TelegramErrorCode_Ok);
        QList<int> answered;
        // The steps run against one analyzer, so the count of wrong tries builds up from step to
        // step.
        for (const QString& step : steps)
            answered << sendSimCode(analyzer, step);
        QCOMPARE(answered, codes);
        QCOMPARE(int(analyzer.simCardState()), state);
        QCOMPARE(analyzer.simCardPin(), pinAfter);

        using Status = Vtl15CmsR35AnalyzerStatus;
        // Translates the card's state into the modem state a client sees. A card that waits for
        // its PIN is reported as InvalidPIN even if no PIN was ever tried, as the row without
        // steps shows.
        const QMap<int, int> modemStates{
            {SimSubscriberCard::State_Ready, Status::GsmModemState_Connected},
            {SimSubscriberCard::State_WaitsForPin, Status::GsmModemState_InvalidPIN},
            {SimSubscriberCard::State_WaitsForPuk, Status::GsmModemState_PUKRequired}};
        Vtl15CtsR35AnalyzerStatus status;
        QCOMPARE(exchange(analyzer, status), Status_Ok);
        // QMap::value() returns 0 for a key it does not hold, so a data row with a further card
        // state needs an entry in the map as well.
        QCOMPARE(int(status.record().gsmModemState()), modemStates.value(state));
    }

    // A changed identity is what the next identity answer and login go by.
    void changedIdentityAnswers()
    {
        // Built with the usual identity and changed afterwards, so the test fails if the analyzer
        // keeps using the values it was constructed with.
        SimR35Analyzer analyzer(identity(), nullptr, nullptr);
        SimR35Identity changed = identity();
        changed.firmwareVersion = QStringLiteral("1.50");
        changed.serialNumber = QStringLiteral("004712");
        changed.pin = 321;
        analyzer.setIdentity(changed);
        Vtl15CtsR35AnalyzerInfo info;
        QCOMPARE(exchange(analyzer, info), Status_Ok);
        QCOMPARE(info.record().firmwareVersionNumber(), QStringLiteral("1.50"));
        QCOMPARE(info.record().serialNumber(), QStringLiteral("004712"));
        // The old PIN must stop working. Had it been accepted, the link would already hold the
        // session before the new PIN is tried.
        QCOMPARE(::login(analyzer, 123), Consts::TelegramErrorCode_AccessDenied);
        QCOMPARE(::login(analyzer, 321), Consts::TelegramErrorCode_Ok);
    }

    void installationIsJudgedCorrect()
    {
        SimR35Analyzer analyzer(identity(), nullptr, nullptr);
        QCOMPARE(::login(analyzer, 123), Consts::TelegramErrorCode_Ok);
        Vtl::AnalyzerInstallationCorrectnessTelegram check;
        QCOMPARE(exchange(analyzer, check), Status_Ok);
        QCOMPARE(check.errorCode(), Consts::TelegramErrorCode_Ok);
        // The six judgements are compared one by one, so a failure points to the quantity that was
        // not judged correct.
        const int correct = Vtl::AnalyzerInstallationCorrectness::Correctness_Correct;
        QCOMPARE(check.record().voltageRms(), correct);
        QCOMPARE(check.record().currentRms(), correct);
        QCOMPARE(check.record().voltagePhi(), correct);
        QCOMPARE(check.record().currentPhi(), correct);
        QCOMPARE(check.record().frequency(), correct);
        QCOMPARE(check.record().currentSum(), correct);
    }

    // The waveform samples are the signal whose RMS values the time plot reports.
    void waveformsCarryTheSignal()
    {
        SimR35Analyzer analyzer(identity(), nullptr, nullptr);
        QCOMPARE(::login(analyzer, 123), Consts::TelegramErrorCode_Ok);
        Vtl15CtmR35Waveforms waveforms;
        Vtl15CmmR35Waveforms request;
        request.setDataFormat(Vtl15CmmR35Waveforms::DataFormat_Short);
        request.setPeriods(2);
        // An empty sample list only marks this quantity and wire as wanted; the analyzer fills the
        // samples in its answer. One voltage and one current are requested, each on its own wire.
        request.setSamples(Vtl15CmmR35Waveforms::Quantity_Voltage, Wire_L2, {});
        request.setSamples(Vtl15CmmR35Waveforms::Quantity_Current, Wire_L1, {});
        waveforms.setRecord(request);
        QCOMPARE(exchange(analyzer, waveforms), Status_Ok);
        QCOMPARE(waveforms.errorCode(), Consts::TelegramErrorCode_Ok);

        // Root mean square: the mean of the squared samples, then its root. The squares are summed
        // as double, because adding many of them in float would lose digits. An empty list gives
        // 0.0 instead of a division by zero.
        const auto rms = [](const QVector<float>& samples) {
            double sum = 0.0;
            for (float sample : samples)
                sum += double(sample) * sample;
            return samples.isEmpty() ? 0.0 : std::sqrt(sum / samples.size());
        };
        const QVector<float> voltage =
            waveforms.record().samples(Vtl15CmmR35Waveforms::Quantity_Voltage, Wire_L2);
        const QVector<float> current =
            waveforms.record().samples(Vtl15CmmR35Waveforms::Quantity_Current, Wire_L1);
        // Makes sure that the RMS below rests on a real series of samples and not on a handful of
        // values or none.
        QVERIFY(voltage.size() > 100);
        // The samples only approximate the signal, so a tolerance is allowed: 1 V here and 0.05 A
        // for the current. The message prints the computed RMS, since a failed QVERIFY2 would
        // otherwise not show it.
        QVERIFY2(std::fabs(rms(voltage) - SimLiveSignal::voltageRms(Wire_L2)) < 1.0,
                 qPrintable(QString::number(rms(voltage))));
        QVERIFY2(std::fabs(rms(current) - SimLiveSignal::currentRms(Wire_L1)) < 0.05,
                 qPrintable(QString::number(rms(current))));
        // QCOMPARE compares floats with a relative tolerance, and the f suffix keeps both sides of
        // the same type.
        QCOMPARE(waveforms.record().frequencyValue(), 50.0f);
    }

    void writtenSettingsAreReadBack()
    {
        SimR35Analyzer analyzer(identity(), nullptr, nullptr);
        QCOMPARE(::login(analyzer, 123), Consts::TelegramErrorCode_Ok);
        Vtl15CtsR35AnalyzerLanguageWrite write;
        Vtl15CmsR35AnalyzerLanguage language;
        language.setLanguage(QLocale::Poland);
        write.setRecord(language);
        QCOMPARE(exchange(analyzer, write), Status_Ok);
        QCOMPARE(write.errorCode(), Consts::TelegramErrorCode_Ok);

        // A fresh telegram, so the language can only come from the analyzer's answer and not from
        // the record that was written.
        Vtl15CtsR35AnalyzerLanguageRead read;
        QCOMPARE(exchange(analyzer, read), Status_Ok);
        QCOMPARE(read.record(), language);
    }

    void clockRunsWithTheHost()
    {
        SimR35Analyzer analyzer(identity(), nullptr, nullptr);
        QCOMPARE(::login(analyzer, 123), Consts::TelegramErrorCode_Ok);
        Vtl15CtsR35RealTimeClockRead clock;
        QCOMPARE(exchange(analyzer, clock), Status_Ok);
        // The distance is taken without its sign because the clock may lie on either side of the
        // host's time. Both times are UTC, so the host's time zone plays no part.
        const qint64 skewMs =
            qAbs(clock.record().dateTime().toQDateTime().msecsTo(QDateTime::currentDateTimeUtc()));
        // Five seconds leave room for a slow machine and for what is lost in encoding the time.
        QVERIFY2(skewMs < 5000, qPrintable(QString::number(skewMs)));
    }

    // A clock write carries the date and time with the zone: the clock and the zone take it. One
    // without a date (the seven 0xFF bytes of a record with no time) is refused, as an analyzer
    // refuses it, and changes nothing.
    void clockWriteNeedsItsDate()
    {
        SimR35Analyzer analyzer(identity(), nullptr, nullptr);
        QCOMPARE(::login(analyzer, 123), Consts::TelegramErrorCode_Ok);
        constexpr qint64 kAheadSecs = 3600;
        constexpr qint16 kZoneMinutes = 120;
        // One hour ahead of the host, so a clock that took the write cannot be confused with one
        // that still follows the host.
        const QDateTime ahead = QDateTime::currentDateTimeUtc().addSecs(kAheadSecs);
        Vtl15CmsR35RealTimeClock dated;
        dated.setDateTime(Vtl15CmtDateTime::fromQDateTime(ahead));
        dated.setTimeZoneOffset(kZoneMinutes);
        Vtl15CtsR35RealTimeClockWrite write;
        write.setRecord(dated);
        QCOMPARE(exchange(analyzer, write), Status_Ok);
        QCOMPARE(write.errorCode(), Consts::TelegramErrorCode_Ok);
        // The clock is kept as a distance from the host: 3600 s is 3,600,000 ms. The 2000 ms of
        // tolerance cover the time that passes between computing the date and this check.
        QVERIFY(qAbs(analyzer.clockAheadMs() - kAheadSecs * 1000) < 2000);
        QCOMPARE(analyzer.clock().timeZoneOffset(), kZoneMinutes);

        Vtl15CmsR35RealTimeClock zoneOnly;
        // Zone and daylight saving time both differ from what the analyzer holds, so taking over
        // either one from the refused write would be noticed below.
        zoneOnly.setTimeZoneOffset(-60);
        zoneOnly.setDaylightSavingTime(true);
        Vtl15CtsR35RealTimeClockWrite undated;
        undated.setRecord(zoneOnly);
        // Makes sure that the request really carries the empty date. Otherwise the refusal below
        // could have some other cause.
        QVERIFY(undated.request().contains(QByteArray(7, char(0xFF))));
        QCOMPARE(exchange(analyzer, undated), Status_Ok);
        // The refusal is in the error code; the exchange itself succeeded.
        QCOMPARE(undated.errorCode(), Consts::TelegramErrorCode_InvalidArgument);
        // Zone, daylight saving time and clock are each checked, because a write applied in part
        // would leave some of them changed.
        QCOMPARE(analyzer.clock().timeZoneOffset(), kZoneMinutes);
        QVERIFY(!analyzer.clock().daylightSavingTime());
        QVERIFY(qAbs(analyzer.clockAheadMs() - kAheadSecs * 1000) < 2000);
    }

    void recordingStartAndStop()
    {
        SimR35Analyzer analyzer(identity(), nullptr, nullptr);
        QCOMPARE(::login(analyzer, 123), Consts::TelegramErrorCode_Ok);
        Vtl15CtsR35RegistrationControl control;
        Vtl15CmsR35RegistrationControl record;
        record.setAction(Vtl15CmgR35Consts::RegAction_RemoteStart);
        // The point has to be one the analyzer would not report anyway, otherwise the status check
        // below would say nothing about the start.
        record.setPoint(Vtl15CmgMeasurementPointNumber(2));
        control.setRecord(record);
        QCOMPARE(exchange(analyzer, control), Status_Ok);
        QCOMPARE(control.errorCode(), Consts::TelegramErrorCode_Ok);
        // Read from the simulator directly, apart from what the status telegram says.
        QCOMPARE(analyzer.analyzerState(), int(AnalyzerStateSpace::AnalyzerState_InProgress));
        // The status reports the point the start chose.
        Vtl15CtsR35AnalyzerStatus status;
        QCOMPARE(exchange(analyzer, status), Status_Ok);
        QCOMPARE(status.record().activePoint().index(), 2);
        // A start while recording is refused.
        QCOMPARE(exchange(analyzer, control), Status_Ok);
        QCOMPARE(control.errorCode(), Consts::TelegramErrorCode_RegistrationTriggerError);

        // The same record is sent again with only the action changed, so the stop still names
        // point 2.
        record.setAction(Vtl15CmgR35Consts::RegAction_RemoteStop);
        control.setRecord(record);
        QCOMPARE(exchange(analyzer, control), Status_Ok);
        QCOMPARE(analyzer.analyzerState(), int(AnalyzerStateSpace::AnalyzerState_Stopped));
    }

    // A point goes round in the telegram the program's session of the model picks for the
    // firmware: the R35 in its firmware's layout, the OQT-R57 and the HQZ-R57 in their own.
    void pointsKeepWhatWasWrittenInTheFirmwaresLayout_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("firmware");
        QTest::newRow("OQT-R35") << "OQT-R35"
                                 << "1.30";
        QTest::newRow("OQT-R57") << "OQT-R57"
                                 << "1.33";
        QTest::newRow("HQZ-R57") << "HQZ-R57"
                                 << "1.20";
    }
    void pointsKeepWhatWasWrittenInTheFirmwaresLayout()
    {
        QFETCH(QString, model);
        QFETCH(QString, firmware);
        SimR35Identity id = identity();
        id.model = model;
        id.firmwareVersion = firmware;
        SimR35Analyzer analyzer(id, nullptr, nullptr);
        // The OQT-R57 and HQZ-R57 accept any code, so one login serves all rows.
        QCOMPARE(::login(analyzer, 123), Consts::TelegramErrorCode_Ok);
        // Builds the read or write telegram that fits the row's model and firmware. The status
        // create() reports is dropped here; a read telegram that could not be built shows up as
        // null in the QVERIFY below.
        const auto create = [&](bool write) {
            Status status = Status_Undefined;
            return R35ModelPointTelegrams::create(model, firmware, model, write, status);
        };

        auto read = create(false);
        QVERIFY(read);
        // Carries nothing but the point number, which is all a read has to say. It is used for
        // both reads.
        Vtl15CmsR35MeasurementPoint point;
        // The single point of the R57 line.
        point.setPointNumber(
            Vtl15CmgMeasurementPointNumber(model == QLatin1String("OQT-R35") ? 2 : 0));
        read->setRecord(point);
        QCOMPARE(exchange(analyzer, *read), Status_Ok);
        QCOMPARE(read->errorCode(), Consts::TelegramErrorCode_Ok);
        // The record written back is the one the analyzer just answered with, so its values are
        // ones that the layout can hold.
        Vtl15CmsR35MeasurementPoint written = read->record();

        auto write = create(true);
        write->setRecord(written);
        QCOMPARE(exchange(analyzer, *write), Status_Ok);
        QCOMPARE(write->errorCode(), Consts::TelegramErrorCode_Ok);
        // A new telegram for the second read, so nothing of the first answer can remain in what is
        // compared.
        auto again = create(false);
        again->setRecord(point);
        QCOMPARE(exchange(analyzer, *again), Status_Ok);
        // What is read again is, byte for byte, what was written.
        QCOMPARE(again->answerPayload().toHex(), write->requestPayload().toHex());
        // (The R57 line's layout leaves values unset as NaN, which no record compares equal.)
        if (model == QLatin1String("OQT-R35"))
            QCOMPARE(again->record(), written);
    }

    // The measurements poll of the live mode (aggregate values, every wire, the temperature and
    // the quadrants), answered by the simulator and read by the program's own decoder: every
    // quantity a measurement row shows carries the signal's value, not only the voltages.
    void liveMeasurementsCarryEveryQuantity()
    {
        // The expected figures below all follow from one signal: 230 V and 5 A fundamentals with
        // the current shifted by 30 degrees.
        SimR35Analyzer analyzer(identity(), nullptr, nullptr);
        QCOMPARE(::login(analyzer, 123), Consts::TelegramErrorCode_Ok);
        Vtl15CmmR35Parameters request;
        request.prepare(Wire_L1 | Wire_L2 | Wire_L3 | Wire_N);
        // Aggregates, temperature and quadrants are optional parts of the record. Setting them,
        // even to default values, is what requests them: the 0.0 sent as temperature comes back as
        // 24.5.
        request.setAggregateValues(Vtl15CmmR35AggregateValues());
        request.setTemperature(0.0f);
        request.setQuadrantValues(Vtl15CmmR35QuadrantValues());
        Vtl15CtmR35Parameters telegram;
        telegram.setRecord(request);
        QCOMPARE(exchange(analyzer, telegram), Status_Ok);
        QCOMPARE(telegram.errorCode(), Consts::TelegramErrorCode_Ok);
        const Vtl15CmmR35Parameters& answer = telegram.record();

        using Phase = Vtl15CmmR35PhaseValues;
        // Accepts a value within the tolerance, both limits included. NaN and infinity fail, so a
        // quantity left unset cannot pass as a match.
        const auto near = [](float value, double expected, double tolerance) {
            return std::isfinite(value) && std::fabs(value - expected) <= tolerance;
        };
        for (const Wire wire : {Wire_L1, Wire_L2, Wire_L3}) {
            const Phase& values = answer.phaseValues(wire);
            // The wire number goes into the failure message, because the loop runs the same checks
            // for three wires.
            const QByteArray name = QByteArray::number(int(wire));
            // The RMS value includes the distortion: 230 V times 1.0012492 is about 230.29 V, and
            // 5 A times 1.0049876 is about 5.02 A. The phase-to-phase value is 230 V times the
            // root of 3, about 398.4 V.
            QVERIFY2(near(values.voltage(Phase::VoltageType_Rms), 230.3, 0.5), name);
            QVERIFY2(near(values.voltage(Phase::VoltageType_RmsPhaseToPhase), 398.4, 1.0), name);
            QVERIFY2(near(values.current(Phase::CurrentType_Rms), 5.02, 0.05), name);
            // 230 V times 5 A is 1150 VA. The cosine of 30 degrees, 0.866, makes 995.9 W of it and
            // the sine, 0.5, makes 575 var. Apparent power is built from the distorted RMS values,
            // so it lies near 1157 VA, and a bare 1150 would miss the tolerance of 3.
            QVERIFY2(near(values.power(Phase::PowerType_Active), 995.9, 2.0), name);
            QVERIFY2(near(values.power(Phase::PowerType_Reactive), 575.0, 2.0), name);
            QVERIFY2(near(values.power(Phase::PowerType_Apparent), 1156.5, 3.0), name);
            QVERIFY2(near(values.coefficient(Phase::CoefficientType_CosPhi), 0.866, 0.01), name);
            // The distortions, first of the RMS value, then of the fundamental, as the harmonics
            // and interharmonics tabs read them: THD 5 % and 10 % of the fundamental, over
            // 1.0012492 and 1.0049876 (the RMS values' shares of the fundamentals) of the RMS
            // values; TID the root of 0.3² + 0.2² percent for the voltage and of 0.4² + 0.2² for
            // the current.
            QVERIFY2(near(values.voltage(Phase::VoltageType_ThdA), 4.993762, 1e-4), name);
            QVERIFY2(near(values.voltage(Phase::VoltageType_ThdB), 5.0, 1e-4), name);
            QVERIFY2(near(values.current(Phase::CurrentType_ThdA), 9.950372, 1e-4), name);
            QVERIFY2(near(values.current(Phase::CurrentType_ThdB), 10.0, 1e-4), name);
            QVERIFY2(near(values.voltage(Phase::VoltageType_TidA), 0.360105, 1e-5), name);
            QVERIFY2(near(values.voltage(Phase::VoltageType_TidB), 0.360555, 1e-5), name);
            QVERIFY2(near(values.current(Phase::CurrentType_TidA), 0.444994, 1e-5), name);
            QVERIFY2(near(values.current(Phase::CurrentType_TidB), 0.447214, 1e-5), name);
            // A pure sine has a crest factor of about 1.414; the wide tolerance leaves room for
            // the distortion.
            QVERIFY2(near(values.coefficient(Phase::CoefficientType_CrestFactorVoltage), 1.4, 0.1),
                     name);
            // Only checked to be a number, with no particular value expected.
            QVERIFY2(std::isfinite(values.coefficient(Phase::CoefficientType_Pst)), name);
        }
        // N carries nothing, but every value is a number.
        QVERIFY(near(answer.phaseValues(Wire_N).current(Phase::CurrentType_Rms), 0.0, 1e-6));
        // The distortion is a share of a voltage that is zero on this wire. A plain division would
        // give NaN, which near() rejects, so the analyzer has to answer 0.
        QVERIFY(near(answer.phaseValues(Wire_N).voltage(Phase::VoltageType_ThdA), 0.0, 1e-6));
        QVERIFY(near(answer.phaseValues(Wire_N).voltage(Phase::VoltageType_TidA), 0.0, 1e-6));

        using Aggregate = Vtl15CmmR35AggregateValues;
        // Has to come before the dereference: a failed QVERIFY leaves the test function, so the
        // next line never sees a null pointer.
        QVERIFY(answer.aggregateValues());
        const Aggregate& totals = *answer.aggregateValues();
        QVERIFY(near(totals.coefficient(Aggregate::CoefficientType_Frequency), 50.0, 0.01));
        // The three phases carry equal power, so the total is three times the phase value, about
        // 2988 W, and the tolerance is three times as wide as well.
        QVERIFY(near(totals.power(Aggregate::PowerType_Active), 3 * 995.9, 6.0));
        QVERIFY(near(totals.power(Aggregate::PowerType_Reactive), 3 * 575.0, 6.0));
        QVERIFY(near(totals.coefficient(Aggregate::CoefficientType_CosPhi), 0.866, 0.01));
        QVERIFY(near(totals.voltage(Aggregate::VoltageType_SequencePositive), 230.0, 0.5));
        QVERIFY(near(totals.current(Aggregate::CurrentType_UnbalanceNegative), 0.0, 1e-6));
        // The pointer is tested first and && stops there, so a missing temperature fails the check
        // instead of crashing.
        QVERIFY(answer.temperature() && near(*answer.temperature(), 24.5, 0.01));
        QVERIFY(answer.quadrantValues());
        // The tangent of the 30 degree shift, which is also reactive over active power: 575 /
        // 995.9 is about 0.577.
        QVERIFY(near(answer.quadrantValues()->value(
                         Vtl15CmmR35QuadrantValues::QuadrantTypes_TanPhiLPositive, 7),
                     0.577, 0.01));
    }

    // The interharmonics poll (voltage and current harmonics, then the interharmonic groups),
    // answered by the simulator and read by the program's own decoder: groups 0 to 50 in volts
    // and amperes. The signal carries 0.3 % and 0.2 % of its 230 V in groups 1 and 4 and 0.4 %
    // and 0.2 % of its 5 A in groups 2 and 6 of every phase, so L1's group 1 is 0.69 V, which
    // the interharmonics tab shows as 0.3 % of the fundamental; N carries none.
    void liveInterharmonicGroups_data()
    {
        QTest::addColumn<int>("wire");
        QTest::addColumn<int>("quantity");
        QTest::addColumn<QVector<double>>("expected");
        // Builds the full list of 51 expected values, groups 0 to 50, from the few that are not
        // zero. The position in the list is the group number, so groups that should be silent are
        // checked too.
        const auto groups = [](std::initializer_list<std::pair<int, double>> nonZero) {
            QVector<double> values(51, 0.0);
            for (const auto& group : nonZero)
                values[group.first] = group.second;
            return values;
        };
        using Live = Vtl15CmmR35Consts;
        // 0.3 % of 230 V is 0.69 V and 0.2 % is 0.46 V.
        QTest::newRow("voltage L1")
            << int(Wire_L1) << int(Live::HarmonicQuantity_VoltageInterharmonics)
            << groups({{1, 0.69}, {4, 0.46}});
        // 0.4 % of 5 A is 0.02 A and 0.2 % is 0.01 A.
        QTest::newRow("current L3")
            << int(Wire_L3) << int(Live::HarmonicQuantity_CurrentInterharmonics)
            << groups({{2, 0.02}, {6, 0.01}});
        QTest::newRow("voltage N")
            << int(Wire_N) << int(Live::HarmonicQuantity_VoltageInterharmonics) << groups({});
    }
    void liveInterharmonicGroups()
    {
        QFETCH(int, wire);
        QFETCH(int, quantity);
        QFETCH(QVector<double>, expected);
        SimR35Analyzer analyzer(identity(), nullptr, nullptr);
        QCOMPARE(::login(analyzer, 123), Consts::TelegramErrorCode_Ok);
        using Live = Vtl15CmmR35Consts;
        Vtl15CmmR35Harmonics request;
        request.setWire(Wire(wire));
        // The four quantities are requested together whichever of them the row checks, so a
        // decoder that mixes up their order or length picks the wrong values and fails.
        request.prepare(Live::HarmonicQuantity_VoltageAmplitudes
                        | Live::HarmonicQuantity_CurrentAmplitudes
                        | Live::HarmonicQuantity_VoltageInterharmonics
                        | Live::HarmonicQuantity_CurrentInterharmonics);
        Vtl15CtmR35Harmonics telegram;
        telegram.setRecord(request);
        QCOMPARE(exchange(analyzer, telegram), Status_Ok);
        QCOMPARE(telegram.errorCode(), Consts::TelegramErrorCode_Ok);
        const QVector<float> values =
            telegram.record().values(Live::HarmonicQuantity(quantity)).values();
        // Comes before the loop, which uses the same index for both lists and would otherwise read
        // past the shorter one.
        QCOMPARE(values.size(), expected.size());
        for (int group = 0; group < values.size(); ++group) {
            QVERIFY2(std::fabs(values.at(group) - expected.at(group)) <= 1e-6,
                     qPrintable(QStringLiteral("group %1: %2").arg(group).arg(values.at(group))));
        }
        // The harmonics before them are still the signal's: the fundamental and nothing in
        // between (230 V on a phase).
        const QVector<float> harmonics =
            telegram.record().values(Live::HarmonicQuantity_VoltageAmplitudes).values();
        // Amplitudes are 50 values beginning with the fundamental at index 0, while the
        // interharmonic groups are 51 and begin with group 0. The same index therefore means
        // different things in the two lists.
        QCOMPARE(harmonics.size(), 50);
        QCOMPARE(double(harmonics.at(0)), wire == int(Wire_N) ? 0.0 : 230.0);
    }

    // The program shows currents and power only for a point whose clamps the model accepts: the
    // point the analyzer holds before anything is written measures its phase currents.
    void unwrittenPointMeasuresCurrents()
    {
        SimR35Analyzer analyzer(identity(), nullptr, nullptr);
        QCOMPARE(::login(analyzer, 123), Consts::TelegramErrorCode_Ok);
        // Picks the telegram layout for this model and firmware; the read is then created from
        // that index.
        const int index = R35PointTelegrams::chainIndex(
            QStringLiteral("1.30"), QStringLiteral("OQT-R35"), QStringLiteral("OQT-R35"),
            R35PointTelegrams::settingsFormatVersions(QStringLiteral("OQT-R35")));
        auto read = R35PointTelegrams::createRead(index);
        Vtl15CmsR35MeasurementPoint point;
        point.setPointNumber(Vtl15CmgMeasurementPointNumber(0));
        read->setRecord(point);
        QCOMPARE(exchange(analyzer, *read), Status_Ok);
        const OqtMeterRecordingConfiguration& configuration = read->record().pointConfiguration();
        const Vtl15CmgModelDescription* model = simModelDescription(QStringLiteral("OQT-R35"));
        QVERIFY(model);
        // The accepted types come from the program's own model description, so the simulator's
        // default is held to the same list the program goes by.
        const QList<quint8> accepted = model->capabilities()->clampsTypes(0);
        for (const Wire wire : {Wire_L1, Wire_L2, Wire_L3}) {
            // Checked apart from the list of accepted types, so a point without clamps fails here
            // with its wire named, whatever that list contains.
            QVERIFY2(configuration.clamps(wire) != Clamps_None, qPrintable(QString::number(wire)));
            QVERIFY(accepted.contains(quint8(configuration.clamps(wire))));
        }
    }

    // The update restarts the analyzer with the new firmware, by default its model's current one.
    void firmwareUpdateRestartsTheAnalyzer_data()
    {
        QTest::addColumn<QString>("installed");
        QTest::addColumn<QString>("reported");
        QTest::newRow("the image's firmware") << "1.58"
                                              << "1.58";
        // The expected version is looked up in the simulator's model table, so this row follows
        // the table when the model's current firmware changes there.
        QTest::newRow("the model's current firmware")
            << "" << QString::fromLatin1(Vtl::simModel(identity().model).currentFirmware);
    }

    void firmwareUpdateRestartsTheAnalyzer()
    {
        QFETCH(QString, installed);
        QFETCH(QString, reported);
        SimR35Identity old = identity();
        old.firmwareAfterUpdate = installed;
        SimR35Analyzer analyzer(old, nullptr, nullptr);
        // Long enough for the identity request right after the update to meet the silence, short
        // enough to keep the wait below brief.
        analyzer.setFirmwareQuietMs(150);
        QCOMPARE(::login(analyzer, 123), Consts::TelegramErrorCode_Ok);
        Vtl15CtsR35FirmwareUpdate update;
        QCOMPARE(exchange(analyzer, update), Status_Ok);
        // The update is acknowledged first; the silence begins only after this answer.
        QCOMPARE(update.errorCode(), Consts::TelegramErrorCode_Ok);
        Vtl15CtsR35AnalyzerInfo info;
        QVERIFY(analyzer.handle(kLink, info.request()).silent);
        // Back from the restart, it answers again.
        QTRY_VERIFY_WITH_TIMEOUT(!analyzer.handle(kLink, info.request()).silent,
                                 VtlTest::kWaitTimeoutMs);
        // Asks again and decodes the answer, since the polling above only looked at whether there
        // was one. No new login is needed, because the identity is answered without a session.
        QCOMPARE(exchange(analyzer, info), Status_Ok);
        QCOMPARE(info.record().firmwareVersionNumber(), reported);
        // The simulator's own identity must have changed too, not only the text in the answer.
        QCOMPARE(analyzer.identity().firmware(), reported);
        // The restart ended the session.
        QCOMPARE(analyzer.sessionLink(), -1);
    }

    void containerAnswersItsMembersInOrder()
    {
        SimTelegramCounter counter;
        SimR35Analyzer analyzer(identity(), nullptr, &counter);
        QCOMPARE(::login(analyzer, 123), Consts::TelegramErrorCode_Ok);
        Vtl15CmoR35TelegramList list;
        list.append(Vtl15CtsR35AnalyzerInfo());
        // Disk information is refused without a session, so this member is the one that depends on
        // the login above.
        list.append(Vtl15CtsR35DiskInfo());
        list.append(Vtl15CtsR35AnalyzerStatus());
        Vtl15CtoR35Transport container;
        container.setTelegramList(list);
        QCOMPARE(exchange(analyzer, container), Status_Ok);
        QCOMPARE(container.errorCode(), Consts::TelegramErrorCode_Ok);
        // The list hands out its members by their base type. The cast shows that the first answer
        // is of the type that was appended first, and it gives null if the order was lost.
        auto* info = dynamic_cast<Vtl15CtsR35AnalyzerInfo*>(container.telegramList().at(0));
        QVERIFY(info != nullptr);
        QCOMPARE(info->record().serialNumber(), QStringLiteral("004711"));
        QCOMPARE(counter.count(Consts::TelegramIdentifier_Other_Transport), 1);
        QCOMPARE(counter.count(Consts::TelegramIdentifier_Settings_DiskInfo), 1);
        // One login, one container and its three members: 1 + 1 + 3 = 5. The container and its
        // members are thus counted separately.
        QCOMPARE(counter.total(), 5);
    }

    // What the analyzer answers to input it cannot take: always an answer, never a crash.
    void badInputGetsAnalyzerAnswers()
    {
        SimTelegramCounter counter;
        SimR35Analyzer analyzer(identity(), nullptr, &counter);

        // A request whose CRC is wrong.
        QByteArray request = Vtl15CtsR35AnalyzerInfo().request();
        // XOR with a value other than zero always changes the byte. The last byte belongs to the
        // CRC, so the content stays intact and only the check fails.
        request[request.size() - 1] = char(request.at(request.size() - 1) ^ 0x5A);
        Vtl15CtsR35AnalyzerInfo info;
        // The altered bytes cannot go through exchange(), which builds the request itself. The
        // answer is still a readable frame, and the complaint is in its error code.
        QCOMPARE(info.setAnswer(analyzer.handle(kLink, request).frame), Status_Ok);
        QCOMPARE(info.errorCode(), Consts::TelegramErrorCode_InvalidRequestErrorCode);

        // A known identifier the analyzer does not serve (calibration data).
        SimR35RawTelegram calibration(Consts::TelegramIdentifier_Settings_CalibrationData,
                                      Consts::TelegramOperation_Read);
        QCOMPARE(calibration.setAnswer(analyzer.handle(kLink, calibration.request()).frame),
                 Status_Ok);
        QCOMPARE(calibration.errorCode(), Consts::TelegramErrorCode_InvalidArgument);

        // A type byte outside the identifier table (code 26) is answered in kind.
        QByteArray unknown;
        // The type byte carries the identifier code above its two lowest bits: 26 << 2 is 104. The
        // frame is built by hand because it has an identifier the table does not contain.
        unknown.append(char(6)).append(char(0)).append(char(26 << 2)).append(char(6));
        // A valid CRC is needed so that the identifier is what gets refused and not the checksum,
        // as in the first case.
        unknown.append(Vtl15CmgR35CrcCalculator().calculate(unknown));
        const QByteArray answer = analyzer.handle(kLink, unknown).frame;
        QCOMPARE(answer.size(), 6);
        // The answer repeats the code with the lowest bit set, 105 for 104, so the sender can
        // match it to the request even though the code is unknown.
        QCOMPARE(quint8(answer.at(2)), quint8((26 << 2) | 1));
        QCOMPARE(quint8(answer.at(3)), quint8(Consts::TelegramErrorCode_InvalidArgument));
        QVERIFY(Vtl15CmgR35CrcCalculator().verifyTrailing(answer));
        // Three requests have been sent so far, and two of them count as unknown.
        QCOMPARE(counter.unknown(), 2);

        // A login whose PIN is no number.
        SimR35RawTelegram letters(Consts::TelegramIdentifier_Settings_Login,
                                  Consts::TelegramOperation_Write);
        letters.setRequestBytes("1a3");
        QCOMPARE(letters.setAnswer(analyzer.handle(kLink, letters.request()).frame), Status_Ok);
        // Text that is no number is an invalid argument, whereas a number that is merely wrong
        // gives AccessDenied.
        QCOMPARE(letters.errorCode(), Consts::TelegramErrorCode_InvalidArgument);
        QCOMPARE(analyzer.sessionLink(), -1);

        // An answer frame sent as a request.
        Vtl15CtsR35AnalyzerInfo answerAsRequest;
        // The inner call produces a genuine answer, and the outer call feeds its frame back in.
        // The CRC is right, so the refusal is about the kind of frame.
        QCOMPARE(answerAsRequest.setAnswer(
                     analyzer.handle(kLink, analyzer.handle(kLink, info.request()).frame).frame),
                 Status_Ok);
        QCOMPARE(answerAsRequest.errorCode(), Consts::TelegramErrorCode_InvalidArgument);
    }

    void errorCodeFaultAnswersOnlyItsTelegram()
    {
        SimFaultPlan faults;
        SimFault fault;
        // The fault comes from its text form, and parse() must accept it before it joins the plan.
        // What it does is seen below: one login gets DeviceLocked.
        QVERIFY(SimFault::parse(QStringLiteral("error:34@1*1"), &fault));
        faults.add(fault);
        // The analyzer works on this very plan, as the empty list at the end shows. The plan is
        // declared first and so outlives the analyzer.
        SimR35Analyzer analyzer(identity(), &faults, nullptr);
        Vtl15CtsR35AnalyzerInfo info;
        // A telegram the fault does not name gets its normal answer and does not use the fault up;
        // otherwise the login that follows would succeed.
        QCOMPARE(exchange(analyzer, info), Status_Ok);
        QCOMPARE(info.errorCode(), Consts::TelegramErrorCode_Ok);
        QCOMPARE(::login(analyzer, 123), Consts::TelegramErrorCode_DeviceLocked);
        // Spent after one telegram.
        QCOMPARE(::login(analyzer, 123), Consts::TelegramErrorCode_Ok);
        // A spent fault is removed from the plan, so the list tells a test whether its fault was
        // used.
        QVERIFY(faults.faults().isEmpty());
    }
};

// The class with Q_OBJECT stands in a .cpp file, so its moc output has to be included here, after
// the class. Without it the meta-object and the list of test slots would be missing at link time.
VTL_TEST_MAIN_CORE(TstSimR35Analyzer)
#include "tst_simr35analyzer.moc"
