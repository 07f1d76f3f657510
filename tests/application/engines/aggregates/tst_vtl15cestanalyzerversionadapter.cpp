// The firmware version of a coded identity block: four characters, a zero byte that ends it
// earlier, a block that does not decode and one too short for the field; without a key given by
// the program, the key of the setting, which is the program's own key when nothing is set.

#include "TestAesEncryptor.h"
#include "UserFolders.h"
#include "Vtl15AnalyzerKey.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CestAnalyzerVersionAdapter.h"

#include "VtlTest.h"

#include <QtCore/QSettings>

using namespace Vtl15;

namespace {

const QByteArray kTestKey = QByteArray::fromHex("00112233445566778899aabbccddeeff");

QByteArray codedBlock(const QByteArray& versionField, const QByteArray& key = kTestKey)
{
    QByteArray plain(16, 'x');
    plain.replace(10, 4, versionField);
    return TestAes::Encryptor(key).encryptTransposed(plain);
}

} // namespace

class TestAnalyzerVersionAdapter : public QObject
{
    Q_OBJECT

private:
    VtlTest::TemporaryUserFolders m_folders;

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

    void keyOfTheSetting_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QByteArray>("codingKey");
        QTest::addColumn<bool>("readsTheVersion");
        const QByteArray other = QByteArray::fromHex("0f0e0d0c0b0a09080706050403020100");
        QTest::newRow("nothing set: the program's key") << QString() << kTestKey << true;
        QTest::newRow("the setting's key") << QString::fromLatin1(other.toHex()) << other << true;
        QTest::newRow("a block of the program's key under another setting")
            << QString::fromLatin1(other.toHex()) << kTestKey << false;
    }

    void keyOfTheSetting()
    {
        QFETCH(QString, setting);
        QFETCH(QByteArray, codingKey);
        QFETCH(bool, readsTheVersion);
        QCOMPARE(defaultAnalyzerKey(), kTestKey);
        {
            QSettings settings;
            if (setting.isEmpty())
                settings.remove(QString::fromLatin1(kAnalyzerKeySetting));
            else
                settings.setValue(QString::fromLatin1(kAnalyzerKeySetting), setting);
        }
        QString read;
        QVERIFY(
            Vtl15CestAnalyzerVersionAdapter().analyzerVersion(codedBlock("1.45", codingKey), read));
        QCOMPARE(read == QStringLiteral("1.45"), readsTheVersion);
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
