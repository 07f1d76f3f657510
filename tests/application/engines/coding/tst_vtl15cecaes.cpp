// AES-128 decoding of analyzer records: the transposed state order, block handling, failures and
// the key checks of the decoder and its controller.

#include "TestAesEncryptor.h"
#include "Vtl15CecAES.h"
#include "Vtl15CecCryptoController.h"

#include "VtlTest.h"

#include <QtCore/QRandomGenerator>
#include <QtCore/QRegularExpression>

using Vtl15::Vtl15CecAES;

// The decoder is checked against published vectors and against a separate test encryptor, which is
// itself held to the same vectors. The later tests cover the refusals, first through the decoder's
// status and log, then through the controller's error codes.
class TstVtl15CecAES : public QObject
{
    Q_OBJECT

private slots:
    void decodesTransposedKnownAnswers_data();
    void decodesTransposedKnownAnswers();
    void standardBlockOrderGivesOtherResult();
    void decodesEveryBlockOnItsOwn();
    void failuresLeaveDataUnchanged_data();
    void failuresLeaveDataUnchanged();
    void emptyDataSucceeds();
    void wrongKeySizeClearsEarlierKey();
    void controllerErrorCodes();
    void controllerConstructorsExpandTheSameKey();
};

static QByteArray hex(const char* digits)
{
    return QByteArray::fromHex(digits);
}

// The analyzers' order swaps rows and columns of the 4 by 4 state: byte 4 * r + c of a block is
// byte 4 * c + r of the standard one. The standard 69c4e0d8 6a7b0430 d8cdb780 70b4c55a thus begins
// 69 6a d8 70. Only the blocks are transposed, never the key. The first row is written out by
// hand, so it also catches a mistake in transposeBlocks() that the other rows would share.
void TstVtl15CecAES::decodesTransposedKnownAnswers_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("coded");
    QTest::addColumn<QByteArray>("plain");

    // FIPS-197 C.1 written in the analyzers' row-by-row order.
    QTest::newRow("fips-c1-transposed")
        << hex("000102030405060708090a0b0c0d0e0f") << hex("696ad870c47bcdb4e004b7c5d830805a")
        << hex("004488cc115599dd2266aaee3377bbff");
    // FIPS-197 C.1 and appendix B in their standard order, transposed here.
    QTest::newRow("fips-c1") << hex("000102030405060708090a0b0c0d0e0f")
                             << TestAes::transposeBlocks(hex("69c4e0d86a7b0430d8cdb78070b4c55a"))
                             << TestAes::transposeBlocks(hex("00112233445566778899aabbccddeeff"));
    QTest::newRow("fips-b") << hex("2b7e151628aed2a6abf7158809cf4f3c")
                            << TestAes::transposeBlocks(hex("3925841d02dc09fbdc118597196a0b32"))
                            << TestAes::transposeBlocks(hex("3243f6a8885a308d313198a2e0370734"));
}

void TstVtl15CecAES::decodesTransposedKnownAnswers()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, coded);
    QFETCH(QByteArray, plain);

    // The test encryptor agrees with the same vectors, so records built with it are sound.
    QCOMPARE(TestAes::Encryptor(key).encryptTransposed(plain), coded);

    const Vtl15CecAES aes(key);
    QVERIFY(aes.hasKey());
    // decode() works in place, so it gets a copy and the fetched column stays as it was.
    QByteArray data = coded;
    QCOMPARE(aes.decode(data), Vtl15::Status_Ok);
    QCOMPARE(data.toHex(), plain.toHex());
}

// A block in standard order still decodes with Status_Ok, because AES carries no check of its
// content. A wrong byte order therefore shows in the data alone, which is why the transposition
// needs a test of its own.
void TstVtl15CecAES::standardBlockOrderGivesOtherResult()
{
    const Vtl15CecAES aes(hex("000102030405060708090a0b0c0d0e0f"));
    QByteArray data = hex("69c4e0d86a7b0430d8cdb78070b4c55a");
    QCOMPARE(aes.decode(data), Vtl15::Status_Ok);
    QVERIFY(data != hex("00112233445566778899aabbccddeeff"));
}

void TstVtl15CecAES::decodesEveryBlockOnItsOwn()
{
    const QByteArray key = hex("8899aabbccddeeff0011223344556677");
    // The fixed seed gives the same blocks in each run, so a failure can be repeated.
    QRandomGenerator random(20240611);
    QByteArray plain(7 * 16, '\0');
    for (char& byte : plain)
        byte = char(random.bounded(256));
    // Two equal blocks stay equal when coded: no chaining between blocks.
    plain.replace(5 * 16, 16, plain.mid(16, 16));

    const QByteArray coded = TestAes::Encryptor(key).encryptTransposed(plain);
    // Block 1 is bytes 16 to 31 and block 5 is bytes 80 to 95. Their equal coded forms confirm
    // that the encryptor does not chain, so the decoder can restore the seven blocks only if it
    // does not chain either.
    QCOMPARE(coded.mid(5 * 16, 16), coded.mid(16, 16));

    QByteArray data = coded;
    QCOMPARE(Vtl15CecAES(key).decode(data), Vtl15::Status_Ok);
    QCOMPARE(data.toHex(), plain.toHex());
}

