// The identity, status and card payloads of the R35 family: the 23-byte identity, the 52-byte
// status with its flag word, battery rule and registration interval, the 48-byte identification
// file, the disk information, quota and quota geometry, the logout option, the operation
// progress and the data-removal confirmation.

#include "Vtl15CmoR35DataRemoval.h"
#include "Vtl15CmsDateTime.h"
#include "Vtl15CmsR35AnalyzerInfo.h"
#include "Vtl15CmsR35AnalyzerStatus.h"
#include "Vtl15CmsR35ConnectionEnd.h"
#include "Vtl15CmsR35DiskInfo.h"
#include "Vtl15CmsR35DiskQuota.h"
#include "Vtl15CmsR35DiskQuotaGeometry.h"
#include "Vtl15CmsR35IdentificationFile.h"
#include "Vtl15CmsR35OperationProgress.h"
#include "Vtl15CssR35moDataRemoval_Entire.h"
#include "Vtl15CssR35msAnalyzerInfo_Entire.h"
#include "Vtl15CssR35msAnalyzerStatus_Entire.h"
#include "Vtl15CssR35msConnectionEnd_Entire.h"
#include "Vtl15CssR35msDiskInfo_Entire.h"
#include "Vtl15CssR35msDiskQuotaGeometry_Entire.h"
#include "Vtl15CssR35msDiskQuota_Entire.h"
#include "Vtl15CssR35msGpsPosition_Entire.h"
#include "Vtl15CssR35msIdentificationFile_Entire.h"
#include "Vtl15CssR35msOperationProgress_Entire.h"
#include "Vtl15CssR35msOperationProgress_Operation.h"
#include "Vtl15CssR35msTimeInterval_AnalyzerStatus.h"
#include "VtlTest.h"

#include <QtCore/QtEndian>

using namespace Vtl15;
using Status35 = Vtl15CmsR35AnalyzerStatus;

namespace {

const QByteArray kIdentity("OQT-R35 FW1.05HWA123456");

QByteArray floatBytes(float value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(VtlTest::bitsOf(value), bytes.data());
    return bytes;
}

QByteArray word(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray dword(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// A status answer: recording on point 1 from mains, charging, heater on, interval 1, one GPS bar,
// GSM connected with CME error 3, started 2024-01-02 03:04:05 with no stop set.
QByteArray statusAnswer(float battery = 3.8f,
                        quint16 flags = 0x0001 | 0x0004 | 0x0008 | 0x0040 | 0x0800,
                        quint16 gsm = quint16(5 | (3 << 6)),
                        const QByteArray& interval = QByteArray::fromHex("e8070102030405")
                            + QByteArray(7, '\xff'))
{
    QByteArray bytes;
    bytes.append(char(2)).append(char(1));
    bytes.append(word(555)).append(dword(10)).append(floatBytes(battery)).append(word(flags));
    bytes.append(floatBytes(21.5f)).append(word(gsm)).append("123456").append(interval);
    bytes.append(dword(77)).append(dword(210000000)).append(dword(quint32(-522500000)));
    return bytes;
}

} // namespace

class TstR35IdentityCodecs : public QObject
{
    Q_OBJECT

private slots:
    void identity();
    void identityOfWrongSize_data();
    void identityOfWrongSize();
    void identityVersionAsTwoNumbers_data();
    void identityVersionAsTwoNumbers();
    void identityWithoutHardwarePrefix();
    void statusFields();
    void statusRoundTrip();
    void statusFlagWord_data();
    void statusFlagWord();
    void statusCodes_data();
    void statusCodes();
    void statusOfWrongSize();
    void statusFlagCodesOutsideTables_data();
    void statusFlagCodesOutsideTables();
    void battery_data();
    void battery();
    void unknownGsmStateIsKeptAs63();
    void inactiveIntervalKeepsItsDate();
    void intervalHalves();
    void gpsPosition();
    void identificationFile();
    void identificationFileWithBadCode();
    void diskInfo();
    void diskSizesBeyond32Bits_data();
    void diskSizesBeyond32Bits();
    void diskQuota();
    void diskQuotaSpecs();
    void connectionEnd();
    void operationProgress();
    void dataRemoval();
};

void TstR35IdentityCodecs::identity()
{
    Vtl15CmsR35AnalyzerInfo info;
    QCOMPARE(Vtl15CssR35msAnalyzerInfo_Entire(&info).deserialize(kIdentity), Status_Ok);
    QCOMPARE(info.meterName(), QStringLiteral("OQT-R35"));
    QVERIFY(info.firmwareVersion().isEmpty());
    QCOMPARE(info.firmwareVersionNumber(), QStringLiteral("1.05"));
    QCOMPARE(info.hardwareVersionNumber(), QStringLiteral("1.05"));
    QCOMPARE(info.hardwareVersion(), QStringLiteral("A"));
    QCOMPARE(info.serialNumber(), QStringLiteral("123456"));
    QByteArray written;
    QCOMPARE(Vtl15CssR35msAnalyzerInfo_Entire(&info).serialize(written), Status_Ok);
    QCOMPARE(written, kIdentity);

    info.setFirmwareVersion(QStringLiteral("B"));
    QCOMPARE(Vtl15CssR35msAnalyzerInfo_Entire(&info).serialize(written), Status_Ok);
    QCOMPARE(written.at(7), 'B');
    info.setSerialNumber(QStringLiteral("1234567"));
    QTest::ignoreMessage(QtWarningMsg, "serialized size 7 exceeds specified width 6");
    QTest::ignoreMessage(QtWarningMsg,
                         "unable to write analyzer info text. status: Status_ArgumentInvalid");
    QCOMPARE(Vtl15CssR35msAnalyzerInfo_Entire(&info).serialize(written), Status_ArgumentInvalid);
}

void TstR35IdentityCodecs::identityOfWrongSize_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("22") << 22;
    QTest::newRow("24") << 24;
    QTest::newRow("0") << 0;
}

void TstR35IdentityCodecs::identityOfWrongSize()
{
    QFETCH(int, size);
    Vtl15CmsR35AnalyzerInfo info;
    info.setMeterName(QStringLiteral("kept"));
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(QStringLiteral("invalid size. a: %1 e: 23").arg(size)));
    QCOMPARE(Vtl15CssR35msAnalyzerInfo_Entire(&info).deserialize((kIdentity + "x").left(size)),
             Status_SizeInvalid);
    QCOMPARE(info.meterName(), QStringLiteral("kept"));
}

