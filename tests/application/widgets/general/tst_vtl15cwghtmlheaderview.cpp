// ctest-labels: gui
// ctest-links: vtl_widgets_screens
// The rich-text row header of the live and colour tables: its labels are drawn as rich text on one
// line with 9-point subscripts, the rows that hold a selection show them in bold, and the text
// option and margin place them.
#include "Vtl15CwgHtmlHeaderView.h"
#include "VtlTest.h"

#include <QtGui/QPainter>
#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>
#include <QtWidgets/QTableView>

using namespace Vtl15;

namespace {

// The ink (dark pixels) of a header section.
QRect inkOf(const QImage& image, const QRect& area, int* darkPixels = nullptr)
{
    // Returns the extent and, on request, the number of dark pixels, which serves as a measure of
    // stroke weight. The header picture's own colours stay out of both: the frame B4BAC2 has a
    // grey value of 185 and the face EEF0F3 one of 239, well above the limit of 80. An area
    // without ink gives a null rectangle and a count of 0.
    QRect ink;
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 80) {
                ink |= QRect(x, y, 1, 1);
                ++dark;
            }
    // Callers that need only the extent leave the pointer out.
    if (darkPixels)
        *darkPixels = dark;
    return ink;
}

// A table of three rows whose row labels are the given rich texts, black on white.
struct Table
{
    // Builds the model, the view and the header in the order they depend on each other. The caller
    // still has to show the view before measuring, since sections get their final geometry with
    // the layout.
    explicit Table(const QStringList& labels)
        : model(labels.size(), 1)
    {
        // The labels are vertical header data, not cell contents; the single column stays empty
        // and exists only so that rows can be selected.
        for (int row = 0; row < labels.size(); ++row)
            model.setHeaderData(row, Qt::Vertical, labels.at(row));
        view.setModel(&model);
        header = new Vtl15CwgHtmlHeaderView(Qt::Vertical, &view);
        // The view passes its model and selection model on to the header, which is how the header
        // learns its labels and which rows are selected. The view also owns the header from here
        // on.
        view.setVerticalHeader(header);
        QPalette palette;
        palette.setColor(QPalette::Text, Qt::black);
        palette.setColor(QPalette::WindowText, Qt::black);
        palette.setColor(QPalette::ButtonText, Qt::black);
        palette.setColor(QPalette::Button, Qt::white);
        palette.setColor(QPalette::Window, Qt::white);
        palette.setColor(QPalette::Base, Qt::white);
        view.setPalette(palette);
        header->setPalette(palette);
        header->setStyleSheet(QStringLiteral("QHeaderView::section { background: white; }"));
        // Gives short labels space on both sides, so that centring, alignment and margin can be
        // told apart.
        header->setMinimumWidth(160);
        view.resize(400, 200);
    }

    QRect section(int row) const
    {
        // Takes position and height from the header's own layout instead of assuming a row height.
        // The coordinates are those of picture(), so the rectangle can be used on that image
        // directly.
        return QRect(0, header->sectionViewportPosition(row), header->width(),
                     header->sectionSize(row));
    }

    // Each call paints the header anew, so the image shows the selection as it is at that moment.
    QImage picture() const { return header->grab().toImage(); }

    // Declared before the view, so it is destroyed after it and outlives both the view and the
    // header that read from it.
    QStandardItemModel model;
    QTableView view;
    // Owned by the view; it is gone once the view is destroyed.
    Vtl15CwgHtmlHeaderView* header = nullptr;
};

} // namespace

