// ctest-labels: gui
// The transformer editor and its two controllers over a real settings document: the computed
// quantity follows the calculator buttons, the stored ratings follow the quantity computed, a
// load shows the document without reporting a change, an unavailable transducer keeps its
// flag, and the voltage transformer's ratio drives the upper threshold of measure 35.
#include "FakeRecordingAnalyzer.h"
#include "TransducerSettingsWidgetController.h"
#include "TransducerWidget.h"
#include "Vtl15Cps.h"
#include "Vtl15CwgDoubleSpinBox.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>
#include <QtWidgets/QRadioButton>

#include <cmath>
#include <limits>
#include <memory>

using namespace Vtl;

namespace {

// Drives a TransducerWidget through its controllers the way a settings page would: the document is
// prepared, load() copies its ratings into the boxes, the boxes or compute buttons are changed,
// and store() writes the result back. The expectations are then read from the document or from the
// widget, so both directions of the transfer are covered. A document has to be prepared before it
// is loaded, because whether a transducer is available depends on its general section. Controllers
// hold a pointer to a widget that the test owns, and store() takes whatever the widget shows at
// that moment.
constexpr int kMeasure35 = 35;
constexpr int kUpper = 2;
constexpr int kAny = 254;

} // namespace

// Qt Test runs the private slots one after another on a single object and calls the slot with the
// _data suffix first to fill the rows of its test. The analyzer is a member, so it outlives the
// documents that the tests create locally and that are given its address.
class TstTransducerWidget : public QObject
{
    Q_OBJECT

    FakeRecordingAnalyzer m_analyzer;

    // Brings a fresh document into a state in which both transducers can be edited. The returned
    // reference points into the document, so it is valid just as long as the document lives.
    Vtl15::Vtl15CpsGeneral& prepare(Vtl15::Vtl15Cps& document)
    {
        Vtl15::Vtl15CpsGeneral& general = document.currentMeasurementPoint().general();
        general.setAnalyzer(&m_analyzer);
        // With this value the transducers can be edited. unavailableTransducerKeepsItsFlag()
        // overwrites it afterwards with 2 to get the opposite case.
        general.setNominalFrequency(0);
        general.setClampsType(1);
        return general;
    }

private slots:
    void construction()
    {
        TransducerWidget widget(QStringLiteral("Voltage transformer"), QStringLiteral("V"));
        QVERIFY(widget.isCheckable());
        QVERIFY(widget.isChecked());
        QCOMPARE(widget.title(), QStringLiteral("Voltage transformer"));
        QCOMPARE(widget.unit(), QStringLiteral("V"));
        // The ratio is the computed quantity from the start, which is why its box is the disabled
        // one of the three below.
        QCOMPARE(widget.computedQuantity(), int(TransducerWidget::Quantity_Ratio));
        QVERIFY(widget.primaryBox()->isEnabled());
        QVERIFY(widget.secondaryBox()->isEnabled());
        QVERIFY(!widget.ratioBox()->isEnabled());
        QCOMPARE(widget.secondaryBox()->decimals(), 2);
        QCOMPARE(widget.ratioBox()->decimals(), 2);
        // At least its English width, whatever its rows need.
        QVERIFY(widget.minimumSizeHint().width() >= 242);
        QCOMPARE(TransducerWidget().unit(), QStringLiteral("A"));
    }

    void computedQuantity_data()
    {
        QTest::addColumn<int>("computed");
        QTest::addColumn<double>("primary");
        QTest::addColumn<double>("secondary");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("storedPrimary");
        QTest::addColumn<double>("storedSecondary");
        // The ratio of 1 typed last goes into the computed box and must leave the ratings alone:
        // 15000 and 100 are stored, not a pair that fits a ratio of 1.
        QTest::newRow("ratio computed") << 2 << 15000.0 << 100.0 << 1.0 << 15000.0 << 100.0;
        // The primary typed as 1 is replaced by secondary times ratio, 100 * 20 = 2000.
        QTest::newRow("primary computed") << 0 << 1.0 << 100.0 << 20.0 << 2000.0 << 100.0;
        // The secondary typed as 1 is replaced by primary over ratio, 400 / 80 = 5.
        QTest::newRow("secondary computed") << 1 << 400.0 << 1.0 << 80.0 << 400.0 << 5.0;
    }

