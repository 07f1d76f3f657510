// ctest-labels: gui
// The buttons data view: button rectangles in a column and in a row, colours, the name and value
// texts of a button, the split of a name that does not fit, and toggling by a click.
#include "ValueTypeKey.h"
#include "VtlTest.h"
#include "ZulCmaValueTypeData.h"
#include "ZulCwmButtonsDataView.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>

#include <memory>

using namespace Zul;
using Vtl15::Vtl15CmgValueType;

namespace {

// Equal arguments give equal keys, so a test can build a key again to compare it with the
// selection instead of keeping the first one. Only the harmonic cases pass an order.
ValueTypeKey key(quint8 type, quint8 channel, int order = -1)
{
    return ValueTypeKey(Vtl15CmgValueType(type, channel, 131, order), 0);
}

// A model with four voltage buttons (L1 to N), the first selected.
struct Fixture
{
    Fixture()
        : available({key(0, 0), key(0, 1), key(0, 2), key(0, 3)})
        , selected({key(0, 0)})
        , model(&available, &selected, &data)
    {
        // The second argument turns the overload text on.
        view.setModel(&model, true);
    }
    // The order of these members matters. The model is given the addresses of the three values and
    // the view is given the model, so each is built after what it refers to and destroyed before
    // it.
    ObservableKeys available;
    ObservableKeys selected;
    ObservableData data;
    ZulCmaValueTypeData model;
    ZulCwmButtonsDataView view;
};

// Makes button data by hand, without a model, so that texts and colours can be checked for states
// and values a test picks freely.
ValueTypeButtonData record(quint8 type, bool checked, double value, bool overloaded = false)
{
    ValueTypeButtonData data;
    data.valueType = Vtl15CmgValueType(type, 0, 131);
    data.checkState = checked ? ValueTypeButtonData::kChecked : ValueTypeButtonData::kUnchecked;
    data.presentValue = value;
    data.overloaded = overloaded;
    return data;
}

// Sends only the release, with no press before it: the view toggles on the release alone.
void click(QWidget* widget, const QPoint& position)
{
    QMouseEvent release(QEvent::MouseButtonRelease, position, widget->mapToGlobal(position),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// Counts the paint events of a widget.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // The base class returns false, so the counted event still reaches the widget and it
        // paints as usual.
        return QObject::eventFilter(watched, event);
    }
};

// The rows of the image that hold ink (anything but white).
QVector<int> inkedRows(const QImage& image)
{
    // Each row is entered once, at its first inked pixel, and from top to bottom. So first() and
    // last() are the upper and lower edge of the ink; an all-white image gives an empty list.
    QVector<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != QColor(Qt::white)) {
                rows << y;
                break;
            }
        }
    }
    return rows;
}

} // namespace

// Rectangles, texts and colours are asked from the view directly, without showing it. The cases
// that depend on painting show the view and wait until it is exposed, since a hidden widget gets
// no paint events.
class TstZulCwmButtonsDataView : public QObject
{
    Q_OBJECT

private slots:
    void withoutModelThereAreNoButtons()
    {
        ZulCwmButtonsDataView view;
        // QRect corners are inclusive, so a right edge of -1 with a left edge of 0 means a width
        // of 0: this is the null rectangle, equal to QRect().
        QCOMPARE(view.buttonRect(0), QRect(QPoint(0, 0), QPoint(-1, -1)));
        QCOMPARE(ZulCwmButtonsDataView::buttonHeight(), 35);
        view.resize(200, 100);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Nothing is compared after this click; painting and clicking without a model only have to
        // come through without a crash.
        click(&view, {10, 10});
    }

