// Decoding of the AES-coded analyzer identification records: the accepted models and variants,
// the extracted fields, every way bytes are rejected, and the analyzer key taken from the
// application's settings (a private settings folder, never the user's).

#include "AnalyzerIdentification.h"
#include "TestAesEncryptor.h"
#include "Vtl15AnalyzerKey.h"
#include "Vtl15CecCryptoController.h"

#include "VtlTest.h"

#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>

#include <cstring>

using Vtl15::AnalyzerIdentityRecord;

// Most tests follow one path: plainRecord() lays out the fields, coded() encrypts them, and the
// decoder must give them back or refuse them. The key is process-wide state, held as an override
// that init() sets again before each test function and each data row. A test may therefore clear
// it, as keyComesFromTheSetting() does, without disturbing the next one.
class TstAnalyzerIdentification : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void acceptsTheRecordModels_data();
    void acceptsTheRecordModels();
    void readsTheIdentity_data();
    void readsTheIdentity();
    void readsTheGpsFields();
    void rejectedBytesLeaveTextsUnchanged_data();
    void rejectedBytesLeaveTextsUnchanged();
    void firmwareVersionText_data();
    void firmwareVersionText();
    void asciiUntilNul_data();
    void asciiUntilNul();
    void keyComesFromTheSetting();

private:
    // A member, not a local of initTestCase(), because the folder is deleted with this object and
    // must last until the final test has used the settings.
    QTemporaryDir m_settingsFolder;
};

// Sixteen bytes, an AES-128 key. It must be declared ahead of coded(), which uses it as a default
// argument.
static const QByteArray kTestKey = QByteArray::fromHex("5f3c9a0b7e21d4468c0fa1b2c3d4e5f6");

// A plain record with the given fields; every byte the system does not read is filled with
// something other than 0, so that a misplaced field shows.
static QByteArray plainRecord(const QByteArray& model, char variant, const QByteArray& serial,
                              quint8 major, quint8 minor)
{
    // The offsets used here have to agree with the layout AnalyzerIdentityRecord reads: model at 2
    // to 8, variant at 9, serial at 19 to 24, firmware version at 29 and 30.
    QByteArray record(AnalyzerIdentityRecord::kSizeBytes, '\xa5');
    // Padded or cut to exactly seven bytes, because replace() with text of another length would
    // shift all later fields. "DVX-R9" becomes six letters and a NUL.
    record.replace(2, 7, model.leftJustified(7, '\0', true));
    record[9] = variant;
    record.replace(19, 6, serial.leftJustified(6, '\0', true));
    record[29] = char(major);
    record[30] = char(minor);
    return record;
}

// The default key is the one init() installs, so such a record decodes while the override stands.
// Giving another key yields a record of the right size that the decoder must refuse.
static QByteArray coded(const QByteArray& plain, const QByteArray& key = kTestKey)
{
    return TestAes::Encryptor(key).encryptTransposed(plain);
}

