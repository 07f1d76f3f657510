// ctest-links: vtl_simulator
// The identification file of an R35 card, as the simulator writes it with a key: recognised by
// its model's prefix and read into the identity record; a missing, foreign or wrongly keyed file
// is not taken for the R35's.
#include "SimCard.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CefR35IdentificationFile.h"
#include "Vtl15CmgR35DirTreeLayout.h"
#include "Vtl15CmsR35IdentificationFile.h"
#include "VtlTest.h"

#include <QtCore/QTemporaryDir>

using namespace Vtl15;

namespace {

const QByteArray kKey = QByteArray::fromHex("00112233445566778899aabbccddeeff");
const QByteArray kOtherKey = QByteArray::fromHex("ffeeddccbbaa99887766554433221100");

} // namespace

class TstVtl15CefR35IdentificationFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(Vtl15CecCryptoController::setAnalyzerKeyOverride(kKey)); }
    void cleanupTestCase() { Vtl15CecCryptoController::clearAnalyzerKeyOverride(); }

    void recognisedAndRead_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QByteArray>("cardKey");
        QTest::addColumn<bool>("matches");
        QTest::newRow("R35") << QStringLiteral("OQT-R35") << kKey << true;
        QTest::newRow("another model's card") << QStringLiteral("OQT-R18") << kKey << false;
        QTest::newRow("coded with another key") << QStringLiteral("OQT-R35") << kOtherKey << false;
    }

    void recognisedAndRead()
    {
        QFETCH(QString, model);
        QFETCH(QByteArray, cardKey);
        QFETCH(bool, matches);
        QTemporaryDir card;
        QVERIFY(card.isValid());
        Vtl::SimR35Identity identity;
        identity.model = model;
        identity.serialNumber = QStringLiteral("PA4711");
        QVERIFY(Vtl::SimCard::generate(card.path(), identity, 1, {}, cardKey));
        const Vtl15CmgR35DirTreeLayout layout;
        const Vtl15CefR35IdentificationFile file;
        QCOMPARE(file.matches(card.path(), layout.identityFileName()), matches);
        if (!matches)
            return;
        Vtl15CmsR35IdentificationFile record;
        QCOMPARE(file.read(record, card.path(), layout), Status_Ok);
        QCOMPARE(record.analyzerInfo().serialNumber(), QStringLiteral("PA4711"));
    }

    // No file: not matched, silently; a read says why and leaves the record alone.
    void missingFile()
    {
        QTemporaryDir card;
        QVERIFY(card.isValid());
        const Vtl15CmgR35DirTreeLayout layout;
        const Vtl15CefR35IdentificationFile file;
        QVERIFY(!file.matches(card.path(), layout.identityFileName()));
        Vtl15CmsR35IdentificationFile record;
        const Vtl15CmsR35IdentificationFile before = record;
        QTest::ignoreMessage(QtWarningMsg, "unable to read identification file: Status_ReadError");
        QCOMPARE(file.read(record, card.path(), layout), Status_ReadError);
        QVERIFY(record == before);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CefR35IdentificationFile)
#include "tst_vtl15cefr35identificationfile.moc"
