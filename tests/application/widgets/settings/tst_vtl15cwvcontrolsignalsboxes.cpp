// ctest-labels: gui
// The control signals page over the presenter's documents: its form, it shows each signal's flag,
// frequency and range, stores a user's change at once (an unchecked signal keeps its frequency
// and event settings), follows the nominal frequency and the EN 50160 flag, and is read-only for
// the analyzer's and the recording's settings.
#include "FakeRecordingAnalyzer.h"
#include "FormPlaces.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15Cps.h"
#include "Vtl15CwgAggregationCheckAvgMax.h"
#include "Vtl15CwgControlSignalsBox.h"
#include "Vtl15CwgDoubleSpinBox.h"
#include "Vtl15CwvControlSignalsBoxes.h"
#include "VtlTest.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>

using namespace Vtl15;

namespace {

// Returns a reference into the presenter's single settings object, so a write here is what a page
// loads at its next refresh(), and a page's store is visible here at once. Source 0 is the local
// document, 1 the analyzer's, 2 the recording's.
Vtl15CpsMeasurementPoint& point(int source)
{
    return Vtl15CagPresenterSettings::instance()->settings(source).currentMeasurementPoint();
}

// The search goes through all levels below checks(), so the layout of the check boxes does not
// matter. The result holds whole captions, and callers match a full caption, not a part of one.
QStringList checkTexts(const Vtl15CwgControlSignalsBox* box)
{
    QStringList texts;
    for (const QCheckBox* check : box->checks()->findChildren<QCheckBox*>())
        texts.append(check->text());
    return texts;
}

// Ends a user's edit of a spin box the way the box does after typing.
void finishEdit(Vtl15CwgDoubleSpinBox* box, double value)
{
    // The value must be in the box before the signal goes out, because the page reads the box when
    // it handles the signal. setValue() also applies the range: with a maximum of 3000, a value of
    // 5000 is already 3000 when the signal is emitted.
    box->setValue(value);
    emit box->signalChanged();
}

} // namespace

// Each test edits the presenter's shared documents through point(), builds its own page and calls
// refresh() to load them. User actions are played on the boxes and the result is read back from
// the document, not from the page, so both directions are covered. The documents outlive each page
// and each test, so a test starts from init() plus whatever earlier tests left in the fields
// init() does not write.
class TstVtl15CwvControlSignalsBoxes : public QObject
{
    Q_OBJECT

    FakeRecordingAnalyzer m_analyzer;

private slots:
    // Runs before every test function and every data row. Event settings, their units and the
    // nominal voltage are not written here.
    void init()
    {
        for (int source = 0; source < 3; ++source) {
            Vtl15CpsMeasurementPoint& p = point(source);
            p.general().setAnalyzer(&m_analyzer);
            // Code 0 is 50 Hz; the 5 to 3000 range that loadShowsDocument expects is the one for
            // this code.
            p.general().setNominalFrequency(0);
            p.general().setEn50160(false);
            // The two signals start with opposite flags and different frequencies, so a page that
            // mixed up UR1 and UR2 would fail the comparisons.
            p.general().setControlSignalUR1Enabled(true);
            p.general().setControlSignalUR2Enabled(false);
            p.additional().setControlSignalUR1Frequency(216.5);
            p.additional().setControlSignalUR2Frequency(1060.0);
        }
    }

