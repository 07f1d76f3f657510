// ctest-labels: gui
#include "Vtl15CesStyler.h"
#include "Vtl15CwgDialog.h"
#include "Vtl15CwgWidget.h"
#include "VtlTest.h"

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QVBoxLayout>

namespace {

class CountingDialog final : public Vtl15::Vtl15CwgDialog
{
public:
    using Vtl15CwgDialog::Vtl15CwgDialog;
    void retranslate() override { ++retranslations; }
    int retranslations = 0;
};

class CountingWidget final : public Vtl15::Vtl15CwgWidget
{
public:
    using Vtl15CwgWidget::Vtl15CwgWidget;
    void retranslate() override { ++retranslations; }
    int retranslations = 0;
};

} // namespace

// The bases every program dialog and composite widget shares: modality, the first translation
// once the event loop runs, keys left to the dialog's buttons, the inherited help page and the
// style sheet of the class from the styler's folder.
class TstVtl15CwgDialog : public QObject
{
    Q_OBJECT

private slots:
    void translatedOnceWhenTheLoopRuns()
    {
        CountingDialog dialog;
        QCOMPARE(dialog.windowModality(), Qt::WindowModal);
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        QCOMPARE(dialog.retranslations, 0);
        QTRY_COMPARE(dialog.retranslations, 1);
        QCoreApplication::processEvents();
        QCOMPARE(dialog.retranslations, 1);
    }

    // The child widget retranslates with the dialog; the widget base posts nothing of its own.
    void childWidgetFollowsTheDialog()
    {
        CountingDialog dialog;
        auto* page = new CountingWidget(&dialog);
        CountingWidget alone;
        QTRY_COMPARE(page->retranslations, 1);
        QCOMPARE(alone.retranslations, 0);
    }

    void escapeAndReturnDoNotClose_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("Return") << int(Qt::Key_Return);
    }

    void escapeAndReturnDoNotClose()
    {
        QFETCH(int, key);
        CountingDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::keyClick(&dialog, Qt::Key(key));
        QCoreApplication::processEvents();
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), 0);
    }

    // Plain containers between a page and its dialog are skipped; an own page wins; clearing it
    // inherits again.
    void helpPageIsInherited()
    {
        CountingDialog dialog;
        dialog.setHelpPage("qthelp://oqt/doc/html/general_Chapter2.html");
        auto* container = new QWidget(&dialog);
        auto* page = new CountingWidget(container);
        auto* inner = new CountingWidget(page);
        QCOMPARE(inner->helpPage(), QString("qthelp://oqt/doc/html/general_Chapter2.html"));
        page->setHelpPage("qthelp://oqt/doc/html/live_mode_Chapter2.html#time_plot");
        QCOMPARE(inner->helpPage(),
                 QString("qthelp://oqt/doc/html/live_mode_Chapter2.html#time_plot"));
        page->setHelpPage(QString());
        QCOMPARE(page->helpPage(), QString("qthelp://oqt/doc/html/general_Chapter2.html"));
        CountingWidget orphan;
        QVERIFY(orphan.helpPage().isEmpty());
        // The walk crosses from a dialog without a page of its own into the screen it opened on.
        CountingWidget screen;
        screen.setHelpPage("qthelp://oqt/doc/html/analysis_Chapter3.html#events");
        auto* opened = new CountingDialog(&screen);
        auto* onDialog = new CountingWidget(new QWidget(opened));
        QCOMPARE(onDialog->helpPage(),
                 QString("qthelp://oqt/doc/html/analysis_Chapter3.html#events"));
        // A parent of neither family ends the walk empty.
        QWidget plain;
        auto* underPlain = new CountingWidget(new QWidget(&plain));
        QVERIFY(underPlain->helpPage().isEmpty());
    }

    void styledByTheStyler()
    {
        QTemporaryDir dir;
        QFile sheet(dir.path() + "/Vtl15___Vtl15CwgDialog.qss");
        QVERIFY(sheet.open(QIODevice::WriteOnly));
        sheet.write("QDialog { background-color: #72747b; }");
        sheet.close();
        Vtl15::Vtl15CesStyler* styler = Vtl15::Vtl15CesStyler::instance();
        const QString before = styler->styleSheetFolder();
        styler->setStyleSheetFolder(dir.path());
        CountingDialog dialog;
        styler->setStyleSheetFolder(before);
        QCOMPARE(dialog.styleSheet(), QString("QDialog { background-color: #72747b; }"));
    }
};

VTL_TEST_MAIN(TstVtl15CwgDialog)
#include "tst_vtl15cwgdialog.moc"
