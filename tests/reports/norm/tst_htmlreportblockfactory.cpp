// The block framework: the factory's catalogue bounds and a block for every type of it, the
// placeholder rule of the default html, and the control record with its averaging texts.

#include "VtlTest.h"

#include "HtmlReportBlock.h"
#include "HtmlReportBlockControlData.h"
#include "HtmlReportBlockFactory.h"
#include "NormBlockReport.h"
#include "NormData.h"
#include "ReportsDataAdditional.h"

#include <QtTest/QtTest>

#include <memory>

using namespace Reports;

namespace {

// A block with a template and values given by the test.
class TemplateBlock final : public HtmlReportBlock
{
public:
    TemplateBlock(const QString& text, const QMap<QString, QString>& values)
        : HtmlReportBlock(nullptr)
        , m_template(text)
        , m_given(values)
    {
        fillValues();
    }

    QString htmlTemplate() const override { return m_template; }

protected:
    void fillValues() override { mutableValues() = m_given; }

private:
    QString m_template;
    QMap<QString, QString> m_given;
};

HtmlReportBlockControlData control(int type)
{
    return HtmlReportBlockControlData(
        type, HtmlReportBlockControlData::standardAveragingOfType(type), 13, 3, {0});
}

} // namespace

class TestHtmlReportBlockFactory : public QObject
{
    Q_OBJECT

private slots:
    void catalogueBounds_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("html");
        QTest::newRow("ending") << 3 << QStringLiteral("</html>");
        QTest::newRow("page break") << 34
                                    << QStringLiteral("<!-- PAGE_BREAK_HARD_00=000 --><p "
                                                      "class=\"clearstyle\" style=\"page-break-"
                                                      "before: always;\">&nbsp;</p>");
        QTest::newRow("above the catalogue") << 49 << QString();
        QTest::newRow("negative") << -1 << QString();
    }

    void catalogueBounds()
    {
        QFETCH(int, type);
        QFETCH(QString, html);
        const HtmlReportBlockFactory factory(nullptr);
        const std::unique_ptr<HtmlReportBlock> block = factory.create(control(type));
        QCOMPARE(bool(block), !html.isEmpty());
        if (block) {
            QCOMPARE(block->html(), html);
            QCOMPARE(block->html(), html);
        }
    }

    void everyCatalogueTypeGivesABlock()
    {
        // A three-phase recording evaluated with its events statistics.
        NormBlockReport report;
        report.set()->setAdditional(
            std::make_unique<ReportsDataAdditional>(Norms::NormData::empty()));
        for (int type = 0; type <= 48; ++type) {
            const std::unique_ptr<HtmlReportBlock> block = report.block(type);
            QVERIFY2(block, qPrintable(QString::number(type)));
            QVERIFY2(!block->html().isEmpty(), qPrintable(QString::number(type)));
        }
    }

    void placeholdersInKeyOrder()
    {
        // "##A##" sorts before "##B##": a "##B##" inside A's value is replaced too, an "##A##"
        // inside B's value stays; a placeholder without a key stays; repeats are all replaced.
        const TemplateBlock block(QStringLiteral("##A##|##B##|##A##|##C##"),
                                  {{QStringLiteral("##A##"), QStringLiteral("a(##B##)")},
                                   {QStringLiteral("##B##"), QStringLiteral("b(##A##)")}});
        QCOMPARE(block.html(), QStringLiteral("a(b(##A##))|b(##A##)|a(b(##A##))|##C##"));
        QCOMPARE(block.replacePlaceholders(QStringLiteral("##a##")), QStringLiteral("##a##"));
        QCOMPARE(block.heightScale(), 0.782376502);
    }

    void standardAveraging_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("averaging");
        QTest::newRow("asymmetry") << 0 << 13;
        QTest::newRow("beginning") << 1 << 255;
        QTest::newRow("flicker Plt") << 6 << 17;
        QTest::newRow("frequency") << 8 << 7;
        QTest::newRow("RVC") << 38 << 255;
        QTest::newRow("tangent") << 39 << 14;
        QTest::newRow("title and logo") << 42 << 255;
        QTest::newRow("Chile") << 48 << 13;
        QTest::newRow("outside") << 49 << 255;
    }

    void standardAveraging()
    {
        QFETCH(int, type);
        QFETCH(int, averaging);
        QCOMPARE(int(HtmlReportBlockControlData::standardAveragingOfType(type)), averaging);
    }

    void controlRecordIsAValue()
    {
        HtmlReportBlockControlData first(8, 7, 13, 3, {0});
        QCOMPARE(first.standardAveragingText(), QStringLiteral(" 10 short_seconds"));
        QCOMPARE(first.dataAveragingText(), QStringLiteral(" 10 long_minutes"));
        HtmlReportBlockControlData copy = first;
        copy.setOptions({0, 0, 1, 0});
        QCOMPARE(first.options(), QList<quint8>{0});
        QCOMPARE(copy.options(), (QList<quint8>{0, 0, 1, 0}));
        QCOMPARE(copy.blockType(), 8);
        QCOMPARE(copy.powerClass(), 3);
    }
};

VTL_TEST_MAIN(TestHtmlReportBlockFactory)
#include "tst_htmlreportblockfactory.moc"
