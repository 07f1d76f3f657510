// The short names of the live-plot component: phase names under the two naming conventions, the
// harmonic and distortion names, and the three-digit number text.
#include "VtlTest.h"
#include "ZulCegValueTypeNamer.h"

#include <QtTest/QtTest>

using namespace Zul;
using Vtl15::Vtl15CmgValueType;

namespace {

// The value type's constructor takes the order before the flag; this helper swaps them because the
// phase names need the flag and seldom an order.
Vtl15CmgValueType vt(quint8 type, quint8 channel, bool flagged = false, int order = -1)
{
    return Vtl15CmgValueType(type, channel, 131, order, flagged);
}

} // namespace

class TstZulCegValueTypeNamer : public QObject
{
    Q_OBJECT

private slots:
    // The star column holds a channel code, not a yes or no: 8 marks the second phase, wherever
    // that phase appears in a name. A flagged value type brings a star of its own.
    void phaseNames_data()
    {
        QTest::addColumn<quint8>("naming");
        QTest::addColumn<Vtl15CmgValueType>("valueType");
        QTest::addColumn<quint8>("star");
        QTest::addColumn<QString>("name");
        // The two naming codes in use: 2 writes phases as L1, L2, L3 and 3 writes them as A, B, C.
        const quint8 l = 2;
        const quint8 a = 3;
        QTest::newRow("L 0") << l << vt(0, 0) << quint8(0) << "L1";
        QTest::newRow("L 1 star") << l << vt(0, 1) << quint8(8) << "L2*";
        QTest::newRow("L 4") << l << vt(0, 4) << quint8(0) << "L1-2";
        // Channel 4 is the pair L1-2 for type 0, but type 4 names only its first phase. The star
        // for the second phase then has nothing to mark.
        QTest::newRow("L 4 frequency") << l << vt(4, 4) << quint8(8) << "L1";
        // Inside a pair the star follows the phase it marks. The letter convention leaves it out:
        // the same input gives B-C there.
        QTest::newRow("L 5 star") << l << vt(0, 5) << quint8(8) << "L2*-3";
        QTest::newRow("L 7 flagged") << l << vt(1, 7, true) << quint8(0) << "*L1";
        QTest::newRow("L 7 plain") << l << vt(1, 7) << quint8(0) << "L1";
        // The measure type decides what channel 8 means: TOTAL for type 0, the second phase for
        // type 1.
        QTest::newRow("L 8 voltage") << l << vt(0, 8) << quint8(0) << "TOTAL";
        QTest::newRow("L 8 current star") << l << vt(1, 8) << quint8(8) << "L2*";
        QTest::newRow("L 10 flagged") << l << vt(1, 10, true) << quint8(0) << "*N";
        QTest::newRow("L 12 star") << l << vt(0, 12) << quint8(8) << "L2*-PE";
        // Channel 14 adds no text of its own here, so the star of the flag stands alone.
        QTest::newRow("L 14 flagged") << l << vt(1, 14, true) << quint8(0) << "*";
        QTest::newRow("L 15") << l << vt(0, 15) << quint8(0) << "AC/DC";
        QTest::newRow("L 17") << l << vt(0, 17) << quint8(0) << "AC";
        QTest::newRow("L 18") << l << vt(0, 18) << quint8(0) << "";
        QTest::newRow("L 254") << l << vt(0, 254) << quint8(0) << "any";
        // Type 20 names the poles instead of phases. Only channels 0, 8 and 4 have a text; the
        // others give an empty name, even 254, which otherwise reads "any".
        QTest::newRow("L dc 0") << l << vt(20, 0) << quint8(0) << "L+";
        QTest::newRow("L dc 8") << l << vt(20, 8) << quint8(0) << "L-";
        QTest::newRow("L dc 4") << l << vt(20, 4) << quint8(0) << "L+/L-";
        QTest::newRow("L dc 2") << l << vt(20, 2) << quint8(0) << "";
        QTest::newRow("L dc 254") << l << vt(20, 254) << quint8(0) << "";
        QTest::newRow("A 0") << a << vt(0, 0) << quint8(0) << "A";
        QTest::newRow("A 1 star") << a << vt(0, 1) << quint8(8) << "B*";
        QTest::newRow("A 3") << a << vt(0, 3) << quint8(0) << "N-PE";
        QTest::newRow("A 4 frequency") << a << vt(4, 4) << quint8(0) << "A";
        QTest::newRow("A 5 star") << a << vt(0, 5) << quint8(8) << "B-C";
        QTest::newRow("A 7 flagged") << a << vt(1, 7, true) << quint8(0) << "*A";
        QTest::newRow("A 7 plain") << a << vt(1, 7) << quint8(0) << "A";
        QTest::newRow("A 8 voltage") << a << vt(0, 8) << quint8(0) << "TOTAL";
        // The flag puts its star behind B but in front of A, as the row for channel 7 shows.
        QTest::newRow("A 8 flagged") << a << vt(1, 8, true) << quint8(0) << "B*";
        QTest::newRow("A 8 plain") << a << vt(1, 8) << quint8(0) << "B";
        QTest::newRow("A 12 star") << a << vt(0, 12) << quint8(8) << "B*-PE";
        // Channel 15 has a text only under the first convention.
        QTest::newRow("A 15") << a << vt(0, 15) << quint8(0) << "";
        QTest::newRow("A 254") << a << vt(0, 254) << quint8(0) << "any";
        // The letter convention has no pole names, so channel 0 stays A for type 20 too.
        QTest::newRow("A dc 0") << a << vt(20, 0) << quint8(0) << "A";
        // Codes other than 2 and 3 give an empty name for all channels tried, 254 included.
        QTest::newRow("other 0") << quint8(0) << vt(0, 0) << quint8(0) << "";
        QTest::newRow("other 254") << quint8(1) << vt(0, 254) << quint8(0) << "";
    }
    void phaseNames()
    {
        QFETCH(quint8, naming);
        QFETCH(Vtl15CmgValueType, valueType);
        QFETCH(quint8, star);
        // The namer is given the address of the naming code, so that variable must outlive it.
        const ZulCegValueTypeNamer namer(&naming);
        QTEST(namer.phaseName(valueType, star), "name");
    }