    void computedQuantity()
    {
        QFETCH(int, computed);
        QFETCH(double, primary);
        QFETCH(double, secondary);
        QFETCH(double, ratio);
        QFETCH(double, storedPrimary);
        QFETCH(double, storedSecondary);

        Vtl15::Vtl15Cps document;
        Vtl15::Vtl15CpsGeneral& general = prepare(document);
        TransducerWidget widget;
        CurrentTransducerSettingsWidgetController controller(&widget);
        controller.load(0, document);
        QVERIFY(!widget.isChecked()); // not used yet
        widget.setChecked(true);      // an unchecked group disables its boxes
        widget.computeButton(computed)->setChecked(true);
        QCOMPARE(widget.computedQuantity(), computed);
        // Quantities 0, 1 and 2 are primary, secondary and ratio. Exactly one box may be disabled,
        // the one whose value follows from the other two.
        for (int quantity = 0; quantity < 3; ++quantity) {
            Vtl15::Vtl15CwgDoubleSpinBox* box = quantity == 0 ? widget.primaryBox()
                : quantity == 1                               ? widget.secondaryBox()
                                                              : widget.ratioBox();
            QCOMPARE(box->isEnabled(), quantity != computed);
        }
        // setValue() also works on a disabled box, so the three values can be set in the same
        // order in each row. The computed one has to give way to the others by the time store()
        // reads the boxes.
        widget.primaryBox()->setValue(primary);
        widget.secondaryBox()->setValue(secondary);
        widget.ratioBox()->setValue(ratio);
        controller.store(document);
        QCOMPARE(general.currentTransducer().primary(), storedPrimary);
        QCOMPARE(general.currentTransducer().secondary(), storedSecondary);
        QVERIFY(general.currentTransducer().isChecked());
    }

    void loadShowsDocumentSilently()
    {
        Vtl15::Vtl15Cps document;
        Vtl15::Vtl15CpsGeneral& general = prepare(document);
        general.voltageTransducer().setChecked(true);
        general.voltageTransducer().setPrimary(20000);
        general.voltageTransducer().setSecondary(100);
        TransducerWidget widget;
        // The widget starts out different from the document, unchecked and with another computed
        // quantity, so a load that leaked its changes would show up in the spy and in the counter.
        widget.setChecked(false);
        widget.computeButton(TransducerWidget::Quantity_Primary)->setChecked(true);
        VoltageTransducerSettingsWidgetController controller(&widget);
        int changes = 0;
        controller.setChangeHandler([&changes]() { ++changes; });
        QSignalSpy spy(&widget, &TransducerWidget::valueChanged);

        controller.load(0, document);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(changes, 0);
        // A load that left the widget's signals blocked would pass the two silent checks above and
        // then swallow the user's edits.
        QVERIFY(!widget.signalsBlocked());
        QVERIFY(widget.isEnabled());
        QVERIFY(widget.isChecked());
        QCOMPARE(widget.primaryBox()->value(), 20000.0);
        QCOMPARE(widget.secondaryBox()->value(), 100.0);
        // 20000 / 100 = 200. The ratio comes from the loaded ratings although the primary is the
        // computed quantity here; otherwise the primary would be derived from an old ratio.
        QCOMPARE(widget.ratioBox()->value(), 200.0);
        QCOMPARE(widget.primaryBox()->maximum(), 1000000.0);
        QCOMPARE(widget.ratioBox()->minimum(), 0.01);
        // The user's choice of the computed quantity survives a load.
        QCOMPARE(widget.computedQuantity(), int(TransducerWidget::Quantity_Primary));

        // With the primary computed, this one edit also moves the primary, to 50 * 200 = 10000 by
        // the rule computedQuantity() checks. The handler must still run once, not once per box.
        widget.secondaryBox()->setValue(50);
        QCOMPARE(changes, 1);
    }

    // The ratio shown is the quotient of the ratings shown, also where the boxes bring the
    // document's ratings into their ranges: ratings not set yet read as a ratio of 1, and as
    // small ratings, not as the boxes' maximum.
    void shownRatioIsPrimaryOverSecondary_data()
    {
        QTest::addColumn<bool>("voltage");
        QTest::addColumn<double>("primary");
        QTest::addColumn<double>("secondary");
        QTest::addColumn<double>("ratio");
        // NaN stands for a rating that has not been set.
        const double unset = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("voltage not set") << true << unset << unset << 1.0;
        QTest::newRow("current not set") << false << unset << unset << 1.0;
        QTest::newRow("voltage 20 kV / 100 V") << true << 20000.0 << 100.0 << 200.0;
        QTest::newRow("current 400 A / 5 A") << false << 400.0 << 5.0 << 80.0;
        // The plain quotient would be 200000 / 5 = 40000. The expected 20000 belongs to a primary
        // of 100000, so the ratio has to be taken after the box has limited the primary.
        QTest::newRow("current primary above its range") << false << 200000.0 << 5.0 << 20000.0;
    }

