// ctest-labels: gui
// The colour selector: the gradient style drawn from its template, applied only while visible,
// and the colour dialog that reports only a new accepted colour.
#include "Vtl15CwgColorSelector.h"
#include "VtlTest.h"

#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QColorDialog>

using namespace Vtl15;

namespace {

// Answers the next colour dialog with a colour, or cancels it when the colour is invalid.
void answerDialog(const QColor& answer)
{
    // The timer has no parent and deletes itself once it has answered. It must be running before
    // the click that opens the dialog, because the modal loop keeps the test from going on until
    // the dialog closes, and only a timer event can get in.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        // The cast gives null both when no modal widget is active and when the active one is not a
        // colour dialog; in either case the next tick, 10 ms later, looks again.
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopped before the dialog is closed, so that one call of answerDialog gives exactly one
        // answer.
        timer->stop();
        timer->deleteLater();
        if (!answer.isValid()) {
            dialog->reject();
            return;
        }
        dialog->setCurrentColor(answer);
        dialog->accept();
    });
    timer->start();
}

QString rgb(const QColor& colour)
{
    // Alpha is left out: QColor(100, 150, 200, 17) becomes "rgb(100, 150, 200)", the form in which
    // the tests expect colours in the style.
    return QStringLiteral("rgb(%1, %2, %3)")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue());
}

} // namespace

// Checks the selector in three steps: the static function that fills a template with a colour, the
// moment at which a widget puts the result into its style sheet, and the way from a click through
// the dialog to the change signal.
class TstVtl15CwgColorSelector : public QObject
{
    Q_OBJECT

private slots:
    void style()
    {
        // The alpha of 17 is passed in only to prove that it does not show up in the text.
        const QString style = Vtl15CwgColorSelector::colorStyle(
            Vtl15CwgColorSelector::defaultStyleTemplate(), QColor(100, 150, 200, 17));
        QVERIFY(!style.contains(QLatin1Char('@')));
        // The sheet is cut at the first ":pressed": field 0 is the normal look, everything from
        // field 1 on the pressed look. Without the cut, a stop from one look could satisfy the
        // check of the other.
        const QString normal = style.section(QStringLiteral(":pressed"), 0, 0);
        const QString pressed = style.section(QStringLiteral(":pressed"), 1);
        // Top lighter, centre the colour itself, bottom darker; the pressed look one step darker;
        // the alpha is not written.
        const QColor colour(100, 150, 200);
        // A factor of 120 multiplies the brightness by 1.2 for lighter and divides by 1.2 for
        // darker, so the blue of 200 goes to 240 and to about 167.
        const QColor top = colour.lighter(120);
        const QColor bottom = colour.darker(120);
        // Shows that the three colours really differ; otherwise the comparisons below could not
        // tell the stops apart.
        QVERIFY(top.blue() > colour.blue() && bottom.blue() < colour.blue());
        QVERIFY(normal.contains("stop:0.0 " + rgb(top)
                                + ", stop:0.2 rgb(100, 150, 200), "
                                  "stop:0.8 rgb(100, 150, 200), stop:1 "
                                + rgb(bottom) + ");"));
        QVERIFY(pressed.contains("stop:0.0 " + rgb(top.darker(120)) + ", stop:0.2 " + rgb(bottom)
                                 + ", stop:0.8 " + rgb(bottom) + ", stop:1 "
                                 + rgb(bottom.darker(120)) + ");"));
        QVERIFY(normal.startsWith(QStringLiteral("Vtl15--Vtl15CwgColorSelector")));

        // Every occurrence of the placeholder is replaced, and case matters: "@ColorC1@" is filled
        // in twice while "@colorC1@" stays as it is.
        QCOMPARE(Vtl15CwgColorSelector::colorStyle(
                     QStringLiteral("a @ColorC1@ @ColorC1@ @colorC1@"), Qt::red),
                 QStringLiteral("a rgb(255, 0, 0) rgb(255, 0, 0) @colorC1@"));
    }

    void appliedWhileVisible()
    {
        Vtl15CwgColorSelector selector;
        selector.setStyleTemplate(QStringLiteral("background: @ColorC1@;"));
        selector.setColor(Qt::blue);
        // The colour is stored but the widget has not been shown yet, so no style sheet is set;
        // showing it applies the blue.
        QCOMPARE(selector.styleSheet(), QString());
        selector.show();
        QVERIFY(QTest::qWaitForWindowExposed(&selector));
        QCOMPARE(selector.styleSheet(), QStringLiteral("background: rgb(0, 0, 255);"));
        // Once visible, a new colour reaches the style sheet at once, without another show.
        selector.setColor(Qt::green);
        QCOMPARE(selector.styleSheet(), QStringLiteral("background: rgb(0, 255, 0);"));
        QCOMPARE(selector.sizeHint().width(), selector.sizeHint().height());
    }

    void dialog_data()
    {
        QTest::addColumn<QColor>("answer");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<int>("reports");
        QTest::newRow("new colour") << QColor(10, 20, 30) << QColor(10, 20, 30) << 1;
        QTest::newRow("same colour") << QColor(Qt::blue) << QColor(Qt::blue) << 0;
        // An invalid colour makes answerDialog reject the dialog, so the blue set at the start has
        // to stay.
        QTest::newRow("cancelled") << QColor() << QColor(Qt::blue) << 0;
    }

    void dialog()
    {
        QFETCH(QColor, answer);
        QFETCH(QColor, color);
        QFETCH(int, reports);
        Vtl15CwgColorSelector selector;
        // Set before the spy is attached, so this change by code cannot enter the count.
        selector.setColor(Qt::blue);
        QSignalSpy changed(&selector, &Vtl15CwgColorSelector::signalColorChanged);
        // Has to come before click(): the checks after it rely on the dialog being answered and
        // closed by the time click() returns.
        answerDialog(answer);
        selector.click();
        QCOMPARE(selector.color(), color);
        QCOMPARE(changed.count(), reports);
        // Read only when a report is expected, as first() must not be called on an empty spy.
        if (reports)
            QCOMPARE(changed.first().first().value<QColor>(), color);
    }
};

VTL_TEST_MAIN(TstVtl15CwgColorSelector)
#include "tst_vtl15cwgcolorselector.moc"
