// The R26 analyzer-state record: the states it accepts, and the text forms of its state, power
// source and charging state that the logs print.

#include "VtlTest.h"

#include "Vtl15CmsR26AnalyzerState.h"

using namespace Vtl15;

class TstVtl15CmsR26AnalyzerState : public QObject
{
    Q_OBJECT

private slots:
    void aNewRecordIsStoppedOnAccumulator()
    {
        const Vtl15CmsR26AnalyzerState state;
        QCOMPARE(state.state(), Vtl15CmsR26AnalyzerState::AnalyzerState_Stopped);
        // The getter returns an int, and QCOMPARE wants the same type on both sides, hence the
        // cast.
        QCOMPARE(state.powerSource(), int(PowerSource_Accumulator));
        QCOMPARE(state.chargingState(), int(ChargingState_Done));
    }

    void setStateKeepsTheOldStateForAnUnknownValue()
    {
        Vtl15CmsR26AnalyzerState state;
        // 7 is the last value before the refused 8. It also puts the record in a state other than
        // the initial Stopped, so a refusal that reset the record would show.
        QVERIFY(state.setState(7));
        QCOMPARE(state.state(), Vtl15CmsR26AnalyzerState::AnalyzerState_Update);
        for (int value : {-1, 8, 255}) {
            // An announced message is used up by one match, so it is announced again on each pass
            // with that pass's value.
            QTest::ignoreMessage(
                QtWarningMsg,
                qPrintable(QStringLiteral("Invalid state identifier: %1").arg(value)));
            QVERIFY(!state.setState(value));
            QCOMPARE(state.state(), Vtl15CmsR26AnalyzerState::AnalyzerState_Update);
        }
    }

    void textForms()
    {
        // Known codes give the full C++ name including its scope, which is the class for states
        // and the namespace for the other two.
        QCOMPARE(Vtl15CmsR26AnalyzerState::stateName(0),
                 QStringLiteral("Vtl15CmsR26AnalyzerState::AnalyzerState_Unknown"));
        QCOMPARE(Vtl15CmsR26AnalyzerState::stateName(6),
                 QStringLiteral("Vtl15CmsR26AnalyzerState::AnalyzerState_EnterPin"));
        QCOMPARE(powerSourceName(PowerSource_Mains), QStringLiteral("Vtl15::PowerSource_Mains"));
        QCOMPARE(powerSourceName(PowerSource_Accumulator),
                 QStringLiteral("Vtl15::PowerSource_Accumulator"));
        QCOMPARE(chargingStateName(ChargingState_Precharging),
                 QStringLiteral("Vtl15::ChargingState_Precharging"));

        // For an unknown code the state text is fixed and the code appears in the warning alone,
        // whereas the other two functions put the code into the returned text as well.
        QTest::ignoreMessage(QtWarningMsg, "Unknown analyzer state identifier: 8");
        QCOMPARE(Vtl15CmsR26AnalyzerState::stateName(8), QStringLiteral("__Unknown_Identifier__"));
        QTest::ignoreMessage(QtWarningMsg, "Unknown power source identifier: 2");
        QCOMPARE(powerSourceName(2), QStringLiteral("??? [2]"));
        QTest::ignoreMessage(QtWarningMsg, "Unknown charging state identifier: 4");
        QCOMPARE(chargingStateName(4), QStringLiteral("??? [4]"));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CmsR26AnalyzerState)
#include "tst_vtl15cmsr26analyzerstate.moc"