void TstR35IdentityCodecs::identityVersionAsTwoNumbers_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("version");
    QTest::newRow("OQT-R57") << QByteArray("OQT-R57") << QStringLiteral("1.05");
    QTest::newRow("JMV-R91") << QByteArray("JMV-R91") << QStringLiteral("1.05");
    QTest::newRow("OQT-R35 keeps the text") << QByteArray("OQT-R35") << QStringLiteral("2.34");
}

void TstR35IdentityCodecs::identityVersionAsTwoNumbers()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, version);
    QByteArray bytes = kIdentity;
    bytes.replace(0, 7, name);
    bytes.replace(8, 6, QByteArray::fromHex("0105") + "2.34");
    Vtl15CmsR35AnalyzerInfo info;
    QCOMPARE(Vtl15CssR35msAnalyzerInfo_Entire(&info).deserialize(bytes), Status_Ok);
    QCOMPARE(info.firmwareVersionNumber(), version);
}

void TstR35IdentityCodecs::identityWithoutHardwarePrefix()
{
    QByteArray bytes = kIdentity;
    bytes.replace(14, 2, "XW");
    Vtl15CmsR35AnalyzerInfo info;
    QTest::ignoreMessage(QtWarningMsg, "invalid hardware prefix");
    QCOMPARE(Vtl15CssR35msAnalyzerInfo_Entire(&info).deserialize(bytes), Status_ArgumentInvalid);
    QCOMPARE(info.meterName(), QStringLiteral("OQT-R35"));
    QVERIFY(info.serialNumber().isEmpty());
}

