#include "VtlTest.h"

#include "Vtl15CmsR26Group.h"
#include "Vtl15CssR26msAverages_Current.h"
#include "Vtl15CssR26msAverages_Entire.h"
#include "Vtl15CssR26msDiskQuota_Entire.h"
#include "Vtl15CssR26msGroup_EventHarmonicsBaseThreshold.h"
#include "Vtl15CssR26msIdentificationFile_Entire.h"
#include "Vtl15CssR26msPin_Entire.h"
#include "Vtl15CssR26msVersion_Entire.h"

using namespace Vtl15;

namespace {

// "OQT-R26", a blank, firmware "1.05.2", hardware "B02", serial number 0x00012345.
const QByteArray kVersionImage = QByteArray("OQT-R26 1.05.2B02") + QByteArray::fromHex("45230100");

Vtl15CmsR26Version sampleVersion()
{
    return Vtl15CmsR26Version(QStringLiteral("OQT-R26"), QStringLiteral("1.05.2"),
                              QStringLiteral("B02"), 0x12345);
}

// Points 1 to 4 at 40.0, 30.5, 29.5 and 0 %, blocks of 512 bytes, 0x00200000 blocks.
const QByteArray kDiskQuotaImage = QByteArray::fromHex("9001310127010000"
                                                       "00020000"
                                                       "00002000");

// The 48-byte identification file: version, code "042", disk quota, reserved bytes.
QByteArray identificationImage(const QByteArray& code = "042",
                               const QByteArray& reserved = QByteArray(8, '\0'))
{
    return kVersionImage + code + kDiskQuotaImage + reserved;
}

} // namespace

