// ctest-links: vtl_simulator
// The card of every R35-generation model and of the R91 meters through the program's own modules:
// each store installs its model's card link after its telegram links, and the link finds only the
// folder that holds its own model's identification file (the Linux-based meters' in their
// recordings folder, told apart by the meter name, although the R57 also accepts the HQZ-R57's
// serial numbers and the DVX-R91 those of the JMV-R91 and the DVX-R91-PS) and opens it with the
// card's PIN; the R91 meters' cards hold no PIN and open with any.
#include "ModelModules.h"
#include "SimCard.h"
#include "SimLinuxMeterCard.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CctR35Card.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15IcgCommunicator.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15IctStorage.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>

using namespace Vtl15;

namespace {

const QByteArray kKey = QByteArray::fromHex("8899aabbccddeeff0011223344556677");
// The PIN of the cards with the R35 layout; the R57 line's identity block carries none.
constexpr quint16 kPin = 42;

struct CardRow
{
    const char* module;
    const char* meterName;
    const char* serial;
    const char* linkClass;
    bool linuxLayout;
    // The R91 meters' links take any PIN and keep their recordings in a folder of their own.
    bool anyPin;
    const char* recordingsFolder;
};

// R35b and R35m identify as OQT-R35; their serial numbers tell them apart.
const CardRow kCards[] = {
    {"OQT-R43", "OQT-R43", "TA0123", "Vtl15::Vtl15CctR43Card", false, false, ""},
    {"OQT-R57", "OQT-R57", "QA0123", "Vtl15::Vtl15CctR57Card", true, false, ""},
    {"HQZ-R57", "HQZ-R57", "Q70123", "Vtl15::Vtl15CctHQZR57Card", true, false, ""},
    {"OQT-R64", "OQT-R64", "SA0123", "Vtl15::Vtl15CctR64Card", false, false, ""},
    {"OQT-R69", "OQT-R69", "WA0123", "Vtl15::Vtl15CctR69Card", false, false, ""},
    {"OQT-R82", "OQT-R82", "XA0123", "Vtl15::Vtl15CctR82Card", false, false, ""},
    {"OQT-R18", "OQT-R18", "RA0123", "Vtl15::Vtl15CctR18Card", false, false, ""},
    {"OQT-R35B", "OQT-R35", "PC0123", "Vtl15::Vtl15CctR35Card", false, false, ""},
    {"OQT-R35M", "OQT-R35", "PD0123", "Vtl15::Vtl15CctR35Card", false, false, ""},
    {"DVX-R91", "DVX-R91", "DA0123", "Vtl::Vtl15CctR91Card", true, true, "registrations"},
    {"JMV-R91", "JMV-R91", "DC0123", "Vtl::Vtl15CctJmvR91Card", true, true, "registrations"},
    {"DVX-R91-PS", "DVX-R91-PS", "DA0124", "Vtl::Vtl15CctR91psCard", true, true, "registrations"},
};

const CardRow* rowOf(const QString& module)
{
    for (const CardRow& row : kCards) {
        if (module == QLatin1String(row.module))
            return &row;
    }
    return nullptr;
}

} // namespace

class TstR35FamilyCards : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        QVERIFY(installProgramModels(true));
        QVERIFY(Vtl15CecCryptoController::setAnalyzerKeyOverride(kKey));
        QStringList roots;
        for (const CardRow& row : kCards) {
            const QString folder = QDir::cleanPath(m_folder.filePath(QLatin1String(row.module)));
            Vtl::SimR35Identity identity;
            identity.model = QLatin1String(row.meterName);
            identity.serialNumber = QLatin1String(row.serial);
            identity.pin = row.linuxLayout ? 0 : kPin;
            QVERIFY(row.linuxLayout ? Vtl::SimLinuxMeterCard::generate(folder, identity, kKey)
                                    : Vtl::SimCard::generate(folder, identity, 1, {}, kKey));
            roots << folder;
        }
        qputenv("VTL_CARD_ROOTS", roots.join(QDir::listSeparator()).toUtf8());
    }

    void cleanupTestCase() { Vtl15CecCryptoController::clearAnalyzerKeyOverride(); }

    void findsAndOpensItsOwnCard_data()
    {
        QTest::addColumn<QString>("module");
        for (const CardRow& row : kCards)
            QTest::newRow(row.module) << QString::fromLatin1(row.module);
    }

    void findsAndOpensItsOwnCard()
    {
        QFETCH(QString, module);
        const CardRow* row = rowOf(module);
        QVERIFY(row);
        Vtl15IcgMainModule* main = Vtl15CagModuleFactory::instance()->moduleByName(module);
        QVERIFY(main);
        Vtl15IctStorage* store = main->communicator()->storage();
        QVERIFY(store);
        // Each store holds one card link, the model's own.
        Vtl15CctR35Card* card = nullptr;
        for (Vtl15Ict* link : store->transfers()) {
            if (auto* found = qobject_cast<Vtl15CctR35Card*>(link)) {
                QVERIFY(!card);
                card = found;
            }
        }
        QVERIFY(card);
        QCOMPARE(QString::fromLatin1(card->metaObject()->className()),
                 QString::fromLatin1(row->linkClass));
        QCOMPARE(card->name(), module);
        QCOMPARE(card->capabilities()->medium(), Vtl15Imd::Medium_SDCard);
        QCOMPARE(card->recordingsFolder(), QString::fromLatin1(row->recordingsFolder));
        card->setVolumesSource([] { return QStringList(); });

        const auto found = card->analyzers();
        QCOMPARE(int(found.size()), 1);
        const QString folder = QDir::cleanPath(m_folder.filePath(module));
        QCOMPARE(found.front()->path(), folder);
        QCOMPARE(found.front()->serial(), QString::fromLatin1(row->serial));
        QCOMPARE(found.front()->module(), module);

        // Another PIN opens only the cards that hold none.
        QCOMPARE(card->open(*found.front(), QVariant(777)),
                 row->anyPin ? Status_Ok : Status_AccessDenied);
        QCOMPARE(card->close(false), Status_Ok);
        const QVariant pin(int(row->linuxLayout ? 0 : kPin));
        QCOMPARE(card->open(*found.front(), pin), Status_Ok);
        QCOMPARE(card->current().serial(), QString::fromLatin1(row->serial));
        QCOMPARE(card->current().name(), QString::fromLatin1(row->meterName));
        QCOMPARE(card->close(false), Status_Ok);
    }

private:
    QTemporaryDir m_folder;
};

VTL_TEST_MAIN_CORE(TstR35FamilyCards)
#include "tst_r35familycards.moc"
