// ctest-labels: gui
// The visibility and colour strip: one toggle per waveform information in two sections, equal
// informations shown once, lists followed by removing trailing toggles only, the second section
// kept behind the first, toggles wrapped into rows at the strip's width, and toggles that act on
// their information and follow it.
#include "FakeWaveform.h"
#include "FlowLayout.h"
#include "HtmlPushButton.h"
#include "Vtl15CwgColorSelector.h"
#include "Vtl15CwgrVisibilityAndColorModifier.h"
#include "VtlTest.h"

#include <QtTest/QtTest>
#include <QtWidgets/QLayout>
#include <QtWidgets/QPushButton>

using namespace Vtl15;
using VtlTest::FakeWaveform;
using Info = QSharedPointer<Vtl15CpcWaveformInfo>;

namespace {

// Makes a new, visible information object on each call. Two calls with the same channel and colour
// give distinct objects that the strip treats as equal, which is what the tests for duplicates
// rely on.
Info makeInfo(quint8 channel, const QColor& color = Qt::red, const QString& name = QString())
{
    const Vtl15CmgValueTypeWithUnit valueType(Vtl15CmgValueType(0, channel, 131),
                                              undefinedAveraging, 0);
    return Info::create(valueType, true, color, 1, 1, name);
}

// Each gets its own channel, counted from 0, so none equals another and the strip keeps them all.
QList<Info> makeInfos(int count)
{
    QList<Info> infos;
    for (int i = 0; i < count; ++i)
        infos.append(makeInfo(quint8(i)));
    return infos;
}

// The toggles in layout order.
QList<QWidget*> layoutOrder(const Vtl15CwgrVisibilityAndColorModifier& strip)
{
    QList<QWidget*> widgets;
    for (int i = 0; i < strip.layout()->count(); ++i)
        if (QWidget* widget = strip.layout()->itemAt(i)->widget())
            widgets.append(widget);
    return widgets;
}

} // namespace

class TestVtl15CwgrVisibilityAndColorModifier : public QObject
{
    Q_OBJECT

private slots:
    void equalInformationIsShownOnce()
    {
        Vtl15CwgrVisibilityAndColorModifier strip;
        strip.addWaveformInfo(makeInfo(1));
        strip.addWaveformInfo(makeInfo(1)); // another object, same range, colour and width
        // Same channel, another colour: this counts as a further waveform. The empty information
        // added next does not, which leaves two.
        strip.addWaveformInfo(makeInfo(1, Qt::blue));
        strip.addWaveformInfo(Info());
        QCOMPARE(strip.count(), 2);
        // Another name alone does not make it another waveform; another line width does.
        strip.addWaveformInfo(makeInfo(1, Qt::red, QStringLiteral("renamed")));
        QCOMPARE(strip.count(), 2);
        const Info wider = makeInfo(1);
        // Set before adding, so the width is the only difference from the first information when
        // the strip compares them.
        wider->setLineWidth(3);
        strip.addWaveformInfo(wider);
        QCOMPARE(strip.count(), 3);
        // The second section keeps its own list.
        strip.addExtraWaveformInfo(makeInfo(1));
        // Equal to one in the first section and still added, since duplicates are only sought
        // within a section.
        QCOMPARE(strip.extraCount(), 1);
    }

