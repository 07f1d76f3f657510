// ctest-labels: gui
// The switches drawn as pictures: the on/off switch reports itself on every change, the
// three-state switch cycles its state by clicks without ever becoming checked, and the pictures
// each state draws.
#include "Vtl15CagScreenGeometry.h"
#include "Vtl15Cwg3State.h"
#include "Vtl15CwgBoolean.h"
#include "VtlTest.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>

using namespace Vtl15;

// Clicks and sets the states of Vtl15CwgBoolean and Vtl15Cwg3State, counting their signals with
// spies, and compares the pictures they choose. The signal tests rest on one rule: a real change
// is reported once, and setting the present value is silent. Drawing is checked by rendering the
// on/off switch into an image and building the expected image from the same static picture()
// function that the name tests cover. The two classes are linked through that function, since the
// on and off pictures are those of states 1 and 2.
class TstVtl15Cwg3State : public QObject
{
    Q_OBJECT

private slots:
    void booleanReportsItself()
    {
        Vtl15CwgBoolean selector;
        // QTest::mouseClick() aims at the centre of the widget by default, so the switch gets a
        // definite size without being shown.
        selector.resize(40, 20);
        QSignalSpy changed(&selector, &Vtl15CwgBoolean::signalToggled);
        selector.setChecked(false);
        QCOMPARE(changed.count(), 0);
        QTest::mouseClick(&selector, Qt::LeftButton);
        QVERIFY(selector.isChecked());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().value<Vtl15CwgBoolean*>(), &selector);
        // The click has already switched it on, so this repeats the present value and the count
        // stays at 1.
        selector.setChecked(true);
        QCOMPARE(changed.count(), 1);
    }

    // The on/off switch draws only its picture, at its natural size in the middle: a larger
    // switch leaves a margin around it, a smaller one shows the picture's middle part.
    void booleanDrawsItsPictureCentred_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("checked");
        QTest::newRow("larger, on") << QSize(90, 70) << true;
        // Odd sizes bring the rounding of the halved width and height into play.
        QTest::newRow("larger, off") << QSize(91, 71) << false;
        QTest::newRow("smaller, on") << QSize(7, 5) << true;
    }

    void booleanDrawsItsPictureCentred()
    {
        QFETCH(QSize, size);
        QFETCH(bool, checked);
        Vtl15CwgBoolean selector;
        selector.resize(size);
        selector.setChecked(checked);
        QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        // Empty render flags leave out the window background, which the default flags would draw.
        // What lands on the transparent image is then the switch's own painting.
        selector.render(&drawn, QPoint(), QRegion(), QWidget::RenderFlags());

        // The path depends on the resolution of the screen, so the expected picture is chosen by
        // the same query instead of a fixed name.
        const QPixmap picture(
            Vtl15CwgBoolean::picture(checked, Vtl15CagScreenGeometry().isHighResolution()));
        // Without this check a missing resource would leave the expected image empty, and a switch
        // that draws nothing would pass.
        QVERIFY(!picture.isNull());
        QImage expected(size, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        QPainter painter(&expected);
        // The halves are rounded separately, and this matters for odd sizes: a picture 21 wide in
        // a switch 90 wide starts at 45 - 10 = 35, while (90 - 21) / 2 would give 34. In a smaller
        // switch the offset is negative, which cuts the picture down to its middle.
        painter.drawPixmap(size.width() / 2 - picture.width() / 2,
                           size.height() / 2 - picture.height() / 2, picture);
        painter.end();
        QCOMPARE(drawn, expected);
    }

    void clicksCycle_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QList<int>>("states");
        QTest::newRow("from 0") << 0 << QList<int>{1, 2, 0};
        QTest::newRow("from 2") << 2 << QList<int>{0, 1, 2};
        // A state outside 0 to 2 is accepted and kept as it is, and the next click leads back to
        // 0.
        QTest::newRow("from a state without picture") << 5 << QList<int>{0, 1, 2};
    }

    void clicksCycle()
    {
        QFETCH(int, start);
        QFETCH(QList<int>, states);
        Vtl15Cwg3State selector;
        selector.resize(40, 20);
        selector.setState(start);
        QCOMPARE(selector.state(), start);
        // The spies are attached after setState(), so the counts below cover the clicks alone.
        QSignalSpy changed(&selector, &Vtl15Cwg3State::signalStateChanged);
        QSignalSpy toggled(&selector, &QAbstractButton::toggled);
        QSignalSpy clicked(&selector, &QAbstractButton::clicked);
        QList<int> seen;
        for (int i = 0; i < states.size(); ++i) {
            QTest::mouseClick(&selector, Qt::LeftButton);
            seen << selector.state();
            QVERIFY(!selector.isChecked());
        }
        QCOMPARE(seen, states);
        QCOMPARE(changed.count(), states.size());
        QCOMPARE(changed.last().first().toInt(), states.last());
        QCOMPARE(clicked.count(), states.size());
        // The base button must not toggle: the state is kept apart from the checked flag, and
        // listeners to toggled() would otherwise see a second, conflicting value.
        QCOMPARE(toggled.count(), 0);
    }

    void equalStateChangesNothing()
    {
        Vtl15Cwg3State selector;
        QSignalSpy changed(&selector, &Vtl15Cwg3State::signalStateChanged);
        // A new switch is in state 0 already, hence no signal.
        selector.setState(0);
        QCOMPARE(changed.count(), 0);
        selector.setState(1);
        selector.setState(1);
        QCOMPARE(changed.count(), 1);
    }

    void pictures_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("highDefinition");
        QTest::addColumn<QString>("picture");
        const QString folder = QStringLiteral(":/pixmaps/qssimages/boolean/");
        QTest::newRow("0") << 0 << false << folder + "bool_positive_white.png";
        QTest::newRow("1") << 1 << false << folder + "bool_positive.png";
        QTest::newRow("2") << 2 << false << folder + "bool_negative.png";
        QTest::newRow("0 hd") << 0 << true << folder + "hd_bool_positive_white.png";
        QTest::newRow("1 hd") << 1 << true << folder + "hd_bool_positive.png";
        QTest::newRow("2 hd") << 2 << true << folder + "hd_bool_negative.png";
        // These two rows lie on either side of the valid states, and both must give an empty path
        // whatever the resolution.
        QTest::newRow("5 draws nothing") << 5 << false << QString();
        QTest::newRow("-1 draws nothing") << -1 << true << QString();
    }

    void pictures()
    {
        QFETCH(int, state);
        QFETCH(bool, highDefinition);
        QFETCH(QString, picture);
        QCOMPARE(Vtl15Cwg3State::picture(state, highDefinition), picture);
        // The on/off switch shares the pictures of states 1 and 2.
        if (state == 1 || state == 2)
            QCOMPARE(Vtl15CwgBoolean::picture(state == 1, highDefinition), picture);
    }
};

VTL_TEST_MAIN(TstVtl15Cwg3State)
#include "tst_vtl15cwg3state.moc"
