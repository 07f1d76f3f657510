// The R35 settings telegrams as one pattern: a Read telegram carries its record in the answer, a
// Write telegram in the request, the other direction is empty; clones are deep, equality needs
// the same class and record. Also the card, progress, removal, code, accessories and
// installation-correctness telegrams.

#include "AnalyzerInstallationCorrectnessTelegram.h"
#include "AutomaticAccessoriesInfo.h"
#include "GsmStatusTelegramRead.h"
#include "Vtl15CmgR35CrcCalculator.h"
#include "Vtl15CtfR35CurrentDirectoryChange.h"
#include "Vtl15CtfR35CurrentDirectoryPrint.h"
#include "Vtl15CtfR35Format.h"
#include "Vtl15CtoR35ConfirmDataRemoval.h"
#include "Vtl15CtsR35AnalyzerCode.h"
#include "Vtl15CtsR35AnalyzerStatus.h"
#include "Vtl15CtsR35ClampsOrientationRead.h"
#include "Vtl15CtsR35ClampsOrientationWrite.h"
#include "Vtl15CtsR35DiskInfo.h"
#include "Vtl15CtsR35DiskQuotaRead.h"
#include "Vtl15CtsR35DiskQuotaWrite.h"
#include "Vtl15CtsR35FirmwareUpdate.h"
#include "Vtl15CtsR35KeyboardCode.h"
#include "Vtl15CtsR35OperationProgress.h"
#include "Vtl15CtsR35RealTimeClockRead.h"
#include "Vtl15CtsR35RealTimeClockWrite.h"
#include "Vtl15CtsR35RegistrationControl.h"
#include "Vtl15CtsR35SimCardPuk.h"
#include "Vtl15CtsR64WiFiConfigurationRead.h"
#include "VtlTest.h"

#include <memory>

using namespace Vtl15;
using Consts = Vtl15CmtR35ProtocolConsts;

namespace {

// The CRC covers all the bytes given, header included, and goes at the end, so this must be the
// last step in building a frame.
QByteArray withCrc(QByteArray bytes)
{
    return bytes + Vtl15CmgR35CrcCalculator().calculate(bytes);
}

// The answer frame of telegram identifier read with the given payload.
QByteArray readAnswer(int identifier, const QByteArray& payload)
{
    // The length counts the whole frame, 4 header bytes, payload and 2 CRC bytes, with the low
    // byte first. The third byte holds the identifier above two operation bits, 1 for the answer
    // to a read. Identifier 8 with 40 payload bytes gives 46, so the header is 2e 00 21 06.
    QByteArray header(4, '\0');
    header[0] = char((payload.size() + 6) & 0xFF);
    // Six bits are left for the identifier. 63 gives 253 and still fits the byte, while 64 shifted
    // by two is 256 and would be cut to 0.
    header[1] = char((payload.size() + 6) >> 8);
    header[2] = char((identifier << 2) | 1);
    header[3] = char(6);
    return withCrc(header + payload);
}

} // namespace

// Each slot creates its own telegrams and the class has no data members, so the tests can run
// alone or in any order.
class TstR35SettingsTelegrams : public QObject
{
    Q_OBJECT

private slots:
    void readTelegramRequestIsEmpty();
    void writeTelegramAnswerIsEmpty();
    void equalityNeedsClassAndRecord();
    void cloneIsDeep();
    void writeRequestReachesTheAnalyzerSide();
    void cardAndProgressTelegrams();
    void codeTelegrams();
    void accessoriesTelegram();
    void installationCorrectness_data();
    void installationCorrectness();
    void installationCorrectnessOfShortAnswer();
    void gsmTelegrams();
    void cardDirectoryTelegrams();
};

void TstR35SettingsTelegrams::readTelegramRequestIsEmpty()
{
    // An empty payload is the right form here and leaves Status_Ok, so emptiness alone is no sign
    // of failure; callers need the status. The request is then just the 6 bytes of framing.
    Vtl15CtsR35RealTimeClockRead read;
    QVERIFY(read.requestPayload().isEmpty());
    QCOMPARE(read.status(), Status_Ok);
    QCOMPARE(read.setRequestPayload(QByteArray(1, '\0')), Status_SizeInvalid);
    QCOMPARE(read.request().size(), 6);
}

void TstR35SettingsTelegrams::writeTelegramAnswerIsEmpty()
{
    Vtl15CtsR35RealTimeClockWrite write;
    QCOMPARE(write.setAnswerPayload(QByteArray()), Status_Ok);
    QCOMPARE(write.setAnswerPayload("x"), Status_SizeInvalid);
    // A full answer frame with a payload: the frame is right, the payload is not.
    QCOMPARE(write.setAnswer(withCrc(QByteArray::fromHex("07001706") + "x")), Status_SizeInvalid);
    // A write with a record that has no wire form sends nothing.
    Vtl15CmsR35RealTimeClock clock;
    clock.setDateTime(Vtl15CmsDateTime(2024, 1, 1, 0, 0, 0));
    // The offset of 2000 is what cannot be sent. The refusal shows when the request is built: not
    // even a header comes out, and the status gives the reason.
    clock.setTimeZoneOffset(2000);
    write.setRecord(clock);
    QVERIFY(write.request().isEmpty());
    QCOMPARE(write.status(), Status_ArgumentInvalid);
}

