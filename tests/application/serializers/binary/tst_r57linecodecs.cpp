// The R57 line's own payloads: the 112-byte identity block and identification file, and the
// status answer that leaves out what these models do not report.

#include "Vtl15CmsR35AnalyzerInfo.h"
#include "Vtl15CmsR35AnalyzerStatus.h"
#include "Vtl15CmsR35IdentificationFile.h"
#include "Vtl15CssHQZR57msAnalyzerInfo_Entire.h"
#include "Vtl15CssHQZR57msAnalyzerStatus_Entire.h"
#include "Vtl15CssR35msAnalyzerStatus_Entire.h"
#include "Vtl15CssR57msAnalyzerInfo_Entire.h"
#include "Vtl15CssR57msAnalyzerStatus_Entire.h"
#include "Vtl15CssR57msIdentificationFile_Entire.h"
#include "VtlTest.h"

#include <QtCore/QtEndian>

using namespace Vtl15;

namespace {

// Builds a block with known values in the fields the tests look at and zeros elsewhere. Each
// replacement is as long as what it replaces, so the size stays 112 and later offsets do not move.
// The name starts at byte 2 and must not exceed seven characters, since the variant then
// overwrites byte 9.
QByteArray blockOf(const QByteArray& name, char variant)
{
    QByteArray block(112, '\0');
    block.replace(2, name.size(), name);
    block[9] = variant;
    block.replace(10, 2, "FW");
    block.replace(16, 2, "HW");
    block[18] = 'C';
    block.replace(19, 6, "654321");
    // Bytes 29 and 30 are the two parts of the firmware number, expected as 2.03.
    block[29] = char(2);
    block[30] = char(3);
    return block;
}

// Stores the bit pattern of the float, low byte first; passing the value itself as an integer
// would lose its fraction.
QByteArray floatBytes(float value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(VtlTest::bitsOf(value), bytes.data());
    return bytes;
}

// A 52-byte status with every field the R35 decoder reads set to something.
QByteArray statusAnswer(float battery, quint16 flags)
{
    // The appends add up to the fixed offsets: the battery voltage is at 8, the flag word at 12
    // with its low byte first, the temperature at 14 and the serial number at 20. Changing the
    // length of one piece moves everything behind it.
    QByteArray bytes;
    bytes.append(char(1)).append(char(2)).append(QByteArray::fromHex("2b02"));
    bytes.append(QByteArray::fromHex("05000000")).append(floatBytes(battery));
    bytes.append(char(flags & 0xFF)).append(char(flags >> 8)).append(floatBytes(30.0f));
    // Six characters and 14 bytes of 0xff fill the 20 bytes up to offset 40; the serial number
    // must be read without the filler.
    bytes.append(QByteArray::fromHex("4501")).append("R57001").append(QByteArray(14, '\xff'));
    bytes.append(QByteArray::fromHex("01000000")).append(QByteArray::fromHex("1122334455667788"));
    return bytes;
}

} // namespace

// Feeds hand-built answers to the R57 codecs and compares the decoded objects with known values.
// The HQZR57 codecs get the same input and must give equal results, so the two sets cannot drift
// apart unnoticed. For the status, the R35 codec serves as the reference for what the input
// contains and how it is written.
class TstR57LineCodecs : public QObject
{
    Q_OBJECT

private slots:
    void identityBlock_data();
    void identityBlock();
    void identityBlockPrefixes();
    void identityBlockIsNeverWritten();
    void identificationFile();
    void statusLeavesOutWhatTheModelsDoNotReport();
    void statusFlagsStillChecked();
    void statusWrittenAsTheR35WritesIt();
};

void TstR57LineCodecs::identityBlock_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<char>("variant");
    QTest::addColumn<QString>("meterName");
    // The letter P in byte 9 adds the suffix -PS to the name; the other rows show that X and a
    // zero byte add nothing.
    QTest::newRow("power-supply variant")
        << QByteArray("DVX-R91") << 'P' << QStringLiteral("DVX-R91-PS");
    QTest::newRow("plain") << QByteArray("OQT-R57") << 'X' << QStringLiteral("OQT-R57");
    QTest::newRow("none") << QByteArray("HQZ-R57") << '\0' << QStringLiteral("HQZ-R57");
}

void TstR57LineCodecs::identityBlock()
{
    QFETCH(QByteArray, name);
    QFETCH(char, variant);
    QFETCH(QString, meterName);
    Vtl15CmsR35AnalyzerInfo info;
    // Set beforehand to show that reading clears it: the block supplies a firmware number but no
    // version text, and an old one must not remain.
    info.setFirmwareVersion(QStringLiteral("A"));
    QCOMPARE(Vtl15CssR57msAnalyzerInfo_Entire(&info).deserialize(blockOf(name, variant)),
             Status_Ok);
    QCOMPARE(info.meterName(), meterName);
    QVERIFY(info.firmwareVersion().isEmpty());
    QCOMPARE(info.firmwareVersionNumber(), QStringLiteral("2.03"));
    QCOMPARE(info.hardwareVersion(), QStringLiteral("C"));
    QCOMPARE(info.serialNumber(), QStringLiteral("654321"));
    QVERIFY(info.hardwareVersionNumber().isEmpty());

    // The second codec reads into a fresh object, so equality covers the fields not compared one
    // by one above.
    Vtl15CmsR35AnalyzerInfo twin;
    QCOMPARE(Vtl15CssHQZR57msAnalyzerInfo_Entire(&twin).deserialize(blockOf(name, variant)),
             Status_Ok);
    QVERIFY(twin == info);
}

