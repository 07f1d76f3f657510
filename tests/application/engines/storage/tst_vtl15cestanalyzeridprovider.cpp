// ctest-links: vtl_engines_presentation
// The identity of an archive in both identity formats, the legacy R26 serial numbers, the GPS
// values of the current record (and the settings' GPS section filled from them) and the
// firmware checks with numeric version comparison.

#include "FakeArchive.h"
#include "TestAesEncryptor.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CestAnalyzerIdAdapter.h"
#include "Vtl15CestAnalyzerIdProvider.h"
#include "Vtl15CestGpsPresentationProvider.h"
#include "Vtl15CpsGps.h"
#include "Vtl15IestAnalyzerCatalogue.h"

#include "VtlTest.h"

#include <QtCore/QMap>
#include <QtCore/QPair>
#include <QtCore/QtEndian>

#include <cstring>

using Vtl15::Vtl15CestAnalyzerIdAdapter;
using Vtl15::Vtl15CestAnalyzerIdProvider;

// Checks what Vtl15CestAnalyzerIdProvider and its adapter read from the encrypted "analyzer"
// entry. currentRecord() and legacyRecord() lay out a plain record, coded() encrypts it with this
// key, and the result goes into a FakeArchive from which the provider is constructed. init()
// installs the same key as the override in the crypto controller, without which the records would
// not decode, and cleanupTestCase() removes it. FakeCatalogue supplies the serial rule and the
// firmware limits, so the expected values do not depend on a real catalogue.
static const QByteArray kTestKey = QByteArray::fromHex("00112233445566778899aabbccddeeff");

// Test-only catalogue: firmware limits per model (recording format, current) and an R26 serial rule (serials from 50000 are
// R26K, from 90000 R26Kx).
class FakeCatalogue final : public Vtl15::Vtl15IestAnalyzerCatalogue
{
public:
    // The key is the full model name including its variant, such as "DVX-R91-PS". The pair holds
    // the supported version first and the current one second.
    QMap<QString, QPair<QString, QString>> limits;

    // The limits are tested from the highest down, since a serial of 90000 or more would also pass
    // the test for 50000. A serial that is not an unsigned number gives an empty name, so no
    // refined model.
    QString r26ModelForSerial(const QString& serial) const override
    {
        bool ok = false;
        const uint number = serial.toUInt(&ok);
        if (!ok)
            return QString();
        if (number >= 90000)
            return QStringLiteral("OQT-R26Kx");
        if (number >= 50000)
            return QStringLiteral("OQT-R26K");
        return QStringLiteral("OQT-R26");
    }

    // For an unknown model it returns false and leaves both outputs as they were, so a caller has
    // to look at the result before using them.
    bool firmwareLimits(const QString& model, QString& supported, QString& current) const override
    {
        if (!limits.contains(model))
            return false;
        supported = limits.value(model).first;
        current = limits.value(model).second;
        return true;
    }
    // Answers with the first value of the pair, the same one that firmwareLimits() reports as
    // supported, so the two functions cannot disagree within a test.
    bool recordingFormatFirmware(const QString& model, QString& version) const override
    {
        if (!limits.contains(model))
            return false;
        version = limits.value(model).first;
        return true;
    }
};

class TstVtl15CestAnalyzerIdProvider : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();
    void currentFormatIdentity_data();
    void currentFormatIdentity();
    void legacyIdentity_data();
    void legacyIdentity();
    void missingOrUndecodableEntry_data();
    void missingOrUndecodableEntry();
    void gpsResynchronisation();
    void firmwareChecks_data();
    void firmwareChecks();
};

// Takes plain records of whole 16-byte AES blocks: the builders give 112 bytes for the current
// format and 32 for the legacy one.
static QByteArray coded(const QByteArray& plain)
{
    return TestAes::Encryptor(kTestKey).encryptTransposed(plain);
}

// Builds a 112-byte record: model at 2 to 8, variant at 9, serial at 19 to 24, firmware major at
// 29 and minor at 30. The rest is filled with a non-zero byte, so a read from a wrong offset shows
// up instead of passing as an empty field. Fields are padded with zeros or cut to their width,
// which keeps the later offsets in place.
static QByteArray currentRecord(const QByteArray& model, char variant, const QByteArray& serial,
                                quint8 major, quint8 minor)
{
    QByteArray record(112, '\x5a');
    record.replace(2, 7, model.leftJustified(7, '\0', true));
    record[9] = variant;
    record.replace(19, 6, serial.leftJustified(6, '\0', true));
    record[29] = char(major);
    record[30] = char(minor);
    return record;
}