void TstR35SettingsTelegrams::equalityNeedsClassAndRecord()
{
    Vtl15CtsR35RealTimeClockRead read;
    Vtl15CtsR35RealTimeClockWrite write;
    // Both records are still at their defaults, so the class is what makes the two differ,
    // whichever side is asked. Below, two telegrams of one class are equal until a single field of
    // one record changes.
    QVERIFY(!read.isEqual(write));
    QVERIFY(!write.isEqual(read));
    Vtl15CtsR35RealTimeClockRead other;
    QVERIFY(read.isEqual(other));
    Vtl15CmsR35RealTimeClock clock;
    clock.setTimeZoneOffset(60);
    other.setRecord(clock);
    QVERIFY(!read.isEqual(other));

    Vtl15CtsR35AnalyzerCode analyzerCode;
    Vtl15CtsR35KeyboardCode keyboardCode;
    QVERIFY(!analyzerCode.isEqual(keyboardCode));
    QVERIFY(Vtl15CtsR35FirmwareUpdate().isEqual(Vtl15CtsR35FirmwareUpdate()));
    QVERIFY(Vtl15CtsR35DiskQuotaRead().isEqual(Vtl15CtsR35DiskQuotaRead()));
    QVERIFY(!Vtl15CtsR35DiskQuotaRead().isEqual(Vtl15CtsR35DiskQuotaWrite()));
}

void TstR35SettingsTelegrams::cloneIsDeep()
{
    Vtl15CtsR35ClampsOrientationWrite write;
    // record() gives access to the telegram's own record. The copy is made while L3 is inverted
    // and the flag is then cleared in the source; if the two shared a record, they would still be
    // equal after that.
    write.record().setInverted(Wire_L3, true);
    std::unique_ptr<Vtl15ItgR35> copy(write.clone());
    QVERIFY(copy->isEqual(write));
    write.record().setInverted(Wire_L3, false);
    QVERIFY(!copy->isEqual(write));
    // clone() returns the base type, so the cast checks that the object behind it kept its own
    // class and was not reduced to a base.
    QVERIFY(dynamic_cast<Vtl15CtsR35ClampsOrientationWrite*>(copy.get()) != nullptr);

    Vtl15CtsR35AnalyzerStatus status;
    status.record().setEventsCount(5);
    std::unique_ptr<Vtl15ItgR35> statusCopy(status.clone());
    QVERIFY(statusCopy->isEqual(status));
}

void TstR35SettingsTelegrams::writeRequestReachesTheAnalyzerSide()
{
    Vtl15CtsR35RegistrationControl command;
    Vtl15CmsR35RegistrationControl control;
    control.setPoint(Vtl15CmgMeasurementPointNumber(2));
    control.setAction(Vtl15CmgR35Consts::RegAction_RemoteStop);
    command.setRecord(control);
    const QByteArray frame = command.request();
    // Length 8 is 6 plus two payload bytes. 52 is identifier 20 with operation bits 2, a write
    // request. Then come the point code 03 for index 2 and 01 for the remote stop.
    QCOMPARE(frame, withCrc(QByteArray::fromHex("0800520603") + '\x01'));

    Vtl15CtsR35RegistrationControl analyzer;
    QCOMPARE(analyzer.setRequest(frame), Status_Ok);
    QVERIFY(analyzer.isEqual(command));

    Vtl15CtsR35ClampsOrientationRead read;
    // The payload has one byte for each wire, and the last of the four belongs to N.
    QCOMPARE(read.setAnswer(readAnswer(18, QByteArray::fromHex("00000001"))), Status_Ok);
    QVERIFY(read.record().isInverted(Wire_N));
}