// The tests compare painted pixels of whole header sections, apart from the text conversion and
// the size hints, which are checked without showing a window.
class TstVtl15CwgHtmlHeaderView : public QObject
{
    Q_OBJECT

private slots:
    void sectionHtml_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("html");
        QTest::newRow("spaces") << "U L1"
                                << "U&#160;L1";
        // The subscript gets its fixed size through a style attribute on the tag itself. The space
        // inside that tag stays a plain one; only spaces of the label text become non-breaking.
        QTest::newRow("subscript") << "U<sub>L1</sub>"
                                   << "U<sub style=\"font-size:9pt;\">L1</sub>";
        // Qt's own rich text export writes subscripts as a span with vertical-align:sub. This form
        // has to end up as the same sized sub tag as the short form above.
        QTest::newRow("span subscript") << "U<span style=\" vertical-align:sub;\">L1</span> avg"
                                        << "U<sub style=\"font-size:9pt;\">L1</sub>&#160;avg";
    }

    void sectionHtml()
    {
        QFETCH(QString, text);
        QFETCH(QString, html);
        QCOMPARE(Vtl15CwgHtmlHeaderView::sectionHtml(text), html);
    }

    void labelIsRichTextNotMarkup()
    {
        const QString markup = QStringLiteral("U<sub>L1-L2</sub>");
        Table table({markup, QStringLiteral("f"), QStringLiteral("I<sub>N</sub>")});
        table.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table.view));
        // Two pixels are trimmed on each side to keep the section's frame out of the area.
        const QRect ink = inkOf(table.picture(), table.section(0).adjusted(2, 2, -2, -2));
        QVERIFY(ink.isValid());
        // The markup has 17 characters and the rendered label six, the last five of them small, so
        // even half of the literal width leaves ample room for a correct drawing.
        QVERIFY2(ink.width() < table.header->fontMetrics().horizontalAdvance(markup) / 2,
                 qPrintable(QString::number(ink.width())));
        // Centred by default.
        const QRect section = table.section(0);
        // Compares the free space left and right of the ink. In a section from 0 to 159, ink from
        // 60 to 98 leaves 60 and 61, a difference of 1; up to 4 is accepted for rounding and
        // uneven glyph edges.
        QVERIFY(qAbs((ink.left() - section.left()) - (section.right() - ink.right())) <= 4);
    }

    void selectedRowIsBold()
    {
        // All four rows carry the same label, so a different number of dark pixels can only come
        // from the weight. Row 0 is the normal reference, row 1 gets selected, row 2 has a
        // demi-bold font and row 3 a medium one.
        Table table({QStringLiteral("U<sub>L1</sub>"), QStringLiteral("U<sub>L1</sub>"),
                     QStringLiteral("U<sub>L1</sub>"), QStringLiteral("U<sub>L1</sub>")});
        QFont heavy = table.header->font();
        heavy.setWeight(QFont::DemiBold);
        // The font reaches the header through the model's font role for this row alone; the
        // header's own font stays unchanged for the others.
        table.model.setHeaderData(2, Qt::Vertical, heavy, Qt::FontRole);
        // The threshold itself (57, medium) is not heavier than it: drawn in normal weight.
        QFont medium = table.header->font();
        medium.setWeight(QFont::Medium);
        table.model.setHeaderData(3, Qt::Vertical, medium, Qt::FontRole);
        table.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table.view));
        int normal = 0;
        int heavyInk = 0;
        // The reference counts are taken before anything is selected.
        inkOf(table.picture(), table.section(0), &normal);
        inkOf(table.picture(), table.section(2), &heavyInk);
        QVERIFY(!table.header->isSectionSelected(1));
        // Selecting the cell is enough: the header reports a row as selected as soon as the row
        // holds a selected cell.
        table.view.selectionModel()->select(table.model.index(1, 0), QItemSelectionModel::Select);
        QVERIFY(table.header->isSectionSelected(1));
        QVERIFY(!table.header->isSectionSelected(0));
        int selected = 0;
        inkOf(table.picture(), table.section(1), &selected);
        int stillNormal = 0;
        inkOf(table.picture(), table.section(0), &stillNormal);
        QVERIFY2(selected > normal, qPrintable(QStringLiteral("%1 %2").arg(selected).arg(normal)));
        // Row 0 is painted again after the selection, which shows that the bold font did not carry
        // over to other rows.
        QCOMPARE(stillNormal, normal);
        // A header font heavier than demi-bold's threshold is drawn bold as well.
        QCOMPARE(heavyInk, selected);
        int mediumInk = 0;
        inkOf(table.picture(), table.section(3), &mediumInk);
        QCOMPARE(mediumInk, normal);
    }

    // A row header of short labels keeps its 60-pixel width and asks one 26-pixel row; a long
    // label widens it to fit; a header that narrows its sections is laid out by them.
    void sizeHintFloorsAtSixtyAndFitsLongLabels_data()
    {
        QTest::addColumn<QString>("label");
        // A value of -1 keeps the class's own section hint; 20 replaces it by a narrower one.
        QTest::addColumn<int>("sectionFloor");
        QTest::addColumn<bool>("wider");
        QTest::newRow("short") << "f" << -1 << false;
        QTest::newRow("long") << "THD U<sub>L1-L2</sub> average of the interval" << -1 << true;
        QTest::newRow("narrowed") << "f" << 20 << false;
    }

    void sizeHintFloorsAtSixtyAndFitsLongLabels()
    {
        QFETCH(QString, label);
        QFETCH(int, sectionFloor);
        QFETCH(bool, wider);
        // Overrides the virtual section hint, so a changed result of sizeHint() proves that it
        // asks this method and does not use a fixed 60.
        struct Narrow : Vtl15CwgHtmlHeaderView
        {
            using Vtl15CwgHtmlHeaderView::Vtl15CwgHtmlHeaderView;
            int floor = -1;
            int sectionSizeHint(int section) const override
            {
                // A negative floor falls back to the base class; 0 or more is returned for all
                // sections alike.
                return floor < 0 ? Vtl15CwgHtmlHeaderView::sectionSizeHint(section) : floor;
            }
        };
        QStandardItemModel model(2, 1);
        model.setHeaderData(0, Qt::Vertical, label);
        // The second row stays short, so the long label in row 0 has to decide the width.
        model.setHeaderData(1, Qt::Vertical, QStringLiteral("U"));
        QTableView view;
        view.setModel(&model);
        auto* header = new Narrow(Qt::Vertical, &view);
        // Set before the header joins the view, so that the first layout already uses the
        // overridden hint.
        header->floor = sectionFloor;
        view.setVerticalHeader(header);
        // The section hint is 60 for the long label too. Only sizeHint() grows with the text, as
        // the branches below check.
        QCOMPARE(header->sectionSizeHint(0), sectionFloor < 0 ? 60 : sectionFloor);
        // One row's height, although the model has two rows.
        QCOMPARE(header->sizeHint().height(), 26);
        // Three outcomes: a long label goes beyond 60, a short one stays at exactly 60, and a
        // narrowed header falls below 60, so the 60 comes from the section hint and is no separate
        // lower limit.
        if (wider)
            QVERIFY(header->sizeHint().width() > 60);
        else if (sectionFloor < 0)
            QCOMPARE(header->sizeHint().width(), 60);
        else
            QVERIFY(header->sizeHint().width() < 60);
    }

    void textOptionAndMarginPlaceTheLabel_data()
    {
        // The alignment travels as int and is turned back into Qt::Alignment when the text option
        // is built.
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("margin");
        QTest::newRow("left") << int(Qt::AlignLeft | Qt::AlignVCenter) << 6;
        QTest::newRow("right") << int(Qt::AlignRight | Qt::AlignVCenter) << 6;
    }

    void textOptionAndMarginPlaceTheLabel()
    {
        QFETCH(int, alignment);
        QFETCH(int, margin);
        Table table({QStringLiteral("P<sub>ST</sub>")});
        table.header->setTextOption(QTextOption(Qt::Alignment(alignment)));
        table.header->setTextMargin(margin);
        table.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table.view));
        const QRect section = table.section(0);
        const QRect ink = inkOf(table.picture(), section.adjusted(1, 1, -1, -1));
        QVERIFY(ink.isValid());
        // With a margin of 6 and a section from 0 to 159, left-aligned ink has to start between 6
        // and 9, and right-aligned ink has to end between 149 and 154. The few pixels of play
        // cover the blank space that glyphs have at their sides.
        if (alignment & Qt::AlignLeft)
            QVERIFY2(ink.left() >= section.left() + margin
                         && ink.left() <= section.left() + margin + 3,
                     qPrintable(QString::number(ink.left())));
        else
            QVERIFY2(ink.right() <= section.right() - margin + 1
                         && ink.right() >= section.right() - margin - 4,
                     qPrintable(QString::number(ink.right())));
    }

    // Every section, with or without a model, is the header picture stretched over it: its
    // one-pixel frame around, its face inside, not what the platform's style or a style sheet
    // would draw for a header.
    void sectionIsTheHeaderPicture_data()
    {
        QTest::addColumn<bool>("withModel");
        QTest::newRow("labelled rows") << true;
        QTest::newRow("without a model") << false;
    }

    void sectionIsTheHeaderPicture()
    {
        QFETCH(bool, withModel);
        const QColor frame(0xB4, 0xBA, 0xC2);
        // Differs from the white that the table's palette and style sheet ask for, so finding this
        // colour shows that neither of them paints the section.
        const QColor face(0xEE, 0xF0, 0xF3);
        // Empty labels leave the middle of the section free, where the face colour is read.
        Table table({QString(), QString(), QString()});
        table.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table.view));
        QRect section = table.section(1);
        QImage image = table.picture();
        if (!withModel) {
            // The same header, its sections painted by hand without a model.
            image = QImage(section.size(), QImage::Format_ARGB32);
            // Red occurs in neither expected colour, so a pixel that was left unpainted fails the
            // comparison.
            image.fill(Qt::red);
            Vtl15CwgHtmlHeaderView bare(Qt::Vertical);
            // paintSection is not accessible from here. The using declaration makes its name
            // public in this struct, while the pointer formed from it still has the type of a
            // member of the base class, so it can be called on the plain header. No Painter object
            // is ever created.
            struct Painter : Vtl15CwgHtmlHeaderView
            {
                using Vtl15CwgHtmlHeaderView::paintSection;
            };
            QPainter painter(&image);
            // The image holds this one section only, so the rectangle moves to the origin but
            // keeps its size.
            section.moveTopLeft(QPoint(0, 0));
            (bare.*(&Painter::paintSection))(&painter, section, 0);
        }
        // Reads the middle of each of the four edges, then the centre. The last point, two pixels
        // in from the corner, shows that the frame was not thickened when the picture was
        // stretched.
        QCOMPARE(QColor(image.pixel(section.left(), section.center().y())), frame);
        QCOMPARE(QColor(image.pixel(section.right(), section.center().y())), frame);
        QCOMPARE(QColor(image.pixel(section.center().x(), section.top())), frame);
        QCOMPARE(QColor(image.pixel(section.center().x(), section.bottom())), frame);
        QCOMPARE(QColor(image.pixel(section.center())), face);
        QCOMPARE(QColor(image.pixel(section.left() + 2, section.top() + 2)), face);
    }
};

VTL_TEST_MAIN(TstVtl15CwgHtmlHeaderView)
#include "tst_vtl15cwghtmlheaderview.moc"