    void buttonRectangles_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("index");
        QTest::addColumn<QRect>("rect");
        // In a row the four buttons are 100 pixels wide and start at x = 3 without gaps. Button 3
        // therefore begins at 3 + 3 * 100 = 303 and, with inclusive corners, ends at 402.
        QTest::newRow("row first") << 0 << 0 << QRect(QPoint(3, 1), QPoint(102, 35));
        QTest::newRow("row second") << 0 << 1 << QRect(QPoint(103, 1), QPoint(202, 35));
        QTest::newRow("row fourth") << 2 << 3 << QRect(QPoint(303, 1), QPoint(402, 35));
        QTest::newRow("column first") << 1 << 0 << QRect(QPoint(1, 1), QPoint(400, 35));
        // In a column the buttons are 35 high and follow each other every 37 pixels, which leaves
        // a gap of 2. Button 2 starts at 1 + 2 * 37 = 75 and ends at 109.
        QTest::newRow("column third") << 1 << 2 << QRect(QPoint(1, 75), QPoint(400, 109));
    }
    void buttonRectangles()
    {
        QFETCH(int, layout);
        QFETCH(int, index);
        Fixture f;
        f.view.resize(402, 200);
        f.view.setColumnLayout(layout);
        QTEST(f.view.buttonRect(index), "rect");
    }

    // A row without entries has no width to share out.
    void emptyRowHasNoButtons()
    {
        ObservableKeys available;
        ObservableKeys selected;
        ObservableData data;
        ZulCmaValueTypeData model(&available, &selected, &data);
        ZulCwmButtonsDataView view;
        view.setModel(&model, false);
        view.setColumnLayout(0);
        view.resize(402, 40);
        QCOMPARE(view.buttonRect(0), QRect(QPoint(0, 0), QPoint(-1, -1)));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // repaint() draws before it returns, so the empty row has certainly been painted once
        // before the click.
        view.repaint();
        click(&view, {10, 10});
    }

    void valueTexts_data()
    {
        QTest::addColumn<ValueTypeButtonData>("button");
        QTest::addColumn<bool>("showValues");
        QTest::addColumn<bool>("showOverload");
        QTest::addColumn<QString>("text");
        // An unselected button shows dashes even though its record holds a value.
        QTest::newRow("unselected") << record(0, false, 230.0) << true << true << "---";
        QTest::newRow("unselected without values")
            << record(0, false, 230.0) << false << true << "";
        // NaN stands for no value yet: a selected button then shows the same dashes as an
        // unselected one.
        QTest::newRow("selected NaN") << record(0, true, qQNaN()) << true << true << "---";
        // The overload mark wins over everything else: it appears although the button is
        // unselected and values are switched off.
        QTest::newRow("overload without values")
            << record(0, false, 230.0, true) << false << true << "OL";
        QTest::newRow("overload not shown")
            << record(0, true, 230.0, true) << true << false << "230.0V";
        QTest::newRow("voltage") << record(0, true, 230.0) << true << true << "230.0V";
        // The prefix is the untranslated text id while no catalogue is loaded.
        QTest::newRow("kilovolts")
            << record(0, true, 15300.0) << true << true << "15.30short_kiloV";
        QTest::newRow("selected without values") << record(0, true, 230.0) << false << true << "";
        // Small percentages get three decimals, so 0.01234 becomes 0.012; the next row but one
        // step up in size, 12.345, gets two and becomes 12.35.
        QTest::newRow("per cent unit") << record(22, true, 0.01234) << true << true << "0.012%";
        QTest::newRow("thd three digits") << record(22, true, 12.345) << true << true << "12.35%";
    }
    void valueTexts()
    {
        QFETCH(ValueTypeButtonData, button);
        QFETCH(bool, showValues);
        QFETCH(bool, showOverload);
        Fixture f;
        // The fixture has already set this model with the overload text on; setting it again is
        // how the flag of the row takes effect.
        f.view.setModel(&f.model, showOverload);
        f.view.setShowValues(showValues);
        QTEST(f.view.textsFor(button).second, "text");
    }

    void nameIsTheHarmonicNameAndThePhase()
    {
        Fixture f;
        ValueTypeButtonData button = record(15, true, 1.0);
        // record() sets no harmonic order, so the value type is replaced by one of order 5. The
        // trailing space in the expected start shows that the phase follows as a word of its own.
        button.valueType = Vtl15CmgValueType(15, 0, 131, 5);
        QVERIFY(f.view.textsFor(button).first.startsWith("Uh5 "));
    }

    void colours_data()
    {
        QTest::addColumn<bool>("checked");
        QTest::addColumn<int>("index");
        QTest::addColumn<QColor>("button");
        QTest::addColumn<QColor>("text");
        QTest::newRow("unselected") << false << 0 << QColor(160, 163, 168) << QColor(141, 139, 137);
        QTest::newRow("selected") << true << 0 << QColor(127, 0, 63) << QColor(Qt::white);
        // The text turns black on a white button, where the usual white of a selected button could
        // not be seen.
        QTest::newRow("selected white") << true << 1 << QColor(Qt::white) << QColor(Qt::black);
        // Only two colours are set, so index 2 has none. The button falls back to the grey of an
        // unselected one, but its text keeps the white of a selected one.
        QTest::newRow("selected beyond the colours")
            << true << 2 << QColor(160, 163, 168) << QColor(Qt::white);
    }
    void colours()
    {
        QFETCH(bool, checked);
        QFETCH(int, index);
        Fixture f;
        f.view.setColors({QColor(127, 0, 63), QColor(Qt::white)});
        const ValueTypeButtonData button = record(0, checked, 1.0);
        QTEST(f.view.buttonColor(index, button), "button");
        QTEST(f.view.textColor(index, button), "text");
    }

    void clickTogglesTheButtonUnderThePointer()
    {
        Fixture f;
        f.view.setColumnLayout(0);
        f.view.resize(402, 40);
        f.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        QSignalSpy selected(&f.model, &ZulImvValueType::signalSelectedValueTypesChanged);
        // x = 150 lies in the second button (103 to 202) and x = 50 in the first (3 to 102). The
        // selection starts with the first, so one click adds the second and the next removes the
        // first.
        click(&f.view, {150, 20});
        QCOMPARE(f.selected.value(), (ValueTypeKeys{key(0, 0), key(0, 1)}));
        click(&f.view, {50, 20});
        QCOMPARE(f.selected.value(), (ValueTypeKeys{key(0, 1)}));
        // Between the buttons' rows: nothing.
        click(&f.view, {150, 38});
        QCOMPARE(selected.count(), 2);
    }

    // The name "Uh5 L1" drawn into a 40-pixel-high button: in one line, centred, when it fits;
    // in two lines, the second starting at the middle, when it does not.
    void narrowButtonSplitsItsNameAtTheFirstSpace_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("split");
        QTest::newRow("wide") << 300 << false;
        QTest::newRow("narrow") << 30 << true;
    }
    void narrowButtonSplitsItsNameAtTheFirstSpace()
    {
        QFETCH(int, width);
        QFETCH(bool, split);
        ZulCwmButtonsDataView view;
        // The format has no alpha channel, so untouched pixels stay exactly white and inkedRows
        // can tell them from text.
        QImage image(320, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(Qt::black);
        QStaticText left(QStringLiteral("Uh5 L1"));
        QStaticText right;
        const QRect rect(QPoint(0, 0), QPoint(width - 1, 39));
        view.drawTexts(painter, left, right, rect, 5, 2);
        // The painter must be finished with the image before its pixels are read.
        painter.end();
        const QVector<int> rows = inkedRows(image);
        QVERIFY(!rows.isEmpty());
        const double lineHeight = left.size().height();
        if (split) {
            // Ink in the top line and again from the middle (40 - 2) / 2 = 19 on.
            QVERIFY(rows.first() < lineHeight - 2);
            QVERIFY(rows.last() >= 19);
            // Ink that spans more than one line height can't come from a single line.
            QVERIFY(rows.last() - rows.first() > lineHeight);
        } else {
            // For a line height of 16 the centred line starts at (40 - 16) / 2 = 12; less a
            // tolerance of 2, no ink may appear above row 10.
            QVERIFY(rows.first() >= int((40 - lineHeight) * 0.5 - 2));
            QVERIFY(rows.last() - rows.first() < lineHeight);
        }
    }

    void viewAsksForRoomForItsWidestButton()
    {
        ObservableKeys available({key(15, 0, 5)});
        ObservableKeys selected({key(15, 0, 5)});
        ObservableData data;
        ZulCmaValueTypeData model(&available, &selected, &data);
        ZulCwmButtonsDataView view;
        view.setModel(&model, false);
        // Starts far too narrow for the harmonic's name, so the minimum width can pass 20 only if
        // the view raised it itself.
        view.resize(20, 40);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.repaint();
        QVERIFY(view.minimumWidth() > 20);
    }

    void modelSignalsRepaint()
    {
        Fixture f;
        f.view.resize(200, 200);
        f.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        // Created after the window is exposed, so the paint events up to that point are not
        // counted.
        PaintCounter counter;
        f.view.installEventFilter(&counter);
        ValueTypeData values;
        values.values[key(0, 0).valueType] = {231.0, false};
        f.data.set(values);
        QTRY_VERIFY_WITH_TIMEOUT(counter.paints > 0, VtlTest::kWaitTimeoutMs);
        // Paint events can arrive late, so the selection change is measured against the count
        // reached so far and not against zero.
        const int afterData = counter.paints;
        f.selected.set({key(0, 1)});
        QTRY_VERIFY_WITH_TIMEOUT(counter.paints > afterData, VtlTest::kWaitTimeoutMs);
        // The value 231.0 is still in the data, but the first button is no longer selected and so
        // shows dashes.
        QCOMPARE(f.view.textsFor(f.model.buttonData(0)).second, QString("---"));
    }
};

VTL_TEST_MAIN(TstZulCwmButtonsDataView)
#include "tst_zulcwmbuttonsdataview.moc"