    void sectionsFollowTheirLists_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("shrink") << 4 << 2;
        QTest::newRow("grow") << 2 << 5;
        QTest::newRow("empty") << 3 << 0;
    }
    void sectionsFollowTheirLists()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        Vtl15CwgrVisibilityAndColorModifier strip;
        // Long enough for both steps, so the two lists share the same objects at the front and
        // differ only in length.
        const QList<Info> infos = makeInfos(qMax(before, after));
        strip.setWaveformInfos(infos.mid(0, before));
        const auto toggles = strip.toggles(0);
        strip.setWaveformInfos(infos.mid(0, after));
        QCOMPARE(strip.count(), after);
        for (int i = 0; i < qMin(before, after); ++i) {
            // Compares the widgets themselves: toggles at the kept places must survive both
            // shrinking and growing, with changes made only at the end.
            QCOMPARE(strip.toggles(0).at(i), toggles.at(i));
            QCOMPARE(strip.waveformInfoAt(i), infos.at(i));
        }
        // Counts the layout too, so a toggle dropped from the list but left in the strip would
        // show.
        QCOMPARE(layoutOrder(strip).size(), after);
    }

    void rebindsAToggleInPlace()
    {
        Vtl15CwgrVisibilityAndColorModifier strip;
        strip.setWaveformInfos(makeInfos(2));
        auto* second = strip.toggles(0).at(1);
        const Info other = makeInfo(9, Qt::green, QStringLiteral("other"));
        // Keeps the first information and replaces the second. The toggle at that place must be
        // the same widget as before, now bound to the new information and showing its colour.
        strip.setWaveformInfos({strip.waveformInfoAt(0), other});
        QCOMPARE(strip.toggles(0).at(1), second);
        QCOMPARE(second->waveformInfo(), other);
        QCOMPARE(second->color(), QColor(Qt::green));
    }

    void secondSectionStaysBehindTheFirst()
    {
        Vtl15CwgrVisibilityAndColorModifier strip;
        // The second section is filled first on purpose: toggles of the first one then have to be
        // inserted in front of it and cannot simply be appended.
        strip.setExtraWaveformInfos({makeInfo(20)});
        strip.setWaveformInfos(makeInfos(3));
        strip.addWaveformInfo(makeInfo(7, Qt::blue));
        const QList<QWidget*> order = layoutOrder(strip);
        // Three set and one added in the first section, plus one in the second.
        QCOMPARE(order.size(), 5);
        QCOMPARE(order.last(), strip.toggles(1).first());
        for (int i = 0; i < 4; ++i)
            QCOMPARE(order.at(i), strip.toggles(0).at(i));

        // The first section shrinking moves the second back, so that both still meet.
        strip.setWaveformInfos(makeInfos(1));
        strip.addExtraWaveformInfo(makeInfo(21));
        // Has to go in at place 1, straight after the single toggle left in the first section. If
        // the strip still counted the earlier four, it would land behind or among the second
        // section's toggles.
        strip.addWaveformInfo(makeInfo(8, Qt::blue));
        const QList<QWidget*> after = layoutOrder(strip);
        QCOMPARE(after,
                 (QList<QWidget*>{strip.toggles(0).at(0), strip.toggles(0).at(1),
                                  strip.toggles(1).at(0), strip.toggles(1).at(1)}));
        // Emptying the second section must leave the first one untouched.
        strip.setExtraWaveformInfos({});
        QCOMPARE(layoutOrder(strip),
                 (QList<QWidget*>{strip.toggles(0).at(0), strip.toggles(0).at(1)}));
    }

    void togglesWrapAtTheStripsWidth()
    {
        const QString name = QStringLiteral("U<sub>L1</sub>");
        Vtl15CwgrVisibilityAndColorModifier strip;
        QVERIFY(dynamic_cast<Vtl::FlowLayout*>(strip.layout()));
        // All five toggles share one name, so the size hint of a single one holds for each of them
        // in the arithmetic below.
        strip.setExtraWaveformInfos({makeInfo(20, Qt::red, name)});
        QList<Info> infos;
        for (int i = 0; i < 4; ++i)
            infos.append(makeInfo(quint8(i), Qt::red, name));
        strip.setWaveformInfos(infos);
        const QSize toggle = strip.toggles(0).first()->sizeHint();
        // Margin 2 around, spacing 2 between: five toggles in one row, or two in each of three.
        // A row is full when its last toggle reaches the right margin's inner edge (width - 3).
        const int oneRow = 2 + 5 * toggle.width() + 4 * 2 + 2 + 1;
        // Room for two toggles with half a toggle to spare, so a third cannot fit and the five
        // fall into rows of 2, 2 and 1.
        const int twoPerRow = 2 + 2 * toggle.width() + 2 + 2 + toggle.width() / 2;
        QCOMPARE(strip.heightForWidth(oneRow), 2 + toggle.height() + 2);
        QCOMPARE(strip.heightForWidth(twoPerRow), 2 + 3 * toggle.height() + 2 * 2 + 2);
        // One pixel less pushes the fifth toggle into a second row: two toggle heights, one gap of
        // 2 and both margins.
        QCOMPARE(strip.heightForWidth(oneRow - 1), 2 + 2 * toggle.height() + 2 + 2);

        // Shown at the height the layout asked for, so that the real positions can be compared
        // with the calculated rows.
        strip.resize(twoPerRow, strip.heightForWidth(twoPerRow));
        strip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&strip));
        const QList<QWidget*> order = layoutOrder(strip);
        QCOMPARE(order.size(), 5);
        const int rowStep = toggle.height() + 2;
        // Even places start a row at the margin, odd ones follow after one toggle and a gap. Place
        // 3 is at x = 2 + width + 2 in the second row, place 4 at x = 2 in the third.
        for (int i = 0; i < order.size(); ++i)
            QCOMPARE(order.at(i)->pos(),
                     QPoint(i % 2 == 0 ? 2 : 2 + toggle.width() + 2, 2 + (i / 2) * rowStep));
        // The extra toggle wraps behind the first section's.
        QCOMPARE(order.last(), strip.toggles(1).first());
    }

    void nameButtonIsAsWideAsItsName()
    {
        WaveformVisibilityAndColorModifierWidget toggle(nullptr,
                                                        makeInfo(0, Qt::red, "I<sub>N</sub>"));
        const int shortWidth = toggle.nameButton()->width();
        QCOMPARE(toggle.nameButton()->text(), toggle.text());
        QVERIFY(toggle.nameButton()->isCheckable());
        toggle.setText(QStringLiteral("I<sub>N</sub> and a long tail"));
        QVERIFY(toggle.nameButton()->width() > shortWidth);
        // Equal limits mean the button is fixed at the width of its name, so the layout can
        // neither squeeze nor stretch it.
        QCOMPARE(toggle.nameButton()->minimumWidth(), toggle.nameButton()->maximumWidth());
    }

    void indexOutsideTheFirstSectionGivesNull()
    {
        Vtl15CwgrVisibilityAndColorModifier strip;
        strip.setWaveformInfos(makeInfos(1));
        QVERIFY(strip.waveformInfoAt(0));
        // One past the end and, below, a negative index: both give a null information instead of
        // reaching outside the list.
        QVERIFY(!strip.waveformInfoAt(1));
        QVERIFY(!strip.waveformInfoAt(-1));
    }

    void waveformsGiveTheirInformations()
    {
        auto first = std::make_shared<FakeWaveform>();
        first->withInfo(0, QStringLiteral("a"));
        auto bare = std::make_shared<FakeWaveform>();
        Vtl15CwgrVisibilityAndColorModifier strip;
        strip.setWaveforms({first, bare});
        // The waveform without information gets a toggle as well, so places match the waveforms
        // given. addWaveformInfo, by contrast, skips an empty information.
        QCOMPARE(strip.count(), 2);
        QCOMPARE(strip.waveformInfoAt(0), first->waveformInfo());
        QVERIFY(!strip.waveformInfoAt(1));
    }

    void nameIsShownUnbroken_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        // Spaces become non-breaking ones, but the space inside the enlarged tag stays plain.
        // Blanks therefore have to be replaced before the style is put in, or the tag itself would
        // be broken.
        QTest::newRow("blanks and a subscript")
            << QStringLiteral("U L<sub>1</sub> a")
            << QStringLiteral("U&#160;L<sub style=\"font-size:11pt;\">1</sub>&#160;a");
        // Only the lower-case tag is enlarged; other blanks than spaces stay.
        QTest::newRow("upper-case tag")
            << QStringLiteral("I  <SUB>N</SUB>\t") << QStringLiteral("I&#160;&#160;<SUB>N</SUB>\t");
        // Every subscript is enlarged, not just the first.
        QTest::newRow("two subscripts") << QStringLiteral("<sub>a</sub><sub>b</sub>")
                                        << QStringLiteral("<sub style=\"font-size:11pt;\">a</sub>"
                                                          "<sub style=\"font-size:11pt;\">b</sub>");
    }
    void nameIsShownUnbroken()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        WaveformVisibilityAndColorModifierWidget toggle(nullptr, makeInfo(0, Qt::red, name));
        QCOMPARE(toggle.text(), shown);
        // The button must show the converted text as well, not the raw name.
        QCOMPARE(toggle.nameButton()->text(), shown);
    }

    void toggleActsOnItsInformationAndFollowsIt()
    {
        const Info info = makeInfo(0);
        WaveformVisibilityAndColorModifierWidget toggle(nullptr, info);
        QVERIFY(toggle.isChecked());
        // The click unchecks the button, which has to hide the waveform through its shared
        // information.
        toggle.nameButton()->click();
        QVERIFY(!info->isVisible());
        // The other direction: the information is changed from outside and the toggle must check
        // itself again.
        info->setVisible(true);
        QVERIFY(toggle.isChecked());
        // Sent by hand in place of a colour picked by the user, so no selector has to be opened.
        emit toggle.colorButton()->signalColorChanged(Qt::cyan);
        QCOMPARE(info->color(), QColor(Qt::cyan));
        info->setColor(Qt::magenta);
        QCOMPARE(toggle.color(), QColor(Qt::magenta));
        info->setName(QStringLiteral("renamed"));
        // The name has neither blanks nor a subscript, so it is shown unchanged.
        QCOMPARE(toggle.text(), QStringLiteral("renamed"));
    }

    void toggleWithoutInformationIgnoresItsButtons()
    {
        WaveformVisibilityAndColorModifierWidget toggle(nullptr, Info());
        // With no information bound, the click and the colour signal have nothing to act on. They
        // must neither dereference the null pointer nor create an information.
        toggle.nameButton()->click();
        emit toggle.colorButton()->signalColorChanged(Qt::cyan);
        QVERIFY(!toggle.waveformInfo());
        QVERIFY(toggle.text().isEmpty());
    }
};

VTL_TEST_MAIN(TestVtl15CwgrVisibilityAndColorModifier)
#include "tst_vtl15cwgrvisibilityandcolormodifier.moc"
