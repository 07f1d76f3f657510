// ctest-labels: gui
// The HTML combo box and its list delegate: labels with subscripts are drawn as rich text on one
// line (never as their markup), the list opens as wide as its widest item, the closed box can be
// squeezed to the font's line height, and the delegate's size and properties.
#include "Vtl15CwdHtmlViewDelegate.h"
#include "Vtl15CwgHtmlComboBox.h"
#include "VtlTest.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QStandardItemModel>
#include <QtGui/QStaticText>
#include <QtGui/QTextDocument>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QListView>
#include <QtWidgets/QStyle>

using namespace Vtl15;

namespace {

// The columns and rows of an image that hold ink of the text colour (black on white).
QRect inkExtent(const QImage& image, const QRect& area)
{
    // A default QRect is null, and uniting a null rectangle with another gives the other, so the
    // first dark pixel sets the extent and later ones stretch it. Dark pixels at (12, 5) and (30,
    // 9) give columns 12 to 30, width 19. Without ink the result stays null, which callers catch
    // with isValid(). The limit of 96 leaves out the paler edge pixels of smoothed glyphs.
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 96)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// Sets both text roles to black and the three background roles to white, so the ink test does not
// depend on which of these roles the painting code picks.
QPalette blackOnWhite()
{
    QPalette palette;
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::Button, Qt::white);
    palette.setColor(QPalette::ButtonText, Qt::black);
    return palette;
}

// Measures the string as literal characters, tags included: U<sub>L1</sub> counts as 14 characters
// although only three are visible when rendered. Tests use it as a width the drawn label must stay
// below.
int plainWidth(const QWidget& widget, const QString& text)
{
    return widget.fontMetrics().horizontalAdvance(text);
}

} // namespace

// QtTest runs each private slot as a test. A slot ending in _data fills a table first, and the
// slot of the same name without the suffix then runs once per row. The slots share no state; each
// builds its own widgets.
class TstVtl15CwgHtmlComboBox : public QObject
{
    Q_OBJECT

private slots:
    void htmlFormKeepsTheLabelOnOneLine_data()
    {
        // Column names and types have to match the QFETCH calls in the test, because the lookup is
        // by name at run time.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("html");
        QTest::newRow("plain") << "Frequency"
                               << "<html>Frequency</html>";
        // A non-breaking space in place of a plain one leaves the rich text no point at which to
        // wrap between words.
        QTest::newRow("spaces") << "U L1 avg"
                                << "<html>U&#160;L1&#160;avg</html>";
        QTest::newRow("subscript") << "U<sub>L1</sub> avg"
                                   << "<html>U<sub>L1</sub>&#160;avg</html>";
        QTest::newRow("empty") << ""
                               << "<html></html>";
    }

    void htmlFormKeepsTheLabelOnOneLine()
    {
        QFETCH(QString, text);
        QFETCH(QString, html);
        QCOMPARE(Vtl15CwgHtmlComboBox::htmlForm(text), html);
    }

    void sizesFollowTheWidestRichText()
    {
        Vtl15CwgHtmlComboBox box;
        // An empty box and a filled one report the same minimum; the check is repeated after the
        // items are added, so the content width must not leak into this hint.
        QCOMPARE(box.minimumSizeHint(), QSize(150, 24));
        const QStyle* style = box.style();
        // Room beside the label: frame, button margin and 10 pixels on both sides, plus the
        // arrow's icon. With a frame of 2, a margin of 6 and an icon of 16 this is 2 * (2 + 6 +
        // 10) + 16 = 52, so an empty box has a content width of 53.
        const int chrome = 2
                * (style->pixelMetric(QStyle::PM_ComboBoxFrameWidth)
                   + style->pixelMetric(QStyle::PM_ButtonMargin) + 10)
            + style->pixelMetric(QStyle::PM_ButtonIconSize);
        QCOMPARE(box.contentWidth(), 1 + chrome);

        const QString markup = QStringLiteral("U<sub>L1-L2</sub> RMS");
        // The short item comes first and becomes the current one, so the expected width can only
        // come from looking at all items, not at the current one.
        box.addItem(QStringLiteral("f"));
        box.addItem(markup);
        QStaticText label(Vtl15CwgHtmlComboBox::htmlForm(markup));
        label.setTextFormat(Qt::RichText);
        // Lays the label out in the box's font; without this call the size would be that of the
        // application's default font.
        label.prepare(QTransform(), box.font());
        // The label's width is cut to whole pixels before the chrome is added, so 61.8 counts as
        // 61.
        QCOMPARE(box.contentWidth(), int(label.size().width()) + chrome);
        // The tags take no room: the width is that of the rendered label.
        QVERIFY(box.contentWidth() - chrome < plainWidth(box, markup));
        QCOMPARE(box.sizeHint().width(), box.contentWidth());
        QCOMPARE(box.minimumSizeHint(), QSize(150, 24));
        QVERIFY(qobject_cast<Vtl15CwdHtmlViewDelegate*>(box.itemDelegate()));
    }