void TstR35SettingsTelegrams::cardAndProgressTelegrams()
{
    Vtl15CtsR35DiskInfo info;
    // The first two fields are four bytes each, low byte first: 00 02 00 00 is 512 and 00 10 00 00
    // is 4096. Their product is the 2097152 expected as the disk size. With the 32 zero bytes the
    // payload has 40 bytes and the frame 46.
    QByteArray payload = QByteArray::fromHex("0002000000100000") + QByteArray(32, '\0');
    QCOMPARE(info.setAnswer(readAnswer(8, payload)), Status_Ok);
    QCOMPARE(info.record().diskSize(), quint64(2097152));
    QCOMPARE(info.answerSize(), 46);

    Vtl15CtsR35OperationProgress progress;
    QCOMPARE(progress.requestPayload(), QByteArray::fromHex("01"));
    // The first answer byte has to be 01, the same value the request carries, and the second is
    // the progress, hex 64 for 100. With 02 in front, the same progress is refused.
    QCOMPARE(progress.setAnswer(readAnswer(22, QByteArray::fromHex("0164"))), Status_Ok);
    QCOMPARE(int(progress.record().progress()), 100);
    QCOMPARE(progress.setAnswer(readAnswer(22, QByteArray::fromHex("0264"))),
             Status_ArgumentInvalid);

    Vtl15CtoR35ConfirmDataRemoval removal;
    // The payload has one byte per point in index order, so selecting 0 and 2 sets the first and
    // the third byte and leaves the others zero.
    removal.record().setSelected(Vtl15CmgMeasurementPointNumber(0), true);
    removal.record().setSelected(Vtl15CmgMeasurementPointNumber(2), true);
    QCOMPARE(removal.requestPayload(), QByteArray::fromHex("01000100"));

    Vtl15CtsR35FirmwareUpdate update;
    // 56 is identifier 21 with operation bits 2: a write that carries no payload.
    QCOMPARE(update.request(), withCrc(QByteArray::fromHex("06005606")));
}

void TstR35SettingsTelegrams::codeTelegrams()
{
    Vtl15CtsR35KeyboardCode code;
    // The code always travels as three digits, so 42 is padded to 042. 1000 would need a fourth
    // digit, and then nothing is sent.
    code.setRecord(Vtl15CmsR35Pin(42));
    QCOMPARE(code.requestPayload(), QByteArray("042"));
    QCOMPARE(code.setAnswerPayload("1"), Status_SizeInvalid);
    code.setRecord(Vtl15CmsR35Pin(1000));
    QVERIFY(code.requestPayload().isEmpty());
    QCOMPARE(code.status(), Status_SizeInvalid);
}

void TstR35SettingsTelegrams::accessoriesTelegram()
{
    Vtl::AutomaticAccessoriesInfo accessories;
    // The length must be exactly 24. The bytes are all 1, so the 0 read after the two refusals
    // shows that a refused answer leaves the record untouched.
    QCOMPARE(accessories.setAnswer(readAnswer(29, QByteArray(23, '\1'))), Status_SizeInvalid);
    QCOMPARE(accessories.setAnswer(readAnswer(29, QByteArray(25, '\1'))), Status_SizeInvalid);
    QCOMPARE(int(accessories.record().accessoryId(0)), 0);
    QCOMPARE(accessories.setAnswer(readAnswer(29, QByteArray(24, '\1'))), Status_Ok);
    QCOMPARE(int(accessories.record().accessoryId(0)), 1);
    QCOMPARE(accessories.setRequestPayload("x"), Status_SizeInvalid);
}

// In the first row the bytes are 1, 0, 2, 2, 1, then two unused ones and 1. On the wire 0 means
// cannot determine, 1 correct and 2 incorrect, and the current sum moves from the last byte to
// third place in the record.
void TstR35SettingsTelegrams::installationCorrectness_data()
{
    QTest::addColumn<QByteArray>("results");
    QTest::addColumn<QList<int>>("codes");
    using R = Vtl::AnalyzerInstallationCorrectness;
    // Bytes 16 to 23: voltage RMS, current RMS, voltage angle, current angle, frequency, two
    // unused, current sum. Codes in record order: voltage RMS, current RMS, current sum,
    // voltage angle, current angle, frequency.
    QTest::newRow("mixed") << QByteArray::fromHex("0100020201777701")
                           << QList<int>{R::Correctness_Correct,   R::Correctness_CannotDetermine,
                                         R::Correctness_Correct,   R::Correctness_Incorrect,
                                         R::Correctness_Incorrect, R::Correctness_Correct};
    // A value of 3 or more becomes code 0, which is not the same as a wire value of 0: the fourth
    // byte is 0 and gives CannotDetermine for the current angle. ff and fe check that large bytes
    // are not taken for negative numbers.
    QTest::newRow("3 or more") << QByteArray::fromHex("03ff0400fe000005")
                               << QList<int>{0, 0, 0, 0, R::Correctness_CannotDetermine, 0};
}

