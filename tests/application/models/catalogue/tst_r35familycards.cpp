// ctest-links: vtl_simulator
// The card of every R35-generation model and of the R91 meters through the program's own modules:
// each store installs its model's card link after its telegram links, and the link finds only the
// folder that holds its own model's identification file (the Linux-based meters' in their
// recordings folder, told apart by the meter name, although the R57 also accepts the HQZ-R57's
// serial numbers and the DVX-R91 those of the JMV-R91 and the DVX-R91-PS) and opens it with the
// card's PIN; the cards of the R57 line and the R91 meters hold no PIN and open with any. A
// settings read over the card link goes to the model's own card session, which reads the points
// in its model's layout.
#include "FakeSessionDocuments.h"
#include "ModelModules.h"
#include "PQCFrameInterpreter.h"
#include "ReadRemoteSettingsTelegram.h"
#include "ReadSettingsTelegram.h"
#include "SimCard.h"
#include "SimLinuxMeterCard.h"
#include "SimRecordingCard.h"
#include "SimSecondLayoutCard.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CcsR35Card.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CmgR35CrcCalculator.h"
#include "Vtl15CmsR35MeasurementPoint.h"
#include "Vtl15Frequency.h"
#include "Vtl15IasSettingsDocuments.h"
#include "Vtl15IcgCommunicator.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15IctR35Card.h"
#include "Vtl15IctStorage.h"
#include "Vtl15IctTaskSpooler.h"
#include "Vtl15ImtcCapabilities.h"
#include "VtlTest.h"

#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

using namespace Vtl15;