// Builds a 32-byte record: model at 0 to 6, variant at 7, firmware text at 8 to 16 and the serial
// from 17 on. The serial field is copied as it is, because it can hold text or a 4-byte number. It
// may have at most 15 bytes, or the record would grow beyond 32.
static QByteArray legacyRecord(const QByteArray& model, char variant, const QByteArray& firmware,
                               const QByteArray& serialField)
{
    QByteArray record(32, '\0');
    record.replace(0, 7, model.leftJustified(7, '\0', true));
    record[7] = variant;
    record.replace(8, 9, firmware.leftJustified(9, '\0', true));
    record.replace(17, serialField.size(), serialField);
    return record;
}

static QByteArray le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, reinterpret_cast<uchar*>(bytes.data()));
    return bytes;
}

// Qt Test calls this before each test function and again before each data row, so a row does not
// depend on what an earlier one did to the key.
void TstVtl15CestAnalyzerIdProvider::init()
{
    QVERIFY(Vtl15CecCryptoController::setAnalyzerKeyOverride(kTestKey));
}

// The override is set through a static function and outlives a single test, so it is cleared once
// after the last one.
void TstVtl15CestAnalyzerIdProvider::cleanupTestCase()
{
    Vtl15CecCryptoController::clearAnalyzerKeyOverride();
}

void TstVtl15CestAnalyzerIdProvider::currentFormatIdentity_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QString>("serial");

    // Variant 'P' adds "-PS" to the model name. The minor version is padded to two digits, so
    // major 3 and minor 5 read "3.05".
    QTest::newRow("DVX-R91-PS 3.05")
        << currentRecord("DVX-R91", 'P', "A12345", 3, 5) << "DVX-R91-PS"
        << "3.05"
        << "A12345";
    // The serial stops at the first zero byte, so "CDE" behind it is not read. The explicit size 6
    // is needed, as QByteArray would otherwise stop at that zero itself. A zero variant adds
    // nothing to the name.
    QTest::newRow("OQT-R57 12.00, short serial")
        << currentRecord("OQT-R57", '\0', QByteArray("AB\0CDE", 6), 12, 0) << "OQT-R57"
        << "12.00"
        << "AB";
}

void TstVtl15CestAnalyzerIdProvider::currentFormatIdentity()
{
    QFETCH(QByteArray, plain);
    QFETCH(QString, name);
    QFETCH(QString, firmware);
    QFETCH(QString, serial);

    FakeArchive archive;
    archive.entries.insert(QStringLiteral("analyzer"), coded(plain));
    const Vtl15CestAnalyzerIdProvider provider(archive);
    QCOMPARE(provider.analyzerName(), name);
    QCOMPARE(provider.firmwareVersion(), firmware);
    QCOMPARE(provider.serialNumber(), serial);
    QCOMPARE(provider.version(), firmware);
    // The provider still exists here, so it must have given its buffer back during construction or
    // the queries and not in its destructor.
    QCOMPARE(archive.liveBuffers, 0);
}

void TstVtl15CestAnalyzerIdProvider::legacyIdentity_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<bool>("withCatalogue");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("version");

    // The firmware text is returned as stored, while version() reduces it to the number: "v 1.17
    // b" gives "1.17". A blank variant leaves the model name unchanged.
    QTest::newRow("blank variant")
        << legacyRecord("OQT-R35", ' ', "v 1.17 b", "654321") << false << "OQT-R35"
        << "v 1.17 b"
        << "654321"
        << "1.17";
    // In the legacy format the variant letter is appended directly, so 'A' gives "OQT-R18A"
    // without a hyphen.
    QTest::newRow("variant appended")
        << legacyRecord("OQT-R18", 'A', "V 2.05", "123456") << false << "OQT-R18A"
        << "V 2.05"
        << "123456"
        << "2.05";
    // For this model with a blank variant the serial is a little-endian number: 39 30 00 00 is
    // 0x00003039, or 12345. Without a catalogue the model name is not refined.
    QTest::newRow("R26 numeric serial")
        << legacyRecord("OQT-R26", ' ', "V 1.30", QByteArray("\x39\x30\x00\x00", 4)) << false
        << "OQT-R26"
        << "V 1.30"
        << "12345"
        << "1.30";
    // With a catalogue the numeric serial decides the model: 60001 is at least 50000 but below
    // 90000, which gives "OQT-R26K".
    QTest::newRow("R26 refined to R26K")
        << legacyRecord("OQT-R26", ' ', "V 1.30", le32(60001)) << true << "OQT-R26K"
        << "V 1.30"
        << "60001"
        << "1.30";
    // 4000000000 does not fit a signed 32-bit integer, so this row fails if the serial is read as
    // signed.
    QTest::newRow("R26 refined to R26Kx")
        << legacyRecord("OQT-R26", ' ', "V 1.30", le32(4000000000u)) << true << "OQT-R26Kx"
        << "V 1.30"
        << "4000000000"
        << "1.30";
    // A variant letter switches the numeric rule off: the serial is read as text and the name
    // comes from the letter, although a catalogue is at hand.
    QTest::newRow("R26 with variant is not numeric")
        << legacyRecord("OQT-R26", 'K', "V 1.30", "ABCDEF") << true << "OQT-R26K"
        << "V 1.30"
        << "ABCDEF"
        << "1.30";
    QTest::newRow("short firmware text")
        << legacyRecord("OQT-R43", ' ', "V 1", "000001") << false << "OQT-R43"
        << "V 1"
        << "000001"
        << "1";
}

