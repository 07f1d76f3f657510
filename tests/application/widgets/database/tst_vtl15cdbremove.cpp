// ctest-labels: gui
#include "UserFolders.h"
#include "Vtl15CagRegisteredDevices.h"
#include "Vtl15CdbRemove.h"
#include "VtlTest.h"

#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextFrame>
#include <QtGui/QTextTable>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <cmath>

using namespace Vtl15;

namespace {

// The contrast ratio of two colours after the WCAG (1 to 21).
double contrast(const QColor& first, const QColor& second)
{
    const auto luminance = [](const QColor& colour) {
        // Turns a gamma-encoded channel from 0 to 1 into linear light. Very dark values take the
        // straight part of the curve, the others the power part.
        const auto channel = [](double value) {
            return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        // The three weights add up to 1, so black has luminance 0 and white has 1.
        return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF())
            + 0.0722 * channel(colour.blueF());
    };
    const double a = luminance(first);
    const double b = luminance(second);
    // Taking the larger value as the numerator makes the order of the arguments irrelevant. The
    // 0.05 keeps the divisor above zero for black: white on black gives 1.05 / 0.05 = 21, and
    // equal colours give 1.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace

// The remove page: the question names the entry at the stored row on every rebuild, Remove
// removes that row and reports acceptance, Cancel only rejects.
class TstVtl15CdbRemove : public QObject
{
    Q_OBJECT

    VtlTest::TemporaryUserFolders m_folders;

    // The page works on this same singleton, so the tests can prepare entries here and see here
    // what the page removed.
    Vtl15CagRegisteredDevices& devices() { return *Vtl15CagRegisteredDevices::instance(); }

    static Vtl15CmgAnalyzerUnit entry(const QString& serial)
    {
        return Vtl15CmgAnalyzerUnit(Vtl15Imd(QStringLiteral("OQT-R35"), serial, QString(),
                                             QString(), QStringLiteral("OQT-R35"), QString(),
                                             Vtl15Imd::Medium_Usb),
                                    QVariant());
    }

private slots:
    // Runs before each test function and each data row, so a row of buttons that removes an entry
    // does not affect the next one. Afterwards PA0001 is at row 0 and PA0002 at row 1.
    void init()
    {
        devices().clear();
        devices().add(entry(QStringLiteral("PA0001")));
        devices().add(entry(QStringLiteral("PA0002")));
    }

    void questionNamesTheStoredRow()
    {
        Vtl15CdbRemove page;
        page.setIndex(1);
        // The question is built twice on purpose: a second build must give the same complete text
        // and not depend on what the first one left in the page.
        page.updateQuestion();
        page.updateQuestion();
        const QString question = page.question();
        QVERIFY2(question.contains(QStringLiteral("OQT-R35 PA0002")), qPrintable(question));
        QVERIFY(question.contains(QStringLiteral("Are you sure you want to remove analyzer")));
        QVERIFY(question.contains(QStringLiteral("from application database?")));
        QVERIFY(!question.contains(QLatin1Char('@')));

        // The question follows the entry now at the row.
        devices().removeAt(0);
        // With PA0001 gone, PA0002 has moved from row 1 to row 0. No updateQuestion call follows,
        // so this also proves that showing the page rebuilds the question.
        page.setIndex(0);
        page.show();
        QVERIFY(page.question().contains(QStringLiteral("PA0002")));
    }

    // Every text of the question, the analyzer's name highlighted in it too, reads at 4.5:1 on
    // the page's grey.
    void questionReadsAtContrast()
    {
        Vtl15CdbRemove page;
        page.setIndex(1);
        page.updateQuestion();
        const QTextDocument* document =
            page.findChild<QTextEdit*>(QStringLiteral("textEdit"))->document();
        QStringList found;
        int texts = 0;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            // The background starts as that of the root frame. A table replaces it only if it has
            // a brush of its own; with Qt::NoBrush it paints nothing and the frame's colour stays
            // visible behind the text.
            QColor background = document->rootFrame()->frameFormat().background().color();
            QTextCursor cursor(block);
            if (QTextTable* table = cursor.currentTable();
                table && table->format().background().style() != Qt::NoBrush)
                background = table->format().background().color();
            // A fragment is a run of text with one character format, so the highlighted name is
            // measured apart from the words around it.
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                // Blank runs have no visible text, so their colour does not matter and they must
                // not be counted either.
                if (it.fragment().text().trimmed().isEmpty())
                    continue;
                ++texts;
                const QColor text = it.fragment().charFormat().foreground().color();
                // Failures are collected and not checked on the spot, so one run reports each
                // unreadable text with both of its colours.
                if (contrast(text, background) < 4.5)
                    found << it.fragment().text() + QStringLiteral(": ") + text.name()
                            + QStringLiteral(" on ") + background.name();
            }
        }
        // The count guards the check below: if the loop met no text at all, the list of failures
        // would be empty too and the test would pass for nothing.
        QCOMPARE(texts, 3);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    // A model or serial text with markup characters is shown as typed, not read as markup.
    void questionShowsMarkupCharactersAsText()
    {
        // This entry follows the two from init, so it is at row 2. If its serial were inserted as
        // markup, "<b>" would be taken as a tag and disappear from the question.
        devices().add(Vtl15CmgAnalyzerUnit(
            Vtl15Imd(QStringLiteral("OQT-R35"), QStringLiteral("<b>A&1"), QString(), QString(),
                     QStringLiteral("OQT-R35"), QString(), Vtl15Imd::Medium_Usb),
            QVariant()));
        Vtl15CdbRemove page;
        page.setIndex(2);
        page.updateQuestion();
        QVERIFY2(page.question().contains(QStringLiteral("OQT-R35 <b>A&1")),
                 qPrintable(page.question()));
    }

    // A row that does not exist, such as 7 or -1, must remove nothing, but Remove still reports
    // acceptance and not rejection.
    void buttons_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("accepted");
        QTest::addColumn<int>("rejected");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("remove") << 0 << "toolButton_remove" << 1 << 0 << QStringList{"PA0002"};
        QTest::newRow("cancel") << 0 << "toolButton_cancel" << 0 << 1
                                << QStringList{"PA0001", "PA0002"};
        QTest::newRow("row out of range")
            << 7 << "toolButton_remove" << 1 << 0 << QStringList{"PA0001", "PA0002"};
        QTest::newRow("negative row")
            << -1 << "toolButton_remove" << 1 << 0 << QStringList{"PA0001", "PA0002"};
    }
    void buttons()
    {
        QFETCH(int, row);
        QFETCH(QString, button);
        QFETCH(int, accepted);
        QFETCH(int, rejected);
        QFETCH(QStringList, left);
        Vtl15CdbRemove page;
        QSignalSpy accepts(&page, &Vtl15CdbRemove::signalAccept);
        QSignalSpy rejects(&page, &Vtl15CdbRemove::signalReject);
        // The row is set before the page is shown, because showing it builds the question from the
        // stored row.
        page.setIndex(row);
        page.show();
        QTest::mouseClick(page.findChild<QToolButton*>(button), Qt::LeftButton);
        QCOMPARE(accepts.count(), accepted);
        QCOMPARE(rejects.count(), rejected);
        QStringList serials;
        // The serials are read back in list order, so the comparison checks which entries are left
        // as well as how many.
        for (int i = 0; i < devices().count(); ++i)
            serials << devices().device(i).medium().serial();
        QCOMPARE(serials, left);
    }
};

VTL_TEST_MAIN(TstVtl15CdbRemove)
#include "tst_vtl15cdbremove.moc"
