// Page breaking of the joined report: heights add up over blocks, the last LITE marker before
// overflowing content becomes the page-break paragraph, HARD markers restart the count, the
// Chinese budget is smaller, and only well-formed markers are ever read or replaced.

#include "VtlTest.h"

#include "PageBreaking.h"

#include <QtTest/QtTest>

using namespace Reports;

namespace {

QString marker(const char* kind, int height)
{
    return QStringLiteral("<!-- PAGE_BREAK_%1_01=%2 -->")
        .arg(QLatin1String(kind))
        .arg(height, 3, 10, QLatin1Char('0'));
}

QString lite(int height)
{
    return marker("LITE", height);
}

QString info(int height)
{
    return marker("INFO", height);
}

// A block as the templates write them: a leading LITE marker, then rows with their markers.
QString block(const QString& body)
{
    return lite(0) + body;
}

const QLocale kEnglish(QLocale::English, QLocale::UnitedKingdom);

} // namespace

class TestPageBreaking : public QObject
{
    Q_OBJECT

private slots:
    void budgetBoundary_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("secondRow");
        QTest::addColumn<bool>("breaks");
        QTest::newRow("exactly the budget") << kEnglish << 85 << false;
        QTest::newRow("one unit more") << kEnglish << 86 << true;
        QTest::newRow("Chinese, at 1010")
            << QLocale(QLocale::Chinese, QLocale::China) << 10 << false;
        QTest::newRow("Chinese, one more")
            << QLocale(QLocale::Chinese, QLocale::China) << 11 << true;
    }

    void budgetBoundary()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, secondRow);
        QFETCH(bool, breaks);
        // 1000 units, then a break candidate, then the row that may overflow.
        const QString text =
            block(QStringLiteral("a") + info(500) + QStringLiteral("b") + info(500)
                  + QStringLiteral("c") + lite(0) + QStringLiteral("d") + info(secondRow));
        const QString joined = joinWithPageBreaks({text}, locale);
        QCOMPARE(joined.contains(pageBreakParagraph()), breaks);
        if (breaks) {
            // The candidate before the overflowing row is the one replaced.
            QCOMPARE(joined.indexOf(pageBreakParagraph()), text.indexOf(QLatin1String("c")) + 1);
            QVERIFY(joined.startsWith(lite(0)));
        } else {
            QCOMPARE(joined, text);
        }
    }

    void blockThatOverflowsAtOnceMovesWhole()
    {
        // Heights have three digits: 999 is the largest one marker carries.
        const QString first = block(QStringLiteral("x") + info(500) + info(500));
        const QString second =
            block(QStringLiteral("y") + info(100) + QStringLiteral("z") + lite(0) + info(990));
        const QString joined = joinWithPageBreaks({first, second}, kEnglish);
        // The second block's leading marker became the paragraph; its first row starts the new
        // page with 100 units, so 990 more break again at its own LITE marker.
        QCOMPARE(joined.count(pageBreakParagraph()), 2);
        QCOMPARE(joined.indexOf(pageBreakParagraph()), first.size());
        QVERIFY(joined.contains(QStringLiteral("z") + pageBreakParagraph()));
    }

    void heightsAddUpAcrossBlocks()
    {
        const QString a = block(QStringLiteral("A") + info(600));
        const QString b = block(QStringLiteral("B") + info(600));
        QCOMPARE(joinWithPageBreaks({a, b}, kEnglish),
                 a + pageBreakParagraph() + QStringLiteral("B") + info(600));
    }

    void hardMarkerRestartsTheCount()
    {
        const QString a = block(QStringLiteral("A") + info(999));
        const QString pageBreak = marker("HARD", 0) + pageBreakParagraph();
        const QString b = block(QStringLiteral("B") + info(999));
        const QString joined = joinWithPageBreaks({a, pageBreak, b}, kEnglish);
        QCOMPARE(joined, a + pageBreak + b);
    }

    void malformedMarkersAreIgnored()
    {
        // A height placeholder that was not replaced, and text without markers.
        const QString placeholder = QStringLiteral("<!-- PAGE_BREAK_INFO_01=##HEIGHT## -->");
        const QString a = block(QStringLiteral("A") + placeholder + info(999));
        const QString plain = QStringLiteral("<p>no markers</p>");
        QCOMPARE(joinWithPageBreaks({a, plain}, kEnglish), a + plain);
    }

    void onlyMarkersAreReplaced()
    {
        // No leading marker and, after one break, a second overflow without a new candidate:
        // nothing but a LITE marker is ever replaced.
        const QString text = QStringLiteral("head") + info(999) + QStringLiteral("mid") + lite(50)
            + QStringLiteral("row") + info(999) + QStringLiteral("more") + info(999)
            + QStringLiteral("tail");
        const QString joined = joinWithPageBreaks({text}, kEnglish);
        QVERIFY(joined.startsWith(QLatin1String("head")));
        QVERIFY(
            joined.contains(QStringLiteral("mid") + pageBreakParagraph() + QStringLiteral("row")));
        QVERIFY(joined.endsWith(QStringLiteral("more") + info(999) + QStringLiteral("tail")));
        QString withoutBreaks = joined;
        withoutBreaks.replace(pageBreakParagraph(), lite(50));
        QCOMPARE(withoutBreaks, text);
    }
};

VTL_TEST_MAIN_CORE(TestPageBreaking)
#include "tst_pagebreaking.moc"
