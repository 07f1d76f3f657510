// ctest-links: vtl_simulator
// A folder used as the card of an OQT-R35, through the program's own module: found by its
// identification file coded with the configured key, opened with its PIN, never looked at when
// the user excluded it; the card files handler measures the points with the download controller
// choosing what counts.
#include "ModelModules.h"
#include "SimCard.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CcfR35Card.h"
#include "Vtl15CctR35Card.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CmgR35DirTreeLayout.h"
#include "Vtl15CmgR35ModuleId.h"
#include "Vtl15CmotDiskSize.h"
#include "Vtl15IcdRnx.h"
#include "Vtl15IcgCommunicator.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15IctStorage.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

using namespace Vtl15;

namespace {

QByteArray testKey()
{
    return QByteArray::fromHex("0f1e2d3c4b5a69788796a5b4c3d2e1f0");
}

// The card of the tests, whatever unit is present.
class FolderCard final : public Vtl15IefCardUnit
{
public:
    explicit FolderCard(const QString& root)
        : m_root(root)
    {
    }
    QString cardRootPath() const override { return m_root; }
    std::shared_ptr<const Vtl15ImgDirTreeLayout> dirTreeSpecs() const override
    {
        return std::make_shared<Vtl15CmgR35DirTreeLayout>();
    }

private:
    QString m_root;
};

} // namespace

