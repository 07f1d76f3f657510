// ctest-labels: gui
// The label that shows as much of its text as its width holds: at a width that holds the text it
// shows it whole without a tooltip; narrower, it shows its beginning ended by an ellipsis within
// its width and gives the whole text as its tooltip; widened again, it is whole once more. It asks
// its layout for the whole text's width.
#include "Vtl15CwgElidingLabel.h"
#include "VtlTest.h"

#include <QtTest/QtTest>

using namespace Vtl15;

namespace {

const QString kTitle = QStringLiteral("Конфигурация № 1 (Стандарт, Пользователь)");

} // namespace

class TstVtl15CwgElidingLabel : public QObject
{
    Q_OBJECT

private slots:
    void showsWhatItsWidthHolds_data()
    {
        QTest::addColumn<int>("spare");
        QTest::addColumn<bool>("whole");
        QTest::newRow("room to spare") << 40 << true;
        QTest::newRow("just the room") << 0 << true;
        QTest::newRow("half the room") << -1 << false;
    }
    void showsWhatItsWidthHolds()
    {
        QFETCH(int, spare);
        QFETCH(bool, whole);
        QWidget window;
        auto* label = new Vtl15CwgElidingLabel(&window);
        label->setText(kTitle);
        const int needs = label->fontMetrics().horizontalAdvance(kTitle);
        QVERIFY(label->sizeHint().width() >= needs);
        QVERIFY(label->minimumSizeHint().width() < needs / 2);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const int width = spare < 0 ? needs / 2 : needs + spare;
        label->resize(width, label->sizeHint().height());
        QTRY_COMPARE(label->width(), width);
        QCOMPARE(label->wholeText(), kTitle);
        if (whole) {
            QCOMPARE(label->text(), kTitle);
            QCOMPARE(label->toolTip(), QString());
            return;
        }
        QVERIFY(label->text().endsWith(QStringLiteral("…")));
        QVERIFY(kTitle.startsWith(label->text().chopped(1)));
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= width);
        QCOMPARE(label->toolTip(), kTitle);
        // Widened again, the text is whole.
        label->resize(needs + 10, label->height());
        QTRY_COMPARE(label->text(), kTitle);
        QCOMPARE(label->toolTip(), QString());
    }

    // A text given while the label is cut is shown as the width holds it at once.
    void newTextFollowsTheWidth()
    {
        QWidget window;
        auto* label = new Vtl15CwgElidingLabel(&window);
        label->setText(QStringLiteral("No. 1"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        label->resize(label->fontMetrics().horizontalAdvance(kTitle) / 2, 20);
        QTRY_VERIFY(label->width() < label->fontMetrics().horizontalAdvance(kTitle));
        QCOMPARE(label->text(), QStringLiteral("No. 1"));
        label->setText(kTitle);
        QVERIFY(label->text().endsWith(QStringLiteral("…")));
        QCOMPARE(label->toolTip(), kTitle);
    }
};

VTL_TEST_MAIN(TstVtl15CwgElidingLabel)
#include "tst_vtl15cwgelidinglabel.moc"