void TstR35IdentityCodecs::statusFields()
{
    Status35 status;
    QCOMPARE(Vtl15CssR35msAnalyzerStatus_Entire(&status).deserialize(statusAnswer()), Status_Ok);
    QCOMPARE(int(status.analyzerState()), 2);
    QCOMPARE(status.activePoint().index(), 0);
    QCOMPARE(status.pointFreeSpace(), 55.5f);
    QCOMPARE(status.eventsCount(), 10u);
    QCOMPARE(status.batteryVoltage(), 3.8f);
    QCOMPARE(status.powerSource(), PowerSource_Accumulator);
    QCOMPARE(status.chargingState(), ChargingState_InProgress);
    QVERIFY(status.heaterOn());
    QVERIFY(!status.gpsTimeSynchronized());
    QCOMPARE(status.regIntervalNumber(), Vtl15CmgR35Consts::RegIntervalNumber_1);
    QCOMPARE(int(status.gpsSignalLevel()), 1);
    QCOMPARE(status.temperature(), 21.5f);
    QCOMPARE(status.gsmModemState(), Status35::GsmModemState_Connected);
    QCOMPARE(int(status.cmeError()), 3);
    QCOMPARE(status.serialNumber(), QStringLiteral("123456"));
    QVERIFY(status.regInterval().startEnabled());
    QCOMPARE(status.regInterval().start().nanoseconds(),
             Vtl15CmsDateTime(2024, 1, 2, 3, 4, 5).nanoseconds());
    QVERIFY(!status.regInterval().stop().isValid());
    QCOMPARE(status.regTime(), 77u);
    QCOMPARE(status.gpsPosition().longitude(), 21.0f);
    QCOMPARE(status.gpsPosition().latitude(), -52.25f);
}

void TstR35IdentityCodecs::statusRoundTrip()
{
    Status35 status;
    const QByteArray answer = statusAnswer();
    QCOMPARE(Vtl15CssR35msAnalyzerStatus_Entire(&status).deserialize(answer + "more"), Status_Ok);
    QByteArray written;
    QCOMPARE(Vtl15CssR35msAnalyzerStatus_Entire(&status).serialize(written), Status_Ok);
    QCOMPARE(written, answer);
}

// One field of the flag word at a time, at the bit the protocol gives it: read into the
// record, and written back as the same word.
void TstR35IdentityCodecs::statusFlagWord_data()
{
    QTest::addColumn<quint16>("flags");
    QTest::addColumn<int>("power");
    QTest::addColumn<int>("charging");
    QTest::addColumn<bool>("heater");
    QTest::addColumn<bool>("gpsTimeSynchronized");
    QTest::addColumn<bool>("pll");
    QTest::addColumn<int>("interval");
    QTest::addColumn<bool>("gpsPositionValid");
    QTest::addColumn<bool>("gpsTimeValid");
    QTest::addColumn<int>("level");
    const auto row = [](const char* name, quint16 flags, int power, int charging, bool heater,
                        bool sync, bool pll, int interval, bool position, bool time, int level) {
        QTest::newRow(name) << flags << power << charging << heater << sync << pll << interval
                            << position << time << level;
    };
    row("none", 0x0000, 0, 0, false, false, false, 0, false, false, 0);
    row("accumulator", 0x0001, 1, 0, false, false, false, 0, false, false, 0);
    row("charging paused", 0x0002, 0, 1, false, false, false, 0, false, false, 0);
    row("charging", 0x0004, 0, 2, false, false, false, 0, false, false, 0);
    row("precharging", 0x0006, 0, 3, false, false, false, 0, false, false, 0);
    row("heater on", 0x0008, 0, 0, true, false, false, 0, false, false, 0);
    row("GPS time synchronized", 0x0010, 0, 0, false, true, false, 0, false, false, 0);
    row("PLL synchronized", 0x0020, 0, 0, false, false, true, 0, false, false, 0);
    row("interval 1", 0x0040, 0, 0, false, false, false, 1, false, false, 0);
    row("interval 2", 0x0080, 0, 0, false, false, false, 2, false, false, 0);
    row("interval 3", 0x00C0, 0, 0, false, false, false, 3, false, false, 0);
    row("interval 4", 0x0100, 0, 0, false, false, false, 4, false, false, 0);
    row("GPS position valid", 0x0200, 0, 0, false, false, false, 0, true, false, 0);
    row("GPS time valid", 0x0400, 0, 0, false, false, false, 0, false, true, 0);
    row("signal level 2", 0x1000, 0, 0, false, false, false, 0, false, false, 2);
    row("signal level 4", 0x2000, 0, 0, false, false, false, 0, false, false, 4);
}

