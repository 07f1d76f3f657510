// ctest-labels: gui
// The rich-text header: labels filled into the section template with enlarged subscripts, the
// size of a labelled section, the warning of a header without parent widget, the auto-scale
// report after every context menu, and a header that outlives the widget it was made with.
#include "Vtl15CwdOscillogramsDelegate.h"
#include "Vtl15CwgHeaderView.h"
#include "VtlTest.h"

#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtGui/QStandardItemModel>
#include <QtGui/QTextDocument>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTableView>

using namespace Vtl15;

namespace {

// Opens the protected overrides to the test.
class ProbeHeader : public Vtl15CwgHeaderView
{
public:
    using Vtl15CwgHeaderView::paintSection;
    using Vtl15CwgHeaderView::sectionSizeFromContents;
    using Vtl15CwgHeaderView::Vtl15CwgHeaderView;
    // What the plain header gives for a section.
    QSize plainSize(int logicalIndex) const
    {
        return QHeaderView::sectionSizeFromContents(logicalIndex);
    }
};

// The box of the pixels in which two pictures differ; null when they agree.
QRect differingPixels(const QImage& a, const QImage& b)
{
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

// Once the header's menu is up: chooses its action, or dismisses the menu.
void answerMenu(bool choose)
{
    QTimer::singleShot(0, [choose] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 1);
        if (choose)
            menu->actions().first()->trigger();
        menu->close();
    });
}

// A right click arrives at the header's viewport.
void openMenu(QHeaderView* header)
{
    QWidget* viewport = header->viewport();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            viewport->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(viewport, &event);
}

} // namespace

class TstHeaderView : public QObject
{
    Q_OBJECT

private slots:
    void richText_data()
    {
        QTest::addColumn<QString>("sectionTemplate");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << "<b>##V##</b>"
                               << "U"
                               << "<b>U</b>";
        QTest::newRow("sub") << "##V##|##V##"
                             << "U<sub>1</sub>"
                             << "U<sub style=\"font-size:11pt;\">1</sub>|"
                                "U<sub style=\"font-size:11pt;\">1</sub>";
        QTest::newRow("span sub") << "##V##"
                                  << "I<span style=\" vertical-align:sub;\">L2</span>"
                                  << "I<sub style=\"font-size:11pt;\">L2</sub>";
        QTest::newRow("marker is case-sensitive") << "##v##"
                                                  << "U"
                                                  << "##v##";
        QTest::newRow("upper-case sub left alone") << "##V##"
                                                   << "U<SUB>1</SUB>"
                                                   << "U<SUB>1</SUB>";
    }

    void richText()
    {
        QFETCH(QString, sectionTemplate);
        QFETCH(QString, label);
        QFETCH(QString, text);
        QStandardItemModel model(1, 1);
        model.setHeaderData(0, Qt::Horizontal, label, Vtl15CwgHeaderView::kLabelRole);
        QWidget parent;
        Vtl15CwgHeaderView header(Qt::Horizontal, &parent);
        header.setModel(&model);
        header.setSectionTemplate(sectionTemplate);
        QCOMPARE(header.sectionRichText(0), text);
    }