    void closedBoxDrawsTheSubscriptNotTheMarkup()
    {
        const QString markup = QStringLiteral("U<sub>L1</sub> max");
        Vtl15CwgHtmlComboBox box;
        box.setPalette(blackOnWhite());
        box.addItem(markup);
        box.resize(400, 40);
        // Grabbing paints the box without showing it. The last check of this test relies on that
        // paint, which raises the minimum width.
        const QImage image = box.grab().toImage();
        // Left of the arrow button: the label's ink.
        const QRect ink = inkExtent(image, QRect(box.marginValue(), 4, 250, 32));
        QVERIFY(ink.isValid());
        QStaticText label(Vtl15CwgHtmlComboBox::htmlForm(markup));
        label.setTextFormat(Qt::RichText);
        label.prepare(QTransform(), box.font());
        // Two pixels of slack cover the fraction lost by int() and glyph edges that reach slightly
        // past the layout width.
        QVERIFY2(ink.width() <= int(label.size().width()) + 2,
                 qPrintable(QString::number(ink.width())));
        // The bound leaves out " max" although the ink contains it, so it is stricter than the
        // width of the full markup.
        QVERIFY(ink.width() < plainWidth(box, QStringLiteral("U<sub>L1</sub>")));
        // One line, at most as high as the rich text.
        QVERIFY(ink.height() <= int(label.size().height()) + 1);
        // Painting made room for the label.
        QVERIFY(box.minimumWidth() >= box.contentWidth());
    }

    void heightFitSqueezesATallLabel()
    {
        // Two lines make the rich text twice as high as the box's line.
        const QString tall = QStringLiteral("U<br/>L1");
        Vtl15CwgHtmlComboBox loose;
        Vtl15CwgHtmlComboBox fitted;
        fitted.setHeightFit(true);
        QVERIFY(fitted.heightFit());
        QVERIFY(!loose.heightFit());
        int heights[2] = {};
        int i = 0;
        // The order of this list fixes the indices used below: heights[0] is the loose box,
        // heights[1] the fitted one. Apart from the height fit both get the same treatment.
        for (Vtl15CwgHtmlComboBox* box : {&loose, &fitted}) {
            box->setPalette(blackOnWhite());
            box->addItem(tall);
            box->resize(300, 90);
            const QImage image = box->grab().toImage();
            heights[i++] = inkExtent(image, QRect(box->marginValue(), 0, 120, 90)).height();
        }
        QVERIFY2(heights[1] < heights[0],
                 qPrintable(QStringLiteral("%1 %2").arg(heights[0]).arg(heights[1])));
        QVERIFY(heights[1] <= fitted.fontMetrics().height() + 1);
    }