void TstR35IdentityCodecs::statusFlagWord()
{
    QFETCH(quint16, flags);
    QFETCH(int, power);
    QFETCH(int, charging);
    QFETCH(bool, heater);
    QFETCH(bool, gpsTimeSynchronized);
    QFETCH(bool, pll);
    QFETCH(int, interval);
    QFETCH(bool, gpsPositionValid);
    QFETCH(bool, gpsTimeValid);
    QFETCH(int, level);
    const QByteArray answer = statusAnswer(3.8f, flags);
    Status35 status;
    QCOMPARE(Vtl15CssR35msAnalyzerStatus_Entire(&status).deserialize(answer), Status_Ok);
    QCOMPARE(int(status.powerSource()), power);
    QCOMPARE(int(status.chargingState()), charging);
    QCOMPARE(status.heaterOn(), heater);
    QCOMPARE(status.gpsTimeSynchronized(), gpsTimeSynchronized);
    QCOMPARE(status.pllSynchronized(), pll);
    QCOMPARE(int(status.regIntervalNumber()), interval);
    QCOMPARE(status.gpsPositionValid(), gpsPositionValid);
    QCOMPARE(status.gpsTimeValid(), gpsTimeValid);
    QCOMPARE(int(status.gpsSignalLevel()), level);
    QByteArray written;
    QCOMPARE(Vtl15CssR35msAnalyzerStatus_Entire(&status).serialize(written), Status_Ok);
    QCOMPARE(written.mid(12, 2).toHex(), word(flags).toHex());
}

// The analyzer state byte and the GSM modem code, each to the enumerator of the same number;
// the states 11 to 14 are kept as the states the session tells apart.
void TstR35IdentityCodecs::statusCodes_data()
{
    QTest::addColumn<quint8>("stateByte");
    QTest::addColumn<int>("state");
    QTest::addColumn<quint8>("pointByte");
    QTest::addColumn<int>("pointIndex");
    QTest::addColumn<quint16>("gsmCode");
    QTest::addColumn<int>("gsmState");
    QTest::newRow("unknown, point 4, off") << quint8(0) << 0 << quint8(4) << 3 << quint16(0) << 0;
    QTest::newRow("stopped, point 2, turning on")
        << quint8(1) << 1 << quint8(2) << 1 << quint16(1) << 1;
    QTest::newRow("no card, point 3, awaiting client")
        << quint8(4) << 4 << quint8(3) << 2 << quint16(4) << 4;
    QTest::newRow("card failure, turning off")
        << quint8(5) << 5 << quint8(1) << 0 << quint16(6) << 6;
    QTest::newRow("update, no coverage") << quint8(7) << 7 << quint8(1) << 0 << quint16(11) << 11;
    QTest::newRow("error, CME error") << quint8(8) << 8 << quint8(1) << 0 << quint16(15) << 15;
    QTest::newRow("code 9, SIM card error")
        << quint8(9) << 9 << quint8(1) << 0 << quint16(19) << 19;
    QTest::newRow("no SD card and start") << quint8(11) << 4 << quint8(1) << 0 << quint16(12) << 12;
    QTest::newRow("no SD card and stop") << quint8(12) << 4 << quint8(1) << 0 << quint16(13) << 13;
    QTest::newRow("SD card and start") << quint8(13) << 2 << quint8(1) << 0 << quint16(17) << 17;
    QTest::newRow("SD card and stop") << quint8(14) << 1 << quint8(1) << 0 << quint16(18) << 18;
}

void TstR35IdentityCodecs::statusCodes()
{
    QFETCH(quint8, stateByte);
    QFETCH(int, state);
    QFETCH(quint8, pointByte);
    QFETCH(int, pointIndex);
    QFETCH(quint16, gsmCode);
    QFETCH(int, gsmState);
    QByteArray answer = statusAnswer(3.8f, 0, quint16(gsmCode | (5 << 6)));
    answer[0] = char(stateByte);
    answer[1] = char(pointByte);
    Status35 status;
    QCOMPARE(Vtl15CssR35msAnalyzerStatus_Entire(&status).deserialize(answer), Status_Ok);
    QCOMPARE(int(status.analyzerState()), state);
    QCOMPARE(status.activePoint().index(), pointIndex);
    QCOMPARE(int(status.gsmModemState()), gsmState);
    QCOMPARE(int(status.cmeError()), 5);
    QByteArray written;
    QCOMPARE(Vtl15CssR35msAnalyzerStatus_Entire(&status).serialize(written), Status_Ok);
    QCOMPARE(int(quint8(written.at(1))), int(pointByte));
    QCOMPARE(written.mid(18, 2).toHex(), word(quint16(gsmCode | (5 << 6))).toHex());
}