// Code 1 is a missing or wrongly sized key, code 2 a length that is not a multiple of 16. Each row
// breaks one condition only: the rows with a bad key use 16 or 32 bytes, the rows with a bad
// length a good key.
void TstVtl15CecAES::failuresLeaveDataUnchanged_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("code");

    const QByteArray key = hex("000102030405060708090a0b0c0d0e0f");
    QTest::newRow("key of 15 bytes") << key.left(15) << 16 << 1;
    QTest::newRow("key of 17 bytes") << key + '\x10' << 16 << 1;
    QTest::newRow("no key") << QByteArray() << 32 << 1;
    QTest::newRow("17 bytes") << key << 17 << 2;
    QTest::newRow("15 bytes") << key << 15 << 2;
    QTest::newRow("1 byte") << key << 1 << 2;
}

void TstVtl15CecAES::failuresLeaveDataUnchanged()
{
    QFETCH(QByteArray, key);
    QFETCH(int, size);
    QFETCH(int, code);

    // The constructor already warns about a key that is not 16 bytes long, an empty one included.
    // The expectation is set only for these rows, since an expected message that does not come
    // fails the test.
    if (key.size() != 16)
        QTest::ignoreMessage(QtWarningMsg, "Invalid key size!\n");
    const Vtl15CecAES aes(key);

    QByteArray data(size, '\x5a');
    const QByteArray before = data;
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Decode error %1").arg(code)));
    // Both causes give the same status; only the number in the logged message tells them apart.
    QCOMPARE(aes.decode(data), Vtl15::Status_ArgumentInvalid);
    QCOMPARE(data, before);
}

// Zero is a multiple of 16, so empty data is a success with no blocks to decode and not a length
// error.
void TstVtl15CecAES::emptyDataSucceeds()
{
    const Vtl15CecAES aes(hex("000102030405060708090a0b0c0d0e0f"));
    QByteArray data;
    QCOMPARE(aes.decode(data), Vtl15::Status_Ok);
    QVERIFY(data.isEmpty());
}

// A refused key also drops the one set before. The data is a valid coded block of that earlier
// key, so a decoder still holding it would succeed and change the bytes.
void TstVtl15CecAES::wrongKeySizeClearsEarlierKey()
{
    Vtl15CecAES aes(hex("000102030405060708090a0b0c0d0e0f"));
    QTest::ignoreMessage(QtWarningMsg, "Invalid key size!\n");
    aes.setKey(QByteArray(8, 'k'));
    QVERIFY(!aes.hasKey());

    QByteArray data = hex("696ad870c47bcdb4e004b7c5d830805a");
    QTest::ignoreMessage(QtWarningMsg, "Decode error 1");
    QCOMPARE(aes.decode(data), Vtl15::Status_ArgumentInvalid);
    QCOMPARE(data, hex("696ad870c47bcdb4e004b7c5d830805a"));
}

// The order of the checks matters here: without a key, even a null pointer is reported as
// DecryptError_NoKey, and the pointer is judged only once a key is set.
void TstVtl15CecAES::controllerErrorCodes()
{
    Vtl15CecCryptoController controller;
    quint8 block[16] = {};
    QCOMPARE(controller.decryptBlocks(block, 16), Vtl15CecCryptoController::DecryptError_NoKey);
    QCOMPARE(controller.decryptBlocks(nullptr, 16), Vtl15CecCryptoController::DecryptError_NoKey);

    const QByteArray key = hex("000102030405060708090a0b0c0d0e0f");
    QVERIFY(controller.setKey(reinterpret_cast<const quint8*>(key.constData()), key.size()));
    QCOMPARE(controller.decryptBlocks(nullptr, 16),
             Vtl15CecCryptoController::DecryptError_NullData);
    QCOMPARE(controller.decryptBlocks(block, 8),
             Vtl15CecCryptoController::DecryptError_LengthNotBlockMultiple);
    QCOMPARE(controller.decryptBlocks(block, 0), Vtl15CecCryptoController::DecryptError_None);
    // Neither the refused calls nor the one of length 0 may have written to the block, which
    // started as zeros.
    for (quint8 byte : block)
        QCOMPARE(byte, quint8(0));

    // A null key is refused although its stated size is right, and the key set earlier is gone
    // afterwards.
    QVERIFY(!controller.setKey(nullptr, 16));
    QVERIFY(!controller.hasKey());
}

void TstVtl15CecAES::controllerConstructorsExpandTheSameKey()
{
    const quint8 keyBytes[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    Vtl15CecCryptoController::KeyRecord record{};
    std::copy(std::begin(keyBytes), std::end(keyBytes), record.begin());

    const QByteArray coded = hex("696ad870c47bcdb4e004b7c5d830805a");
    const QByteArray plain = hex("004488cc115599dd2266aaee3377bbff");
    // The elements of a braced list are const, so this loop also requires that decryptBlocks() can
    // be called on a const controller.
    for (const Vtl15CecCryptoController& controller :
         {Vtl15CecCryptoController(keyBytes), Vtl15CecCryptoController(record)}) {
        // Decryption overwrites its input, so each controller starts from a fresh copy; the
        // non-const data() detaches it from coded.
        QByteArray data = coded;
        QCOMPARE(controller.decryptBlocks(reinterpret_cast<quint8*>(data.data()), 16),
                 Vtl15CecCryptoController::DecryptError_None);
        QCOMPARE(data, plain);
    }
}

VTL_TEST_MAIN_CORE(TstVtl15CecAES)
#include "tst_vtl15cecaes.moc"