void TstR57LineCodecs::identityBlockPrefixes()
{
    Vtl15CmsR35AnalyzerInfo info;
    QByteArray block = blockOf("OQT-R57", '\0');
    // Spoils the first letter of the firmware prefix; the hardware case below spoils the second,
    // so both letters of a prefix count.
    block[10] = 'X';
    QTest::ignoreMessage(QtWarningMsg, "invalid firmware prefix");
    QCOMPARE(Vtl15CssR57msAnalyzerInfo_Entire(&info).deserialize(block), Status_ArgumentInvalid);
    // A new block is needed, because the spoiled firmware prefix would otherwise be reported
    // again.
    block = blockOf("OQT-R57", '\0');
    block[17] = 'X';
    QTest::ignoreMessage(QtWarningMsg, "invalid hardware prefix");
    QCOMPARE(Vtl15CssR57msAnalyzerInfo_Entire(&info).deserialize(block), Status_ArgumentInvalid);
    // The block is read up to byte 30: a shorter one is refused before anything is read.
    info = Vtl15CmsR35AnalyzerInfo();
    // Thirty bytes end at index 29, so the second part of the firmware number is missing.
    QCOMPARE(Vtl15CssR57msAnalyzerInfo_Entire(&info).deserialize(block.left(30)),
             Status_SizeInvalid);
    QVERIFY(info.meterName().isEmpty());
}

void TstR57LineCodecs::identityBlockIsNeverWritten()
{
    Vtl15CmsR35AnalyzerInfo info;
    // Some content is put in first, because an empty array could not show whether a refused write
    // had cleared it.
    QByteArray written("untouched");
    QCOMPARE(Vtl15CssR57msAnalyzerInfo_Entire(&info).serialize(written), Status_NotSet);
    Vtl15CmsR35IdentificationFile file;
    QCOMPARE(Vtl15CssR57msIdentificationFile_Entire(&file).serialize(written), Status_NotSet);
    QCOMPARE(written, QByteArray("untouched"));
}

void TstR57LineCodecs::identificationFile()
{
    Vtl15CmsR35IdentificationFile file;
    // The block carries no access code. A code set beforehand shows that a successful read resets
    // it to 0 and a failed one keeps it.
    file.setCode(Vtl15CmsR35Pin(12));
    QCOMPARE(Vtl15CssR57msIdentificationFile_Entire(&file).deserialize(blockOf("OQT-R57", 'P')),
             Status_Ok);
    QCOMPARE(file.analyzerInfo().meterName(), QStringLiteral("OQT-R57-PS"));
    QCOMPARE(file.code().code(), quint16(0));
    QVERIFY(file.diskQuotaSpecs() == Vtl15CmsR35DiskQuotaGeometry());

    // The file has to be the full 112 bytes, although the fields read from it end at byte 30.
    QCOMPARE(Vtl15CssR57msIdentificationFile_Entire(&file).deserialize(
                 blockOf("OQT-R57", 'P').left(111)),
             Status_SizeInvalid);
    QByteArray broken = blockOf("OQT-R57", 'P');
    broken[16] = 'X';
    // The successful read above reset the code, so it is set again before the failing one.
    file.setCode(Vtl15CmsR35Pin(12));
    QTest::ignoreMessage(QtWarningMsg, "invalid hardware prefix");
    // Two warnings are expected for one fault: the block's codec names the prefix, then the file's
    // codec adds the status it got back.
    QTest::ignoreMessage(QtWarningMsg,
                         "unable to read identity block. status: Status_ArgumentInvalid");
    QCOMPARE(Vtl15CssR57msIdentificationFile_Entire(&file).deserialize(broken),
             Status_ArgumentInvalid);
    QCOMPARE(file.code().code(), quint16(12));
}