void TstAnalyzerIdentification::initTestCase()
{
    // The settings read when the program gives no key: a private folder for this test.
    QVERIFY(m_settingsFolder.isValid());
    // setPath() acts on QSettings objects created later, so it has to run before any test opens
    // one. Both scopes are set because a key not found in the user scope is looked up in the
    // system scope.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsFolder.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, m_settingsFolder.path());
    // The QSettings objects made without arguments further down take their organization and
    // application from these two names.
    QCoreApplication::setOrganizationName(QStringLiteral("VantrelTest"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_analyzeridentification"));
}

void TstAnalyzerIdentification::init()
{
    QVERIFY(Vtl15CecCryptoController::setAnalyzerKeyOverride(kTestKey));
}

void TstAnalyzerIdentification::cleanupTestCase()
{
    Vtl15CecCryptoController::clearAnalyzerKeyOverride();
}

void TstAnalyzerIdentification::acceptsTheRecordModels_data()
{
    QTest::addColumn<QByteArray>("model");
    QTest::addColumn<char>("variant");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("OQT-R57") << QByteArray("OQT-R57") << '\0' << "OQT-R57" << true;
    QTest::newRow("HQZ-R57") << QByteArray("HQZ-R57") << 'X' << "HQZ-R57" << true;
    QTest::newRow("DVX-R91") << QByteArray("DVX-R91") << '\0' << "DVX-R91" << true;
    // An upper-case P as the variant adds "-PS" to the name. Lower-case p, X, a space and NUL
    // leave the name as it is.
    QTest::newRow("DVX-R91 P") << QByteArray("DVX-R91") << 'P' << "DVX-R91-PS" << true;
    QTest::newRow("DVX-R91 p") << QByteArray("DVX-R91") << 'p' << "DVX-R91" << true;
    QTest::newRow("JMV-R91") << QByteArray("JMV-R91") << ' ' << "JMV-R91" << true;
    // The suffix is added whatever the model is, and the complete name is then checked: OQT-R57 is
    // accepted but OQT-R57-PS is not.
    QTest::newRow("OQT-R57 P") << QByteArray("OQT-R57") << 'P' << "OQT-R57-PS" << false;
    QTest::newRow("lower case") << QByteArray("dvx-r91") << '\0' << "dvx-r91" << false;
    QTest::newRow("other model") << QByteArray("OQT-R35") << '\0' << "OQT-R35" << false;
    QTest::newRow("short name") << QByteArray("DVX-R9") << '\0' << "DVX-R9" << false;
    QTest::newRow("empty name") << QByteArray() << 'P' << "-PS" << false;
}

void TstAnalyzerIdentification::acceptsTheRecordModels()
{
    QFETCH(QByteArray, model);
    QFETCH(char, variant);
    QFETCH(QString, name);
    QFETCH(bool, accepted);

    const QByteArray plain = plainRecord(model, variant, "A12345", 1, 2);
    // Building a record from decoded bytes does not check the model, so a refused model still
    // gives an object here. The name is judged separately, by isIdentityRecordModel().
    const std::unique_ptr<AnalyzerIdentityRecord> direct =
        AnalyzerIdentityRecord::fromDecodedBytes(plain);
    QVERIFY(direct);
    QCOMPARE(Vtl15::identityRecordModelName(*direct), name);
    QCOMPARE(Vtl15::isIdentityRecordModel(*direct), accepted);

    // Starts as a value that neither outcome expects, so a status left unwritten fails the
    // comparison.
    Vtl15::Status status = Vtl15::Status_Undefined;
    const std::unique_ptr<AnalyzerIdentityRecord> record =
        Vtl15::decodeIdentityRecord(coded(plain), &status);
    QCOMPARE(bool(record), accepted);
    QCOMPARE(status, accepted ? Vtl15::Status_Ok : Vtl15::Status_NoMatch);
    // Compares the whole record, filler bytes included, so damage in a block that holds no tested
    // field is found too.
    if (record)
        QCOMPARE(record->bytes(), plain);
}

void TstAnalyzerIdentification::readsTheIdentity_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QString>("serial");

    // The minor number is padded to two digits, so 5 reads "05", while 120 in the next row keeps
    // all three.
    QTest::newRow("R91-PS 3.05") << plainRecord("DVX-R91", 'P', "K00417", 3, 5) << "DVX-R91-PS"
                                 << "3.05"
                                 << "K00417";
    QTest::newRow("R57 1.120") << plainRecord("OQT-R57", '\0', "B12", 1, 120) << "OQT-R57"
                               << "1.120"
                               << "B12";
    // The length is given because the literal holds a NUL, at which the array would otherwise end.
    // All six bytes enter the record, yet the serial read back stops after "AB".
    QTest::newRow("NUL in serial")
        << plainRecord("JMV-R91", '\0', QByteArray("AB\0CDE", 6), 12, 0) << "JMV-R91"
        << "12.00"
        << "AB";
}

void TstAnalyzerIdentification::readsTheIdentity()
{
    QFETCH(QByteArray, plain);
    QFETCH(QString, model);
    QFETCH(QString, firmware);
    QFETCH(QString, serial);

    QString readModel;
    QString readFirmware;
    QString readSerial;
    QVERIFY(Vtl15::readAnalyzerIdentity(readModel, readFirmware, readSerial, coded(plain)));
    QCOMPARE(readModel, model);
    QCOMPARE(readFirmware, firmware);
    QCOMPARE(readSerial, serial);
    // Decodes the same bytes a second time through the function that returns the version alone;
    // both ways must agree.
    QCOMPARE(Vtl15::identityFirmwareVersion(coded(plain)), firmware);
}

void TstAnalyzerIdentification::readsTheGpsFields()
{
    QByteArray plain = plainRecord("DVX-R91", '\0', "000001", 2, 7);
    // Low byte first: 0x34 at 42 and 0x12 at 43 read as 0x1234.
    plain[42] = '\x34';
    plain[43] = '\x12';
    const float factor = 1.5f;
    quint32 bits = 0;
    // Copying the bytes gives the float's bit pattern without a pointer cast that would break the
    // aliasing rules.
    std::memcpy(&bits, &factor, sizeof bits);
    // Shifting writes the low byte first whatever the byte order of the host. 1.5 has the bits
    // 0x3FC00000, so bytes 44 to 47 become 00 00 C0 3F.
    for (int i = 0; i < 4; ++i)
        plain[44 + i] = char((bits >> (8 * i)) & 0xFF);

    const std::unique_ptr<AnalyzerIdentityRecord> record =
        Vtl15::decodeIdentityRecord(coded(plain));
    QVERIFY(record);
    QCOMPARE(record->gpsResynchronisationThreshold(), quint16(0x1234));
    QCOMPARE(record->gpsResynchronisationFactor(), 1.5f);
    QCOMPARE(record->firmwareMajor(), quint8(2));
    QCOMPARE(record->firmwareMinor(), quint8(7));
}

void TstAnalyzerIdentification::rejectedBytesLeaveTextsUnchanged_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");

    // A coded record has 112 bytes, seven AES blocks; the next two rows miss that size by one on
    // either side.
    const QByteArray valid = coded(plainRecord("DVX-R91", '\0', "123456", 1, 1));
    QTest::newRow("111 bytes") << valid.left(111) << int(Vtl15::Status_SizeInvalid);
    QTest::newRow("113 bytes") << valid + 'x' << int(Vtl15::Status_SizeInvalid);
    QTest::newRow("empty") << QByteArray() << int(Vtl15::Status_SizeInvalid);
    // A wrong key has no status of its own. The bytes decrypt to something without a known model
    // name, which ends as Status_NoMatch, the same as for bytes that were never encrypted.
    QTest::newRow("other key") << coded(plainRecord("DVX-R91", '\0', "123456", 1, 1),
                                        QByteArray::fromHex("000102030405060708090a0b0c0d0e0f"))
                               << int(Vtl15::Status_NoMatch);
    QTest::newRow("plain record") << plainRecord("DVX-R91", '\0', "123456", 1, 1)
                                  << int(Vtl15::Status_NoMatch);
    QTest::newRow("zeros") << QByteArray(112, '\0') << int(Vtl15::Status_NoMatch);
}