namespace {

const QByteArray kKey = QByteArray::fromHex("8899aabbccddeeff0011223344556677");
// The PIN of the cards with the R35 layout; the R57 line's identity block carries none.
constexpr quint16 kPin = 42;
// A point file of the R43 line's cards: the second point layout and its CRC.
constexpr int kSecondLayoutFileBytes = 1278 + 2;

struct CardRow
{
    const char* module;
    const char* meterName;
    const char* serial;
    const char* linkClass;
    // The link's bases below the family's card link, nearest first: the model's own, which holds
    // the model's identification-file reader, then those it builds on.
    const char* linkBases;
    bool linuxLayout;
    // The R57 line's links (the R91 meters' among them) take any PIN; the R91 meters' keep their
    // recordings in a folder of their own.
    bool anyPin;
    const char* recordingsFolder;
};

// R35b and R35m identify as OQT-R35; their serial numbers tell them apart.
const CardRow kCards[] = {
    {"OQT-R43", "OQT-R43", "TA0123", "Vtl15::Vtl15CctR43Card", "Vtl15::Vtl15IctR43Card", false,
     false, ""},
    {"OQT-R57", "OQT-R57", "QA0123", "Vtl15::Vtl15CctR57Card", "Vtl15::Vtl15IctR57Card", true, true,
     ""},
    {"HQZ-R57", "HQZ-R57", "Q70123", "Vtl15::Vtl15CctHQZR57Card", "Vtl15::Vtl15IctHQZR57Card", true,
     true, ""},
    {"OQT-R64", "OQT-R64", "SA0123", "Vtl15::Vtl15CctR64Card", "Vtl15::Vtl15IctR64Card", false,
     false, ""},
    {"OQT-R69", "OQT-R69", "WA0123", "Vtl15::Vtl15CctR69Card",
     "Vtl15::Vtl15IctR69Card Vtl15::Vtl15IctR43Card", false, false, ""},
    {"OQT-R82", "OQT-R82", "XA0123", "Vtl15::Vtl15CctR82Card",
     "Vtl15::Vtl15IctR82Card Vtl15::Vtl15IctR43Card", false, false, ""},
    {"OQT-R18", "OQT-R18", "RA0123", "Vtl15::Vtl15CctR18Card", "Vtl15::Vtl15IctR18Card", false,
     false, ""},
    {"OQT-R35B", "OQT-R35", "PC0123", "Vtl15::Vtl15CctR35Card", "", false, false, ""},
    {"OQT-R35M", "OQT-R35", "PD0123", "Vtl15::Vtl15CctR35Card", "", false, false, ""},
    {"DVX-R91", "DVX-R91", "DA0123", "Vtl::Vtl15CctR91Card", "Vtl::Vtl15IctR91Card", true, true,
     "registrations"},
    {"JMV-R91", "JMV-R91", "DC0123", "Vtl::Vtl15CctJmvR91Card", "Vtl::Vtl15IctJmvR91Card", true,
     true, "registrations"},
    {"DVX-R91-PS", "DVX-R91-PS", "DA0124", "Vtl::Vtl15CctR91psCard", "Vtl::Vtl15IctR91psCard", true,
     true, "registrations"},
};

// How a model's card keeps its points: one file per point, as a recording-configuration frame or
// in the second point layout, or none (the Linux-based meters keep the configuration with each
// recording).
enum PointFiles {
    PointFiles_Frame = 0,
    PointFiles_SecondLayout = 1,
    PointFiles_None = 2
};

struct SettingsRow
{
    const char* module;
    const char* spoolerClass;
    const char* sessionClass;
    PointFiles points;
};

// The models whose cards have a card spooler and session of their own (the R91 meters' spoolers
// derive from the OQT-R57's and keep its session), and the R35's variants.
const SettingsRow kSettingsReads[] = {
    {"OQT-R43", "Vtl15::Vtl15CctR43TaskSpoolerCard", "Vtl15::Vtl15CcsR43Card",
     PointFiles_SecondLayout},
    {"OQT-R57", "Vtl15::Vtl15CctR57TaskSpoolerCard", "Vtl15::Vtl15CcsR57Card", PointFiles_None},
    {"HQZ-R57", "Vtl15::Vtl15CctHQZR57TaskSpoolerCard", "Vtl15::Vtl15CcsHQZR57Card",
     PointFiles_None},
    {"OQT-R64", "Vtl15::Vtl15CctR64TaskSpoolerCard", "Vtl15::Vtl15CcsR64Card", PointFiles_Frame},
    {"OQT-R69", "Vtl15::Vtl15CctR69TaskSpoolerCard", "Vtl15::Vtl15CcsR69Card",
     PointFiles_SecondLayout},
    {"OQT-R82", "Vtl15::Vtl15CctR82TaskSpoolerCard", "Vtl15::Vtl15CcsR82Card",
     PointFiles_SecondLayout},
    // The variants of the R35 keep its card and its session.
    {"OQT-R35B", "Vtl15::Vtl15CctR35TaskSpoolerCard", "Vtl15::Vtl15CcsR35Card", PointFiles_Frame},
    {"OQT-R35M", "Vtl15::Vtl15CctR35TaskSpoolerCard", "Vtl15::Vtl15CcsR35Card", PointFiles_Frame},
    {"DVX-R91", "Vtl::Vtl15CctR91TaskSpoolerCard", "Vtl15::Vtl15CcsR57Card", PointFiles_None},
    {"JMV-R91", "Vtl::Vtl15CctJmvR91TaskSpoolerCard", "Vtl15::Vtl15CcsR57Card", PointFiles_None},
    {"DVX-R91-PS", "Vtl::Vtl15CctR91psTaskSpoolerCard", "Vtl15::Vtl15CcsR57Card", PointFiles_None},
};

const SettingsRow* settingsRowOf(const QString& module)
{
    for (const SettingsRow& row : kSettingsReads) {
        if (module == QLatin1String(row.module))
            return &row;
    }
    return nullptr;
}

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
            const SettingsRow* settings = settingsRowOf(QLatin1String(row.module));
            if (row.linuxLayout)
                QVERIFY(Vtl::SimLinuxMeterCard::generate(folder, identity, kKey));
            else if (settings && settings->points == PointFiles_SecondLayout)
                QVERIFY(Vtl::SimSecondLayoutCard::generate(folder, identity, 1, {}, kKey));
            else
                QVERIFY(Vtl::SimCard::generate(folder, identity, 1, {}, kKey));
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
        Vtl15IctR35Card* card = cardLinkOf(module);
        QVERIFY(card);
        QCOMPARE(QString::fromLatin1(card->metaObject()->className()),
                 QString::fromLatin1(row->linkClass));
        QStringList bases;
        for (const QMetaObject* base = card->metaObject()->superClass();
             base && base != &Vtl15IctR35Card::staticMetaObject; base = base->superClass())
            bases << QString::fromLatin1(base->className());
        QCOMPARE(bases.join(QLatin1Char(' ')), QString::fromLatin1(row->linkBases));
        // The model's own reader, also where its base is another model's.
        QCOMPARE(card->identificationFile().identificationPrefix(), QByteArray(row->meterName));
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
        QCOMPARE(card->current()->serial(), QString::fromLatin1(row->serial));
        // The link names the model as its validator does: an R35b's card is an OQT-R35B's.
        QCOMPARE(card->current()->name(), QString::fromLatin1(row->module));
        QCOMPARE(card->close(false), Status_Ok);
    }

    void readsSettingsWithItsOwnSession_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<bool>("remote");
        for (const SettingsRow& row : kSettingsReads) {
            QTest::newRow(row.module) << QString::fromLatin1(row.module) << false;
            QTest::newRow(qPrintable(QStringLiteral("%1, remote").arg(row.module)))
                << QString::fromLatin1(row.module) << true;
        }
    }
    // Through the store's own card link, opened with the card's PIN: point 2 of the card holds
    // 60 Hz in the model's layout and reaches the documents (the edited one only on a plain
    // read); the Linux-based meters' cards hold no point files, and the documents keep their
    // points.
    void readsSettingsWithItsOwnSession()
    {
        QFETCH(QString, module);
        QFETCH(bool, remote);
        const CardRow* row = rowOf(module);
        const SettingsRow* settings = settingsRowOf(module);
        QVERIFY(row && settings);
        const QString folder = QDir::cleanPath(m_folder.filePath(module));
        const auto point1 = Vtl15CmgMeasurementPointNumber::fromNumber(1);
        const auto point2 = Vtl15CmgMeasurementPointNumber::fromNumber(2);
        if (settings->points != PointFiles_None)
            QVERIFY(writePoint2At60Hz(folder, settings->points));

        Vtl15IctR35Card* card = cardLinkOf(module);
        QVERIFY(card);
        card->setVolumesSource([] { return QStringList(); });
        const auto found = card->analyzers();
        QCOMPARE(int(found.size()), 1);
        const QVariant pin(int(row->linuxLayout ? 0 : kPin));
        QCOMPARE(card->open(*found.front(), pin), Status_Ok);

        // Before the read every document holds the frequency the card's point 2 does not.
        const Frequency before =
            settings->points == PointFiles_None ? Frequency_60Hz : Frequency_50Hz;
        FakeSessionDocuments documents;
        for (Vtl15Cps& document : documents.documents)
            document.measurementPoint(point2).general().setNominalFrequency(quint8(before));
        Vtl15IasSettingsDocuments::setInstalled(&documents);
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(
            Vtl15CmgAnalyzerUnit(*card->current(), pin.toString()));
        ReadSettingsTelegram read;
        ReadRemoteSettingsTelegram readRemote;
        Vtl15Imo& operation = remote ? static_cast<Vtl15Imo&>(readRemote) : read;
        const Status result = card->taskSpooler()->process(operation);
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(Vtl15CmgAnalyzerUnit());
        Vtl15IasSettingsDocuments::setInstalled(nullptr);
        QCOMPARE(card->close(false), Status_Ok);

        QCOMPARE(QString::fromLatin1(card->taskSpooler()->metaObject()->className()),
                 QString::fromLatin1(settings->spoolerClass));
        auto* session = dynamic_cast<Vtl15CcsR35Card*>(card->taskSpooler()->settingsController());
        QVERIFY(session);
        QCOMPARE(QString::fromLatin1(session->metaObject()->className()),
                 QString::fromLatin1(settings->sessionClass));
        QCOMPARE(int(result), int(Status_Ok));
        QVERIFY(documents.documents[1].isLoaded());
        if (settings->points == PointFiles_None) {
            // Nothing of the points is read, and the documents keep theirs.
            QVERIFY(session->analyzerState().pointConfigurations().isEmpty());
            for (const Vtl15Cps& document : documents.documents)
                QCOMPARE(int(document.measurementPoint(point2).general().nominalFrequencyCode()),
                         int(before));
            return;
        }
        QVERIFY(session->analyzerState().diskInfo().bytesPerCluster() > 0);
        QCOMPARE(session->analyzerState().pointConfigurations().size(), 4);
        const int expected0 = int(remote ? Frequency_50Hz : Frequency_60Hz);
        QCOMPARE(
            int(documents.documents[1].measurementPoint(point2).general().nominalFrequencyCode()),
            int(Frequency_60Hz));
        QCOMPARE(
            int(documents.documents[0].measurementPoint(point2).general().nominalFrequencyCode()),
            expected0);
        QCOMPARE(
            int(documents.documents[1].measurementPoint(point1).general().nominalFrequencyCode()),
            int(Frequency_50Hz));
    }

    // The card the simulated OQT-R69P writes (as the run command's simulator does, a recorded
    // day on it) keeps its points in the R43 line's second layout. It identifies as an OQT-R69,
    // whose card link finds it and whose session reads that layout only, so the card's settings
    // are read whole.
    void readsTheSimulatedR69sCard()
    {
        const QString folder = QDir::cleanPath(m_folder.filePath(QStringLiteral("OQT-R69P")));
        Vtl::SimR35Identity identity;
        identity.model = QStringLiteral("OQT-R69P");
        identity.serialNumber = QStringLiteral("WA0000");
        identity.pin = kPin;
        QVERIFY(Vtl::SimCard::generate(folder, identity, 1, {}, kKey,
                                       Vtl::SimCard::programLayout(identity.model)));
        QVERIFY(Vtl::SimRecordingCard::writeDays(folder, identity, kKey, QDate(2026, 1, 1), 1));
        // The second layout (1278 bytes) and its CRC at each point, no frame.
        for (int point = 1; point <= 4; ++point)
            QCOMPARE(
                QFileInfo(QDir(folder).filePath(QStringLiteral("POINT%1/POINT%1.PQC").arg(point)))
                    .size(),
                qint64(kSecondLayoutFileBytes));

        const QByteArray roots = qgetenv("VTL_CARD_ROOTS");
        qputenv("VTL_CARD_ROOTS", folder.toUtf8());
        Vtl15IctR35Card* card = cardLinkOf(QStringLiteral("OQT-R69"));
        QVERIFY(card);
        card->setVolumesSource([] { return QStringList(); });
        const auto found = card->analyzers();
        qputenv("VTL_CARD_ROOTS", roots);
        QCOMPARE(int(found.size()), 1);
        QCOMPARE(found.front()->serial(), identity.serialNumber);
        QCOMPARE(found.front()->module(), QStringLiteral("OQT-R69"));
        const QVariant pin = QVariant(int(kPin));
        QCOMPARE(card->open(*found.front(), pin), Status_Ok);

        FakeSessionDocuments documents;
        Vtl15IasSettingsDocuments::setInstalled(&documents);
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(
            Vtl15CmgAnalyzerUnit(*card->current(), pin.toString()));
        ReadSettingsTelegram read;
        const Status result = card->taskSpooler()->process(read);
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(Vtl15CmgAnalyzerUnit());
        Vtl15IasSettingsDocuments::setInstalled(nullptr);
        QCOMPARE(card->close(false), Status_Ok);
        QCOMPARE(statusToString(result), statusToString(Status_Ok));
        QVERIFY(documents.documents[1].isLoaded());
        auto* session = dynamic_cast<Vtl15CcsR35Card*>(card->taskSpooler()->settingsController());
        QVERIFY(session);
        QCOMPARE(session->analyzerState().pointConfigurations().size(), 4);
    }

