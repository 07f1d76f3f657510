// ctest-labels: gui
// The line thickness choice: the button a thickness checks, and a press setting the thickness
// before the release, also on the button already checked.
#include "AnalysisPlotLineThickness.h"
#include "VtlTest.h"

#include <QtTest/QtTest>
#include <QtWidgets/QRadioButton>

// The thickness is stored in the widget's plot line, and updateButtons() carries it over to the
// three radio buttons. In the other direction a mouse press writes to the plot line, so the tests
// look at both sides separately.
class TstAnalysisPlotLineThickness : public QObject
{
    Q_OBJECT

private slots:
    void thicknessChecksItsButton_data()
    {
        QTest::addColumn<int>("thickness");
        QTest::addColumn<QString>("checked");
        QTest::newRow("1") << 1 << "onePoint";
        QTest::newRow("2") << 2 << "twoPoints";
        QTest::newRow("3") << 3 << "threePoints";
        // Values outside 1 to 3 check the middle button, while the stored 0 or 4 stays as it is.
        QTest::newRow("0") << 0 << "twoPoints";
        QTest::newRow("4") << 4 << "twoPoints";
    }
    void thicknessChecksItsButton()
    {
        QFETCH(int, thickness);
        QFETCH(QString, checked);
        AnalysisPlotLineThickness widget;
        widget.plotLine().setThickness(thickness);
        widget.updateButtons();
        QVERIFY(widget.findChild<QRadioButton*>(checked)->isChecked());
        // Only a press changes the stored value.
        QCOMPARE(widget.plotLine().thickness(), thickness);
    }

    void pressSetsTheThickness_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<int>("after");
        QTest::newRow("one point") << 2 << "onePoint" << 1;
        QTest::newRow("three points") << 2 << "threePoints" << 3;
        // With 4 stored, twoPoints is already checked, so its checked state does not change. The
        // press must still replace 4 by 2.
        QTest::newRow("two points from 4") << 4 << "twoPoints" << 2;
        QTest::newRow("already checked") << 3 << "threePoints" << 3;
    }
    void pressSetsTheThickness()
    {
        QFETCH(int, before);
        QFETCH(QString, pressed);
        QFETCH(int, after);
        AnalysisPlotLineThickness widget;
        widget.plotLine().setThickness(before);
        widget.updateButtons();
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        auto* button = widget.findChild<QRadioButton*>(pressed);
        // The value is compared between press and release; a thickness set on the completed click
        // would come too late for it.
        QTest::mousePress(button, Qt::LeftButton);
        QCOMPARE(widget.plotLine().thickness(), after);
        QTest::mouseRelease(button, Qt::LeftButton);
        QVERIFY(button->isChecked());
    }
};

VTL_TEST_MAIN(TstAnalysisPlotLineThickness)
#include "tst_analysisplotlinethickness.moc"
