/*
 * Checks the properties that Vtl15Imo keeps for each kind of operation, the names of the kinds,
 * and the disconnect and equality rules of operation objects. The table and name tests call static
 * functions with plain numbers and need no object. The other two use the small subclasses below,
 * which all report the same kind, so that only class and key can tell them apart. The expected
 * table is written out here in full, so a changed property has to be changed in both places.
 */
#include "Vtl15Imo.h"
#include "VtlTest.h"

using namespace Vtl15;

namespace {

// A pair of classes of one kind, as a read and a write operation share an intermediate base.
class KeyedBase : public Vtl15Imo
{
public:
    explicit KeyedBase(int key)
        : m_key(key)
    {
    }
    Operation type() const override { return Operation_Harmonics; }
    // Here *this is a KeyedBase, so the comparison is made for this class and not for Keyed. The
    // key is looked at only in equals().
    bool isEqual(const Vtl15Imo& other) const override { return isEqualAs(*this, other); }
    // The type check comes first, so equal keys alone do not make two operations equal. Being
    // virtual, it lets a derived class compare more fields.
    virtual bool equals(const KeyedBase& other) const
    {
        return isSameType(other) && other.m_key == m_key;
    }
    // Takes the set kept for its own kind, so the disconnect test below runs against the real
    // table and not a set made up here.
    QSet<Status> toleratedStatuses() const override { return toleratedStatusesOf(type()); }

private:
    int m_key;
};

// Adds only clone() to the base; the constructor taking the key is inherited.
class Keyed final : public KeyedBase
{
public:
    using KeyedBase::KeyedBase;
    // Copies the key along with the rest; the new object belongs to the caller.
    Vtl15Imo* clone() const override { return new Keyed(*this); }
};

// The same kind, but not of the class the comparison is written for.
class Stranger final : public Vtl15Imo
{
public:
    Vtl15Imo* clone() const override { return new Stranger(*this); }
    Operation type() const override { return Operation_Harmonics; }
    // A constant is enough, as the equality test puts a Stranger only on the right-hand side.
    bool isEqual(const Vtl15Imo&) const override { return false; }
};

// A QSet has no fixed order, so its statuses are put in ascending order before they are compared
// with a list: -52 and -55 become -55, -52. The expected lists must be written in that order too.
QList<int> sorted(const QSet<Status>& statuses)
{
    QList<int> values;
    for (Status status : statuses)
        values.append(int(status));
    std::sort(values.begin(), values.end());
    return values;
}

} // namespace