void TstR35IdentityCodecs::statusOfWrongSize()
{
    Status35 status;
    status.setEventsCount(99);
    QCOMPARE(Vtl15CssR35msAnalyzerStatus_Entire(&status).deserialize(statusAnswer().left(51)),
             Status_SizeInvalid);
    QCOMPARE(status.eventsCount(), 99u);
    QCOMPARE(Vtl15CssR35msAnalyzerStatus_Entire(&status).deserialize(QByteArray()),
             Status_SizeInvalid);
}

void TstR35IdentityCodecs::statusFlagCodesOutsideTables_data()
{
    QTest::addColumn<quint16>("flags");
    QTest::addColumn<quint8>("state");
    QTest::newRow("interval code 5") << quint16(0x0140) << quint8(1);
    QTest::newRow("interval code 6") << quint16(0x0180) << quint8(1);
    QTest::newRow("interval code 7") << quint16(0x01C0) << quint8(1);
    QTest::newRow("signal level 5") << quint16(0x2800) << quint8(1);
    QTest::newRow("signal level 7") << quint16(0x3800) << quint8(1);
    QTest::newRow("state 3") << quint16(0) << quint8(3);
    QTest::newRow("state 10") << quint16(0) << quint8(10);
}

void TstR35IdentityCodecs::statusFlagCodesOutsideTables()
{
    QFETCH(quint16, flags);
    QFETCH(quint8, state);
    QByteArray answer = statusAnswer(3.8f, flags);
    answer[0] = char(state);
    Status35 status;
    QCOMPARE(Vtl15CssR35msAnalyzerStatus_Entire(&status).deserialize(answer),
             Status_ArgumentInvalid);
}

void TstR35IdentityCodecs::battery_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<float>("voltage");
    QTest::addColumn<float>("level");
    QTest::newRow("below the range") << 3.0f << 3.55f << 0.0f;
    QTest::newRow("above the range") << 4.5f << 4.1f << 100.0f;
    QTest::newRow("halfway") << 3.825f << 3.825f << 50.0f;
    QTest::newRow("packed") << -412345.0f << 4.12345f << 345.0f;
    QTest::newRow("zero packs zero") << 0.0f << 0.0f << 0.0f;
}

void TstR35IdentityCodecs::battery()
{
    QFETCH(float, value);
    QFETCH(float, voltage);
    QFETCH(float, level);
    Status35 status;
    QCOMPARE(Vtl15CssR35msAnalyzerStatus_Entire(&status).deserialize(statusAnswer(value)),
             Status_Ok);
    QCOMPARE(status.batteryVoltage(), voltage);
    QVERIFY(qAbs(status.batteryLevel() - level) < 1e-2f);
}

void TstR35IdentityCodecs::unknownGsmStateIsKeptAs63()
{
    Status35 status;
    QCOMPARE(Vtl15CssR35msAnalyzerStatus_Entire(&status).deserialize(
                 statusAnswer(3.8f, 0, quint16(7 | (1023 << 6)))),
             Status_Ok);
    QCOMPARE(int(status.gsmModemState()), 63);
    QCOMPARE(int(status.cmeError()), 1023);
    QByteArray written("untouched");
    QCOMPARE(Vtl15CssR35msAnalyzerStatus_Entire(&status).serialize(written),
             Status_ArgumentInvalid);
    status.setGsmModemState(Status35::GsmModemState_Off);
    status.setCmeError(1024);
    QCOMPARE(Vtl15CssR35msAnalyzerStatus_Entire(&status).serialize(written),
             Status_ArgumentInvalid);
    QCOMPARE(written, QByteArray("untouched"));
}

void TstR35IdentityCodecs::inactiveIntervalKeepsItsDate()
{
    // The stop half is dated 2024-05-06 07:08:09 but not active: bit 7 of its year's high byte.
    const QByteArray interval = QByteArray(7, '\xff') + QByteArray::fromHex("e8870506070809");
    Status35 status;
    QCOMPARE(
        Vtl15CssR35msAnalyzerStatus_Entire(&status).deserialize(statusAnswer(3.8f, 0, 0, interval)),
        Status_Ok);
    QVERIFY(!status.regInterval().stopEnabled());
    QCOMPARE(status.regInterval().stop().nanoseconds(),
             Vtl15CmsDateTime(2024, 5, 6, 7, 8, 9).nanoseconds());
    QVERIFY(!status.regInterval().startEnabled());
    QVERIFY(!status.regInterval().start().isValid());

    Vtl15CmsTimeInterval record = status.regInterval();
    QByteArray written;
    QCOMPARE(Vtl15CssR35msTimeInterval_AnalyzerStatus(&record).serialize(written), Status_Ok);
    QCOMPARE(written, interval);
}

