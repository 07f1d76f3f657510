/*
 * Checks which unit code a measure type gets from unitOf(), unitOfType() and makeValueTypeUnit().
 * Each data slot lists inputs with the code they must give, and the slot it belongs to runs the
 * lookup once per row. Warnings are watched in two ways: WarningCounter proves that a lookup stays
 * silent, and QTest::ignoreMessage() proves that a lookup warns. The two can't be mixed in one
 * test, because the counter replaces the message handler in which QTest matches the ignored
 * messages.
 */
#include "Vtl15CegValueTypeUnit.h"
#include "VtlTest.h"

using namespace Vtl15;

namespace {

// Channel and last argument are the same for all rows, so only the measure type can change a
// result. The rows go up to 255, the largest value a quint8 holds.
Vtl15CmgValueType ofType(int measureType)
{
    return Vtl15CmgValueType(quint8(measureType), MeasureChannel_L1N, 130);
}

// Counts the warnings written while it lives.
class WarningCounter final
{
public:
    // The count is static because a Qt message handler is a plain function without an object. It
    // therefore restarts from 0 here, and two counters alive at once would share it.
    WarningCounter()
    {
        s_count = 0;
        m_previous = qInstallMessageHandler(&WarningCounter::handle);
    }
    ~WarningCounter() { qInstallMessageHandler(m_previous); }
    int count() const { return s_count; }

private:
    static void handle(QtMsgType type, const QMessageLogContext&, const QString&)
    {
        // Nothing is handed on to the previous handler, so messages of other types stay out of the
        // test log too while a counter lives.
        if (type == QtWarningMsg)
            ++s_count;
    }

    static int s_count;
    QtMessageHandler m_previous = nullptr;
};

int WarningCounter::s_count = 0;

} // namespace

class TstVtl15CegValueTypeUnit : public QObject
{
    Q_OBJECT

private slots:
    void unitOf_data()
    {
        QTest::addColumn<int>("measureType");
        QTest::addColumn<int>("unit");
        QTest::newRow("voltage") << 0 << 1;
        QTest::newRow("voltage DC 202") << 202 << 1;
        QTest::newRow("rvc") << 37 << 1;
        QTest::newRow("negative sequence voltage") << 247 << 1;
        QTest::newRow("current") << 1 << 2;
        QTest::newRow("MCL") << 200 << 2;
        QTest::newRow("frequency 10 s") << 235 << 3;
        QTest::newRow("apparent 15 min") << 238 << 4;
        QTest::newRow("active negative") << 243 << 5;
        QTest::newRow("P harmonics") << 18 << 5;
        QTest::newRow("distortion budeanu") << 8 << 6;
        QTest::newRow("harmonic angle") << 17 << 7;
        QTest::newRow("phase jump") << 50 << 7;
        QTest::newRow("tdd") << 51 << 8;
        QTest::newRow("waveshape") << 49 << 8;
        QTest::newRow("apparent energy 15 min") << 195 << 9;
        QTest::newRow("active energy negative") << 240 << 10;
        QTest::newRow("reactive energy QC+ 15 min") << 220 << 11;
        QTest::newRow("temperature") << 36 << 13;
        QTest::newRow("K factor") << 24 << 0;
        QTest::newRow("tan phi 10 min") << 211 << 0;
        QTest::newRow("unknown quantity") << 255 << 0;
    }

    void unitOf()
    {
        QFETCH(int, measureType);
        QFETCH(int, unit);
        WarningCounter warnings;
        QCOMPARE(Vtl15CegValueTypeUnit::unitOf(ofType(measureType), false).code(), unit);
        // With true as the second argument the code is 8 in each row, even where the plain lookup
        // gives 0, as for 24 or 255.
        QCOMPARE(Vtl15CegValueTypeUnit::unitOf(ofType(measureType), true).code(), 8);
        QCOMPARE(warnings.count(), 0);
    }

    void typeWithoutUnitRowWarns_data()
    {
        QTest::addColumn<int>("measureType");
        for (int type : {38, 47, 130, 224, 230, 253, 254})
            QTest::newRow(qPrintable(QString::number(type))) << type;
    }

