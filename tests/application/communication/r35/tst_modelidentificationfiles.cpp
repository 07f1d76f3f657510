// ctest-links: vtl_simulator
// The identification files of the models with the R35 card layout, as the simulator writes them:
// each card is recognised by its own model's class and by no other.
#include "SimCard.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CefR35IdentificationFile.h"
#include "Vtl15CefR43IdentificationFile.h"
#include "Vtl15CefR64IdentificationFile.h"
#include "Vtl15CefR69IdentificationFile.h"
#include "Vtl15CefR82IdentificationFile.h"
#include "Vtl15CmgR35DirTreeLayout.h"
#include "VtlTest.h"

#include <QtCore/QTemporaryDir>

#include <memory>

using namespace Vtl15;

namespace {

const QByteArray kKey = QByteArray::fromHex("00112233445566778899aabbccddeeff");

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

const QStringList kModels{QStringLiteral("OQT-R35"), QStringLiteral("OQT-R43"),
                          QStringLiteral("OQT-R64"), QStringLiteral("OQT-R69"),
                          QStringLiteral("OQT-R82")};

} // namespace

class TstModelIdentificationFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(Vtl15CecCryptoController::setAnalyzerKeyOverride(kKey)); }
    void cleanupTestCase() { Vtl15CecCryptoController::clearAnalyzerKeyOverride(); }

    void onlyItsOwnModel_data()
    {
        QTest::addColumn<QString>("card");
        for (const QString& model : kModels)
            QTest::newRow(qPrintable(model)) << model;
    }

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
};

VTL_TEST_MAIN_CORE(TstModelIdentificationFiles)
#include "tst_modelidentificationfiles.moc"