class TstR35CardMedium : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        QVERIFY(installProgramModels(false));
        QVERIFY(Vtl15CecCryptoController::setAnalyzerKeyOverride(testKey()));
        m_card = makeCard(QStringLiteral("card"), QStringLiteral("OQT-R35"), 7, testKey());
        m_otherModel = makeCard(QStringLiteral("r43"), QStringLiteral("OQT-R43"), 7, testKey());
        m_otherKey = makeCard(QStringLiteral("otherkey"), QStringLiteral("OQT-R35"), 7,
                              QByteArray(16, '\x5a'));
        m_plain = m_folder.filePath(QStringLiteral("stick"));
        QVERIFY(QDir().mkpath(m_plain));
        qputenv("VTL_CARD_ROOTS",
                QStringList{m_card, m_otherModel, m_otherKey, m_plain}
                    .join(QDir::listSeparator())
                    .toUtf8());
    }

    void cleanupTestCase() { Vtl15CecCryptoController::clearAnalyzerKeyOverride(); }

    // Only the folder with this model's file, decodable with the key, is an analyzer.
    void listsOnlyItsOwnCards()
    {
        Vtl15CctR35Card* card = transport();
        QVERIFY(card);
        card->setVolumesSource([] { return QStringList(); });
        const auto found = card->analyzers();
        QCOMPARE(int(found.size()), 1);
        QCOMPARE(found.front()->medium(), Vtl15Imd::Medium_SDCard);
        QCOMPARE(found.front()->serial(), QStringLiteral("PA0123"));
        QCOMPARE(found.front()->module(), Vtl15CmgR35ModuleId::name());
        QCOMPARE(found.front()->path(), m_card);
    }

    void excludedPathsAreNeverProbed()
    {
        Vtl15CctR35Card* card = transport();
        card->setVolumesSource([] { return QStringList(); });
        const QString card2 = m_card;
        card->setExcludedPathsSource([card2] { return QStringList{card2}; });
        QVERIFY(!card->drivePaths().contains(m_card));
        QVERIFY(card->analyzers().empty());
        // Exact comparison: another letter case does not exclude.
        card->setExcludedPathsSource([card2] { return QStringList{card2.toUpper()}; });
        QVERIFY(card->drivePaths().contains(m_card));
        card->setExcludedPathsSource(nullptr);
        // The program's list, as the configuration gives it at start-up.
        Vtl15CctR35Card::setProgramExcludedPathsSource([card2] { return QStringList{card2}; });
        QVERIFY(card->analyzers().empty());
        Vtl15CctR35Card::setProgramExcludedPathsSource(nullptr);
        QCOMPARE(int(card->analyzers().size()), 1);
    }

    void opensWithItsPin_data()
    {
        QTest::addColumn<QVariant>("pin");
        QTest::addColumn<int>("status");
        QTest::newRow("zero-padded text") << QVariant(QStringLiteral("007")) << 0;
        QTest::newRow("number") << QVariant(7) << 0;
        QTest::newRow("text without its zeros")
            << QVariant(QStringLiteral("7")) << int(Status_AccessDenied);
        QTest::newRow("another PIN") << QVariant(QStringLiteral("123")) << int(Status_AccessDenied);
    }
    void opensWithItsPin()
    {
        QFETCH(QVariant, pin);
        QFETCH(int, status);
        Vtl15CctR35Card* card = transport();
        card->setVolumesSource([] { return QStringList(); });
        const auto found = card->analyzers();
        QCOMPARE(int(found.size()), 1);
        QCOMPARE(int(card->open(*found.front(), pin)), status);
        QCOMPARE(card->current().serial().isEmpty(), status != 0);
        QCOMPARE(card->close(false), Status_Ok);
    }

    // Used memory counts the day folders of a point only; geometry and quota come from the file.
    void diskSizeFromCardAndFile()
    {
        const QString day = QDir(m_card).filePath(QStringLiteral("POINT2/20260302"));
        QVERIFY(QDir().mkpath(day));
        QFile recording(QDir(day).filePath(QStringLiteral("26030201.PQA")));
        QVERIFY(recording.open(QIODevice::WriteOnly));
        recording.write(QByteArray(7000, 'x'));
        recording.close();

        Vtl15CcfR35Card files(std::make_shared<FolderCard>(m_card));
        Vtl15Icd* controller = Vtl15CagModuleFactory::instance()
                                   ->moduleByName(Vtl15CmgR35ModuleId::name())
                                   ->communicator()
                                   ->documentController();
        files.setFolderSizeFilter(dynamic_cast<const Vtl15IefFolderSizeFilter*>(controller));
        Vtl15CmotDiskSize disk(false);
        QCOMPARE(files.execute(disk), Status_Ok);
        QVERIFY(disk.diskSize() > 0);
        const Vtl15CmgPointUsage& point2 =
            disk.pointUsage(Vtl15CmgMeasurementPointNumber::fromNumber(2));
        QCOMPARE(point2.used(), qint64(7000));
        QCOMPARE(disk.pointUsage(Vtl15CmgMeasurementPointNumber::fromNumber(1)).used(), qint64(0));
        QVERIFY(qAbs(point2.quota() - 0.25f) < 1e-6f);
        QCOMPARE(point2.size(), qint64(0.25 * double(disk.diskSize())));
    }

private:
    QString makeCard(const QString& name, const QString& model, quint16 pin, const QByteArray& key)
    {
        const QString folder = m_folder.filePath(name);
        Vtl::SimR35Identity identity;
        identity.model = model;
        identity.pin = pin;
        if (!Vtl::SimCard::generate(folder, identity, 1, {}, key))
            qWarning() << "card not written" << folder;
        return QDir::cleanPath(folder);
    }

    static Vtl15CctR35Card* transport()
    {
        Vtl15IcgMainModule* module =
            Vtl15CagModuleFactory::instance()->moduleByName(Vtl15CmgR35ModuleId::name());
        Vtl15IctStorage* store = module ? module->communicator()->storage() : nullptr;
        if (store == nullptr)
            return nullptr;
        for (Vtl15Ict* link : store->transfers()) {
            if (auto* card = qobject_cast<Vtl15CctR35Card*>(link))
                return card;
        }
        return nullptr;
    }

    QTemporaryDir m_folder;
    QString m_card;
    QString m_otherModel;
    QString m_otherKey;
    QString m_plain;
};

VTL_TEST_MAIN_CORE(TstR35CardMedium)
#include "tst_r35cardmedium.moc"
