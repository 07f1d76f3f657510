// ctest-links: vtl_simulator
// The identification files of the models with the R35 card layout, as the simulator writes them:
// each card is recognised by its own model's class and by no other; the R57 line's files are
// recognised by their whole meter name.
#include "SimAesEncoder.h"
#include "SimCard.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CefHQZR57IdentificationFile.h"
#include "Vtl15CefR35IdentificationFile.h"
#include "Vtl15CefR43IdentificationFile.h"
#include "Vtl15CefR57IdentificationFile.h"
#include "Vtl15CefR64IdentificationFile.h"
#include "Vtl15CefR69IdentificationFile.h"
#include "Vtl15CefR82IdentificationFile.h"
#include "Vtl15CmgR35DirTreeLayout.h"
#include "VtlTest.h"

#include <QtCore/QTemporaryDir>

#include <memory>

using namespace Vtl15;

namespace {

// Sixteen bytes, an AES-128 key. The card generator, the block encoder and the readers' override
// all have to use this same key, or no identification file could be recognised.
const QByteArray kKey = QByteArray::fromHex("00112233445566778899aabbccddeeff");

// Any name without a branch gets the R35 class, so a model added to kModels needs a branch here
// too. The two R57 line classes are not served here; their test creates them directly.
std::unique_ptr<Vtl15CefR35IdentificationFile> fileOf(const QString& model)
{
    if (model == QLatin1String("OQT-R43"))
        return std::make_unique<Vtl15CefR43IdentificationFile>();
    if (model == QLatin1String("OQT-R64"))
        return std::make_unique<Vtl15CefR64IdentificationFile>();
    if (model == QLatin1String("OQT-R69"))
        return std::make_unique<Vtl15CefR69IdentificationFile>();
    if (model == QLatin1String("OQT-R82"))
        return std::make_unique<Vtl15CefR82IdentificationFile>();
    return std::make_unique<Vtl15CefR35IdentificationFile>();
}

// Used both for the cards that are generated and for the classes that try them: 5 cards times 5
// classes give 25 checks, of which 5 must match.
const QStringList kModels{QStringLiteral("OQT-R35"), QStringLiteral("OQT-R43"),
                          QStringLiteral("OQT-R64"), QStringLiteral("OQT-R69"),
                          QStringLiteral("OQT-R82")};

} // namespace

class TstModelIdentificationFiles : public QObject
{
    Q_OBJECT

private slots:
    // matches() takes no key, so the test key is set through a static override. It has to be in
    // place before the first match and is cleared at the end because it does not belong to any one
    // object.
    void initTestCase() { QVERIFY(Vtl15CecCryptoController::setAnalyzerKeyOverride(kKey)); }
    void cleanupTestCase() { Vtl15CecCryptoController::clearAnalyzerKeyOverride(); }

    void onlyItsOwnModel_data()
    {
        QTest::addColumn<QString>("card");
        for (const QString& model : kModels)
            QTest::newRow(qPrintable(model)) << model;
    }

    // Generates a card for one model and lets every class try the same identification file. The
    // model name is passed as the failure text, so a wrong answer tells which class gave it.
    void onlyItsOwnModel()
    {
        QFETCH(QString, card);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        Vtl::SimR35Identity identity;
        identity.model = card;
        QVERIFY(Vtl::SimCard::generate(folder.path(), identity, 1, {}, kKey));
        const Vtl15CmgR35DirTreeLayout layout;
        for (const QString& model : kModels)
            QVERIFY2(fileOf(model)->matches(folder.path(), layout.identityFileName())
                         == (model == card),
                     qPrintable(model));
    }

    // A zero byte after the name ends it, whereas 'P' continues it, so the third row must be
    // refused by both classes although its first seven characters fit the R57.
    void r57LineWholeName_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<char>("variant");
        QTest::addColumn<bool>("r57");
        QTest::addColumn<bool>("hqz");
        QTest::newRow("OQT-R57") << QByteArray("OQT-R57") << '\0' << true << false;
        QTest::newRow("HQZ-R57") << QByteArray("HQZ-R57") << '\0' << false << true;
        // The name goes on past the model's ("OQT-R57-PS"): another model.
        QTest::newRow("OQT-R57 of a variant") << QByteArray("OQT-R57") << 'P' << false << false;
    }

    // Builds the file by hand so that the byte after the name can be chosen freely, then has both
    // R57 line classes judge the same file.
    void r57LineWholeName()
    {
        QFETCH(QByteArray, name);
        QFETCH(char, variant);
        QFETCH(bool, r57);
        QFETCH(bool, hqz);
        // The 112-byte identity block: meter name at 2, variant at 9, the firmware and hardware
        // marks, version 1.05.
        QByteArray block(112, '\0');
        // The replaced range is as long as the new text, here and below, so the block stays at 112
        // bytes. The seven characters of the name fill bytes 2 to 8, which puts the variant
        // directly behind them.
        block.replace(2, name.size(), name);
        block[9] = variant;
        block.replace(10, 2, "FW");
        block.replace(16, 2, "HW");
        block[18] = 'C';
        block.replace(19, 6, "654321");
        block[29] = char(1);
        block[30] = char(5);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QFile file(QDir(folder.path()).filePath(QStringLiteral("ID.OQT")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 112 bytes are exactly seven AES blocks of 16, and the size check confirms that the
        // encoder adds no padding.
        const QByteArray coded = Vtl::SimAesEncoder(kKey).encrypt(block);
        QCOMPARE(coded.size(), 112);
        QCOMPARE(file.write(coded), qint64(112));
        // Closing writes out what QFile still buffers, so the classes below find the complete
        // file.
        file.close();
        QCOMPARE(Vtl15CefR57IdentificationFile().matches(folder.path(), QStringLiteral("ID.OQT")),
                 r57);
        QCOMPARE(
            Vtl15CefHQZR57IdentificationFile().matches(folder.path(), QStringLiteral("ID.OQT")),
            hqz);
    }
};

VTL_TEST_MAIN_CORE(TstModelIdentificationFiles)
#include "tst_modelidentificationfiles.moc"