void TstR35IdentityCodecs::intervalHalves()
{
    Vtl15CmsTimeInterval interval(Vtl15CmtDateTime(), Vtl15CmtDateTime(), true, false);
    QByteArray written("untouched");
    QTest::ignoreMessage(QtWarningMsg, "invalid start date must not be active...");
    QCOMPARE(Vtl15CssR35msTimeInterval_AnalyzerStatus(&interval).serialize(written),
             Status_ArgumentInvalid);
    interval.setStartEnabled(false);
    interval.setStopEnabled(true);
    QTest::ignoreMessage(QtWarningMsg, "invalid end date must not be active...");
    QCOMPARE(Vtl15CssR35msTimeInterval_AnalyzerStatus(&interval).serialize(written),
             Status_ArgumentInvalid);
    interval.setStopEnabled(false);
    QCOMPARE(Vtl15CssR35msTimeInterval_AnalyzerStatus(&interval).serialize(written), Status_Ok);
    QCOMPARE(written, QByteArray(14, '\xff'));

    // A stop that is no date fails after the start was stored.
    Vtl15CmsTimeInterval read;
    const QByteArray bytes =
        QByteArray::fromHex("e80701020304") + '\x05' + QByteArray::fromHex("e807021e000000");
    QCOMPARE(Vtl15CssR35msTimeInterval_AnalyzerStatus(&read).deserialize(bytes),
             Status_ArgumentInvalid);
    QCOMPARE(read.start().nanoseconds(), Vtl15CmsDateTime(2024, 1, 2, 3, 4, 5).nanoseconds());
    QCOMPARE(Vtl15CssR35msTimeInterval_AnalyzerStatus(&read).deserialize(bytes.left(13)),
             Status_SizeInvalid);
}

void TstR35IdentityCodecs::gpsPosition()
{
    Vtl15CmsR35GpsPosition position(-52.25f, 21.0f);
    QByteArray written;
    QCOMPARE(Vtl15CssR35msGpsPosition_Entire(&position).serialize(written), Status_Ok);
    QCOMPARE(written, dword(210000000) + dword(quint32(-522500000)));
    position.setLatitude(std::numeric_limits<float>::quiet_NaN());
    QCOMPARE(Vtl15CssR35msGpsPosition_Entire(&position).serialize(written), Status_ArgumentInvalid);
    position.setLatitude(400.0f);
    QCOMPARE(Vtl15CssR35msGpsPosition_Entire(&position).serialize(written), Status_ArgumentInvalid);
    QCOMPARE(Vtl15CssR35msGpsPosition_Entire(&position).deserialize(written.left(7)),
             Status_SizeInvalid);
    QCOMPARE(position.latitude(), 400.0f);
}

void TstR35IdentityCodecs::identificationFile()
{
    const QByteArray file = kIdentity + "042" + QByteArray::fromHex("e803000000000000") + dword(512)
        + dword(4096) + QByteArray(6, '\0');
    QCOMPARE(file.size(), 48);
    Vtl15CmsR35IdentificationFile record;
    QCOMPARE(Vtl15CssR35msIdentificationFile_Entire(&record).deserialize(file), Status_Ok);
    QCOMPARE(record.analyzerInfo().serialNumber(), QStringLiteral("123456"));
    QCOMPARE(record.code().code(), quint16(42));
    QCOMPARE(record.diskQuotaSpecs().diskSize(), quint64(2097152));
    QCOMPARE(record.diskQuotaSpecs().diskQuota().quota(Vtl15CmgMeasurementPointNumber(0)), 100.0f);
    QByteArray written;
    QCOMPARE(Vtl15CssR35msIdentificationFile_Entire(&record).serialize(written), Status_Ok);
    QCOMPARE(written, file);

    QTest::ignoreMessage(QtWarningMsg, "invalid size. a: 47 e: 48");
    QCOMPARE(Vtl15CssR35msIdentificationFile_Entire(&record).deserialize(file.left(47)),
             Status_SizeInvalid);
}