void TstAnalyzerIdentification::rejectedBytesLeaveTextsUnchanged()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);

    Vtl15::Status decodeStatus = Vtl15::Status_Undefined;
    QVERIFY(!Vtl15::decodeIdentityRecord(bytes, &decodeStatus));
    QCOMPARE(int(decodeStatus), status);

    // Recognisable texts, so that a failed read which cleared or partly filled them would show.
    QString model = QStringLiteral("model");
    QString firmware = QStringLiteral("firmware");
    QString serial = QStringLiteral("serial");
    QVERIFY(!Vtl15::readAnalyzerIdentity(model, firmware, serial, bytes));
    QCOMPARE(model, QStringLiteral("model"));
    QCOMPARE(firmware, QStringLiteral("firmware"));
    QCOMPARE(serial, QStringLiteral("serial"));
    // Null, not merely empty: this is how a caller tells undecodable bytes from a version text.
    QVERIFY(Vtl15::identityFirmwareVersion(bytes).isNull());
}

void TstAnalyzerIdentification::firmwareVersionText_data()
{
    // Columns are int for easy row entry and are narrowed to quint8 in the test, so rows must stay
    // within 0 to 255.
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<QString>("text");

    QTest::newRow("3.05") << 3 << 5 << "3.05";
    QTest::newRow("12.00") << 12 << 0 << "12.00";
    QTest::newRow("1.120") << 1 << 120 << "1.120";
    QTest::newRow("0.99") << 0 << 99 << "0.99";
    QTest::newRow("255.255") << 255 << 255 << "255.255";
}

