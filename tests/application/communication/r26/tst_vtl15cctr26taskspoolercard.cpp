// ctest-labels: unit
// The task spooler of an R26 card: the operations of the card session and the card files handler
// and nothing else, each kind routed to its handler, the files handler working on the card unit
// it was given.

#include "FakeR26Documents.h"
#include "ReadSettingsTelegram.h"
#include "TestAesEncryptor.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CctR26TaskSpoolerCard.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CmgR26DirTreeLayout.h"
#include "Vtl15CmotDiskFormat.h"
#include "Vtl15CmotDiskSize.h"
#include "Vtl15CmsR26IdentificationFile.h"
#include "Vtl15CssR26msIdentificationFile_Entire.h"
#include "Vtl15IcsR26SessionLinks.h"
#include "VtlTest.h"
#include "WriteSettingsTelegram.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <memory>

using namespace Vtl15;

namespace {

const QByteArray kKey = QByteArray::fromHex("00112233445566778899aabbccddeeff");

class CardUnit final : public Vtl15IefCardUnit
{
public:
    explicit CardUnit(const QString& root)
        : m_root(root)
    {
    }
    QString cardRootPath() const override { return m_root; }
    std::shared_ptr<const Vtl15ImgDirTreeLayout> dirTreeSpecs() const override
    {
        return std::make_shared<Vtl15CmgR26DirTreeLayout>();
    }

private:
    QString m_root;
};

// The session links as the application core installs them: one documents object for every module.
class Links final : public Vtl15IcsR26SessionLinks
{
public:
    Vtl15IcsR26Documents* documents(const QString&) override { return &m_documents; }

private:
    VtlTest::FakeR26Documents m_documents;
};

} // namespace

class TstVtl15CctR26TaskSpoolerCard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(Vtl15CecCryptoController::setAnalyzerKeyOverride(kKey)); }
    void cleanupTestCase() { Vtl15CecCryptoController::clearAnalyzerKeyOverride(); }

    void supportedOperations()
    {
        Vtl15CctR26TaskSpoolerCard spooler(QStringLiteral("OQT-R26"), nullptr);
        const QSet<Vtl15Imo::Operation> expected{
            Vtl15Imo::Operation_SettingsRead,    Vtl15Imo::Operation_SettingsReadRemote,
            Vtl15Imo::Operation_DirectoryChange, Vtl15Imo::Operation_DirectoryList,
            Vtl15Imo::Operation_FileRead,        Vtl15Imo::Operation_FileRemove,
            Vtl15Imo::Operation_DiskSize,        Vtl15Imo::Operation_LogUpdate};
        QCOMPARE(spooler.supportedOperations(), expected);
        QCOMPARE(spooler.settingsController(), static_cast<Vtl15IcsUsage*>(&spooler.session()));
        QCOMPARE(spooler.filesController(), static_cast<Vtl15IcfUsage*>(&spooler.files()));
    }

    // The disk size reaches the files handler on the unit given; a settings read reaches the
    // session, which without a present unit refuses it; a write and a format reach nobody.
    void routing()
    {
        QTemporaryDir card;
        QVERIFY(card.isValid());
        Vtl15CmsR26IdentificationFile record;
        Vtl15CmsR26DiskQuota quota;
        quota.setBlockSize(512);
        quota.setBlockCount(1000);
        record.setDiskQuota(quota);
        QByteArray plain;
        QCOMPARE(Vtl15CssR26msIdentificationFile_Entire(&record).serialize(plain), Status_Ok);
        QFile file(QDir(card.path()).filePath(QStringLiteral("ID.OQT")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(TestAes::Encryptor(kKey).encryptTransposed(plain));
        file.close();

        Vtl15CctR26TaskSpoolerCard spooler(QStringLiteral("OQT-R26"),
                                           std::make_shared<CardUnit>(card.path()));
        Vtl15CmotDiskSize size(false);
        QCOMPARE(spooler.process(size), Status_Ok);
        QCOMPARE(size.diskSize(), quint64(512000));

        ReadSettingsTelegram read;
        QCOMPARE(spooler.process(read), Status_NotConnected);

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^operation not supported:"));
        WriteSettingsTelegram write;
        QCOMPARE(spooler.process(write), Status_OperationInvalid);
        // The card spooler names the refused kind by its enumerator.
        QTest::ignoreMessage(QtWarningMsg, "operation not supported: Operation_DiskFormat");
        Vtl15CmotDiskFormat format(false);
        QCOMPARE(spooler.process(format), Status_OperationInvalid);
    }

    // The spooler is built with the card link when the models are installed, before the session
    // links exist: a settings read of a card present later still reaches the documents, and the
    // session goes on to the card's layout (which no installed model gives here).
    void documentsLinkedAfterConstruction()
    {
        QTemporaryDir card;
        QVERIFY(card.isValid());
        Vtl15IcsR26SessionLinks::install(nullptr);
        Vtl15CctR26TaskSpoolerCard spooler(QStringLiteral("OQT-R26"),
                                           std::make_shared<CardUnit>(card.path()));
        Links links;
        Vtl15IcsR26SessionLinks::install(&links);
        const Vtl15Imd descriptor(QStringLiteral("OQT-R26"), QStringLiteral("260456"),
                                  QStringLiteral("HW"), QStringLiteral("1.30"),
                                  QStringLiteral("OQT-R26"), card.path(), Vtl15Imd::Medium_SDCard);
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(
            Vtl15CmgAnalyzerUnit(descriptor, QVariant(QStringLiteral("123"))));
        QTest::ignoreMessage(QtWarningMsg, "unable to obtain dir tree specs");
        ReadSettingsTelegram read;
        const Status status = spooler.process(read);
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(Vtl15CmgAnalyzerUnit());
        Vtl15IcsR26SessionLinks::install(nullptr);
        QCOMPARE(status, Status_NotFound);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CctR26TaskSpoolerCard)
#include "tst_vtl15cctr26taskspoolercard.moc"
