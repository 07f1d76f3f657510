// ctest-labels: gui
// The spin box of the scale-range rows: its decimals, and the comma key refused only where the
// widget's locale groups digits with a comma (with the debug line that says so).
#include "Vtl15CwgrDoubleSpinBox.h"
#include "VtlTest.h"

#include <QtGui/QKeyEvent>
#include <QtTest/QtTest>

using namespace Vtl15;

class TstVtl15CwgrDoubleSpinBox : public QObject
{
    Q_OBJECT

private slots:
    void decimals()
    {
        for (int decimals : {0, 3}) {
            Vtl15CwgrDoubleSpinBox box(decimals);
            QCOMPARE(box.decimals(), decimals);
        }
    }

    // What the filter answers for a key press in each locale.
    void filter_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("swallowed");
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QLocale german(QLocale::German, QLocale::Germany);
        QTest::newRow("comma, English") << english << int(Qt::Key_Comma) << true;
        QTest::newRow("comma, German") << german << int(Qt::Key_Comma) << false;
        QTest::newRow("period, English") << english << int(Qt::Key_Period) << false;
        QTest::newRow("period, German") << german << int(Qt::Key_Period) << false;
        QTest::newRow("digit, English") << english << int(Qt::Key_5) << false;
    }

    void filter()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, key);
        QFETCH(bool, swallowed);
        Vtl15CwgrDoubleSpinBox box(2);
        box.setLocale(locale);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCOMPARE(box.eventFilter(&box, &press), swallowed);
        // Another event is not a key press and passes.
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Comma, Qt::NoModifier);
        QVERIFY(!box.eventFilter(&box, &release));
    }

    // Typed into the box: the German comma is the decimal separator and arrives, the English
    // one is dropped with the debug line.
    void typing_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("logged");
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << 1.5 << false;
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << 15.0
                                 << true;
    }

    void typing()
    {
        QFETCH(QLocale, locale);
        QFETCH(double, value);
        QFETCH(bool, logged);
        const VtlTest::DebugOutputOn debug("vtl.widgets.graphics");
        Vtl15CwgrDoubleSpinBox box(2);
        box.setLocale(locale);
        box.setRange(0, 1000);
        if (logged)
            QTest::ignoreMessage(QtDebugMsg, "Zignorowano separator grupowy ,");
        box.selectAll();
        QTest::keyClicks(&box, QStringLiteral("1,5"));
        QTest::keyClick(&box, Qt::Key_Return);
        QCOMPARE(box.value(), value);
    }
};

VTL_TEST_MAIN(TstVtl15CwgrDoubleSpinBox)
#include "tst_vtl15cwgrdoublespinbox.moc"
