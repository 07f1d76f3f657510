// ctest-labels: gui
#include "FirmwareChangelogViewer.h"
#include "VtlTest.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QToolButton>

namespace {

// A catalogue that gives the viewer's two texts in another language.
class GermanViewerTexts final : public QTranslator
{
public:
    // A QTranslator without a loaded catalogue calls itself empty, and installing an empty one
    // sends no language change. followsLanguageChange() would then wait in vain.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // A null string means "no translation here", so texts of other classes keep their source
        // wording.
        if (qstrcmp(context, "FirmwareChangelogViewer") != 0)
            return QString();
        if (qstrcmp(source, "Changelog") == 0)
            return QStringLiteral("Änderungen");
        if (qstrcmp(source, "Close") == 0)
            return QStringLiteral("Schließen");
        return QString();
    }
};

} // namespace

// The changelog viewer shows the stored page, opens empty without one, closes with its button and
// follows a language change.
class TstFirmwareChangelogViewer : public QObject
{
    Q_OBJECT

private slots:
    void showsStoredPage()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + "/OQT-R57_EN.html";
        QFile page(path);
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("<html><body><p>Firmware 1.22: faster start</p></body></html>");
        // Closing writes out what is still buffered, so the viewer finds the whole page.
        page.close();
        Vtl::FirmwareChangelogViewer viewer(QUrl::fromLocalFile(path));
        auto* browser = viewer.findChild<QTextBrowser*>("changelogBroswer");
        QVERIFY(browser);
        // The plain text has no tags, so a match shows that the page was read as HTML content.
        QVERIFY(browser->toPlainText().contains("Firmware 1.22: faster start"));
        QCOMPARE(viewer.objectName(), QString("FirmwareChangelogViewer"));
        QCOMPARE(viewer.minimumSize(), QSize(800, 600));
    }

    void emptyUrlOpensEmptyAndCloses()
    {
        // Braces are needed: with parentheses around QUrl() the line would declare a function.
        Vtl::FirmwareChangelogViewer viewer{QUrl()};
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        QVERIFY(viewer.findChild<QTextBrowser*>("changelogBroswer")->toPlainText().isEmpty());
        QCOMPARE(viewer.windowTitle(), QString("Changelog"));
        auto* close = viewer.findChild<QToolButton*>("toolButton_close");
        QCOMPARE(close->text(), QString("Close"));
        QTest::mouseClick(close, Qt::LeftButton);
        QTRY_VERIFY(!viewer.isVisible());
    }

    void followsLanguageChange()
    {
        Vtl::FirmwareChangelogViewer viewer{QUrl()};
        GermanViewerTexts german;
        // Installed after the viewer was built, so the German texts can only come from its
        // handling of the change.
        QCoreApplication::installTranslator(&german);
        // Qt posts the language change to the windows, so the title follows once the event loop
        // has run.
        QTRY_COMPARE(viewer.windowTitle(), QString("Änderungen"));
        QCOMPARE(viewer.findChild<QToolButton*>("toolButton_close")->text(), QString("Schließen"));
        // Removing the translator sends a second language change, which must bring the source
        // texts back.
        QCoreApplication::removeTranslator(&german);
        QTRY_COMPARE(viewer.windowTitle(), QString("Changelog"));
    }
};

VTL_TEST_MAIN(TstFirmwareChangelogViewer)
#include "tst_firmwarechangelogviewer.moc"