class TstR26SmallRecordCodecs : public QObject
{
    Q_OBJECT

private slots:
    void averagesEntire_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<Vtl15CmsR26Averages>("averages");
        QTest::newRow("minimum and current")
            << QByteArray::fromHex("9000") << Vtl15CmsR26Averages(true, false, false, true);
        QTest::newRow("maximum and average")
            << QByteArray::fromHex("6000") << Vtl15CmsR26Averages(false, true, true, false);
        QTest::newRow("none") << QByteArray::fromHex("0000") << Vtl15CmsR26Averages();
    }

    void averagesEntire()
    {
        QFETCH(QByteArray, image);
        QFETCH(Vtl15CmsR26Averages, averages);
        QByteArray output("old content");
        QCOMPARE(Vtl15CssR26msAverages_Entire(&averages).serialize(output), Status_Ok);
        QCOMPARE(output, image);
        Vtl15CmsR26Averages read(true, true, true, true);
        QCOMPARE(Vtl15CssR26msAverages_Entire(&read).deserialize(image), Status_Ok);
        QCOMPARE(read, averages);
    }

    void averagesEntireIgnoresTheUnusedBits()
    {
        Vtl15CmsR26Averages read;
        QCOMPARE(Vtl15CssR26msAverages_Entire(&read).deserialize(QByteArray::fromHex("f0ff")),
                 Status_Ok);
        QCOMPARE(read, Vtl15CmsR26Averages(true, true, true, true));
        QCOMPARE(Vtl15CssR26msAverages_Entire(&read).deserialize(QByteArray::fromHex("0fff")),
                 Status_Ok);
        QCOMPARE(read, Vtl15CmsR26Averages());
    }

    void averagesCurrentCarriesOneFlag()
    {
        Vtl15CmsR26Averages averages(true, true, true, false);
        QByteArray output;
        QCOMPARE(Vtl15CssR26msAverages_Current(&averages).serialize(output), Status_Ok);
        QCOMPARE(output, QByteArray::fromHex("0000"));
        averages.setCurrent(true);
        QCOMPARE(Vtl15CssR26msAverages_Current(&averages).serialize(output), Status_Ok);
        QCOMPARE(output, QByteArray::fromHex("1000"));

        Vtl15CmsR26Averages read(true, false, true, false);
        QCOMPARE(Vtl15CssR26msAverages_Current(&read).deserialize(QByteArray::fromHex("10ff")),
                 Status_Ok);
        QCOMPARE(read, Vtl15CmsR26Averages(true, false, true, true));
        QCOMPARE(Vtl15CssR26msAverages_Current(&read).deserialize(QByteArray::fromHex("ef00")),
                 Status_Ok);
        QCOMPARE(read, Vtl15CmsR26Averages(true, false, true, false));
    }

    void groupWordWithThreshold()
    {
        Vtl15CmsR26Group group;
        group.setAverages(Vtl15CmsR26Averages(true, true, true, true));
        group.setLoggingEnabled(true);
        group.setHarmonicsBase(OqtCommunication::HarmonicsBase_H01);
        group.setValueType(true);
        QByteArray output;
        QCOMPARE(Vtl15CssR26msGroup_EventHarmonicsBaseThreshold(&group).serialize(output),
                 Status_Ok);
        QCOMPARE(output, QByteArray::fromHex("fd00"));

        Vtl15CmsR26Group read;
        read.setAverageOscillogramEnabled(false);
        QCOMPARE(Vtl15CssR26msGroup_EventHarmonicsBaseThreshold(&read).deserialize(
                     QByteArray::fromHex("fd00")),
                 Status_Ok);
        group.setAverageOscillogramEnabled(false);
        QCOMPARE(read, group);

        QCOMPARE(Vtl15CssR26msGroup_EventHarmonicsBaseThreshold(&read).deserialize(
                     QByteArray::fromHex("2000")),
                 Status_Ok);
        QCOMPARE(read.averages(), Vtl15CmsR26Averages(false, false, true, false));
        QVERIFY(!read.loggingEnabled());
        QCOMPARE(read.harmonicsBase(), OqtCommunication::HarmonicsBase_Rms);
        QVERIFY(!read.valueType());
    }

    // Every reader checks the length before it touches the record.
    void wrongSizesChangeNothing_data()
    {
        QTest::addColumn<int>("codec");
        QTest::addColumn<int>("size");
        for (int size : {0, 1, 3}) {
            QTest::addRow("averages, %d bytes", size) << 0 << size;
            QTest::addRow("current, %d bytes", size) << 1 << size;
            QTest::addRow("group, %d bytes", size) << 2 << size;
        }
        for (int size : {0, 2, 4})
            QTest::addRow("code, %d bytes", size) << 3 << size;
        for (int size : {20, 22})
            QTest::addRow("version, %d bytes", size) << 4 << size;
        for (int size : {15, 17})
            QTest::addRow("disk quota, %d bytes", size) << 5 << size;
        for (int size : {47, 49})
            QTest::addRow("identification file, %d bytes", size) << 6 << size;
    }

    void wrongSizesChangeNothing()
    {
        QFETCH(int, codec);
        QFETCH(int, size);
        const QByteArray input(size, '\x31');

        Vtl15CmsR26Averages averages(true, false, true, false);
        Vtl15CmsR26Group group;
        Vtl15CmsR26Pin pin;
        pin.setCode(7);
        Vtl15CmsR26Version version = sampleVersion();
        Vtl15CmsR26DiskQuota quota;
        quota.setBlockSize(1);
        Vtl15CmsR26IdentificationFile file(version, pin, quota);

        Status status = Status_Ok;
        switch (codec) {
        case 0: status = Vtl15CssR26msAverages_Entire(&averages).deserialize(input); break;
        case 1: status = Vtl15CssR26msAverages_Current(&averages).deserialize(input); break;
        case 2:
            status = Vtl15CssR26msGroup_EventHarmonicsBaseThreshold(&group).deserialize(input);
            break;
        case 3: status = Vtl15CssR26msPin_Entire(&pin).deserialize(input); break;
        case 4: status = Vtl15CssR26msVersion_Entire(&version).deserialize(input); break;
        case 5: status = Vtl15CssR26msDiskQuota_Entire(&quota).deserialize(input); break;
        default: status = Vtl15CssR26msIdentificationFile_Entire(&file).deserialize(input); break;
        }
        QCOMPARE(status, Status_SizeInvalid);
        QCOMPARE(averages, Vtl15CmsR26Averages(true, false, true, false));
        QCOMPARE(group, Vtl15CmsR26Group());
        QCOMPARE(pin.code(), quint16(7));
        QCOMPARE(version, sampleVersion());
        QCOMPARE(quota.blockSize(), quint32(1));
        QCOMPARE(file.pin().code(), quint16(7));
    }

    void pinIsThreeDigits_data()
    {
        QTest::addColumn<quint16>("code");
        QTest::addColumn<QByteArray>("image");
        QTest::newRow("0") << quint16(0) << QByteArray("000");
        QTest::newRow("7") << quint16(7) << QByteArray("007");
        QTest::newRow("42") << quint16(42) << QByteArray("042");
        QTest::newRow("999") << quint16(999) << QByteArray("999");
    }

    void pinIsThreeDigits()
    {
        QFETCH(quint16, code);
        QFETCH(QByteArray, image);
        Vtl15CmsR26Pin pin;
        pin.setCode(code);
        QByteArray output;
        QCOMPARE(Vtl15CssR26msPin_Entire(&pin).serialize(output), Status_Ok);
        QCOMPARE(output, image);
        Vtl15CmsR26Pin read;
        read.setCode(555);
        QCOMPARE(Vtl15CssR26msPin_Entire(&read).deserialize(image), Status_Ok);
        QCOMPARE(read.code(), code);
    }

    void pinParse_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<Status>("status");
        QTest::addColumn<quint16>("code");
        QTest::newRow("digit and two zero bytes")
            << QByteArray("5\0\0", 3) << Status_Ok << quint16(5);
        QTest::newRow("two digits, zero byte") << QByteArray("12\0", 3) << Status_Ok << quint16(12);
        QTest::newRow("zero byte ends the text") << QByteArray("1\0"
                                                               "9",
                                                               3)
                                                 << Status_Ok << quint16(1);
        QTest::newRow("letters") << QByteArray("abc") << Status_ArgumentInvalid << quint16(321);
        QTest::newRow("letter after digits")
            << QByteArray("12a") << Status_ArgumentInvalid << quint16(321);
        QTest::newRow("only zero bytes")
            << QByteArray(3, '\0') << Status_ArgumentInvalid << quint16(321);
        QTest::newRow("blank") << QByteArray(" 12") << Status_ArgumentInvalid << quint16(321);
        QTest::newRow("sign") << QByteArray("+12") << Status_ArgumentInvalid << quint16(321);
        QTest::newRow("minus") << QByteArray("-12") << Status_ArgumentInvalid << quint16(321);
        QTest::newRow("high bytes")
            << QByteArray::fromHex("b9b2b3") << Status_ArgumentInvalid << quint16(321);
    }

    void pinParse()
    {
        QFETCH(QByteArray, image);
        QFETCH(Status, status);
        QFETCH(quint16, code);
        Vtl15CmsR26Pin pin;
        pin.setCode(321);
        if (status != Status_Ok)
            QTest::ignoreMessage(QtWarningMsg, "Bad argument. Unable to parse codeData");
        QCOMPARE(Vtl15CssR26msPin_Entire(&pin).deserialize(image), status);
        QCOMPARE(pin.code(), code);
    }

    void versionRoundTrip()
    {
        Vtl15CmsR26Version version = sampleVersion();
        QByteArray output;
        QCOMPARE(Vtl15CssR26msVersion_Entire(&version).serialize(output), Status_Ok);
        QCOMPARE(output, kVersionImage);

        Vtl15CmsR26Version read;
        QCOMPARE(Vtl15CssR26msVersion_Entire(&read).deserialize(kVersionImage), Status_Ok);
        QCOMPARE(read, version);
    }

    // The number fills its four bytes, least significant first, up to the largest 32-bit value.
    void versionNumberTakesFourBytes_data()
    {
        QTest::addColumn<quint32>("number");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("0") << quint32(0) << QByteArray::fromHex("00000000");
        QTest::newRow("byte order") << quint32(0x01020304) << QByteArray::fromHex("04030201");
        QTest::newRow("largest") << quint32(0xFFFFFFFF) << QByteArray::fromHex("ffffffff");
    }

    void versionNumberTakesFourBytes()
    {
        QFETCH(quint32, number);
        QFETCH(QByteArray, bytes);
        Vtl15CmsR26Version version = sampleVersion();
        version.setSerialNumber(number);
        QByteArray output;
        QCOMPARE(Vtl15CssR26msVersion_Entire(&version).serialize(output), Status_Ok);
        QCOMPARE(output.mid(17), bytes);

        Vtl15CmsR26Version read;
        QCOMPARE(Vtl15CssR26msVersion_Entire(&read).deserialize(output), Status_Ok);
        QCOMPARE(read.serialNumber(), number);
    }

    void versionTextsArePaddedAndCut()
    {
        Vtl15CmsR26Version version(QStringLiteral("OQT-R26kx"), QStringLiteral("2.00.0"),
                                   QStringLiteral("C10"), 1);
        QByteArray output;
        QCOMPARE(Vtl15CssR26msVersion_Entire(&version).serialize(output), Status_Ok);
        QCOMPARE(output.size(), Vtl15CssR26msVersion_Entire::kSizeBytes);
        QCOMPARE(output.left(8), QByteArray("OQT-R26 "));

        // A record whose texts were never set is written with blanks.
        Vtl15CmsR26Version empty;
        QCOMPARE(Vtl15CssR26msVersion_Entire(&empty).serialize(output), Status_Ok);
        QCOMPARE(output, QByteArray(17, ' ') + QByteArray(4, '\0'));
    }

    // A text the record refuses is a failed read, and the record keeps all of its old values.
    void versionWithRefusedTextsFails_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<QString>("message");
        QByteArray shortHardware = kVersionImage;
        shortHardware[16] = '\0';
        QTest::newRow("hardware of two characters")
            << shortHardware << "Invalid 'Hardware version' string length";
        QByteArray shortFirmware = kVersionImage;
        shortFirmware[12] = '\0';
        QTest::newRow("firmware of four characters")
            << shortFirmware << "Invalid 'Firmware version' string length";
        QByteArray shortName = kVersionImage;
        shortName[3] = '\0';
        QTest::newRow("meter name of three characters")
            << shortName << "Invalid 'Meter name' string length";
    }

    void versionWithRefusedTextsFails()
    {
        QFETCH(QByteArray, image);
        QFETCH(QString, message);
        Vtl15CmsR26Version version(QStringLiteral("OQT-R26"), QStringLiteral("0.99.1"),
                                   QStringLiteral("A01"), 77);
        const Vtl15CmsR26Version before = version;
        QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
        QCOMPARE(Vtl15CssR26msVersion_Entire(&version).deserialize(image), Status_ArgumentInvalid);
        QCOMPARE(version, before);
    }

    void diskQuotaLayout()
    {
        Vtl15CmsR26DiskQuota quota;
        QCOMPARE(Vtl15CssR26msDiskQuota_Entire(&quota).deserialize(kDiskQuotaImage), Status_Ok);
        QCOMPARE(quota.quota(Vtl15CmgMeasurementPointNumber(0)), 40.0f);
        QCOMPARE(quota.quota(Vtl15CmgMeasurementPointNumber(1)), 30.5f);
        QCOMPARE(quota.quota(Vtl15CmgMeasurementPointNumber(2)), 29.5f);
        QCOMPARE(quota.quota(Vtl15CmgMeasurementPointNumber(3)), 0.0f);
        QCOMPARE(quota.blockSize(), quint32(512));
        QCOMPARE(quota.blockCount(), quint32(0x200000));

        QByteArray output;
        QCOMPARE(Vtl15CssR26msDiskQuota_Entire(&quota).serialize(output), Status_Ok);
        QCOMPARE(output, kDiskQuotaImage);

        // A share that float16 x10 cannot hold is refused, and nothing is written.
        quota.setQuota(Vtl15CmgMeasurementPointNumber(3), 4000.0f);
        output = "kept";
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^value out of 16-bit range"));
        QCOMPARE(Vtl15CssR26msDiskQuota_Entire(&quota).serialize(output), Status_ArgumentInvalid);
        QCOMPARE(output, QByteArray("kept"));
    }

    void identificationFileRoundTrip()
    {
        Vtl15CmsR26IdentificationFile file;
        QCOMPARE(Vtl15CssR26msIdentificationFile_Entire(&file).deserialize(
                     identificationImage("042", QByteArray(8, '\xAA'))),
                 Status_Ok);
        QCOMPARE(file.version(), sampleVersion());
        QCOMPARE(file.pin().code(), quint16(42));
        QCOMPARE(file.diskQuota().blockSize(), quint32(512));

        QByteArray output;
        QCOMPARE(Vtl15CssR26msIdentificationFile_Entire(&file).serialize(output), Status_Ok);
        QCOMPARE(output, identificationImage());
    }

    void identificationFileFailsAsAWhole_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<Status>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("letters in the code") << identificationImage("abc") << Status_ArgumentInvalid
                                             << "Bad argument. Unable to parse codeData";
        QByteArray badVersion = identificationImage();
        badVersion[15] = '\0';
        QTest::newRow("refused version")
            << badVersion << Status_ArgumentInvalid << "Invalid 'Hardware version' string length";
    }

    void identificationFileFailsAsAWhole()
    {
        QFETCH(QByteArray, image);
        QFETCH(Status, status);
        QFETCH(QString, message);
        Vtl15CmsR26IdentificationFile file;
        const Vtl15CmsR26IdentificationFile before = file;
        QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
        QCOMPARE(Vtl15CssR26msIdentificationFile_Entire(&file).deserialize(image), status);
        QCOMPARE(file, before);
    }
};

VTL_TEST_MAIN_CORE(TstR26SmallRecordCodecs)
#include "tst_r26smallrecordcodecs.moc"
