#include "BirchGroupTable.h"
#include "CebBirchCursor.h"
#include "CebBirchIterator.h"
#include "CebBirchKey.h"
#include "CebBirchKeySet.h"
#include "CebBirchLayout.h"
#include "VtlTest.h"

#include <QtCore/QtEndian>

#include <algorithm>
#include <vector>

using namespace Vtl15;

namespace {

constexpr quint64 kHalf = quint64(1) << 32;

// Group tables as they lie at the end of an index entry.
struct GroupBytes
{
    QByteArray ends;
    QByteArray uppers;

    GroupBytes(const std::vector<quint64>& groupEnds, const std::vector<quint32>& upperHalves)
    {
        for (quint64 end : groupEnds) {
            uchar bytes[8];
            qToLittleEndian<quint64>(end, bytes);
            ends.append(reinterpret_cast<const char*>(bytes), 8);
        }
        for (quint32 upper : upperHalves) {
            uchar bytes[4];
            qToLittleEndian<quint32>(upper, bytes);
            uppers.append(reinterpret_cast<const char*>(bytes), 4);
        }
    }

    BirchGroupTable table() const
    {
        return BirchGroupTable{reinterpret_cast<const uchar*>(ends.constData()),
                               reinterpret_cast<const uchar*>(uppers.constData()),
                               quint64(ends.size() / 8)};
    }
};

} // namespace

class TstCebBirchKeys : public QObject
{
    Q_OBJECT

private slots:
    void keyOrderAndText();
    void keySetSizes();
    void keySetMerge();
    void cursorFollowsGroups();
    void cursorWithoutBlock();
    void iteratorBisectsAcrossGroups();
};

void TstCebBirchKeys::keyOrderAndText()
{
    // Ordered as unsigned numbers: a key with the top bit set is above every smaller one.
    QVERIFY(CebBirchKey(1) < CebBirchKey(quint64(1) << 63));
    QVERIFY(!CebBirchKey().isValid());
    QVERIFY(CebBirchKey() == CebBirchKey::invalid());
    QCOMPARE(CebBirchKey(5).text(), QString("@") + QString(61, '0') + "101");
    QCOMPARE(CebBirchKey().text(), QString("@invalid"));
    QCOMPARE(CebBirchKey(quint64(1) << 63).text(), QString("@1") + QString(63, '0'));

    QString logged;
    QDebug(&logged) << CebBirchKey(5) << "next";
    QCOMPARE(logged, QString("@") + QString(61, '0') + "101 next ");
}

void TstCebBirchKeys::keySetSizes()
{
    CebBirchKeySet empty;
    QCOMPARE(empty.requiredBytes(), quint64(4));

    CebBirchKeySet keys;
    QCOMPARE(keys.add(kHalf + 5), Status_Ok);
    QCOMPARE(keys.add(kHalf + 7), Status_Ok);
    QCOMPARE(keys.add(2 * kHalf + 1), Status_Ok);
    QCOMPARE(keys.add(CebBirchKey::invalid()), Status_ArgumentInvalid);
    QCOMPARE(keys.keyCount(), quint64(3));
    QCOMPARE(keys.groupCount(), quint64(2));
    QCOMPARE(keys.requiredBytes(), quint64(40));

    // The smallest key and the largest valid one (one below the invalid key) are keys too.
    CebBirchKeySet edges;
    QCOMPARE(edges.add(quint64(0)), Status_Ok);
    QCOMPARE(edges.add(~quint64(0) - 1), Status_Ok);
    QCOMPARE(edges.upperHalves(), (QSet<quint32>{0u, 0xFFFFFFFFu}));
    QCOMPARE(edges.requiredBytes(), quint64(4 * (2 + 3 * 2 + 1)));
}

void TstCebBirchKeys::keySetMerge()
{
    CebBirchKeySet a;
    a.add(kHalf + 1);
    a.add(kHalf + 2);
    CebBirchKeySet b;
    b.add(kHalf + 3);
    b.add(2 * kHalf);
    b.add(2 * kHalf + 9);
    const CebBirchKeySet merged = CebBirchKeySet::merge(a, b);
    QCOMPARE(merged.keyCount(), quint64(5));
    QCOMPARE(merged.upperHalves(), (QSet<quint32>{1, 2}));
    QCOMPARE(a.keyCount(), quint64(2));
}

