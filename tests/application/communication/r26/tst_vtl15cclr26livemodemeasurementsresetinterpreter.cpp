// The R26 reset interpreter of the live measurements: which phase answers become the current and
// the reference record, for a new interpreter, after a reset of a primed one and after a reset of
// one never stepped; Done stays until a reset, a copy continues where its source stopped, and a
// state outside the machine falls back to Nieznany.

#include "VtlTest.h"

#include "Vtl15CclR26LiveModeMeasurementsResetInterpreter.h"
#include "Vtl15CmlR35LiveModeMeasurementsResetInterpreter.h"

using namespace Vtl15;

namespace {

using State = Vtl15CmlR35LiveModeMeasurementsResetInterpreter;

// One letter per answer: b both records, c current only, r reference only, - neither.
QString sequence(Vtl15ImlLiveModeMeasurementsResetInterpreter& interpreter, int answers)
{
    QString taken;
    for (int i = 0; i < answers; ++i) {
        interpreter.step();
        const bool current = interpreter.acceptsCurrentValues();
        const bool reference = interpreter.acceptsReferenceValues();
        taken += current && reference ? 'b' : current ? 'c' : reference ? 'r' : '-';
    }
    return taken;
}

} // namespace

class TstVtl15CclR26LiveModeMeasurementsResetInterpreter : public QObject
{
    Q_OBJECT

private slots:
    void resetTable_data()
    {
        QTest::addColumn<int>("stepsBeforeReset");
        QTest::addColumn<bool>("reset");
        QTest::addColumn<QString>("taken");
        QTest::newRow("new") << 0 << false << QStringLiteral("b--bcc");
        QTest::newRow("reset of a primed one") << 3 << true << QStringLiteral("--bccc");
        QTest::newRow("reset of one never stepped") << 0 << true << QStringLiteral("b--bcc");
        QTest::newRow("reset while done") << 8 << true << QStringLiteral("--bccc");
    }

    void resetTable()
    {
        QFETCH(int, stepsBeforeReset);
        QFETCH(bool, reset);
        QFETCH(QString, taken);
        Vtl15CclR26LiveModeMeasurementsResetInterpreter interpreter;
        QCOMPARE(interpreter.state(), int(State::Nieznany));
        QVERIFY(!interpreter.isPrimed());
        sequence(interpreter, stepsBeforeReset);
        if (reset) {
            interpreter.reset();
            QCOMPARE(interpreter.state(), int(State::Initial));
        }
        QCOMPARE(sequence(interpreter, taken.size()), taken);
        QCOMPARE(interpreter.state(), int(State::Done));
    }

    void copyContinuesTheSequence()
    {
        Vtl15CclR26LiveModeMeasurementsResetInterpreter source;
        sequence(source, 1);
        source.reset();
        QCOMPARE(sequence(source, 1), QStringLiteral("-"));
        Vtl15CclR26LiveModeMeasurementsResetInterpreter copy(source.state(), source.isPrimed());
        QCOMPARE(sequence(copy, 4), QStringLiteral("-bcc"));
        QCOMPARE(sequence(source, 4), QStringLiteral("-bcc"));
    }

    void foreignStateFallsBack()
    {
        Vtl15CclR26LiveModeMeasurementsResetInterpreter interpreter(17, true);
        interpreter.step();
        QCOMPARE(interpreter.state(), int(State::Nieznany));
        QVERIFY(interpreter.acceptsReferenceValues());
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CclR26LiveModeMeasurementsResetInterpreter)
#include "tst_vtl15cclr26livemodemeasurementsresetinterpreter.moc"
