// ctest-labels: gui
// The push button with a rich-text label: as wide as the label plus twice the padding, the label
// drawn as rich text in the middle, line breaks of the string making it higher, the padding shared
// through the style, and the checked state it toggles when clicked.
#include "HtmlPushButton.h"
#include "VtlTest.h"

#include <QtGui/QImage>
#include <QtGui/QStaticText>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>

using Vtl::HtmlPushButton;

namespace {

constexpr int kPaddingPx = 10;

int richTextWidth(const QString& html, const QFont& font)
{
    QStaticText text(html);
    text.setTextFormat(Qt::RichText);
    text.prepare(QTransform(), font);
    return int(text.size().width());
}

// The box of the pixels in which two pictures of one size differ.
QRect differingBox(const QImage& a, const QImage& b)
{
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

class TstHtmlPushButton : public QObject
{
    Q_OBJECT

private slots:
    void widthIsTheLabelPlusPadding_data()
    {
        QTest::addColumn<QString>("html");
        QTest::newRow("subscript") << QStringLiteral("U<sub>L1</sub>");
        QTest::newRow("plain") << QStringLiteral("Frequency");
        QTest::newRow("empty") << QString();
    }
    void widthIsTheLabelPlusPadding()
    {
        QFETCH(QString, html);
        HtmlPushButton button;
        button.setText(html);
        QCOMPARE(button.text(), html);
        QCOMPARE(button.padding(), kPaddingPx);
        QCOMPARE(button.width(), richTextWidth(html, button.font()) + 2 * kPaddingPx);
        QCOMPARE(button.minimumWidth(), button.maximumWidth());
        // The markup is not shown: the label is narrower than the literal tags would be.
        if (html.contains(QLatin1Char('<')))
            QVERIFY(button.width() - 2 * kPaddingPx
                    < richTextWidth(html.toHtmlEscaped(), button.font()));
        // The button's own text stays empty, so the bevel draws no second caption.
        QVERIFY(button.QPushButton::text().isEmpty());
        // A new font (a style sheet's, say) measures the label again.
        QFont larger = button.font();
        larger.setPointSizeF(larger.pointSizeF() * 2);
        button.setFont(larger);
        QCOMPARE(button.width(), richTextWidth(html, larger) + 2 * kPaddingPx);
    }

    void sameTextChangesNothing()
    {
        HtmlPushButton button(QStringLiteral("I<sub>N</sub>"));
        button.setFixedWidth(321);
        button.setText(QStringLiteral("I<sub>N</sub>"));
        QCOMPARE(button.width(), 321);
        button.setText(QStringLiteral("I<sub>L1</sub>"));
        QVERIFY(button.width() != 321);
    }

    void lineBreaksOfTheStringMakeItHigher()
    {
        HtmlPushButton button;
        button.setText(QStringLiteral("P"));
        const int oneLine = button.sizeHint().height();
        QCOMPARE(button.lineCount(), 1);

        button.setText(QStringLiteral("P\nQ"));
        QCOMPARE(button.lineCount(), 2);
        QCOMPARE(button.QPushButton::text(), QStringLiteral("\n"));
        QVERIFY(button.sizeHint().height() > oneLine);

        button.setText(QStringLiteral("P\nQ\nR"));
        QCOMPARE(button.lineCount(), 3);
        QCOMPARE(button.QPushButton::text(), QStringLiteral("\n\n"));

        // An HTML line break is not a line of the string.
        button.setText(QStringLiteral("P<br>Q"));
        QCOMPARE(button.lineCount(), 1);
        QVERIFY(button.QPushButton::text().isEmpty());
        QCOMPARE(button.sizeHint().height(), oneLine);
    }

    void paddingIsSharedThroughTheStyle()
    {
        HtmlPushButton first;
        HtmlPushButton second;
        first.setPadding(4);
        QCOMPARE(second.padding(), 4);
        second.setText(QStringLiteral("f"));
        QCOMPARE(second.width(), richTextWidth(QStringLiteral("f"), second.font()) + 8);
        // Every new button puts the padding back.
        HtmlPushButton third;
        QCOMPARE(first.padding(), kPaddingPx);
    }

    void labelIsPaintedInTheMiddle()
    {
        HtmlPushButton labelled;
        labelled.setText(QStringLiteral("<b>W</b><sub>W</sub>"));
        labelled.resize(labelled.width(), labelled.sizeHint().height());
        HtmlPushButton bare;
        bare.setFixedWidth(labelled.width());
        bare.resize(labelled.size());
        const QImage withLabel = labelled.grab().toImage();
        const QImage without = bare.grab().toImage();
        QCOMPARE(withLabel.size(), without.size());
        const QRect ink = differingBox(withLabel, without);
        QVERIFY(!ink.isEmpty());
        QVERIFY2(qAbs(ink.center().x() - labelled.width() / 2) <= 2,
                 qPrintable(QStringLiteral("ink %1..%2 of %3")
                                .arg(ink.left())
                                .arg(ink.right())
                                .arg(labelled.width())));
        QVERIFY(ink.left() >= kPaddingPx - 2);
        QVERIFY(ink.right() < labelled.width() - kPaddingPx + 2);
    }

    void clickTogglesTheCheckedState()
    {
        HtmlPushButton button(QIcon(), QStringLiteral("U<sub>L2</sub>"));
        QVERIFY(button.isCheckable());
        QCOMPARE(button.text(), QStringLiteral("U<sub>L2</sub>"));
        QSignalSpy toggled(&button, &QAbstractButton::toggled);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QTest::mouseClick(&button, Qt::LeftButton);
        QVERIFY(button.isChecked());
        QTest::mouseClick(&button, Qt::LeftButton);
        QVERIFY(!button.isChecked());
        QCOMPARE(toggled.count(), 2);
        QCOMPARE(toggled.at(0).at(0).toBool(), true);
    }
};

VTL_TEST_MAIN(TstHtmlPushButton)
#include "tst_htmlpushbutton.moc"
