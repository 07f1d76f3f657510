// ctest-labels: gui
// The minimum-current editor: its layout, one change signal for every value change and toggle,
// the children following the check box, and the read-only mode that still lets code set it.
#include "Vtl15CwgDoubleSpinBox.h"
#include "Vtl15CwgMinimumCurrent.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionGroupBox>

#include <cmath>

using namespace Vtl15;

namespace {

// Asks the style where the check box lies, so the simulated click hits it whatever style is in
// use. The option has to describe the box as it is painted, title and label included, since the
// style may place the check box by them. The result is in the group box's own coordinates, as
// mouseClick() expects.
QPoint checkBoxCentre(QGroupBox& box)
{
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.subControls = QStyle::SC_GroupBoxCheckBox | QStyle::SC_GroupBoxLabel;
    option.text = box.title();
    option.lineWidth = 1;
    return box.style()
        ->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, &box)
        .center();
}

} // namespace

class TstVtl15CwgMinimumCurrent : public QObject
{
    Q_OBJECT

private slots:
    void form()
    {
        Vtl15CwgMinimumCurrent editor;
        QVERIFY(editor.isCheckable());
        // Requires QGroupBox to be the direct base, with no class in between.
        QCOMPARE(editor.metaObject()->superClass(), &QGroupBox::staticMetaObject);
        auto* layout = qobject_cast<QHBoxLayout*>(editor.layout());
        QVERIFY(layout);
        QCOMPARE(layout->spacing(), 2);
        QCOMPARE(layout->contentsMargins(), QMargins(2, 2, 2, 2));
        // Spin box, unit label, spacer, info label, spacer, in this order.
        QCOMPARE(layout->count(), 5);
        QCOMPARE(layout->itemAt(0)->widget(), editor.spinBox());
        QCOMPARE(layout->itemAt(1)->widget(), editor.unitLabel());
        QVERIFY(layout->itemAt(2)->spacerItem());
        QCOMPARE(layout->itemAt(3)->widget(), editor.infoLabel());
        QVERIFY(layout->itemAt(4)->spacerItem());
        QCOMPARE(editor.spinBox()->objectName(), QStringLiteral("minimumCurrentSpinBox"));
        QCOMPARE(editor.spinBox()->decimals(), 2);
        QCOMPARE(editor.spinBox()->minimumWidth(), 150);
        QCOMPARE(editor.spinBox()->layoutDirection(), Qt::LeftToRight);
        // The mask drops the vertical alignment bits, which are of no interest here.
        QCOMPARE(editor.unitLabel()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

        editor.setUnitText(QStringLiteral("%"));
        editor.setInfoText(QStringLiteral("[0.50A]"));
        QCOMPARE(editor.unitLabel()->text(), QStringLiteral("%"));
        QCOMPARE(editor.infoLabel()->text(), QStringLiteral("[0.50A]"));
    }

    // Every value change, by code or the user, and every toggle reports once; an unchanged value
    // reports nothing.
    void changeSignal()
    {
        Vtl15CwgMinimumCurrent editor;
        editor.setRange(0, 10);
        editor.setSingleStep(0.5);
        editor.setChecked(true);
        // The spy starts after the range, step and check state are set, so signals from the
        // preparation are not counted.
        QSignalSpy changed(&editor, &Vtl15CwgMinimumCurrent::signalChanged);
        editor.setValue(2.5);
        QCOMPARE(changed.count(), 1);
        editor.setValue(2.5);
        QCOMPARE(changed.count(), 1);
        // Takes the path of the arrow buttons: 2.5 plus one step of 0.5 gives 3.0 and one more
        // signal.
        editor.spinBox()->stepBy(1);
        QCOMPARE(editor.value(), 3.0);
        QCOMPARE(changed.count(), 2);

        // A toggle counts as a change even though the value stays at 3.0, and it also switches the
        // spin box and the unit label off and on again.
        editor.setChecked(false);
        QCOMPARE(changed.count(), 3);
        QVERIFY(!editor.spinBox()->isEnabled());
        QVERIFY(!editor.unitLabel()->isEnabled());
        editor.setChecked(true);
        QCOMPARE(changed.count(), 4);
        QVERIFY(editor.spinBox()->isEnabled());
    }

    void readOnly_data()
    {
        QTest::addColumn<bool>("editable");
        QTest::newRow("editable") << true;
        QTest::newRow("read only") << false;
    }

    void readOnly()
    {
        QFETCH(bool, editable);
        Vtl15CwgMinimumCurrent editor;
        // The title is part of what checkBoxCentre() passes to the style.
        editor.setTitle(QStringLiteral("Minimum current"));
        editor.setChecked(true);
        editor.setRange(0, 10);
        editor.resize(320, 80);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        // First set to the opposite, so that the read-only state checked next must come from
        // setInteractive() alone. Calling setEditable() with the same value afterwards must leave
        // that state as it is.
        editor.setEditable(!editable);
        editor.setInteractive(editable);
        QCOMPARE(editor.isInteractive(), editable);
        QCOMPARE(editor.spinBox()->isReadOnly(), !editable);
        editor.setEditable(editable);
        QCOMPARE(editor.spinBox()->isReadOnly(), !editable);
        QCOMPARE(editor.spinBox()->buttonSymbols(),
                 editable ? QAbstractSpinBox::UpDownArrows : QAbstractSpinBox::NoButtons);
        QSignalSpy changed(&editor, &Vtl15CwgMinimumCurrent::signalChanged);

        // The box is checked at this point. When editable, the click unchecks it and reports once;
        // when read only, it changes nothing and reports nothing.
        QTest::mouseClick(&editor, Qt::LeftButton, Qt::NoModifier, checkBoxCentre(editor));
        QCOMPARE(editor.isChecked(), !editable);
        QCOMPARE(changed.count(), editable ? 1 : 0);

        editor.setChecked(true);
        editor.setValue(4);
        QVERIFY(editor.isChecked());
        QCOMPARE(editor.value(), 4.0);
        // Editable: the click, the renewed check and the new value make 3. Read only: the box was
        // still checked, so setChecked(true) changes nothing and only the step from 0 to 4
        // reports, which makes 1.
        QCOMPARE(changed.count(), editable ? 3 : 1);
    }

    // The value goes through the spin box's program values: inverted, it shows the other sign.
    void programValues()
    {
        Vtl15CwgMinimumCurrent editor;
        editor.spinBox()->setInverted(true);
        editor.setMinimum(1);
        editor.setMaximum(20);
        editor.setValue(5);
        QCOMPARE(editor.minimum(), 1.0);
        QCOMPARE(editor.maximum(), 20.0);
        QCOMPARE(editor.value(), 5.0);
        // The qualified call reads the value of the Qt base class, the number on display, while
        // the editor's getters above return the uninverted one: 5 set by code is shown as -5.
        QCOMPARE(editor.spinBox()->QDoubleSpinBox::value(), -5.0);
    }

    void withoutSpinBox()
    {
        Vtl15CwgMinimumCurrent editor;
        // The editor has to notice that its child is gone: the setters then do nothing, and the
        // getters return NaN, which cannot be mistaken for a real current or limit.
        delete editor.spinBox();
        editor.setValue(3);
        editor.setRange(0, 1);
        editor.setEditable(false);
        QVERIFY(std::isnan(editor.value()));
        QVERIFY(std::isnan(editor.minimum()));
        QVERIFY(std::isnan(editor.maximum()));
    }
};

VTL_TEST_MAIN(TstVtl15CwgMinimumCurrent)
#include "tst_vtl15cwgminimumcurrent.moc"
