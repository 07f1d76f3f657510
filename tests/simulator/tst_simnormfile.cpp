// ctest-labels: integration
// ctest-links: vtl_testr26link vtl_communication_r35 vtl_communication_r26
// The norm files of the simulated card: each point folder holds a norm the program's own
// downloader takes, fetched over the R35 and R26 links from the default card and read from the
// card folder, and the file carries the built-in definition of its norm.

#include "FakeNormDocuments.h"
#include "NormData.h"
#include "NormSerializer.h"
#include "NormTracker.h"
#include "R26TestLink.h"
#include "SimCard.h"
#include "SimNormFile.h"
#include "SimThread.h"
#include "SimulatedR35Processor.h"
#include "Vtl15CefR26FileOperations.h"
#include "Vtl15CefR35FileOperations.h"
#include "Vtl15CenNormDownloader.h"
#include "Vtl15CenNormStreamer.h"
#include "Vtl15CmgR26DirTreeLayout.h"
#include "Vtl15CmgR35DirTreeLayout.h"
#include "Vtl15CtcR26ConnectionBegin.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

#include <memory>

using namespace Vtl15;

namespace {

constexpr quint32 kBlockBytes = 4096;
constexpr int kR26Pin = 7;

enum Source {
    Source_R35Link,
    Source_R26Link,
    Source_CardFolder
};

} // namespace

class TstSimNormFile : public QObject
{
    Q_OBJECT

private slots:
    // The file holds the name and the built-in definition of the norm, as the program packs them.
    void fileCarriesTheBuiltInNorm()
    {
        QTemporaryDir card;
        QVERIFY(Vtl::SimCard::generate(card.path(), Vtl::SimR35Identity(), 1, {}));
        QFile file(card.filePath(QStringLiteral("POINT2/NORM.CFG")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString name;
        QByteArray definition;
        QVERIFY(Vtl15CenNormStreamer::decodePayload(file.readAll(), name, definition));
        QCOMPARE(name, Vtl::SimNormFile::defaultNormName());
        Norms::NormData read;
        QCOMPARE(Norms::NormSerializer(read).read(definition), Status_Ok);
        Norms::NormData builtIn;
        QCOMPARE(NormTracker::loadBuiltInNorm(name, builtIn), Status_Ok);
        QVERIFY(read == builtIn);
    }

    void unknownNormGivesNoFile()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^no built-in norm nothing.xml"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^couldn't open norm file"));
        QVERIFY(Vtl::SimNormFile::payload(QStringLiteral("nothing.xml")).isEmpty());
    }

    // A download from the default card of each family, over its link and from the card folder,
    // succeeds and names the card's norm at every point in both documents.
    void downloadFromTheDefaultCard_data()
    {
        QTest::addColumn<int>("source");
        QTest::newRow("R35 link") << int(Source_R35Link);
        QTest::newRow("R26 link") << int(Source_R26Link);
        QTest::newRow("R35 card folder") << int(Source_CardFolder);
    }

    void downloadFromTheDefaultCard()
    {
        QFETCH(int, source);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        VtlTest::FakeNormDocuments documents;
        Vtl15CenNormDownloader downloader(documents, kBlockBytes);
        QList<Vtl15CmgMeasurementPointNumber> missing{Vtl15CmgMeasurementPointNumber(0)};
        Status status = Status_OperationError;

        if (source == Source_R26Link) {
            Vtl::SimOptions options;
            options.transport = Vtl::SimOptions::Transport_Pty;
            options.registryFile = folder.filePath(QStringLiteral("ports"));
            options.cardFolder = folder.filePath(QStringLiteral("card"));
            Vtl::SimR35Identity identity;
            identity.model = QStringLiteral("OQT-R26");
            identity.serialNumber = QStringLiteral("260123");
            identity.pin = kR26Pin;
            options.analyzers = {identity};
            Vtl::SimThread simulator(options);
            QVERIFY(simulator.start());
            VtlTest::R26TestLink link(simulator.endpoint());
            QVERIFY(link.isOpen());
            Vtl15CtcR26ConnectionBegin login;
            Vtl15CmsR26Pin pin;
            pin.setCode(kR26Pin);
            login.setPin(pin);
            QCOMPARE(link.process(&login), Status_Ok);
            Vtl15CefR26FileOperations files(&link);
            const Vtl15CmgR26DirTreeLayout layout;
            status = downloader.download(files, &layout, missing, false);
            simulator.stop();
        } else {
            const QString card = folder.filePath(QStringLiteral("card"));
            QVERIFY(Vtl::SimCard::generate(card, SimulatedR35Processor::identity(), 1, {}));
            const Vtl15CmgR35DirTreeLayout layout;
            if (source == Source_R35Link) {
                SimulatedR35Processor processor;
                processor.analyzer.setCardFolder(card);
                Vtl15CefR35FileOperations files(&processor);
                status = downloader.download(files, &layout, missing, false);
            } else {
                status = downloader.loadFromFolder(card, &layout, missing, false);
            }
        }

        QCOMPARE(status, Status_Ok);
        QVERIFY(missing.isEmpty());
        for (int document : {0, 1}) {
            for (int number = 1; number <= 4; ++number)
                QCOMPARE(documents.value(document, number).normName,
                         Vtl::SimNormFile::defaultNormName());
        }
    }
};

VTL_TEST_MAIN_CORE(TstSimNormFile)
#include "tst_simnormfile.moc"
