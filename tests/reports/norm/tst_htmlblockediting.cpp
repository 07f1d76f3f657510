// The template editing of the report blocks: optional sections, row removal, alternate row
// shading, the footnote row, the page-break height texts and the red marks.

#include "VtlTest.h"

#include "HtmlBlockEditing.h"

#include <QtTest/QtTest>

using namespace Reports;

// Checks the helpers that edit report html as plain text. Several of them change the string passed
// in, so these tests edit a local copy and compare that copy afterwards, while the helpers for
// footnotes and heights answer a new value. The section and shading tests are table-driven, with a
// _data slot supplying the rows. The expected strings are compared in full, so a change in markup
// or white space makes a test fail.
class TestHtmlBlockEditing : public QObject
{
    Q_OBJECT

private slots:
    void sections_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("remove");
        QTest::addColumn<QString>("result");
        // Two sections share one pair of keys. Pairing each start with the nearest stop removes b
        // and d and leaves "ace"; pairing the first start with the last stop would also lose c and
        // leave "ae".
        const QString text = QStringLiteral("a##S##b##E##c##S##d##E##e");
        QTest::newRow("removed, each start with the nearest stop")
            << text << true << QStringLiteral("ace");
        QTest::newRow("kept, keys dropped") << text << false << QStringLiteral("abcde");
        // An unpaired start key is left in place even when removal is asked for, so the text after
        // it is not cut off.
        QTest::newRow("start without stop stays")
            << QStringLiteral("a##S##b") << true << QStringLiteral("a##S##b");
        QTest::newRow("no keys") << QStringLiteral("abc") << true << QStringLiteral("abc");
    }

    void sections()
    {
        QFETCH(QString, text);
        QFETCH(bool, remove);
        QFETCH(QString, result);
        removeHtmlSection(text, QStringLiteral("##S##"), QStringLiteral("##E##"), remove);
        QCOMPARE(text, result);
    }

    void rows()
    {
        QString text =
            QStringLiteral("<table><tr class=\"x\"><td>##LABEL_A##</td></tr>"
                           "<tr><td>##VALUE_A##</td></tr><tr><td>keep</td></tr></table>");
        // Only the label key is passed, yet the row holding ##VALUE_A## goes too. The first row
        // also shows that attributes on the tr tag do not hide a row from the search.
        removeLabelAndValueRows(text, QStringLiteral("##LABEL_A##"));
        QCOMPARE(text, QStringLiteral("<table><tr><td>keep</td></tr></table>"));
        // A text found in no row leaves the table unchanged.
        removeRowContaining(text, QStringLiteral("absent"));
        QCOMPARE(text, QStringLiteral("<table><tr><td>keep</td></tr></table>"));
    }

    void shading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("parity");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("result");
        const QString dark = QStringLiteral("<tr class=\"darkbgrow\">");
        // This piece closes the outer row itself, so it has to be put after an opening tr tag. Its
        // inner table has a row of its own that must not count in the alternation.
        const QString nested = QStringLiteral("<td><table><tr><td>n</td></tr></table></td></tr>");
        const QString rows =
            QStringLiteral("<tr>") + nested + QStringLiteral("<tr>b</tr><tr>c</tr>");
        // Parity true shades the first and third outer rows. If the nested row counted, the
        // shading would shift to the wrong rows. A count of -1 sets no limit.
        QTest::newRow("from the first, nested rows skipped")
            << rows << true << -1
            << dark + nested + QStringLiteral("<tr>b</tr>") + dark + QStringLiteral("c</tr>");
        // Parity false starts with a plain row, so of three rows only b is shaded.
        QTest::newRow("from the second")
            << rows << false << -1
            << QStringLiteral("<tr>") + nested + dark + QStringLiteral("b</tr><tr>c</tr>");
        // With a count of 1 the third row stays plain, although the alternation would have shaded
        // it.
        QTest::newRow("limited to one row")
            << rows << true << 1 << dark + nested + QStringLiteral("<tr>b</tr><tr>c</tr>");
        // Of four outer rows a and c are shaded, and the fourth, which holds the nested table,
        // stays plain.
        QTest::newRow("shaded one-line rows keep the alternation")
            << QStringLiteral("<tr>a</tr><tr>b</tr><tr>c</tr><tr>") + nested << true << -1
            << dark + QStringLiteral("a</tr><tr>b</tr>") + dark + QStringLiteral("c</tr><tr>")
                + nested;
    }

    void shading()
    {
        QFETCH(QString, text);
        QFETCH(bool, parity);
        QFETCH(int, count);
        QFETCH(QString, result);
        shadeAlternateRows(text, parity, count);
        QCOMPARE(text, result);
    }

    void footnoteAndHeights()
    {
        // An empty note answers an empty string, not a row with an empty cell.
        QVERIFY(footnoteRow(QString(), 3).isEmpty());
        QCOMPARE(footnoteRow(QStringLiteral("* note"), 3),
                 QStringLiteral("<!-- PAGE_BREAK_INFO_00=000 -->\t\t  <tr><td colspan=\"3\">* "
                                "note</td></tr>\t\t  <!-- PAGE_BREAK_INFO_01=014 -->"));
        QCOMPARE(lineHeight(12), 14);
        QCOMPARE(lineHeight(16), 19);
        // Size 14 has no height and answers 0; nothing is interpolated between the heights of 12
        // and 16.
        QCOMPARE(lineHeight(14), 0);
        // Heights are padded with zeros to three digits, and a longer number such as 1234 is not
        // cut.
        QCOMPARE(heightText(7), QStringLiteral("007"));
        QCOMPARE(heightText(1234), QStringLiteral("1234"));
        // The larger height wins in either argument position, and it comes back in its padded
        // form.
        QCOMPARE(largerHeightText(QStringLiteral("014"), QStringLiteral("019")),
                 QStringLiteral("019"));
        QCOMPARE(largerHeightText(QStringLiteral("028"), QStringLiteral("019")),
                 QStringLiteral("028"));
        // One short word fits one line; a long text in a narrow box wraps to several.
        QCOMPARE(textHeight(16, QStringLiteral("a"), 1000, false), QStringLiteral("019"));
        // The exact height depends on how the text wraps, so the test only asks for more than the
        // 14 of a single line.
        QVERIFY(textHeight(12, QString(40, QLatin1Char('W')), 50, true).toInt() > 14);
    }

    void listBreaks()
    {
        QList<int> allowed;
        // Rows count from 0. Of seven rows a break may follow row 2, leaving three above and four
        // below, or row 4, leaving five and two. A break after row 0 or row 5 would strand a
        // single row.
        for (int row = 0; row < 7; ++row) {
            if (pageBreakAllowedAfterRow(row, 7))
                allowed << row;
        }
        QCOMPARE(allowed, (QList<int>{2, 4}));
    }

    void marks()
    {
        QString text = QStringLiteral("3.00");
        // The mark is made in place and puts the asterisk inside the red font element, directly
        // after the value.
        markExceededText(text);
        QCOMPARE(text, QStringLiteral("<font color=\"red\">3.00*</font>"));
    }
};

VTL_TEST_MAIN(TestHtmlBlockEditing)
#include "tst_htmlblockediting.moc"