    void theConventionIsReadAtEveryCall()
    {
        quint8 naming = 2;
        const ZulCegValueTypeNamer namer(&naming);
        QCOMPARE(namer.phaseName(vt(0, 2), 0), QString("L3"));
        // Changing the variable is enough: the same namer answers L3 before and C after, which
        // would fail if it copied the code when built.
        naming = 3;
        QCOMPARE(namer.phaseName(vt(0, 2), 0), QString("C"));
    }

    void harmonicNames_data()
    {
        QTest::addColumn<Vtl15CmgValueType>("valueType");
        QTest::addColumn<QString>("name");
        QTest::newRow("U h5") << vt(15, 0, false, 5) << "Uh5";
        QTest::newRow("I h7") << vt(16, 7, false, 7) << "Ih7";
        QTest::newRow("P h2") << vt(18, 7, false, 2) << "Ph2";
        QTest::newRow("Q h3") << vt(19, 7, false, 3) << "Qh3";
        // The order is kept as a signed byte, so 255 comes back as -1 and is printed that way.
        QTest::newRow("order byte 255") << vt(15, 0, false, 255) << "Uh-1";
        // The distortion types carry no order in their name.
        QTest::newRow("THD U") << vt(22, 0) << "THDU";
        QTest::newRow("THD I") << vt(23, 7) << "THDI";
    }
    void harmonicNames()
    {
        QFETCH(Vtl15CmgValueType, valueType);
        QTEST(ZulCegValueTypeNamer::harmonicName(valueType), "name");
    }

    void otherMeasureTypesTakeTheQuantityName()
    {
        // The exact quantity texts are left open here; they need only exist and differ between two
        // types.
        QVERIFY(!ZulCegValueTypeNamer::harmonicName(vt(0, 0)).isEmpty());
        QVERIFY(ZulCegValueTypeNamer::harmonicName(vt(0, 0))
                != ZulCegValueTypeNamer::harmonicName(vt(1, 7)));
    }

    // The decimals shrink as the value grows: three below 10, two below 100, one at 100 and none
    // at 1234. So 99.5 becomes 99.50 and 100 becomes 100.0. Zero and negative values get no
    // decimals, which turns -2.4 into -2.
    void threeDigits_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("0.01234") << 0.01234 << "0.012";
        QTest::newRow("0.5") << 0.5 << "0.500";
        QTest::newRow("1") << 1.0 << "1.000";
        QTest::newRow("9.999") << 9.999 << "9.999";
        QTest::newRow("10") << 10.0 << "10.00";
        QTest::newRow("99.5") << 99.5 << "99.50";
        QTest::newRow("100") << 100.0 << "100.0";
        QTest::newRow("1234.4") << 1234.4 << "1234";
        QTest::newRow("0") << 0.0 << "0";
        QTest::newRow("negative") << -2.4 << "-2";
    }
    void threeDigits()
    {
        QFETCH(double, value);
        QTEST(ZulCegValueTypeNamer::threeDigits(value, 3), "text");
    }
};

VTL_TEST_MAIN_CORE(TstZulCegValueTypeNamer)
#include "tst_zulcegvaluetypenamer.moc"