void TstCebBirchKeys::cursorFollowsGroups()
{
    // Records 0..4 have the upper half 7, records 5..9 the upper half 8.
    const GroupBytes groups({4, 9}, {7, 8});
    const std::vector<quint32> lows = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    CebBirchCursor cursor(groups.table());
    cursor.setBlock(lows.data(), 3, CebBirchPosition(0, 0, 3), unsigned(lows.size()), 0);
    quint64 key = 0;
    // The group is not known before the first step: no step back yet.
    QVERIFY(!cursor.previousInGroup(key));
    QCOMPARE(cursor.current(), CebBirchKey(7 * kHalf + 13));
    QCOMPARE(cursor.next(), CebBirchKey(7 * kHalf + 14));
    QVERIFY(cursor.previousInGroup(key));
    QCOMPARE(key, 7 * kHalf + 13);
    QCOMPARE(cursor.recordNumber(), quint64(3));
    QCOMPARE(cursor.next(), CebBirchKey(7 * kHalf + 14));
    QCOMPARE(cursor.next(), CebBirchKey(8 * kHalf + 15));
    QCOMPARE(cursor.recordNumber(), quint64(5));
    // Record 5 is the first of its group: the step back to record 4 is not the cursor's.
    QVERIFY(!cursor.previousInGroup(key));
    QCOMPARE(cursor.recordNumber(), quint64(5));
    QCOMPARE(cursor.next(), CebBirchKey(8 * kHalf + 16));
    QVERIFY(cursor.previousInGroup(key));
    QCOMPARE(key, 8 * kHalf + 15);

    // Started inside the second group, the first step finds the group by bisection; the run
    // begins at slot 7, so the cursor does not step back before it.
    cursor.setBlock(lows.data(), 7, CebBirchPosition(0, 0, 7), unsigned(lows.size()), 7);
    QCOMPARE(cursor.next(), CebBirchKey(8 * kHalf + 18));
    QVERIFY(cursor.previousInGroup(key));
    QCOMPARE(key, 8 * kHalf + 17);
    QVERIFY(!cursor.previousInGroup(key));
    QCOMPARE(cursor.next(), CebBirchKey(8 * kHalf + 18));
    QCOMPARE(cursor.next(), CebBirchKey(8 * kHalf + 19));
    // At the last slot the cursor answers the invalid key and stays.
    QCOMPARE(cursor.next(), CebBirchKey::invalid());
    QCOMPARE(cursor.recordNumber(), quint64(9));
    QCOMPARE(cursor.position(), CebBirchPosition(0, 0, 9));
}

void TstCebBirchKeys::cursorWithoutBlock()
{
    const GroupBytes groups({0}, {1});
    CebBirchCursor cursor(groups.table());
    QVERIFY(!cursor.hasBlock());
    QCOMPARE(cursor.current(), CebBirchKey::invalid());
    QCOMPARE(cursor.next(), CebBirchKey::invalid());
    QCOMPARE(cursor.recordNumber(), kBirchInvalidKey);
    QCOMPARE(cursor.position(), CebBirchPosition());

    // Without group tables a block is not taken.
    CebBirchCursor bare;
    const quint32 slot = 5;
    bare.setBlock(&slot, 0, CebBirchPosition(0, 0, 0), 1, 0);
    QVERIFY(!bare.hasBlock());
    quint64 key = 0;
    QVERIFY(!bare.previousInGroup(key));
}

void TstCebBirchKeys::iteratorBisectsAcrossGroups()
{
    // Ten keys in one leaf of a one-level index, the upper half changing after record 4.
    const CebBirchLayout layout(10, 16);
    const GroupBytes groups({4, 9}, {7, 8});
    const std::vector<quint32> lows = {10, 20, 30, 40, 50, 5, 15, 25, 35, 45};
    const CebBirchIterator begin(lows.data(), groups.table(), &layout, CebBirchPosition(0, 0, 0));
    const CebBirchIterator end = begin + 10;
    QCOMPARE(end - begin, std::ptrdiff_t(10));
    QCOMPARE(*(begin + 5), CebBirchKey(8 * kHalf + 5));

    // The lower halves alone are not ordered; the whole keys are.
    QCOMPARE(std::lower_bound(begin, end, CebBirchKey(7 * kHalf + 45)) - begin, std::ptrdiff_t(4));
    QCOMPARE(std::lower_bound(begin, end, CebBirchKey(8 * kHalf + 15)) - begin, std::ptrdiff_t(6));
    QCOMPARE(std::upper_bound(begin, end, CebBirchKey(8 * kHalf + 15)) - begin, std::ptrdiff_t(7));
    QCOMPARE(std::lower_bound(begin, end, CebBirchKey(9 * kHalf)) - begin, std::ptrdiff_t(10));

    QCOMPARE(*CebBirchIterator(), CebBirchKey::invalid());
}

VTL_TEST_MAIN_CORE(TstCebBirchKeys)
#include "tst_cebbirchkeys.moc"
