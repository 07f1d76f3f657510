/*
 * Checks the factory through which the commanders create and read operations without knowing the
 * concrete classes. The create functions return interface pointers, and dynamic_cast shows which
 * class stands behind them. The read functions go the other way and turn an operation into plain
 * values; they return false and leave the outputs alone if the operation is of another class.
 */
#include "Vtl15CmoFactory.h"
#include "Vtl15CmotBatch.h"
#include "Vtl15CmotGsmApnConfigRead.h"
#include "Vtl15CmotGsmApnConfigWrite.h"
#include "Vtl15CmotUnitConnect.h"
#include "Vtl15CmotUnitDisconnect.h"
#include "VtlTest.h"

#include <memory>

using namespace Vtl15;

// The commanders' own operations are the real classes, and each read accepts only its own class.
class TstVtl15CmoFactory : public QObject
{
    Q_OBJECT

private slots:
    void batchesAreTheOperationClass()
    {
        const Vtl15CmoFactory factory;
        const std::unique_ptr<Vtl15ImotBatch> batch = factory.createBatch();
        // QVERIFY leaves the slot on failure, so the lines below do not run with a null batch.
        QVERIFY(dynamic_cast<Vtl15CmotBatch*>(batch.get()) != nullptr);
        QCOMPARE(batch->type(), Vtl15Imo::Operation_Batch);
        QCOMPARE(batch->count(), 0);
        // The batch keeps its members' flags through the interface the commanders use.
        Vtl15CmotUnitConnect member;
        // The batch stores only the pointer. The member is declared after the batch and so is
        // destroyed before it, which means the batch may not touch its members when it is
        // destroyed.
        batch->addOperation(&member);
        batch->setPostponed(&member, true);
        QVERIFY(batch->isPostponed(&member));
        // Postponed and processed are separate flags: setting one must not set the other.
        QVERIFY(!batch->isProcessed(&member));
    }

    void disconnectKeepsItsLostFlag_data()
    {
        QTest::addColumn<bool>("lost");
        QTest::newRow("orderly") << false;
        QTest::newRow("lost") << true;
    }
    void disconnectKeepsItsLostFlag()
    {
        QFETCH(bool, lost);
        const Vtl15CmoFactory factory;
        const std::unique_ptr<Vtl15Imo> disconnect = factory.createUnitDisconnect(lost);
        const auto* unit = dynamic_cast<const Vtl15CmotUnitDisconnect*>(disconnect.get());
        QVERIFY(unit != nullptr);
        QCOMPARE(unit->isLost(), lost);
        // The priority is the same for an orderly and a lost disconnect.
        QCOMPARE(disconnect->priority(), int(Vtl15Imo::kConnectionPriority));
        // The output starts as the opposite of the expected value, so a read that returned true
        // without writing anything would fail the comparison.
        bool read = !lost;
        QVERIFY(factory.readUnitDisconnect(*disconnect, &read));
        QCOMPARE(read, lost);
    }

    void accessPointReadGivesAddressAsText()
    {
        const Vtl15CmoFactory factory;
        const std::unique_ptr<Vtl15Imo> operation = factory.createGsmApnConfigRead();
        // The concrete class is needed here only to fill in the result; the factory then reads it
        // through the interface, and the address comes out as text.
        auto* read = dynamic_cast<Vtl15CmotGsmApnConfigRead*>(operation.get());
        QVERIFY(read != nullptr);
        read->setAddress(QHostAddress(QStringLiteral("10.1.2.3")));
        read->setPort(4001);
        QString address;
        quint16 port = 0;
        QVERIFY(factory.readGsmApnAddress(*operation, &address, &port));
        QCOMPARE(address, QStringLiteral("10.1.2.3"));
        QCOMPARE(port, quint16(4001));
    }

    // A connect is no disconnect, a write of the access point no read: the outputs stay.
    void otherOperationsAreNotRead()
    {
        const Vtl15CmoFactory factory;
        // The start values differ from false, an empty text and 0, so a read that cleared its
        // outputs before refusing would be noticed.
        bool lost = true;
        QVERIFY(!factory.readUnitDisconnect(Vtl15CmotUnitConnect(), &lost));
        QVERIFY(lost);
        Vtl15CmotGsmApnConfigWrite write;
        // The write operation carries an address too, so there would be something to copy. The
        // refusal must come from the class, not from an empty field.
        write.setAddress(QHostAddress(QStringLiteral("10.1.2.3")));
        QString address = QStringLiteral("kept");
        quint16 port = 7;
        QVERIFY(!factory.readGsmApnAddress(write, &address, &port));
        QCOMPARE(address, QStringLiteral("kept"));
        QCOMPARE(port, quint16(7));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CmoFactory)
#include "tst_vtl15cmofactory.moc"