void TstR35IdentityCodecs::identificationFileWithBadCode()
{
    const QByteArray file = kIdentity + "0x2" + QByteArray(16, '\0') + QByteArray(6, '\0');
    Vtl15CmsR35IdentificationFile record;
    Vtl15CmsR35AnalyzerInfo previous;
    previous.setSerialNumber(QStringLiteral("999999"));
    record.setAnalyzerInfo(previous);
    QTest::ignoreMessage(
        QtWarningMsg, "unable to process identification file code status: Status_ArgumentInvalid");
    QCOMPARE(Vtl15CssR35msIdentificationFile_Entire(&record).deserialize(file),
             Status_ArgumentInvalid);
    QCOMPARE(record.analyzerInfo().serialNumber(), QStringLiteral("999999"));
}

void TstR35IdentityCodecs::diskInfo()
{
    QByteArray answer = dword(512) + dword(4096);
    for (quint32 i = 1; i <= 8; ++i)
        answer.append(dword(i * 10));
    Vtl15CmsR35DiskInfo info;
    QCOMPARE(Vtl15CssR35msDiskInfo_Entire(&info).deserialize(answer), Status_Ok);
    QCOMPARE(info.bytesPerCluster(), 512u);
    QCOMPARE(info.diskSize(), quint64(2097152));
    QCOMPARE(info.allocatedClusters(Vtl15CmgMeasurementPointNumber(1)), 30u);
    QCOMPARE(info.usedClusters(Vtl15CmgMeasurementPointNumber(3)), 80u);
    QByteArray written;
    QCOMPARE(Vtl15CssR35msDiskInfo_Entire(&info).serialize(written), Status_Ok);
    QCOMPARE(written, answer);
    const Vtl15CmsR35DiskInfo before = info;
    QCOMPARE(Vtl15CssR35msDiskInfo_Entire(&info).deserialize(answer.left(39)), Status_SizeInvalid);
    QCOMPARE(Vtl15CssR35msDiskInfo_Entire(&info).deserialize(answer + 'x'), Status_SizeInvalid);
    QVERIFY(info == before);
}

void TstR35IdentityCodecs::diskSizesBeyond32Bits_data()
{
    QTest::addColumn<quint32>("bytesPerCluster");
    QTest::addColumn<quint32>("clusters");
    QTest::addColumn<quint64>("size");
    QTest::newRow("4 GiB") << 65536u << 65536u << quint64(4294967296ull);
    QTest::newRow("largest fields")
        << 0xFFFFFFFFu << 0xFFFFFFFFu << quint64(18446744065119617025ull);
}

// Cluster size times cluster count, for the card and for the last point, is taken in 64 bits.
void TstR35IdentityCodecs::diskSizesBeyond32Bits()
{
    QFETCH(quint32, bytesPerCluster);
    QFETCH(quint32, clusters);
    QFETCH(quint64, size);
    QByteArray answer = dword(bytesPerCluster) + dword(clusters) + QByteArray(24, '\0');
    answer += dword(clusters) + dword(1);
    Vtl15CmsR35DiskInfo info;
    QCOMPARE(Vtl15CssR35msDiskInfo_Entire(&info).deserialize(answer), Status_Ok);
    const Vtl15CmgMeasurementPointNumber last(3);
    QCOMPARE(info.diskSize(), size);
    QCOMPARE(info.allocatedSize(last), size);
    QCOMPARE(info.usedSize(last), quint64(bytesPerCluster));
}

void TstR35IdentityCodecs::diskQuota()
{
    Vtl15CmsR35DiskQuota quota;
    QByteArray written;
    QCOMPARE(Vtl15CssR35msDiskQuota_Entire(&quota).serialize(written), Status_Ok);
    QCOMPARE(written, QByteArray::fromHex("e803000000000000"));
    quota.setQuota(Vtl15CmgMeasurementPointNumber(1), 33.39f);
    QCOMPARE(Vtl15CssR35msDiskQuota_Entire(&quota).serialize(written), Status_Ok);
    QCOMPARE(written.mid(2, 2), QByteArray::fromHex("4e01"));

    Vtl15CmsR35DiskQuota read;
    read.setQuota(Vtl15CmgMeasurementPointNumber(0), 1.0f);
    QCOMPARE(Vtl15CssR35msDiskQuota_Entire(&read).deserialize(written), Status_Ok);
    QCOMPARE(read.quota(Vtl15CmgMeasurementPointNumber(0)), 100.0f);
    QCOMPARE(read.quota(Vtl15CmgMeasurementPointNumber(1)), 33.4f);
    QCOMPARE(Vtl15CssR35msDiskQuota_Entire(&read).deserialize(written.left(7)), Status_SizeInvalid);
}

