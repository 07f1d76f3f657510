// ctest-labels: gui
// The rich-text header: labels filled into the section template with enlarged subscripts, the
// size of a labelled section, and the warning of a header without parent widget.
#include "Vtl15CwdOscillogramsDelegate.h"
#include "Vtl15CwgHeaderView.h"
#include "VtlTest.h"

#include <QtGui/QPainter>
#include <QtGui/QStandardItemModel>
#include <QtGui/QTextDocument>
#include <QtTest/QtTest>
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
};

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
