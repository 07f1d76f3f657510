// ctest-labels: gui
#include "StyleResources.h"
#include "Vtl15CagStyleSheetTracker.h"
#include "VtlTest.h"

#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QWidget>

namespace {

QStringList s_warnings;

void collectWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        s_warnings << message;
}

} // namespace

// The style sheets built into the program: the application's sheet for each country that the
// start-up and the language switch apply, and per-class sheets the styler finds by class name.
class TstStyleResources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Vtl15::registerStyleResources(); }

    void sheetOfEveryCountryIsBuiltIn_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<QString>("extraFolder");
        QTest::newRow("default") << int(QLocale::Poland) << ":/styles/desktop/extra";
        QTest::newRow("China") << int(QLocale::China) << ":/styles/desktop/extraChina";
        QTest::newRow("Macau") << int(QLocale::Macau) << ":/styles/desktop/extraChina";
    }

    void sheetOfEveryCountryIsBuiltIn()
    {
        QFETCH(int, country);
        QFETCH(QString, extraFolder);
        const QString sheet =
            Vtl15::Vtl15CagStyleSheetTracker::instance()->styleSheet(QLocale::Country(country));
        QVERIFY(sheet.startsWith("file:///:/styles/desktop/"));
        QFile file(sheet.mid(int(qstrlen("file:///"))));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(sheet));
        QVERIFY(!file.readAll().trimmed().isEmpty());
        QVERIFY(QFileInfo(extraFolder).isDir());
        QVERIFY(QFileInfo(extraFolder + "/Vtl15___Vtl15CwgCurveEditorView.qss").isFile());
    }

    // Every built-in sheet parses: Qt warns about one it cannot read when a widget takes it.
    void everySheetParses()
    {
        QStringList sheets;
        QDirIterator it(":/styles", QStringList() << "*.qss", QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            sheets << it.next();
        QCOMPARE(sheets.size(), 7);
        for (const QString& path : qAsConst(sheets)) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QWidget widget;
            s_warnings.clear();
            const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
            widget.setStyleSheet(QString::fromUtf8(file.readAll()));
            widget.ensurePolished();
            qInstallMessageHandler(previous);
            QVERIFY2(s_warnings.isEmpty(), qPrintable(path + ": " + s_warnings.join("; ")));
        }
    }

    // The application sheet as the start-up gives it ("file:///" form) reaches the widgets.
    void applicationSheetApplies()
    {
        const QString sheet =
            Vtl15::Vtl15CagStyleSheetTracker::instance()->styleSheet(QLocale::Poland);
        qApp->setStyleSheet(sheet);
        QDialog dialog;
        dialog.ensurePolished();
        const QColor background = dialog.palette().color(QPalette::Window);
        qApp->setStyleSheet(QString());
        QCOMPARE(background, QColor("#72747b"));
    }
};

VTL_TEST_MAIN(TstStyleResources)
#include "tst_styleresources.moc"
