/*
 * Checks the batch, an ordered list of pointers to operations that belong to someone else, with a
 * processed and a postponed flag for each member. Cloning a batch copies the list and the flags
 * but not the members, so original and clone refer to the same operations. Whoever uses a batch or
 * its clone must therefore keep the members alive for as long as they are accessed through it.
 */
#include "Vtl15CmoiPointSize.h"
#include "Vtl15CmotBatch.h"
#include "Vtl15CmotDirectoryChange.h"
#include "Vtl15CmotDiskFormat.h"
#include "VtlTest.h"

#include <memory>

using namespace Vtl15;

class TstVtl15CmotBatch : public QObject
{
    Q_OBJECT

private slots:
    void membersAreAddedOnceAndInOrder()
    {
        Vtl15CmoiPointSize first;
        Vtl15CmotDirectoryChange second(QStringLiteral("/POINT1"));
        Vtl15CmoiPointSize equalToFirst;

        Vtl15CmotBatch batch;
        batch.addOperation(&first);
        batch.addOperation(nullptr);
        batch.addOperation(&second);
        batch.addOperation(&first);
        // Membership is by pointer: an equal operation of another task is a member of its own.
        batch.addOperation(&equalToFirst);
        // Five calls leave three members: the null pointer and the second append of the first
        // operation are ignored without an error.
        QCOMPARE(batch.count(), 3);
        QCOMPARE(batch.operations(), (QList<Vtl15Imo*>{&first, &second, &equalToFirst}));
    }

    void flagsAreStoredForMembersOnly()
    {
        Vtl15CmoiPointSize member;
        Vtl15CmoiPointSize stranger;
        Vtl15CmotBatch batch;
        batch.addOperation(&member);

        QVERIFY(!batch.isProcessed(&member));
        QVERIFY(!batch.isPostponed(&member));
        batch.setProcessed(&member, true);
        // The setters drop a flag for an operation that is not a member, and the getters answer
        // false for it, as they do for null. A caller gets no sign that the flag was not stored.
        batch.setPostponed(&stranger, true);
        batch.setProcessed(&stranger, true);
        QVERIFY(batch.isProcessed(&member));
        QVERIFY(!batch.isProcessed(&stranger));
        QVERIFY(!batch.isPostponed(&stranger));
        QVERIFY(!batch.isProcessed(nullptr));
    }

    void cloneSharesTheMembersAndCopiesTheFlags()
    {
        Vtl15CmotDiskFormat format(true);
        Vtl15CmoiPointSize size;
        Vtl15CmotBatch batch;
        batch.addOperation(&format);
        batch.addOperation(&size);
        batch.setProcessed(&format, true);
        batch.setPostponed(&size, true);

        // clone() returns a raw pointer that the caller owns. Deleting the clone must leave the
        // members alone, since here they are local variables.
        const std::unique_ptr<Vtl15Imo> copy(batch.clone());
        auto* clone = dynamic_cast<Vtl15CmotBatch*>(copy.get());
        QVERIFY(clone != nullptr);
        QVERIFY(clone->isEqual(batch));
        QCOMPARE(clone->operations().first(), static_cast<Vtl15Imo*>(&format));
        QVERIFY(clone->isProcessed(&format));
        QVERIFY(clone->isPostponed(&size));

        // The driver marks members in the clone it runs; the flags of the two then differ.
        clone->setProcessed(&size, true);
        // Equality includes the flags, so marking a member in one of the two batches is enough to
        // make them differ although the members are the same.
        QVERIFY(!clone->isEqual(batch));
        QVERIFY(!batch.isProcessed(&size));

        // A member's own status is set through the shared pointer.
        clone->operations().first()->setStatus(Status_Ok);
        // Unlike the flags, the status belongs to the operation itself, so a change made through
        // the clone is seen by everyone who holds that operation.
        QCOMPARE(format.status(), Status_Ok);
    }

    void equality()
    {
        Vtl15CmoiPointSize a;
        Vtl15CmoiPointSize b;
        Vtl15CmotBatch ab;
        // Both operations are built alike and only their addresses differ. The two batches hold
        // the same members in opposite order, and that alone makes them unequal.
        ab.addOperation(&a);
        ab.addOperation(&b);
        Vtl15CmotBatch ba;
        ba.addOperation(&b);
        ba.addOperation(&a);
        QVERIFY(!ab.isEqual(ba));
        QVERIFY(ab.isEqual(ab));
        // The comparison accepts an operation of any type; one that is no batch is simply unequal.
        QVERIFY(!ab.isEqual(a));
    }

    void clearForgetsMembersButLeavesThemAlone()
    {
        // The operation is declared outside the inner block, so it outlives the batch and can be
        // used after it.
        Vtl15CmotDiskFormat format(false);
        {
            Vtl15CmotBatch batch;
            batch.addOperation(&format);
            batch.setProcessed(&format, true);
            batch.clear();
            QCOMPARE(batch.count(), 0);
            QVERIFY(!batch.isProcessed(&format));
            // The member is added again after the clear so that the batch is destroyed with a
            // member in it; an empty batch would not show whether its destructor leaves members
            // alone.
            batch.addOperation(&format);
        }
        // The batch never owned the member: it is still usable after the batch is gone.
        QVERIFY(!format.backupNorms());
        QCOMPARE(format.type(), Vtl15Imo::Operation_DiskFormat);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CmotBatch)
#include "tst_vtl15cmotbatch.moc"