    void openedListIsAsWideAsItsWidestItem()
    {
        Vtl15CwgHtmlComboBox box;
        box.addItem(QStringLiteral("f"));
        box.addItem(QStringLiteral("Harmonic distortion THD<sub>U</sub> of the voltage L1-L2"));
        // Starts narrower than the content on purpose, so that the growth after the first paint
        // can be seen.
        box.resize(150, 24);
        QVERIFY(box.contentWidth() > box.width());
        box.show();
        // The widening happens while painting, so the width may be read only once the window is
        // exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // Painting the box made room for its widest item.
        QVERIFY(box.width() >= box.contentWidth());
        box.showPopup();
        QTRY_VERIFY(box.view()->isVisible());
        // The view's window is the popup frame around the list. The box has already grown to its
        // content here, so the larger of the two widths is the box's own.
        QCOMPARE(box.view()->window()->width(), std::max(box.width(), box.contentWidth()));
        box.hidePopup();
    }

    void delegatePropertiesReachTheDelegate()
    {
        Vtl15CwgHtmlComboBox box;
        Vtl15CwdHtmlViewDelegate* delegate = box.htmlDelegate();
        QCOMPARE(box.property("marginValue").toInt(), 10);
        QCOMPARE(box.property("marginDelegateValue").toInt(), 10);
        QCOMPARE(box.property("marginPixmapIndicatorValue").toInt(), 5);
        QVERIFY(box.property("pixmapIndicatorValue").value<QPixmap>().isNull());
        // setProperty() returns true only for a declared property; an unknown name would become a
        // dynamic property and return false. The delegate's getters below then show that the
        // values were passed on and not merely stored in the box.
        QVERIFY(box.setProperty("marginDelegateValue", 3));
        QVERIFY(box.setProperty("marginPixmapIndicatorValue", 7));
        QPixmap picture(4, 4);
        picture.fill(Qt::red);
        QVERIFY(box.setProperty("pixmapIndicatorValue", picture));
        QCOMPARE(delegate->marginDelegate(), 3);
        QCOMPARE(delegate->marginPixmapIndicator(), 7);
        QCOMPARE(delegate->pixmapIndicator().size(), QSize(4, 4));
    }

    void delegateDrawsRichTextCentred()
    {
        QStandardItemModel model(2, 1);
        const QString markup = QStringLiteral("THD<sub>U</sub>");
        model.setData(model.index(0, 0), markup);
        Vtl15CwdHtmlViewDelegate delegate;
        QStyleOptionViewItem option;
        option.palette = blackOnWhite();
        option.font = QFont();
        option.rect = QRect(0, 0, 200, 60);

        QTextDocument document;
        // A QTextDocument has a margin of its own by default, which would add to both dimensions
        // of the reference size.
        document.setDocumentMargin(0);
        document.setDefaultFont(option.font);
        document.setHtml(markup);
        const QSize hint = delegate.sizeHint(option, model.index(0, 0));
        // The 20 is the default delegate margin of 10 on both sides. The sum is cut after the
        // addition: an ideal width of 41.7 gives int(61.7) = 61. With the margin set to 0 below,
        // only the text width remains.
        QCOMPARE(hint, QSize(int(document.idealWidth() + 20), int(document.size().height())));
        delegate.setMarginDelegate(0);
        QCOMPARE(delegate.sizeHint(option, model.index(0, 0)).width(), int(document.idealWidth()));

        QImage image(200, 60, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // The block ends the painter before the image's pixels are read.
            QPainter painter(&image);
            delegate.paint(&painter, option, model.index(0, 0));
            // No model: nothing.
            delegate.paint(&painter, option, QModelIndex());
        }
        const QRect ink = inkExtent(image, image.rect());
        QVERIFY(ink.isValid());
        QVERIFY(ink.left() >= Vtl15CwdHtmlViewDelegate::kIndentPx);
        QVERIFY(ink.width() <= int(document.idealWidth()) + 1);
        QVERIFY(ink.width() < QFontMetrics(option.font).horizontalAdvance(markup));
        // Vertically centred in the row: as much room above as below, give or take the descent.
        const int above = ink.top();
        const int below = 60 - 1 - ink.bottom();
        QVERIFY2(qAbs(above - below) <= QFontMetrics(option.font).descent() + 2,
                 qPrintable(QStringLiteral("%1 %2").arg(above).arg(below)));
    }
};

VTL_TEST_MAIN(TstVtl15CwgHtmlComboBox)
#include "tst_vtl15cwghtmlcombobox.moc"