void TstVtl15CestAnalyzerIdProvider::legacyIdentity()
{
    QFETCH(QByteArray, plain);
    QFETCH(bool, withCatalogue);
    QFETCH(QString, name);
    QFETCH(QString, firmware);
    QFETCH(QString, serial);
    QFETCH(QString, version);

    FakeCatalogue catalogue;
    FakeArchive archive;
    archive.entries.insert(QStringLiteral("analyzer"), coded(plain));
    // The catalogue is optional and passed as a pointer. It is declared before the provider and so
    // outlives it.
    const Vtl15CestAnalyzerIdProvider provider(archive, withCatalogue ? &catalogue : nullptr);
    QCOMPARE(provider.analyzerName(), name);
    QCOMPARE(provider.firmwareVersion(), firmware);
    QCOMPARE(provider.serialNumber(), serial);
    QCOMPARE(provider.version(), version);
}

void TstVtl15CestAnalyzerIdProvider::missingOrUndecodableEntry_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Vtl15::Status>("forced");

    QTest::newRow("missing") << false << QByteArray() << Vtl15::Status_Ok;
    // The entry is present, but the forced status makes access to it fail.
    QTest::newRow("archive closed") << true << QByteArray(112, 'x') << Vtl15::Status_ReadError;
    QTest::newRow("empty entry") << true << QByteArray() << Vtl15::Status_Ok;
    // 23 bytes are one AES block and a part of a second, so they cannot be decrypted as whole
    // blocks.
    QTest::newRow("not a block multiple") << true << QByteArray(23, 'x') << Vtl15::Status_Ok;
    QTest::newRow("huge entry") << true << QByteArray(1 << 20, 'x') << Vtl15::Status_Ok;
}

void TstVtl15CestAnalyzerIdProvider::missingOrUndecodableEntry()
{
    QFETCH(bool, present);
    QFETCH(QByteArray, bytes);
    QFETCH(Vtl15::Status, forced);

    FakeArchive archive;
    if (present)
        archive.entries.insert(QStringLiteral("analyzer"), bytes);
    archive.forcedEntryStatus = forced;
    FakeCatalogue catalogue;
    // The catalogue knows the empty model name, so the refusal and the warning expected below
    // cannot come from a failed lookup of that name.
    catalogue.limits.insert(QString(), qMakePair(QString(), QString()));

    const Vtl15CestAnalyzerIdProvider provider(archive, &catalogue);
    QVERIFY(provider.analyzerName().isEmpty());
    QVERIFY(provider.firmwareVersion().isEmpty());
    QVERIFY(provider.serialNumber().isEmpty());
    QVERIFY(provider.version().isEmpty());
    QTest::ignoreMessage(QtWarningMsg, "Module not found for. AnalyzerID: \"\"");
    QVERIFY(!Vtl15CestAnalyzerIdProvider::isArchiveAnalyzerSupported(archive, catalogue));
    QCOMPARE(archive.liveBuffers, 0);
}