void TstR35SettingsTelegrams::installationCorrectness()
{
    QFETCH(QByteArray, results);
    QFETCH(QList<int>, codes);
    Vtl::AnalyzerInstallationCorrectnessTelegram telegram;
    QCOMPARE(telegram.record(), Vtl::AnalyzerInstallationCorrectness());
    // The 16 bytes in front have the value 9, which no result uses. A decoder that started too
    // early would read them and yield code 0 instead of the expected ones.
    QCOMPARE(telegram.setAnswer(readAnswer(35, QByteArray(16, '\x09') + results)), Status_Ok);
    const Vtl::AnalyzerInstallationCorrectness record = telegram.record();
    QCOMPARE(QList<int>({record.voltageRms(), record.currentRms(), record.currentSum(),
                         record.voltagePhi(), record.currentPhi(), record.frequency()}),
             codes);
    std::unique_ptr<Vtl15ItgR35> copy(telegram.clone());
    QCOMPARE(static_cast<Vtl::AnalyzerInstallationCorrectnessTelegram*>(copy.get())->record(),
             record);
}

void TstR35SettingsTelegrams::installationCorrectnessOfShortAnswer()
{
    Vtl::AnalyzerInstallationCorrectnessTelegram telegram;
    // 16 and 8 bytes make 24, so offset 23 is the last one present and the current sum can be
    // read.
    QCOMPARE(telegram.setAnswer(readAnswer(35, QByteArray(16, '\0') + QByteArray(8, '\1'))),
             Status_Ok);
    QCOMPARE(telegram.record().currentSum(),
             int(Vtl::AnalyzerInstallationCorrectness::Correctness_Correct));
    // Offset 23 is beyond a 23-byte answer: nothing is read and every result is not available.
    QCOMPARE(telegram.setAnswer(readAnswer(35, QByteArray(23, '\1'))), Status_Ok);
    QCOMPARE(telegram.record(), Vtl::AnalyzerInstallationCorrectness());
    QCOMPARE(telegram.setAnswer(readAnswer(35, QByteArray())), Status_Ok);
    QCOMPARE(telegram.record(), Vtl::AnalyzerInstallationCorrectness());
}

void TstR35SettingsTelegrams::gsmTelegrams()
{
    // Identifier 64 travels as 53.
    GsmStatusTelegramRead status;
    // The third byte d4 is 53 shifted left by two with operation bits 0, the request of a read.
    QCOMPARE(status.request(), withCrc(QByteArray::fromHex("0600d406")));
    // The payload is 1 + 4 + 3 + 4 = 12 bytes and the level is the byte at offset 7. One byte less
    // is refused below.
    QCOMPARE(
        status.setAnswer(readAnswer(53,
                                    QByteArray::fromHex("02") + "Plus"
                                        + QByteArray::fromHex("000003") + QByteArray(4, '\0'))),
        Status_Ok);
    QCOMPARE(status.record().level(), 3);
    QCOMPARE(status.setAnswer(readAnswer(53, QByteArray(11, '\0'))), Status_SizeInvalid);
    QVERIFY(status.answerPayload().isEmpty());

    Vtl15CtsR35SimCardPuk puk;
    Vtl15CmsR35SimCardPuk code;
    code.setPuk(QStringLiteral("12345678"));
    puk.record().setPuk(code);
    // The payload is 16 bytes although the PUK has only eight digits, so the digits alone do not
    // fill it.
    QCOMPARE(puk.requestPayload().size(), 16);

    Vtl15CtsR64WiFiConfigurationRead wifi;
    // Exactly 119 bytes are accepted; one more is refused and not ignored.
    QCOMPARE(wifi.setAnswer(readAnswer(28, QByteArray(119, '\0'))), Status_Ok);
    QCOMPARE(wifi.setAnswer(readAnswer(28, QByteArray(120, '\0'))), Status_SizeInvalid);
}

void TstR35SettingsTelegrams::cardDirectoryTelegrams()
{
    Vtl15CtfR35CurrentDirectoryChange change;
    change.record().setName(QStringLiteral("DATA"));
    // The name is padded with spaces to eight characters, which gives the length 0e, 14. a6 is
    // identifier 41 with operation bits 2.
    QCOMPARE(change.request(), withCrc(QByteArray::fromHex("0e00a606") + "DATA    "));
    Vtl15CtfR35CurrentDirectoryPrint print;
    // The first byte, 0b, equals the 11 characters that follow. They are a separate literal
    // because a hex escape takes in every hex digit after it, and the D and A of DATA are such
    // digits. The padding is dropped and a slash put in front to form the path.
    QCOMPARE(print.setAnswer(readAnswer(40, QByteArray("\x0b") + "DATA       ")), Status_Ok);
    QCOMPARE(print.record().path(), QStringLiteral("/DATA"));
    QCOMPARE(print.setAnswer(readAnswer(40, QByteArray())), Status_ArgumentInvalid);
    QCOMPARE(Vtl15CtfR35Format().request(), withCrc(QByteArray::fromHex("0600c206")));
    QVERIFY(Vtl15CtfR35Format().isEqual(Vtl15CtfR35Format()));
}

VTL_TEST_MAIN_CORE(TstR35SettingsTelegrams)
#include "tst_r35settingstelegrams.moc"
