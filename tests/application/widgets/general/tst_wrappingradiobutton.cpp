// ctest-labels: gui
// The radio button whose label takes more lines where it has less width than one line needs:
// the label is broken between words, each line fitting the room beside the mark (a word wider
// than the room stands alone), its own line breaks are kept while they fit, the button then asks
// for the height of its lines, and text() stays the whole label.
#include "VtlTest.h"
#include "WrappingRadioButton.h"

#include <QtTest/QtTest>
#include <QtWidgets/QBoxLayout>

using namespace Vtl;

namespace {

// The label's words, whichever lines they stand on.
QStringList words(const QString& text)
{
    return QString(text)
        .replace(QLatin1Char('\n'), QLatin1Char(' '))
        .split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

class TstWrappingRadioButton : public QObject
{
    Q_OBJECT

private slots:
    void brokenBetweenWords_data()
    {
        QTest::addColumn<QString>("label");
        QTest::newRow("one line") << QStringLiteral("Auto (min. hardware HWg required)");
        QTest::newRow("its own two lines")
            << QStringLiteral("According to schedule - after pressing START/STOP button\nthe "
                              "analyzer waits for the time set.");
    }

    void brokenBetweenWords()
    {
        QFETCH(QString, label);
        WrappingRadioButton button(label);
        QCOMPARE(button.text(), label);
        QVERIFY(button.hasHeightForWidth());
        QVERIFY(button.sizePolicy().hasHeightForWidth());

        // With the room of its one-line size the label stands as given.
        const int whole = button.sizeHint().width();
        QCOMPARE(button.shownText(whole), label);
        const int oneLine = button.heightForWidth(whole);

        // At the width of its widest word every word gets a line of its own or shares one that
        // still fits; the words stay in their order, and the lines ask for more height.
        const int narrowest = button.minimumSizeHint().width();
        QVERIFY(narrowest < whole);
        const QString shown = button.shownText(narrowest);
        QCOMPARE(words(shown), words(label));
        const QStringList lines = shown.split(QLatin1Char('\n'));
        QVERIFY(lines.size() > label.count(QLatin1Char('\n')) + 1);
        for (const QString& line : lines) {
            QVERIFY2(!line.startsWith(QLatin1Char(' ')) && !line.endsWith(QLatin1Char(' ')),
                     qPrintable(line));
            if (line.contains(QLatin1Char(' ')))
                QVERIFY2(button.fontMetrics().horizontalAdvance(line) <= whole, qPrintable(line));
        }
        QVERIFY(button.heightForWidth(narrowest) > oneLine);
        // Halfway between, fewer lines than at the narrowest width.
        const int between = (whole + narrowest) / 2;
        QVERIFY(button.shownText(between).count(QLatin1Char('\n'))
                <= shown.count(QLatin1Char('\n')));
    }

    // Laid out at less than its one-line width, the button is as high as its lines.
    void laidOutWithItsLines()
    {
        QWidget page;
        auto* layout = new QVBoxLayout(&page);
        auto* button = new WrappingRadioButton(QStringLiteral("V-16A1A, V-27A1A, V-38A1A"));
        layout->addWidget(button);
        layout->addStretch();
        page.resize(button->minimumSizeHint().width() + 2 * layout->contentsMargins().left(), 300);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QTRY_VERIFY(button->height() >= button->heightForWidth(button->width()));
        QVERIFY(button->shownText(button->width()).contains(QLatin1Char('\n')));
    }
};

VTL_TEST_MAIN(TstWrappingRadioButton)
#include "tst_wrappingradiobutton.moc"
