// The firmware version of a coded identity block: four characters, a zero byte that ends it
// earlier, a block that does not decode and one too short for the field.

#include "TestAesEncryptor.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CestAnalyzerVersionAdapter.h"

#include "VtlTest.h"

using namespace Vtl15;

namespace {

const QByteArray kTestKey = QByteArray::fromHex("00112233445566778899aabbccddeeff");

QByteArray codedBlock(const QByteArray& versionField)
{
    QByteArray plain(16, 'x');
    plain.replace(10, 4, versionField);
    return TestAes::Encryptor(kTestKey).encryptTransposed(plain);
}

} // namespace

class TestAnalyzerVersionAdapter : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { Vtl15CecCryptoController::clearAnalyzerKeyOverride(); }

    void versions_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("version");
        QTest::newRow("four characters") << QByteArray("1.45") << "1.45";
        QTest::newRow("ended by a zero") << QByteArray("1.9\0", 4) << "1.9";
        QTest::newRow("empty") << QByteArray("\0abc", 4) << "";
    }

    void versions()
    {
        QFETCH(QByteArray, field);
        QFETCH(QString, version);
        QVERIFY(Vtl15CecCryptoController::setAnalyzerKeyOverride(kTestKey));
        QString read = QStringLiteral("unchanged");
        QVERIFY(Vtl15CestAnalyzerVersionAdapter().analyzerVersion(codedBlock(field), read));
        QCOMPARE(read, version);
    }

    void refusedBlocks()
    {
        QVERIFY(Vtl15CecCryptoController::setAnalyzerKeyOverride(kTestKey));
        QString read = QStringLiteral("unchanged");
        // A size that is no whole number of blocks does not decode; an empty block holds no
        // version field.
        QTest::ignoreMessage(QtWarningMsg, "Decode error 2");
        QVERIFY(!Vtl15CestAnalyzerVersionAdapter().analyzerVersion(QByteArray(15, 'x'), read));
        QVERIFY(!Vtl15CestAnalyzerVersionAdapter().analyzerVersion(QByteArray(), read));
        QCOMPARE(read, QStringLiteral("unchanged"));
    }
};

VTL_TEST_MAIN_CORE(TestAnalyzerVersionAdapter)
#include "tst_vtl15cestanalyzerversionadapter.moc"