void TstR57LineCodecs::statusLeavesOutWhatTheModelsDoNotReport()
{
    // Heater, GPS time synchronised, GPS position valid, GPS time valid and two GPS bars are set,
    // with the PLL and interval 2.
    const QByteArray answer =
        statusAnswer(-5.0f, 0x0008 | 0x0010 | 0x0020 | 0x0080 | 0x0200 | 0x0400 | 0x1000);
    // Reading the same bytes as an R35 first proves that the heater bit is set in them; otherwise
    // finding it off below would prove nothing.
    Vtl15CmsR35AnalyzerStatus r35;
    QCOMPARE(Vtl15CssR35msAnalyzerStatus_Entire(&r35).deserialize(answer), Status_Ok);
    QVERIFY(r35.heaterOn());

    Vtl15CmsR35AnalyzerStatus status;
    QCOMPARE(Vtl15CssR57msAnalyzerStatus_Entire(&status).deserialize(answer), Status_Ok);
    QCOMPARE(status.pointFreeSpace(), 0.0f);
    // A negative voltage is passed on as it is, neither refused nor raised to 0.
    QCOMPARE(status.batteryVoltage(), -5.0f);
    QVERIFY(!status.heaterOn());
    QVERIFY(!status.gpsTimeSynchronized());
    QVERIFY(!status.gpsTimeValid());
    QVERIFY(!status.gpsPositionValid());
    QCOMPARE(int(status.gpsSignalLevel()), 0);
    // From here on come fields of the same answer that must still be read: leaving out some flags
    // must not disturb their neighbours in the flag word.
    QVERIFY(status.pllSynchronized());
    QCOMPARE(status.regIntervalNumber(), Vtl15CmgR35Consts::RegIntervalNumber_2);
    QCOMPARE(status.gsmModemState(), Vtl15CmsR35AnalyzerStatus::GsmModemState_Off);
    QCOMPARE(int(status.cmeError()), 0);
    // The last eight bytes of the answer are not zero, so a default position means that they were
    // ignored.
    QVERIFY(status.gpsPosition() == Vtl15CmsR35GpsPosition());
    QCOMPARE(status.temperature(), 30.0f);
    QCOMPARE(status.serialNumber(), QStringLiteral("R57001"));
    QCOMPARE(status.activePoint().index(), 1);
    QCOMPARE(status.regTime(), 1u);

    Vtl15CmsR35AnalyzerStatus twin;
    QCOMPARE(Vtl15CssHQZR57msAnalyzerStatus_Entire(&twin).deserialize(answer), Status_Ok);
    QVERIFY(twin == status);
}

void TstR57LineCodecs::statusFlagsStillChecked()
{
    Vtl15CmsR35AnalyzerStatus status;
    // 0x0140 sets bits 6 and 8, a combination this codec must refuse even though it skips other
    // flags.
    QCOMPARE(Vtl15CssR57msAnalyzerStatus_Entire(&status).deserialize(statusAnswer(4.0f, 0x0140)),
             Status_ArgumentInvalid);
    // Bits it does not read are not checked.
    QCOMPARE(Vtl15CssR57msAnalyzerStatus_Entire(&status).deserialize(statusAnswer(4.0f, 0x3800)),
             Status_Ok);
    QCOMPARE(
        Vtl15CssR57msAnalyzerStatus_Entire(&status).deserialize(statusAnswer(4.0f, 0).left(51)),
        Status_SizeInvalid);
}

void TstR57LineCodecs::statusWrittenAsTheR35WritesIt()
{
    // Every field the R35 writes, among them the free space, the GSM word and the GPS position,
    // which the R57 line does not read back.
    const QByteArray answer =
        statusAnswer(4.0f, 0x0008 | 0x0010 | 0x0020 | 0x0080 | 0x0200 | 0x0400 | 0x1000);
    Vtl15CmsR35AnalyzerStatus status;
    // Read with the R35 codec on purpose: the R57 one would drop the very fields whose writing is
    // tested here.
    QCOMPARE(Vtl15CssR35msAnalyzerStatus_Entire(&status).deserialize(answer), Status_Ok);
    QVERIFY(status.gpsTimeValid());
    QVERIFY(status.pointFreeSpace() > 0.0f);
    QByteArray r35;
    QCOMPARE(Vtl15CssR35msAnalyzerStatus_Entire(&status).serialize(r35), Status_Ok);
    // The flag word is at offset 12. The bit has to be set in the R35 output, or clearing it below
    // would change nothing and the comparison could not show the difference.
    QCOMPARE(qFromLittleEndian<quint16>(r35.constData() + 12) & 0x0400, 0x0400);

    // Only the GPS-time-valid bit differs.
    QByteArray expected = r35;
    // With the low byte first, 0x0400 of the word is 0x04 of byte 13; a high byte of 0x16, for
    // instance, becomes 0x12.
    expected[13] = char(quint8(expected.at(13)) & ~0x04);
    QByteArray r57;
    QCOMPARE(Vtl15CssR57msAnalyzerStatus_Entire(&status).serialize(r57), Status_Ok);
    // Compared as hex so that a failure shows readable bytes.
    QCOMPARE(r57.toHex(), expected.toHex());
    QByteArray twin;
    QCOMPARE(Vtl15CssHQZR57msAnalyzerStatus_Entire(&status).serialize(twin), Status_Ok);
    QCOMPARE(twin.toHex(), expected.toHex());
}

VTL_TEST_MAIN_CORE(TstR57LineCodecs)
#include "tst_r57linecodecs.moc"