private:
    // The store's one card link, the model's own.
    static Vtl15IctR35Card* cardLinkOf(const QString& module)
    {
        Vtl15IcgMainModule* main = Vtl15CagModuleFactory::instance()->moduleByName(module);
        Vtl15IctStorage* store = main ? main->communicator()->storage() : nullptr;
        if (store == nullptr)
            return nullptr;
        Vtl15IctR35Card* card = nullptr;
        for (Vtl15Ict* link : store->transfers()) {
            if (auto* found = qobject_cast<Vtl15IctR35Card*>(link)) {
                if (card)
                    return nullptr;
                card = found;
            }
        }
        return card;
    }

    // Point 2's configuration file at 60 Hz in the layout the model keeps.
    static bool writePoint2At60Hz(const QString& folder, PointFiles layout)
    {
        QByteArray bytes;
        if (layout == PointFiles_SecondLayout) {
            bytes = Vtl::SimSecondLayoutCard::configurationBytes(2, quint8(Frequency_60Hz));
        } else {
            Vtl15CmsR35MeasurementPoint own;
            own.setPointNumber(Vtl15CmgMeasurementPointNumber::fromNumber(2));
            own.pointConfiguration().setNominalFrequency(Frequency_60Hz);
            QByteArray frame;
            if (Vtl::PQCFrameInterpreter(&own).serialize(frame) == Status_Ok)
                bytes = frame + Vtl15CmgR35CrcCalculator().calculate(frame);
        }
        QFile file(QDir(folder).filePath(QStringLiteral("POINT2/POINT2.PQC")));
        return !bytes.isEmpty() && file.open(QIODevice::WriteOnly)
            && file.write(bytes) == bytes.size();
    }

    QTemporaryDir m_folder;
};

VTL_TEST_MAIN_CORE(TstR35FamilyCards)
#include "tst_r35familycards.moc"