    void shownRatioIsPrimaryOverSecondary()
    {
        QFETCH(bool, voltage);
        QFETCH(double, primary);
        QFETCH(double, secondary);
        QFETCH(double, ratio);
        Vtl15::Vtl15Cps document;
        Vtl15::Vtl15CpsGeneral& general = prepare(document);
        // The casts give both branches the same base type, so one reference can stand for either
        // transducer in the rest of the test.
        Vtl15::Vtl15IpsTransducer& transducer = voltage
            ? static_cast<Vtl15::Vtl15IpsTransducer&>(general.voltageTransducer())
            : static_cast<Vtl15::Vtl15IpsTransducer&>(general.currentTransducer());
        transducer.setPrimary(primary);
        transducer.setSecondary(secondary);
        // Declared before the controller, so it is destroyed after it and the controller's pointer
        // stays valid.
        TransducerWidget widget;
        std::unique_ptr<SettingsWidgetController> controller;
        if (voltage)
            controller = std::make_unique<VoltageTransducerSettingsWidgetController>(&widget);
        else
            controller = std::make_unique<CurrentTransducerSettingsWidgetController>(&widget);
        controller->load(0, document);
        const QString shown = QStringLiteral("%1 / %2 / %3")
                                  .arg(widget.primaryBox()->text(), widget.secondaryBox()->text(),
                                       widget.ratioBox()->text());
        // qFuzzyCompare() is relative, which suits ratios from 1 to 20000. It would not do for an
        // expected value of zero, and no row has one.
        QVERIFY2(qFuzzyCompare(widget.ratioBox()->value(), ratio), qPrintable(shown));
        // A rating not set yet is not shown as the box's maximum.
        if (std::isnan(primary))
            QVERIFY2(widget.primaryBox()->value() < widget.primaryBox()->maximum(),
                     qPrintable(shown));
        // std::isnan() is needed because NaN compares unequal to itself, so a comparison with the
        // unset value would not find it.
        if (std::isnan(secondary))
            QVERIFY2(widget.secondaryBox()->value() < widget.secondaryBox()->maximum(),
                     qPrintable(shown));
        QVERIFY2(qFuzzyCompare(widget.ratioBox()->value(),
                               widget.primaryBox()->value() / widget.secondaryBox()->value()),
                 qPrintable(shown));
    }

    void voltageRatioDrivesThreshold()
    {
        Vtl15::Vtl15Cps document;
        Vtl15::Vtl15CpsGeneral& general = prepare(document);
        Vtl15::Vtl15CpsEventOverridable& event = document.currentMeasurementPoint().event();
        // Read before any controller touches the document, as the reference for the store with the
        // transformer switched off.
        const double before = event.eventThreshold(kMeasure35, kUpper, kAny);
        TransducerWidget widget;
        VoltageTransducerSettingsWidgetController controller(&widget);
        controller.load(0, document);

        // The ratings are entered although the group is off. The store must record it as unused,
        // and the threshold must ignore the ratio of 15000 / 100 = 150.
        widget.setChecked(false);
        widget.primaryBox()->setValue(15000);
        widget.secondaryBox()->setValue(100);
        controller.store(document);
        QVERIFY(!general.voltageTransducer().isChecked());
        QCOMPARE(event.eventThreshold(kMeasure35, kUpper, kAny), before);
        // isNull() is stricter than isEmpty(): an unused transformer gives no summary at all, not
        // an empty text.
        QVERIFY(controller.summary().isNull());

        // The boxes still hold 15000 and 100, so the flag is the sole difference between this
        // store and the one before.
        widget.setChecked(true);
        controller.store(document);
        QVERIFY(general.voltageTransducer().isChecked());
        QCOMPARE(general.voltageTransducer().primary(), 15000.0);
        QCOMPARE(general.voltageTransducer().secondary(), 100.0);
        QCOMPARE(event.eventThreshold(kMeasure35, kUpper, kAny), 22500.0);
        QCOMPARE(controller.summary(),
                 widget.primaryBox()->text() + QStringLiteral(" [") + widget.unit()
                     + QStringLiteral("]"));
        // The widget is checked and holds ratings, yet the current controller has no summary for
        // it; the summary belongs to the voltage controller.
        QVERIFY(CurrentTransducerSettingsWidgetController(&widget).summary().isNull());
    }

    void unavailableTransducerKeepsItsFlag()
    {
        Vtl15::Vtl15Cps document;
        Vtl15::Vtl15CpsGeneral& general = prepare(document);
        general.setNominalFrequency(2); // DC: no transformers
        TransducerWidget widget;
        CurrentTransducerSettingsWidgetController controller(&widget);
        controller.load(0, document);
        QVERIFY(!widget.isEnabled());
        QVERIFY(!widget.isChecked());
        // setChecked() works from code even on a disabled group. The store therefore cannot rely
        // on the check mark and has to respect that the transducer is unavailable.
        widget.setChecked(true);
        controller.store(document);
        QVERIFY(!general.currentTransducer().isUsed());
    }

    // The first argument decides whether the boxes can be edited, and the compute buttons need
    // both arguments to be true. Either one being false disables them, as the first two calls
    // show.
    void editableState()
    {
        TransducerWidget widget;
        widget.setEditable(false, true);
        QVERIFY(widget.primaryBox()->isReadOnly());
        QVERIFY(!widget.computeButton(0)->isEnabled());
        widget.setEditable(true, false);
        QVERIFY(!widget.primaryBox()->isReadOnly());
        QVERIFY(!widget.computeButton(2)->isEnabled());
        widget.setEditable(true, true);
        QVERIFY(widget.computeButton(1)->isEnabled());
    }
};

VTL_TEST_MAIN(TstTransducerWidget)
#include "tst_transducerwidget.moc"