void TstAnalyzerIdentification::firmwareVersionText()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(QString, text);
    QCOMPARE(Vtl15::firmwareVersionText(quint8(major), quint8(minor)), text);
}

void TstAnalyzerIdentification::asciiUntilNul_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("no NUL") << QByteArray("ABCDEF") << "ABCDEF";
    QTest::newRow("NUL third") << QByteArray("AB\0DEF", 6) << "AB";
    // Expected as empty text. QString treats null and empty as equal in a comparison, so this row
    // does not fix which of them is returned.
    QTest::newRow("NUL first") << QByteArray("\0ABC", 4) << "";
    QTest::newRow("empty") << QByteArray() << "";
}

void TstAnalyzerIdentification::asciiUntilNul()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(Vtl15::asciiUntilNul(bytes), text);
}

void TstAnalyzerIdentification::keyComesFromTheSetting()
{
    const QByteArray record = coded(plainRecord("HQZ-R57", '\0', "Z99999", 4, 2));
    // The override set by init() has to go first, since it would supply the test key and the
    // record would decode without any setting.
    Vtl15CecCryptoController::clearAnalyzerKeyOverride();
    QSettings().remove(QLatin1String(Vtl15::kAnalyzerKeySetting));

    // No setting: the program's own key, with which this record was not coded.
    Vtl15::Status status = Vtl15::Status_Undefined;
    QVERIFY(!Vtl15::decodeIdentityRecord(record, &status));
    QCOMPARE(status, Vtl15::Status_NoMatch);
    // The same fields coded with the default key do decode, so the refusal above was due to the
    // key and not to the record.
    QVERIFY(Vtl15::decodeIdentityRecord(
        coded(plainRecord("HQZ-R57", '\0', "Z99999", 4, 2), Vtl15::defaultAnalyzerKey()), &status));
    QCOMPARE(status, Vtl15::Status_Ok);

    // Wrong sizes are refused before the key is looked up.
    QVERIFY(!Vtl15::decodeIdentityRecord(record.left(111), &status));
    QCOMPARE(status, Vtl15::Status_SizeInvalid);

    {
        // The block destroys the QSettings object, which writes out pending changes before the
        // decoder looks for the key.
        QSettings settings;
        // The setting holds the key as hexadecimal text, 32 digits for 16 bytes.
        settings.setValue(QLatin1String(Vtl15::kAnalyzerKeySetting),
                          QString::fromLatin1(kTestKey.toHex()));
    }
    QString model;
    QString firmware;
    QString serial;
    // The very bytes refused earlier are now read, so the key is looked up again and not kept from
    // the first attempt.
    QVERIFY(Vtl15::readAnalyzerIdentity(model, firmware, serial, record));
    QCOMPARE(model, QStringLiteral("HQZ-R57"));
    QCOMPARE(firmware, QStringLiteral("4.02"));
    QCOMPARE(serial, QStringLiteral("Z99999"));

    QSettings().remove(QLatin1String(Vtl15::kAnalyzerKeySetting));
}

VTL_TEST_MAIN_CORE(TstAnalyzerIdentification)
#include "tst_analyzeridentification.moc"