class TstVtl15Imo : public QObject
{
    Q_OBJECT

private slots:
    // Checked against the operation table row by row: priority, removability (0 no, 1 yes,
    // 2 as built), tolerated statuses (ascending) and type-only equality.
    void masterTable_data()
    {
        // A plain int and not the enum, because the table also has rows for numbers without a
        // class.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("priority");
        QTest::addColumn<int>("removable");
        QTest::addColumn<QList<int>>("tolerated");
        QTest::addColumn<bool>("typeOnly");
        const QList<int> none;
        const QList<int> settings{-55, -52};
        // A clock set also survives a missing log (-56).
        const QList<int> clock{-56, -55, -52};
        // The access-code, key-lock code and access-point writes refuse malformed input before
        // anything is sent: that refusal (-5) leaves the analyzer connected.
        const QList<int> refusedInput{-5};
        // Tags each row with its kind number, so a failure names the kind concerned.
        const auto row = [](int kind, int priority, int removable, QList<int> tolerated,
                            bool typeOnly) {
            QTest::addRow("%d", kind) << kind << priority << removable << tolerated << typeOnly;
        };
        row(1, 100, 0, none, true);
        row(2, 100, 0, none, true);
        // Same priority as the two kinds before it, but equality here takes more than the type.
        row(3, 100, 0, none, false);
        // The live data operations keep the link through an answer of the wrong size.
        row(4, 0, 1, {-4}, false);
        row(5, 0, 1, {-4}, false);
        row(6, 0, 1, {-4}, false);
        row(7, 0, 1, {-4}, false);
        // Tolerates the same status as kinds 4 to 7, but has the default priority of 50 instead of
        // 0.
        row(8, 50, 1, {-4}, false);
        row(9, 50, 1, {-4}, false);
        row(10, 50, 1, none, true);
        row(11, 50, 0, settings, true);
        row(12, 50, 0, settings, true);
        row(13, 50, 0, settings, true);
        row(14, 50, 0, settings, true);
        row(15, 50, 1, settings, true);
        row(16, 50, 0, clock, true);
        row(17, 50, 0, none, false);
        row(18, 50, 0, none, false);
        row(19, 75, 0, {-51, -42, -7}, false);
        row(20, 50, 0, settings, true);
        row(21, 50, 0, settings, true);
        row(22, 50, 0, refusedInput, false);
        row(23, 50, 0, refusedInput, false);
        row(24, 50, 0, settings, true);
        row(25, 75, 0, none, false);
        row(26, 75, 0, none, false);
        row(27, 75, 0, none, true);
        row(28, 75, 0, none, false);
        row(29, 50, 0, {-7}, false);
        // The only kind whose removability depends on how the operation was built.
        // isRemovableKind() sees the number alone and must answer false for it, since the test
        // expects true for 1 only.
        row(30, 50, 2, none, false);
        row(31, 50, 0, none, false);
        row(32, 50, 1, {-23}, true);
        row(33, 50, 0, {-56, -55, -23}, false);
        row(34, 50, 0, {-23, -19}, false);
        row(35, 50, 0, {-61, -2}, true);
        row(36, 50, 0, {-16, -12, -2}, true);
        for (int kind = 37; kind <= 42; ++kind)
            row(kind, 50, 0, none, false);
        row(43, 50, 0, {-7}, false);
        row(44, 50, 0, {-7}, false);
        row(45, 50, 0, {-7}, false);
        row(46, 50, 0, none, false);
        row(47, 50, 0, refusedInput, false);
        row(48, 50, 0, none, false);
        row(49, 50, 0, none, false);
        row(50, 50, 0, {-21}, true);
        row(51, 50, 0, none, true);
        row(52, 50, 0, {-22}, false);
        row(53, 50, 0, {-56, -55, -23}, false);
        row(54, 50, 0, none, true);
        // No class: the defaults.
        row(0, 50, 0, none, false);
        // One past the last kind, 54: together with 0 it checks that numbers at either side of the
        // table get the defaults and not a neighbour's row.
        row(55, 50, 0, none, false);
    }
    void masterTable()
    {
        QFETCH(int, kind);
        QFETCH(int, priority);
        QFETCH(int, removable);
        QFETCH(QList<int>, tolerated);
        QFETCH(bool, typeOnly);
        const Vtl15Imo::KindProperties properties = Vtl15Imo::kindProperties(kind);
        QCOMPARE(properties.priority, priority);
        // The single-value functions must agree with the full properties, so the same expected
        // values are put to both.
        QCOMPARE(Vtl15Imo::defaultPriorityOf(kind), priority);
        QCOMPARE(int(properties.removability), removable);
        QCOMPARE(Vtl15Imo::isRemovableKind(kind), removable == 1);
        QCOMPARE(sorted(Vtl15Imo::toleratedStatusesOf(kind)), tolerated);
        QCOMPARE(properties.typeOnlyEquality, typeOnly);
    }

    void operationNames_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("warns");
        QTest::newRow("first") << 0 << QStringLiteral("Operation_Undefined") << false;
        QTest::newRow("batch") << 52 << QStringLiteral("Operation_Batch") << false;
        QTest::newRow("last") << 54 << QStringLiteral("Operation_GsmStatusRead") << false;
        // A gap inside the range: 53 has properties in the table above, yet its name comes out as
        // for an unknown number, with a warning.
        QTest::newRow("screen download has none") << 53 << QStringLiteral("??? [53]") << true;
        QTest::newRow("out of range") << 99 << QStringLiteral("??? [99]") << true;
    }
    void operationNames()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(bool, warns);
        // Announced only for rows that warn, as Qt Test fails a test whose expected message never
        // comes. The number is part of the message, so it is built from the row's kind.
        if (warns) {
            QTest::ignoreMessage(
                QtWarningMsg,
                qPrintable(QStringLiteral("invalid operation identifier: %1").arg(kind)));
        }
        QCOMPARE(Vtl15Imo::operationName(kind), name);
    }

    void disconnectUnlessTolerated()
    {
        Keyed operation(1);
        // A status that the set of Operation_Harmonics does not hold, so the link has to be
        // dropped.
        operation.setStatus(Status_Analyzer_FileMissing);
        QVERIFY(operation.requiresDisconnect());
        // Looked up by kind, apart from the operation above: a terminated batch is among the
        // tolerated outcomes.
        Vtl15Imo::KindProperties properties = Vtl15Imo::kindProperties(Vtl15Imo::Operation_Batch);
        QVERIFY(properties.tolerated.contains(Status_Terminated));
        // Success is in no set: the commanders ask only after a failure.
        operation.setStatus(Status_Ok);
        QVERIFY(operation.requiresDisconnect());
    }

    void equalityPattern()
    {
        // Equal needs the same class and the same key: 1 against 1 passes, 1 against 2 fails on
        // the key.
        const Keyed one(1);
        QVERIFY(one.isEqual(Keyed(1)));
        QVERIFY(!one.isEqual(Keyed(2)));
        // Same kind, other class: not equal whatever its fields.
        QVERIFY(!one.isEqual(Stranger()));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15Imo)
#include "tst_vtl15imo.moc"