void TstVtl15CestAnalyzerIdProvider::gpsResynchronisation()
{
    QByteArray plain = currentRecord("JMV-R91", '\0', "000777", 1, 2);
    // The threshold is a 16-bit little-endian value at offset 42, so the bytes 34 12 read as
    // 0x1234. The factor follows at 44 as a 32-bit float.
    plain.replace(42, 2, QByteArray("\x34\x12", 2));
    // 0.75 is exact in binary, so it survives the way from float to double and can be compared
    // exactly. Its bits are copied into an integer so that le32() can store them in a fixed byte
    // order.
    const float stored = 0.75f;
    quint32 bits = 0;
    std::memcpy(&bits, &stored, sizeof bits);
    plain.replace(44, 4, le32(bits));

    double factor = -1.0;
    quint16 threshold = 0;
    QVERIFY(Vtl15CestAnalyzerIdAdapter::readGpsResynchronisation(factor, threshold, coded(plain)));
    QCOMPARE(factor, 0.75);
    QCOMPARE(threshold, quint16(0x1234));

    // Not a current-format record: both outputs untouched.
    factor = -1.0;
    threshold = 7;
    // 96 bytes are still whole AES blocks, so it is the length of the record, not of the encrypted
    // data, that rules it out.
    QVERIFY(!Vtl15CestAnalyzerIdAdapter::readGpsResynchronisation(factor, threshold,
                                                                  coded(plain.left(96))));
    QCOMPARE(factor, -1.0);
    QCOMPARE(threshold, quint16(7));

    // The recording's GPS section gets both values; a record that does not decode gives zeros,
    // and an archive without a record leaves the section as it was.
    Vtl15::Vtl15CpsGps gps;
    FakeArchive archive;
    archive.entries.insert(QStringLiteral("analyzer"), coded(plain));
    // The constructor fills the GPS section, so creating the object is all the test does with it.
    // The three providers share one section, and the order of the cases matters: the zeros of the
    // second show because the first left other values.
    const Vtl15::Vtl15CestGpsPresentationProvider decoded(archive, gps);
    QCOMPARE(gps.resynchronisationFactor(), 0.75);
    QCOMPARE(gps.resynchronisationThreshold(), quint16(0x1234));
    archive.entries.insert(QStringLiteral("analyzer"), coded(plain.left(96)));
    const Vtl15::Vtl15CestGpsPresentationProvider undecodable(archive, gps);
    QCOMPARE(gps.resynchronisationFactor(), 0.0);
    QCOMPARE(gps.resynchronisationThreshold(), quint16(0));
    // The previous case left a zero, so a non-zero value is set first to tell an untouched section
    // from a cleared one.
    gps.setResynchronisationThreshold(9);
    const Vtl15::Vtl15CestGpsPresentationProvider missing(FakeArchive(), gps);
    QCOMPARE(gps.resynchronisationThreshold(), quint16(9));
}

void TstVtl15CestAnalyzerIdProvider::firmwareChecks_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<bool>("supported");
    QTest::addColumn<bool>("current");

    // Limits: DVX-R91-PS supported 3.00, current 3.10; OQT-R35 supported 1.17, current 1.30.
    QTest::newRow("3.05: supported, not current")
        << currentRecord("DVX-R91", 'P', "A1", 3, 5) << true << false;
    // The limit itself counts: 3.10 against a current version of 3.10 is current.
    QTest::newRow("3.10: current") << currentRecord("DVX-R91", 'P', "A1", 3, 10) << true << true;
    QTest::newRow("2.99: neither") << currentRecord("DVX-R91", 'P', "A1", 2, 99) << false << false;
    // Versions compare as numbers: 10.00 is above 3.10 although "1" sorts before "3".
    QTest::newRow("10.00: current") << currentRecord("DVX-R91", 'P', "A1", 10, 0) << true << true;
    // Major and minor are compared as separate numbers, so 1.9 is below 1.17 because 9 is less
    // than 17, although as a decimal fraction it would be larger.
    QTest::newRow("legacy 1.9 below 1.17")
        << legacyRecord("OQT-R35", ' ', "V 1.9", "1") << false << false;
    QTest::newRow("legacy 1.30") << legacyRecord("OQT-R35", ' ', "V 1.30", "1") << true << true;
    // Version 9.0 would pass either limit in the table, so the refusal is due to the missing model
    // alone.
    QTest::newRow("unknown model") << currentRecord("JMV-R91", '\0', "A1", 9, 0) << false << false;
}

void TstVtl15CestAnalyzerIdProvider::firmwareChecks()
{
    QFETCH(QByteArray, plain);
    QFETCH(bool, supported);
    QFETCH(bool, current);

    FakeCatalogue catalogue;
    catalogue.limits.insert(QStringLiteral("DVX-R91-PS"),
                            qMakePair(QStringLiteral("3.00"), QStringLiteral("3.10")));
    catalogue.limits.insert(QStringLiteral("OQT-R35"),
                            qMakePair(QStringLiteral("1.17"), QStringLiteral("1.30")));
    FakeArchive archive;
    archive.entries.insert(QStringLiteral("analyzer"), coded(plain));

    // The two checks below look the model up separately and log the same warning, so it is
    // announced twice.
    if (QByteArray(QTest::currentDataTag()) == "unknown model") {
        QTest::ignoreMessage(QtWarningMsg, "Module not found for. AnalyzerID: \"JMV-R91\"");
        QTest::ignoreMessage(QtWarningMsg, "Module not found for. AnalyzerID: \"JMV-R91\"");
    }
    QCOMPARE(Vtl15CestAnalyzerIdProvider::isArchiveAnalyzerSupported(archive, catalogue),
             supported);
    QCOMPARE(Vtl15CestAnalyzerIdProvider::isArchiveAnalyzerFirmwareCurrent(archive, catalogue),
             current);
}

VTL_TEST_MAIN_CORE(TstVtl15CestAnalyzerIdProvider)
#include "tst_vtl15cestanalyzeridprovider.moc"