    // The two boxes side by side by their object names, over a tall spacer.
    void formWidgets_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("place");
        QTest::newRow("UR1") << "groupBox_UR1"
                             << "Control Signal UR1"
                             << "gridLayout (0, 0)";
        QTest::newRow("UR2") << "groupBox_UR2"
                             << "Control Signal UR2"
                             << "gridLayout (0, 1)";
    }

    void formWidgets()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, place);
        Vtl15CwvControlSignalsBoxes page;
        // Looked up as a plain QWidget, so a box of the wrong class is found and then reported by
        // the class comparison rather than as missing.
        const auto* box = page.findChild<QWidget*>(name);
        QVERIFY(box);
        QCOMPARE(FormPlaces::widgetClass(box), QStringLiteral("Vtl15CwgControlSignalsBox"));
        QCOMPARE(FormPlaces::widgetText(box), text);
        QCOMPARE(FormPlaces::widgetPlace(box), place);
    }

    void formFrame()
    {
        Vtl15CwvControlSignalsBoxes page;
        QCOMPARE(page.objectName(), QStringLiteral("Vtl15CwvControlSignalsBoxes"));
        // The page is never shown in this test, so this is the size it has from construction, not
        // one given by a window.
        QCOMPARE(page.size(), QSize(398, 424));
        QVERIFY(page.windowTitle().isEmpty());
        auto* top = qobject_cast<QGridLayout*>(page.layout());
        QVERIFY(top);
        QCOMPARE(top->objectName(), QStringLiteral("gridLayout"));
        QCOMPARE(top->spacing(), 2);
        QCOMPARE(top->contentsMargins(), QMargins(2, 2, 2, 2));
        QCOMPARE(FormPlaces::spacerPlaces(top), QStringList{"gridLayout (1, 0)"});
        // itemAtPosition() gives null for an empty cell; the comparison above has already shown
        // that the spacer is there.
        QLayoutItem* spacer = top->itemAtPosition(1, 0);
        QCOMPARE(spacer->sizeHint(), QSize(20, 378));
        QVERIFY(spacer->expandingDirections() & Qt::Vertical);

        // The window's name for the page stays over a change of language; the titles are
        // translated under the form's name.
        page.setObjectName(QStringLiteral("controlSignals"));
        // Puts translated texts in brackets, but only for this context, so a title translated
        // under another name would come back without them. It has to exist before retranslate()
        // and stay alive during it, hence the named local.
        const FormPlaces::ContextTranslator translator("Vtl15CwvControlSignalsBoxes");
        page.retranslate();
        QCOMPARE(page.objectName(), QStringLiteral("controlSignals"));
        QCOMPARE(page.ur1Box()->title(), QStringLiteral("[Control Signal UR1]"));
        QCOMPARE(page.ur2Box()->title(), QStringLiteral("[Control Signal UR2]"));
    }

    void loadShowsDocument_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<bool>("editable");
        QTest::newRow("local") << 0 << true;
        QTest::newRow("analyzer") << 1 << false;
        QTest::newRow("recording") << 2 << false;
    }

    void loadShowsDocument()
    {
        QFETCH(int, source);
        QFETCH(bool, editable);
        // Differs from the 1060.0 that init() writes to all three documents, and goes into one of
        // them only. Showing 750.25 below therefore proves that the page reads the document of the
        // source given to setEditable().
        point(source).additional().setControlSignalUR2Frequency(750.25);
        Vtl15CwvControlSignalsBoxes page;
        // The source decides both which document refresh() loads and whether the boxes accept
        // input, so it is set first.
        page.setEditable(Vtl15IwvSettings::SourceType(source));
        page.refresh();

        QCOMPARE(page.ur1Box()->objectName(), QStringLiteral("groupBox_UR1"));
        QCOMPARE(page.ur2Box()->objectName(), QStringLiteral("groupBox_UR2"));
        QCOMPARE(page.ur1Box()->title(), QStringLiteral("Control Signal UR1"));
        QCOMPARE(page.ur2Box()->title(), QStringLiteral("Control Signal UR2"));
        QVERIFY(page.ur1Box()->isChecked());
        QVERIFY(!page.ur2Box()->isChecked());
        QCOMPARE(page.ur1Box()->frequencyValue(), 216.5);
        QCOMPARE(page.ur2Box()->frequencyValue(), 750.25);
        for (const Vtl15CwgControlSignalsBox* box : {page.ur1Box(), page.ur2Box()}) {
            QCOMPARE(box->frequencyMinimum(), 5.0);
            QCOMPARE(box->frequencyMaximum(), 3000.0);
            const auto* frequency =
                box->findChild<Vtl15CwgDoubleSpinBox*>(QStringLiteral("spinBox_frequencyValue"));
            QVERIFY(frequency);
            QCOMPARE(frequency->singleStep(), 0.01);
            // Read-only is checked on the spin boxes themselves: they still show the value and
            // range of the document, they just take no input.
            QCOMPARE(frequency->isReadOnly(), !editable);
            QCOMPARE(box->logEventsValueSpinBox()->isReadOnly(), !editable);
        }
    }

    // No setEditable() call here: a new page works on the local document and is editable.
    void userEditStoresAtOnce()
    {
        Vtl15CwvControlSignalsBoxes page;
        page.refresh();
        finishEdit(page.ur1Box()->findChild<Vtl15CwgDoubleSpinBox*>(
                       QStringLiteral("spinBox_frequencyValue")),
                   183.33);
        QCOMPARE(point(0).additional().controlSignalUR1Frequency(), 183.33);
        // One edit must not disturb the other signal's value.
        QCOMPARE(point(0).additional().controlSignalUR2Frequency(), 1060.0);

        // Unchecking a signal switches it off; its frequency stays stored.
        page.ur1Box()->setChecked(false);
        QVERIFY(!point(0).general().isControlSignalUR1Enabled());
        QCOMPARE(point(0).additional().controlSignalUR1Frequency(), 183.33);
        page.ur2Box()->setChecked(true);
        // Ticking UR2 stores and reloads the page, so UR1, unticked just before, must come back
        // unticked.
        QVERIFY(point(0).general().isControlSignalUR2Enabled());
        QVERIFY(!page.ur1Box()->isChecked()); // the reload shows the stored state

        // A frequency the range does not hold is clamped by the box before it is stored.
        finishEdit(page.ur2Box()->findChild<Vtl15CwgDoubleSpinBox*>(
                       QStringLiteral("spinBox_frequencyValue")),
                   5000.0);
        QCOMPARE(point(0).additional().controlSignalUR2Frequency(), 3000.0);
    }

    // Measure 33 is the event behind the UR1 box. The signal's flag and the event's flag are kept
    // apart, so switching the signal off must not erase the choice to log its events.
    void eventsOfUncheckedSignalAreStored()
    {
        Vtl15CwvControlSignalsBoxes page;
        page.refresh();
        // The events of a signal that is off cannot be logged.
        QVERIFY(!page.ur2Box()->logEventsCheckBox()->isEnabled());
        QVERIFY(page.ur1Box()->logEventsCheckBox()->isEnabled());
        // The signal is on but its events are not logged yet, so the check box is available while
        // the threshold part is still disabled.
        QVERIFY(!page.ur1Box()->logEventsThresholdLabel()->isEnabled());

        page.ur1Box()->logEventsCheckBox()->setChecked(true); // the user's click
        QVERIFY(point(0).event().isEventChecked(33));
        QVERIFY(page.ur1Box()->logEventsValueSpinBox()->isEnabled());
        QVERIFY(page.ur1Box()->logEventsThresholdLabel()->isEnabled());

        page.ur1Box()->setChecked(false);
        QVERIFY(!point(0).general().isControlSignalUR1Enabled());
        // With the signal off, the test reads the flag as kept in the document through
        // isEventCheckedStored(); isEventChecked() is asked again only once the signal is back on.
        QVERIFY(point(0).event().isEventCheckedStored(33));
        QCOMPARE(point(0).additional().controlSignalUR1Frequency(), 216.5);

        // Switched on again, the signal logs its events as before.
        page.ur1Box()->setChecked(true);
        QVERIFY(point(0).event().isEventChecked(33));
        QVERIFY(page.ur1Box()->logEventsCheckBox()->isChecked());
    }

    void unitChangeKeepsThreshold()
    {
        Vtl15CpsMeasurementPoint& p = point(0);
        // The reference for the conversion between the two units: 3 % of 230 V is 6.9 V.
        p.general().setNominalVoltageValue(230.0);
        p.event().setEventChecked(33, true);
        p.event().unitChoice().setUnitIndex(33, 1); // % Un
        p.event().setEventThreshold(33, 2, 254, 3.0);
        // The later comparison uses what the document holds after the write, not the literal 3.0.
        const double stored = p.event().eventThreshold(33, 2, 254);
        Vtl15CwvControlSignalsBoxes page;
        page.refresh();
        Vtl15CwgComboBox* unit = page.ur1Box()->logEventsUnitComboBox();
        QCOMPARE(unit->count(), 2);
        QCOMPARE(unit->currentIndex(), 1);
        const double shownInPercent = page.ur1Box()->logEventsValue();

        unit->setCurrentIndex(0); // the user's choice of volts
        // Setting the index from code is not enough to play a user's choice; the page is told
        // through this signal, sent after the index has changed.
        emit unit->signalChanged();
        QCOMPARE(p.event().unitChoice().unitIndex(33), 0);
        // The threshold shows in volts at once, and the next store reads it back unchanged.
        QVERIFY(!qFuzzyCompare(page.ur1Box()->logEventsValue(), shownInPercent));
        page.ur2Box()->setChecked(true);
        QVERIFY(p.general().isControlSignalUR2Enabled());
        // Ticking UR2 stores the whole page, including the UR1 threshold now shown in volts. If
        // 6.9 were taken as percent, the stored value would move from 3 to 6.9; the tolerance of
        // 0.01 only absorbs rounding in the box.
        QVERIFY(qAbs(p.event().eventThreshold(33, 2, 254) - stored) < 0.01);
    }

    void invalidNominalFrequencyFixesFrequencyAtZero()
    {
        // Each ignoreMessage() call covers one message and must come before the code that emits
        // it; an expected message that never arrives fails the test. Hence one call here for the
        // setter and another right before refresh().
        QTest::ignoreMessage(QtWarningMsg, "invalid frequency"); // from the event limits
        point(0).general().setNominalFrequency(3);
        if (point(0).general().nominalFrequencyCode() != 3)
            QSKIP("the document does not keep this nominal frequency code");
        Vtl15CwvControlSignalsBoxes page;
        QTest::ignoreMessage(QtWarningMsg, "invalid frequency");
        page.refresh();
        for (const Vtl15CwgControlSignalsBox* box : {page.ur1Box(), page.ur2Box()}) {
            // With minimum and maximum both 0 the box can hold nothing but 0, whatever frequency
            // is stored in the document.
            QCOMPARE(box->frequencyMinimum(), 0.0);
            QCOMPARE(box->frequencyMaximum(), 0.0);
            QCOMPARE(box->frequencyValue(), 0.0);
        }
    }

    void en50160RelabelsAverage()
    {
        Vtl15CwvControlSignalsBoxes page;
        page.refresh();
        // contains() on a string list compares whole entries, so "Average (and 3s)" does not count
        // as "Average" and the two checks really tell the captions apart.
        QVERIFY(checkTexts(page.ur1Box()).contains(QStringLiteral("Average")));
        QVERIFY(!checkTexts(page.ur1Box()).contains(QStringLiteral("Average (and 3s)")));

        point(0).general().setEn50160(true);
        // The flag was written straight to the document, so the page learns of it only by this
        // reload.
        page.refresh();
        for (const Vtl15CwgControlSignalsBox* box : {page.ur1Box(), page.ur2Box()}) {
            const QStringList texts = checkTexts(box);
            QVERIFY2(texts.contains(QStringLiteral("Average (and 3s)")),
                     qPrintable(texts.join(QLatin1Char(','))));
            QVERIFY(!texts.contains(QStringLiteral("Average")));
        }
        // Retranslating sets the captions anew and must choose the one for the current flag again,
        // not fall back to plain "Average".
        page.retranslate();
        QVERIFY(checkTexts(page.ur2Box()).contains(QStringLiteral("Average (and 3s)")));
        QCOMPARE(page.ur2Box()->title(), QStringLiteral("Control Signal UR2"));
    }
};

// The class with Q_OBJECT lives in this source file, so its moc output has to be included after
// it.
VTL_TEST_MAIN(TstVtl15CwvControlSignalsBoxes)
#include "tst_vtl15cwvcontrolsignalsboxes.moc"