void TstR35IdentityCodecs::diskQuotaSpecs()
{
    Vtl15CmsR35DiskQuotaGeometry specs;
    specs.setBytesPerCluster(512);
    specs.setClusterCount(7);
    QByteArray written;
    QCOMPARE(Vtl15CssR35msDiskQuotaGeometry_Entire(&specs).serialize(written), Status_Ok);
    QCOMPARE(written, QByteArray::fromHex("e803000000000000") + dword(512) + dword(7));
    QTest::ignoreMessage(QtWarningMsg, "invalid size. a: 15 e: 16");
    QCOMPARE(Vtl15CssR35msDiskQuotaGeometry_Entire(&specs).deserialize(written.left(15)),
             Status_SizeInvalid);
}

void TstR35IdentityCodecs::connectionEnd()
{
    Vtl15CmsR35ConnectionEnd end(Vtl15CmsR35ConnectionEnd::Option_MassStorage);
    QByteArray written;
    QCOMPARE(Vtl15CssR35msConnectionEnd_Entire(&end).serialize(written), Status_Ok);
    QCOMPARE(written, QByteArray::fromHex("01"));
    QCOMPARE(Vtl15CssR35msConnectionEnd_Entire(&end).deserialize(QByteArray::fromHex("05")),
             Status_Ok);
    QCOMPARE(end.option(), Vtl15CmsR35ConnectionEnd::Option_Logout);
    QCOMPARE(Vtl15CssR35msConnectionEnd_Entire(&end).deserialize(QByteArray()), Status_SizeInvalid);
    QCOMPARE(Vtl15CssR35msConnectionEnd_Entire(&end).deserialize(QByteArray::fromHex("0100")),
             Status_Ok);
    QCOMPARE(end.option(), Vtl15CmsR35ConnectionEnd::Option_MassStorage);
    end.setOption(Vtl15CmsR35ConnectionEnd::Option(4));
    QCOMPARE(Vtl15CssR35msConnectionEnd_Entire(&end).serialize(written), Status_ArgumentInvalid);
}

void TstR35IdentityCodecs::operationProgress()
{
    Vtl15CmsR35OperationProgress progress;
    QCOMPARE(
        Vtl15CssR35msOperationProgress_Entire(&progress).deserialize(QByteArray::fromHex("0164")),
        Status_Ok);
    QCOMPARE(int(progress.progress()), 100);
    QCOMPARE(
        Vtl15CssR35msOperationProgress_Entire(&progress).deserialize(QByteArray::fromHex("0232")),
        Status_ArgumentInvalid);
    QCOMPARE(int(progress.progress()), 100);
    QCOMPARE(
        Vtl15CssR35msOperationProgress_Entire(&progress).deserialize(QByteArray::fromHex("01")),
        Status_SizeInvalid);
    QByteArray written;
    QCOMPARE(Vtl15CssR35msOperationProgress_Operation(&progress).serialize(written), Status_Ok);
    QCOMPARE(written, QByteArray::fromHex("01"));
    QCOMPARE(Vtl15CssR35msOperationProgress_Operation(&progress).deserialize(
                 QByteArray::fromHex("0101")),
             Status_SizeInvalid);
}

void TstR35IdentityCodecs::dataRemoval()
{
    Vtl15CmoR35DataRemoval removal;
    removal.setSelected(Vtl15CmgMeasurementPointNumber(0), true);
    removal.setSelected(Vtl15CmgMeasurementPointNumber(2), true);
    QByteArray written;
    QCOMPARE(Vtl15CssR35moDataRemoval_Entire(&removal).serialize(written), Status_Ok);
    QCOMPARE(written, QByteArray::fromHex("01000100"));

    Vtl15CmoR35DataRemoval read;
    QCOMPARE(Vtl15CssR35moDataRemoval_Entire(&read).deserialize(QByteArray::fromHex("01020000")),
             Status_ArgumentInvalid);
    QVERIFY(read.isSelected(Vtl15CmgMeasurementPointNumber(0)));
    QVERIFY(!read.isSelected(Vtl15CmgMeasurementPointNumber(1)));
    QCOMPARE(Vtl15CssR35moDataRemoval_Entire(&read).deserialize(QByteArray::fromHex("010000")),
             Status_SizeInvalid);
}

VTL_TEST_MAIN_CORE(TstR35IdentityCodecs)
#include "tst_r35identitycodecs.moc"