    // The size of a labelled section is that of its rich text; without a label (the display
    // text alone does not count, nor does a header without model) it is the plain header's.
    void sectionSizeByLabel_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("html");
        QTest::newRow("subscript and unit")
            << "U<sub>1</sub>" << QString() << "U<sub style=\"font-size:11pt;\">1</sub> [V]";
        QTest::newRow("empty label") << QString("") << "Display text" << QString();
        QTest::newRow("display role only") << QString() << "U1 [V]" << QString();
        QTest::newRow("no model") << QString() << QString() << QString();
    }
    void sectionSizeByLabel()
    {
        QFETCH(QString, label);
        QFETCH(QString, display);
        QFETCH(QString, html);
        QStandardItemModel model(1, 1);
        if (!display.isNull())
            model.setHeaderData(0, Qt::Horizontal, display, Qt::DisplayRole);
        if (!label.isNull())
            model.setHeaderData(0, Qt::Horizontal, label, Vtl15CwgHeaderView::kLabelRole);
        QWidget parent;
        ProbeHeader header(Qt::Horizontal, &parent);
        header.setSectionTemplate(QStringLiteral("##V## [V]"));
        if (QTest::currentDataTag() != QByteArray("no model"))
            header.setModel(&model);
        QSize expected;
        if (html.isEmpty()) {
            expected = header.plainSize(0);
        } else {
            QTextDocument document;
            document.setHtml(html);
            expected = QSize(int(document.idealWidth()), int(document.size().height()));
        }
        QCOMPARE(header.sectionSizeFromContents(0), expected);
    }

    // A fresh header: the template is the bare label, the menu holds one unchecked checkable
    // action without text, and sections are highlighted.
    void freshHeader()
    {
        QWidget parent;
        Vtl15CwgHeaderView header(Qt::Horizontal, &parent);
        QCOMPARE(header.sectionTemplate(), QStringLiteral("##V##"));
        QVERIFY(header.highlightSections());
        auto* menu = parent.findChild<QMenu*>();
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 1);
        const QAction* action = menu->actions().first();
        QVERIFY(action->isCheckable());
        QVERIFY(!action->isChecked());
        QVERIFY(action->text().isEmpty());
    }

    void sectionSize()
    {
        QStandardItemModel model(1, 2);
        model.setHeaderData(0, Qt::Horizontal, "Very long quantity name",
                            Vtl15CwgHeaderView::kLabelRole);
        QWidget parent;
        ProbeHeader header(Qt::Horizontal, &parent);
        header.setModel(&model);
        QTextDocument document;
        document.setHtml("Very long quantity name");
        QCOMPARE(header.sectionSizeFromContents(0),
                 QSize(int(document.idealWidth()), int(document.size().height())));
        QVERIFY(header.sectionSizeFromContents(1).isValid());
    }

    void paintWithoutParentWarns()
    {
        QStandardItemModel model(1, 1);
        ProbeHeader header(Qt::Horizontal, nullptr);
        header.setModel(&model);
        QPixmap pixmap(100, 30);
        QPainter painter(&pixmap);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("paintSection.* NULL pointer"));
        header.paintSection(&painter, QRect(0, 0, 100, 30), 0);
    }

    void autoScaleAfterEveryMenu()
    {
        QWidget parent;
        auto* header = new Vtl15CwgHeaderView(Qt::Horizontal, &parent);
        header->setAutoScaleText(QStringLiteral("Auto scale"));
        parent.show();
        QSignalSpy autoScale(header, &Vtl15CwgHeaderView::signalAutoScale);
        for (const bool choose : {false, true, true, false}) {
            answerMenu(choose);
            openMenu(header);
        }
        QCOMPARE(autoScale.count(), 4);
        const QList<bool> states = {autoScale.at(0).at(0).toBool(), autoScale.at(1).at(0).toBool(),
                                    autoScale.at(2).at(0).toBool(), autoScale.at(3).at(0).toBool()};
        // Dismissed: unchanged; chosen: toggled.
        QCOMPARE(states, (QList<bool>{false, true, false, false}));
        QCOMPARE(parent.findChild<QAction*>()->text(), QStringLiteral("Auto scale"));
    }

    // A table takes over a header made with another widget; that widget may go first.
    void headerOutlivesItsFirstParent()
    {
        auto* table = new QTableView;
        auto* first = new QWidget;
        table->setHorizontalHeader(new Vtl15CwgHeaderView(Qt::Horizontal, first));
        delete first;
        delete table;
    }

    // The label is centred in its section; a label wider than the section starts at its left
    // edge and is cut at its right edge. Only what the rich text adds is looked at.
    void paintPlacesTheLabel_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("wide");
        QTest::newRow("short label") << "U<sub>1</sub>" << false;
        QTest::newRow("wider than the section") << "Very long quantity name [kvar]" << true;
    }
    void paintPlacesTheLabel()
    {
        QFETCH(QString, label);
        QFETCH(bool, wide);
        QStandardItemModel model(1, 1);
        model.setHeaderData(0, Qt::Horizontal, QString(), Qt::DisplayRole);
        QWidget parent;
        ProbeHeader header(Qt::Horizontal, &parent);
        header.setModel(&model);
        const QRect section(10, 0, 60, 30);
        auto paint = [&](const QString& shown) {
            model.setHeaderData(0, Qt::Horizontal, shown, Vtl15CwgHeaderView::kLabelRole);
            QImage image(100, 30, QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            header.paintSection(&painter, section, 0);
            return image;
        };
        // Without a label: what the plain header paints.
        const QRect text = differingPixels(paint(label), paint(QString()));
        QVERIFY(!text.isNull());
        QVERIFY(section.contains(text));
        if (wide) {
            QVERIFY2(text.left() - section.left() <= 6, qPrintable(QString::number(text.left())));
            QVERIFY(text.right() >= section.right() - 6);
        } else {
            QVERIFY2(qAbs(text.center().x() - section.center().x()) <= 3,
                     qPrintable(QString::number(text.center().x())));
        }
    }

    // The table header paints the labels; the oscillogram column shows pictures, never text.
    void tablePaints()
    {
        QStandardItemModel model(2, 2);
        model.setHeaderData(0, Qt::Horizontal, "U<sub>1</sub>", Vtl15CwgHeaderView::kLabelRole);
        model.setData(model.index(0, 1), true);
        model.setData(model.index(1, 1), false);
        QTableView view;
        view.setHorizontalHeader(new Vtl15CwgHeaderView(Qt::Horizontal, &view));
        view.setModel(&model);
        auto* delegate = new Vtl15CwdOscillogramsDelegate(&view);
        view.setItemDelegateForColumn(1, delegate);
        view.resize(300, 120);
        QVERIFY(!view.grab().isNull());
        QCOMPARE(delegate->displayText(true, QLocale()), QString());
        QVERIFY(Vtl15CwdOscillogramsDelegate::cellPicture(model.index(0, 1))
                    .endsWith("_table_oscylogram.png"));
        QVERIFY(Vtl15CwdOscillogramsDelegate::cellPicture(model.index(1, 1))
                    .endsWith("_no_oscylogram.png"));
    }
};

VTL_TEST_MAIN(TstHeaderView)
#include "tst_vtl15cwgheaderview.moc"
