// ctest-links: vtl_simulator
// A folder used as the card of an OQT-R18, through the program's own module: the R18 store's card
// link is the R18's own, with the R18 card spooler, and a settings read over it takes the one
// point's configuration file, the card's geometry and the point's norm file from the card and
// converts them with the R18 adapter, which touches point 1 only.
#include "FakeSessionDocuments.h"
#include "ModelModules.h"
#include "PQCFrameInterpreter.h"
#include "ReadRemoteSettingsTelegram.h"
#include "ReadSettingsTelegram.h"
#include "SimCard.h"
#include "SimNormFile.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CcsR18Card.h"
#include "Vtl15CctR18Card.h"
#include "Vtl15CctR18TaskSpoolerCard.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CmgR18ModuleId.h"
#include "Vtl15CmgR35CrcCalculator.h"
#include "Vtl15CmsR35MeasurementPoint.h"
#include "Vtl15Frequency.h"
#include "Vtl15IasSettingsDocuments.h"
#include "Vtl15IcgCommunicator.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15IctStorage.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

using namespace Vtl15;

namespace {

// The single key for both sides of the test: makeCard() gives it to the simulator that writes a
// card, and initTestCase() installs it as the program's analyzer key. A change made here reaches
// both, so writer and reader cannot drift apart.
QByteArray testKey()
{
    return QByteArray::fromHex("0f1e2d3c4b5a69788796a5b4c3d2e1f0");
}

// Goes into the identity of each generated card. The session is opened with "007", the same number
// padded to three digits, so the two have to change together.
constexpr quint16 kPin = 7;

// Goes from the module factory to the module, its communicator and its storage, and returns the
// first transfer that is an R18 card link. Null when the module or its storage is absent or no
// transfer has that type, so callers check it first. The link belongs to the program: a volumes
// source set on it by one test is still there in the next.
Vtl15CctR18Card* r18CardLink()
{
    Vtl15IcgMainModule* module =
        Vtl15CagModuleFactory::instance()->moduleByName(Vtl15CmgR18ModuleId::name());
    Vtl15IctStorage* store = module ? module->communicator()->storage() : nullptr;
    if (store == nullptr)
        return nullptr;
    for (Vtl15Ict* link : store->transfers()) {
        if (auto* card = qobject_cast<Vtl15CctR18Card*>(link))
            return card;
    }
    return nullptr;
}

} // namespace

