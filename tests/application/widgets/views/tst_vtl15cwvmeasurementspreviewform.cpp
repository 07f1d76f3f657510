// ctest-labels: gui
// The form of the measurements preview: its starting state, size and layout margins, and a
// retranslation that keeps the current choices.
#include "Vtl15CwgComboBox.h"
#include "Vtl15CwgMeasurementsTableView.h"
#include "Vtl15CwgWireSelector.h"
#include "VtlTest.h"
#include "ui_Vtl15CwvMeasurementsPreview.h"

#include <QtTest/QtTest>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

using namespace Vtl15;

// Each test sets up the form on a fresh QWidget, so an index or title changed in one test can't
// reach another.
class TstMeasurementsPreviewForm : public QObject
{
    Q_OBJECT

private slots:
    void startingState()
    {
        // The form holds only pointers. The widgets it creates are children of preview and are
        // deleted with it. The braces after form start the pointers as null, so one that setupUi()
        // leaves out is not a stray address.
        QWidget preview;
        Ui_Vtl15CwvMeasurementsPreview form{};
        form.setupUi(&preview);
        QCOMPARE(preview.objectName(), QString("Vtl15CwvMeasurementsPreview"));
        for (QCheckBox* box :
             {form.checkBox_avg, form.checkBox_min, form.checkBox_inst, form.checkBox_max})
            QVERIFY(box->isChecked());
        QVERIFY(form.TDD_autoRadiobutton_left->isChecked());
        QVERIFY(form.TDD_autoRadiobutton_right->isChecked());
        // None of the three buttons in the group is checked at the start, unlike the two TDD radio
        // buttons above.
        QCOMPARE(form.buttonGroup_aggregationData->checkedButton(), nullptr);
        QCOMPARE(form.buttonGroup_aggregationData->buttons().size(), 3);
        QCOMPARE(form.comboBox_prefix_power->currentText(), QString("kilo"));
        QCOMPARE(form.comboBox_prefix_energy->currentText(), QString("kilo"));
        // Entry 0 is "---", and a filled combo box starts at entry 0 by default, so "kilo" as the
        // current text shows that the form picks it explicitly.
        QCOMPARE(form.comboBox_prefix_energy->itemText(0), QString("---"));
        QCOMPARE(form.comboBox_harmonics->count(), 3);
        QCOMPARE(form.comboBox_harmonics->itemText(2), QString("Relative to RMS"));
        QCOMPARE(form.TDD_groupBox_left->title(), QString("IL for TDD %1"));
        // The lookup needs both the name and the class to match, so a plain widget under the same
        // name would give null here.
        QVERIFY(preview.findChild<Vtl15CwgMeasurementsTableView*>("m_measurementsTableView"));
        QVERIFY(preview.findChild<Vtl15CwgWireSelector*>("wireSelector"));
        QCOMPARE(form.widget_measurementsTypes->layout(), form.verticalLayoutEvents);
    }

    void sizeAndMargins_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("margin");
        for (const char* name :
             {"verticalLayout", "verticalLayout_2", "gridLayout_3", "gridLayout_4",
              "verticalLayout_5", "horizontalLayout", "verticalLayout_3", "verticalLayoutEvents",
              "verticalLayout_4", "horizontalLayout_2"})
            QTest::newRow(name) << QString(name) << 0;
        // The groups of the option row above the table.
        for (const char* name : {"gridLayout", "gridLayout_6", "gridLayout_2", "gridLayout_7",
                                 "gridLayout_5", "gridLayout_9"})
            QTest::newRow(name) << QString(name) << 2;
    }

    void sizeAndMargins()
    {
        QFETCH(QString, layout);
        QFETCH(int, margin);
        QWidget preview;
        // A style sheet set beforehand must be gone after setupUi(), which is what the isEmpty()
        // check below tests.
        preview.setStyleSheet("QWidget { color: red; }");
        Ui_Vtl15CwvMeasurementsPreview form{};
        form.setupUi(&preview);
        QCOMPARE(preview.size(), QSize(1144, 493));
        QVERIFY(preview.styleSheet().isEmpty());
        // Layouts are QObjects too, so the recursive search by name also reaches nested ones.
        auto* found = preview.findChild<QLayout*>(layout);
        QVERIFY(found);
        QCOMPARE(found->contentsMargins(), QMargins(margin, margin, margin, margin));
    }

    void retranslationKeepsChoices()
    {
        QWidget preview;
        Ui_Vtl15CwvMeasurementsPreview form{};
        form.setupUi(&preview);
        form.comboBox_harmonics->setCurrentIndex(2);
        form.comboBox_prefix_power->setCurrentIndex(3);
        // The overwritten texts prove that retranslateUi() really writes them again. Without them,
        // the text checks below would pass even if it did nothing.
        form.comboBox_harmonics->setItemText(0, "x");
        form.groupBoxShowValues->setTitle("x");
        form.retranslateUi(&preview);
        QCOMPARE(form.comboBox_harmonics->currentIndex(), 2);
        QCOMPARE(form.comboBox_harmonics->itemText(0), QString("Absolute"));
        // Index 3 reads "giga", while the form starts at "kilo", so falling back to the starting
        // choice would show here.
        QCOMPARE(form.comboBox_prefix_power->currentText(), QString("giga"));
        QCOMPARE(form.groupBoxShowValues->title(), QString("Show values"));
    }
};

// The .moc include below is needed because the Q_OBJECT class is declared in this .cpp and not in
// a header.
VTL_TEST_MAIN(TstMeasurementsPreviewForm)
#include "tst_vtl15cwvmeasurementspreviewform.moc"
