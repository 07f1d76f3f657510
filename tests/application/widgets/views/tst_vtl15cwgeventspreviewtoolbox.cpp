// ctest-labels: gui
// The events preview's tool box: the "Plots" button follows its three actions, "Reports" its
// one, every action sends its own signal, and the new-window check box.
#include "Vtl15CwgEventsPreviewToolbox.h"
#include "VtlTest.h"

#include <QtWidgets/QAction>
#include <QtWidgets/QToolButton>

using namespace Vtl15;

// Checks how the tool box keeps its two buttons in step with the actions they carry, and what
// triggering an action emits. The enabled-state test is data-driven: Qt Test runs it once for each
// row of the slot with the same name plus _data, on a new box each time. The signal test first
// checks how buttons and actions are set up, then triggers actions while spies listen, and ends
// with the new-window flag.
class TstVtl15CwgEventsPreviewToolbox : public QObject
{
    Q_OBJECT

private slots:
    void plotButtonFollowsItsActions_data();
    void plotButtonFollowsItsActions();
    void actionsSendTheirSignals();
};

void TstVtl15CwgEventsPreviewToolbox::plotButtonFollowsItsActions_data()
{
    QTest::addColumn<bool>("valueDuration");
    QTest::addColumn<bool>("ansiCbema");
    QTest::addColumn<bool>("waveform");
    QTest::addColumn<bool>("plots");
    // The plots value is the OR of the three flags before it: one enabled action is enough for the
    // button, and only this row expects it disabled.
    QTest::newRow("all off") << false << false << false << false;
    QTest::newRow("value/duration") << true << false << false << true;
    QTest::newRow("ANSI/CBEMA") << false << true << false << true;
    QTest::newRow("waveform") << false << false << true << true;
    QTest::newRow("all on") << true << true << true << true;
}

void TstVtl15CwgEventsPreviewToolbox::plotButtonFollowsItsActions()
{
    QFETCH(bool, valueDuration);
    QFETCH(bool, ansiCbema);
    QFETCH(bool, waveform);
    QFETCH(bool, plots);
    Vtl15CwgEventsPreviewToolbox box;
    box.setValueDurationEnabled(valueDuration);
    box.setAnsiCbemaEnabled(ansiCbema);
    box.setWaveformEnabled(waveform);
    QCOMPARE(box.plotButton()->isEnabled(), plots);
    QCOMPARE(box.waveformAction()->isEnabled(), waveform);
    // Plots is compared again after Reports goes off, since the two buttons must not affect each
    // other: in the "all on" row it has to stay enabled.
    box.setUserReportEnabled(false);
    QVERIFY(!box.reportButton()->isEnabled());
    QCOMPARE(box.plotButton()->isEnabled(), plots);
    box.setUserReportEnabled(true);
    QVERIFY(box.reportButton()->isEnabled());
}

void TstVtl15CwgEventsPreviewToolbox::actionsSendTheirSignals()
{
    Vtl15CwgEventsPreviewToolbox box;
    // The outer parentheses keep the commas of the braced list from splitting the macro's
    // arguments. Comparing lists also fixes the order of the actions.
    QCOMPARE(
        box.plotButton()->actions(),
        (QList<QAction*>{box.valueDurationAction(), box.ansiCbemaAction(), box.waveformAction()}));
    QCOMPARE(box.reportButton()->actions(), QList<QAction*>{box.userReportAction()});
    for (QToolButton* button : {box.plotButton(), box.reportButton()}) {
        QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
        QCOMPARE(button->popupMode(), QToolButton::InstantPopup);
    }
    QCOMPARE(box.valueDurationAction()->shortcut(), QKeySequence(QStringLiteral("Alt+T")));
    QCOMPARE(box.ansiCbemaAction()->shortcut(), QKeySequence(QStringLiteral("Alt+Shift+T")));
    QCOMPARE(box.waveformAction()->text(), QStringLiteral("Waveform"));

    // A spy records only what is emitted after its construction, so all four must exist before the
    // first trigger.
    QSignalSpy plot(&box, &Vtl15CwgEventsPreviewToolbox::signalShowPlot);
    QSignalSpy level(&box, &Vtl15CwgEventsPreviewToolbox::signalShowLevelPeriod);
    QSignalSpy ansi(&box, &Vtl15CwgEventsPreviewToolbox::signalShowAnsiCbema);
    QSignalSpy report(&box, &Vtl15CwgEventsPreviewToolbox::signalReportUser);
    box.ansiCbemaAction()->trigger();
    box.userReportAction()->trigger();
    // The zero counts show that neither trigger reaches a signal belonging to another action.
    QCOMPARE(plot.count(), 0);
    QCOMPARE(level.count(), 0);
    QCOMPARE(ansi.count(), 1);
    QCOMPARE(report.count(), 1);

    QVERIFY(!box.isNewWindow());
    box.setNewWindow(true);
    QVERIFY(box.isNewWindow());
}

VTL_TEST_MAIN(TstVtl15CwgEventsPreviewToolbox)
#include "tst_vtl15cwgeventspreviewtoolbox.moc"