// Both tests work on the same link of the program, so each sets its own volumes source before it
// asks for analyzers. The cards lie in separately named folders under m_folder.
class TstR18CardMedium : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        // Has to run before r18CardLink() is used, which finds the R18 module through the factory
        // these models are installed in.
        QVERIFY(installProgramModels(false));
        QVERIFY(Vtl15CecCryptoController::setAnalyzerKeyOverride(testKey()));
    }

    void cleanupTestCase() { Vtl15CecCryptoController::clearAnalyzerKeyOverride(); }

    // The R18 link holds the R18 card spooler with the R18 card session, and recognises only the
    // R18's card.
    void linkHoldsTheR18CardSpooler()
    {
        Vtl15CctR18Card* card = r18CardLink();
        QVERIFY(card);
        auto* spooler = dynamic_cast<Vtl15CctR18TaskSpoolerCard*>(card->taskSpooler());
        QVERIFY(spooler);
        QCOMPARE(spooler->session().moduleName(), Vtl15CmgR18ModuleId::name());
        QVERIFY(dynamic_cast<Vtl15CcsR18Card*>(card->taskSpooler()->settingsController()));
        QCOMPARE(card->identificationFile().identificationPrefix(), QByteArray("OQT-R18"));

        const QString r18 =
            makeCard(QStringLiteral("own"), QStringLiteral("OQT-R18"), QStringLiteral("RA0123"));
        const QString r35 =
            makeCard(QStringLiteral("r35"), QStringLiteral("OQT-R35"), QStringLiteral("PA0123"));
        // The paths are captured by value because the link outlives this function's locals. Two
        // volumes are offered and one analyzer must come back, so the R35 card is turned down by
        // its identification and not by being out of sight.
        card->setVolumesSource([r18, r35] { return QStringList{r18, r35}; });
        const auto found = card->analyzers();
        QCOMPARE(int(found.size()), 1);
        QCOMPARE(found.front()->path(), r18);
    }

    void settingsReadFromTheCard_data()
    {
        QTest::addColumn<bool>("remote");
        QTest::addColumn<QString>("damaged");
        QTest::addColumn<int>("status");
        QTest::newRow("read") << false << QString() << 0;
        QTest::newRow("remote read") << true << QString() << 0;
        // Nothing of the card is taken over.
        QTest::newRow("point configuration broken")
            << false << QStringLiteral("POINT1/POINT1.PQC") << int(Status_CrcInvalid);
        // The settings still arrive; the status tells of the norm.
        QTest::newRow("norm unreadable")
            << false << QStringLiteral("POINT1/NORM.CFG") << int(Status_Analyzer_NormFileError);
    }

    void settingsReadFromTheCard()
    {
        QFETCH(bool, remote);
        QFETCH(QString, damaged);
        QFETCH(int, status);
        // The row's tag is part of the folder name, so each row gets a card of its own and damage
        // done for one row does not reach another.
        const QString folder = makeCard(QStringLiteral("settings%1").arg(QTest::currentDataTag()),
                                        QStringLiteral("OQT-R18"), QStringLiteral("RA0123"));
        // Point 1 holds a configuration of its own: 60 Hz; the other points' folders of the
        // simulated card are no part of the R18's layout.
        const auto point1 = Vtl15CmgMeasurementPointNumber::fromNumber(1);
        const auto point2 = Vtl15CmgMeasurementPointNumber::fromNumber(2);
        writeConfiguration(folder, QStringLiteral("POINT1/POINT1.PQC"), point1, Frequency_60Hz);
        // Point 2 gets 60 Hz as well, so that a converter taking it over would show in the
        // comparison with a fresh document at the end.
        writeConfiguration(folder, QStringLiteral("POINT2/POINT2.PQC"), point2, Frequency_60Hz);
        if (!damaged.isEmpty()) {
            // The damage comes after writeConfiguration(), which would otherwise write over it.
            // ReadWrite keeps the content, where WriteOnly alone would truncate the file: three
            // bytes in the middle change and the length stays, so the content is what fails.
            QFile file(QDir(folder).filePath(damaged));
            QVERIFY(file.exists());
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.seek(file.size() / 2));
            QVERIFY(file.write("\xa5\x5a\xa5") == 3);
            file.close();
        }
        FakeSessionDocuments documents;
        Vtl15IasSettingsDocuments::setInstalled(&documents);
        for (Vtl15Cps& document : documents.documents)
            document.measurementPoint(point1).general().setNormName(QStringLiteral("before"));

        Vtl15CctR18Card* card = r18CardLink();
        QVERIFY(card);
        card->setVolumesSource([folder] { return QStringList{folder}; });
        const auto found = card->analyzers();
        QCOMPARE(int(found.size()), 1);
        QCOMPARE(int(card->open(*found.front(), QStringLiteral("007"))), 0);
        // The unit is made from card->current(), so this has to follow open(). It is taken back
        // after the read.
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(
            Vtl15CmgAnalyzerUnit(*card->current(), QStringLiteral("007")));

        ReadSettingsTelegram read;
        ReadRemoteSettingsTelegram readRemote;
        // The cast gives both branches the common base type, so that one reference can stand for
        // either telegram. The telegram that was not chosen is left unprocessed.
        Vtl15Imo& operation = remote ? static_cast<Vtl15Imo&>(readRemote) : read;
        if (status != 0)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".")));
        const Status result = card->taskSpooler()->process(operation);
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(Vtl15CmgAnalyzerUnit());
        // Uninstalled before the results are compared: a failing QCOMPARE returns from the
        // function, and the installed pointer leads to a local object.
        Vtl15IasSettingsDocuments::setInstalled(nullptr);
        QCOMPARE(card->close(false), Status_Ok);
        QCOMPARE(int(result), status);
        QCOMPARE(int(operation.status()), status);

        // The two flags differ in one row: with an unreadable norm, filled is true and normRead
        // false, so the 60 Hz must have arrived while the norm name must not be the card's.
        // Document 1 takes the values of both telegrams, document 0 those of the plain read.
        const bool filled = status != int(Status_CrcInvalid);
        QCOMPARE(documents.documents[1].isLoaded(), filled);
        // The norm name comes from the card's NORM.CFG; the edited document only on a plain read.
        const bool normRead = status == 0;
        const QString norm = Vtl::SimNormFile::defaultNormName();
        QCOMPARE(documents.documents[1].measurementPoint(point1).general().normName() == norm,
                 normRead);
        QCOMPARE(documents.documents[0].measurementPoint(point1).general().normName() == norm,
                 normRead && !remote);
        const auto frequencyOf = [&documents](int index, const Vtl15CmgMeasurementPointNumber& p) {
            return int(
                documents.documents[index].measurementPoint(p).general().nominalFrequencyCode());
        };
        QCOMPARE(frequencyOf(1, point1) == int(Frequency_60Hz), filled);
        QCOMPARE(frequencyOf(0, point1) == int(Frequency_60Hz), filled && !remote);
        // The R18 converter leaves the points outside the R18's layout alone.
        QCOMPARE(frequencyOf(1, point2),
                 int(Vtl15Cps().measurementPoint(point2).general().nominalFrequencyCode()));
        if (filled) {
            auto* session =
                dynamic_cast<Vtl15CcsR18Card*>(card->taskSpooler()->settingsController());
            QVERIFY(session);
            // One configuration, although the card holds a readable file for point 2 too.
            QCOMPARE(session->analyzerState().pointConfigurations().size(), 1);
            QVERIFY(session->analyzerState().diskInfo().clusterCount() > 0);
        }
    }

private:
    // Returns the cleaned path because a test compares it with the path the link reports. A card
    // that cannot be written gives a warning here and then fails the caller's check on the
    // analyzers found; a function with a return value cannot use QVERIFY.
    QString makeCard(const QString& name, const QString& model, const QString& serial)
    {
        const QString folder = m_folder.filePath(name);
        Vtl::SimR35Identity identity;
        identity.model = model;
        identity.serialNumber = serial;
        identity.pin = kPin;
        if (!Vtl::SimCard::generate(folder, identity, 1, {}, testKey()))
            qWarning() << "card not written" << folder;
        return QDir::cleanPath(folder);
    }

    // Writes the serialized frame followed by the CRC over that frame, replacing the file the
    // simulator made. A failed check returns from this helper and marks the test as failed, but
    // the calling test runs on. The file is flushed and closed when the local QFile goes.
    static void writeConfiguration(const QString& folder, const QString& path,
                                   const Vtl15CmgMeasurementPointNumber& point, Frequency frequency)
    {
        Vtl15CmsR35MeasurementPoint own;
        own.setPointNumber(point);
        own.pointConfiguration().setNominalFrequency(frequency);
        QByteArray frame;
        QCOMPARE(Vtl::PQCFrameInterpreter(&own).serialize(frame), Status_Ok);
        QFile file(QDir(folder).filePath(path));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(frame + Vtl15CmgR35CrcCalculator().calculate(frame));
    }

    QTemporaryDir m_folder;
};

VTL_TEST_MAIN_CORE(TstR18CardMedium)
#include "tst_r18cardmedium.moc"