    void typeWithoutUnitRowWarns()
    {
        QFETCH(int, measureType);
        const QByteArray warning = "invalid type: " + QByteArray::number(measureType);
        // For type 38 the expected text is "invalid type: 38". QTest fails the test when the
        // message doesn't arrive, so the warning is required and not merely tolerated.
        QTest::ignoreMessage(QtWarningMsg, warning.constData());
        QCOMPARE(Vtl15CegValueTypeUnit::unitOf(ofType(measureType), false).code(), 0);
    }

    void unitOfType_data()
    {
        QTest::addColumn<int>("measureType");
        QTest::addColumn<int>("unit");
        QTest::newRow("voltage as unitOf") << 0 << 1;
        QTest::newRow("tdd as unitOf") << 51 << 8;
        // This lookup by the bare type knows fewer types than unitOf(): 37 and 202 give 1 there
        // and 0 here, 50 gives 7 there and 0 here.
        QTest::newRow("rvc has none") << 37 << 0;
        QTest::newRow("202 has none") << 202 << 0;
        QTest::newRow("active energy 15 min has none") << 221 << 0;
        QTest::newRow("reactive energy QL+ has none") << 46 << 0;
        QTest::newRow("reactive energy QC- 15 min has none") << 218 << 0;
        QTest::newRow("phase jump has none") << 50 << 0;
        QTest::newRow("waveshape has none") << 49 << 0;
        // The other way round for 224: unitOf() warns and gives 0, while this lookup gives 7.
        QTest::newRow("224 in degrees") << 224 << 7;
        QTest::newRow("225 in degrees") << 225 << 7;
        // unitOf() warns about 38; here it gives 0 silently, as the counter below checks.
        QTest::newRow("unknown type") << 38 << 0;
    }

    void unitOfType()
    {
        QFETCH(int, measureType);
        QFETCH(int, unit);
        WarningCounter warnings;
        QCOMPARE(Vtl15CegValueTypeUnit::unitOfType(quint8(measureType)).code(), unit);
        QCOMPARE(warnings.count(), 0);
    }

    void makeValueTypeUnit_data()
    {
        QTest::addColumn<int>("measureType");
        QTest::addColumn<int>("shownUnit");
        QTest::addColumn<int>("unit");
        QTest::newRow("absolute") << 1 << 0 << 2;
        QTest::newRow("shown 5") << 12 << 5 << 10;
        QTest::newRow("percent 1") << 1 << 1 << 8;
        QTest::newRow("percent 4") << 0 << 4 << 8;
    }

    void makeValueTypeUnit()
    {
        QFETCH(int, measureType);
        QFETCH(int, shownUnit);
        QFETCH(int, unit);
        // The shown unit decides whether the type matters: type 1 keeps its code 2 with shown unit
        // 0, but becomes 8 with shown unit 1.
        const Vtl15CmgValueTypeWithUnit series(ofType(measureType), Averaging_10min, shownUnit);
        QCOMPARE(Vtl15CegValueTypeUnit::makeValueTypeUnit(series).code(), unit);
    }

    void unknownShownUnitWarns_data()
    {
        QTest::addColumn<int>("shownUnit");
        // The default code isn't a known shown unit either, so a series left at it gives code 0
        // and a warning.
        QTest::newRow("default code") << int(Vtl15CmgValueTypeWithUnit::kDefaultUnit);
        QTest::newRow("6") << 6;
        QTest::newRow("negative") << -1;
    }

    void unknownShownUnitWarns()
    {
        QFETCH(int, shownUnit);
        const QByteArray warning =
            "invalid or unknown MeasureShownUnit: " + QByteArray::number(shownUnit);
        QTest::ignoreMessage(QtWarningMsg, warning.constData());
        const Vtl15CmgValueTypeWithUnit series(ofType(0), Averaging_10min, shownUnit);
        QCOMPARE(Vtl15CegValueTypeUnit::makeValueTypeUnit(series).code(), 0);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CegValueTypeUnit)
#include "tst_vtl15cegvaluetypeunit.moc"
