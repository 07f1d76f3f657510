// ctest-links: vtl_testfakes
// The store of the R35b and R35m models installs the family's USB serial link, card link, radio
// link and batch TCP link under the model's own name.
#include "FakeModule.h"
#include "Vtl15CctR35Card.h"
#include "Vtl15CctR35StorageExt.h"
#include "Vtl15CctR35TcpSocketBatch.h"
#include "Vtl15IctR35SerialUsb.h"
#include "Vtl15IctR35SerialWireless.h"
#include "VtlTest.h"

using namespace Vtl15;

class TstVtl15CctR35StorageExt : public QObject
{
    Q_OBJECT

private slots:
    void installTransfers_data()
    {
        QTest::addColumn<QString>("module");
        QTest::newRow("R35B") << QStringLiteral("OQT-R35B");
        QTest::newRow("R35M") << QStringLiteral("OQT-R35M");
    }

    void installTransfers()
    {
        QFETCH(QString, module);
        VtlTest::FakeModule main(module, QStringLiteral("PB"));
        Vtl15CctR35StorageExt store(&main);
        store.installTransfers();
        // The USB serial link, the card, the radio link, then the batch TCP link.
        QCOMPARE(store.transfers().size(), 4);
        auto* usb = qobject_cast<Vtl15IctR35SerialUsb*>(store.transfers().at(0));
        QVERIFY(usb);
        QCOMPARE(usb->capabilities()->medium(), Vtl15Imd::Medium_Usb);
        QVERIFY(store.transfers().at(0)->taskSpooler());
        auto* card = qobject_cast<Vtl15CctR35Card*>(store.transfers().at(1));
        QVERIFY(card);
        QCOMPARE(card->name(), module);
        QCOMPARE(card->capabilities()->medium(), Vtl15Imd::Medium_SDCard);
        auto* radio = qobject_cast<Vtl15IctR35SerialWireless*>(store.transfers().at(2));
        QVERIFY(radio);
        QCOMPARE(radio->capabilities()->medium(), Vtl15Imd::Medium_Radio);
        QVERIFY(radio->taskSpooler());
        QVERIFY(!radio->uploadHandler());
        // Without it an analyzer registered with its GSM address is never found.
        auto* tcp = qobject_cast<Vtl15CctR35TcpSocketBatch*>(store.transfers().at(3));
        QVERIFY(tcp);
        QCOMPARE(tcp->name(), module);
        QCOMPARE(tcp->capabilities()->medium(), Vtl15Imd::Medium_GSM);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CctR35StorageExt)
#include "tst_vtl15cctr35storageext.moc"
