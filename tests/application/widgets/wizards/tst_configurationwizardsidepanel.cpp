// ctest-labels: gui
// The wizard's side panel over pages of its own: the column follows the pages' next ids, a step
// forward leaves the passed page's summary, a step back clears the summary of the page left, a
// page id without an item changes nothing, an id keeps its first item, and a page without a
// summary is never marked.
#include "ConfigurationWizardPage.h"
#include "ConfigurationWizardSidePanel.h"
#include "VtlTest.h"

#include <QtWidgets/QLabel>

using Vtl::wizards::ConfigurationWizardPage;
using Vtl::wizards::ConfigurationWizardSidePanel;
using Vtl::wizards::ConfigurationWizardSidePanelItem;

namespace {

class Page final : public ConfigurationWizardPage
{
public:
    Page(int next, const QString& summary, bool marked = true)
        : ConfigurationWizardPage(nullptr, QString(), QString())
        , m_summary(summary)
        , m_marked(marked)
    {
        setDefaultNextId(next);
    }

    bool hasSummary() const override { return m_marked; }
    QString summary() const override { return m_summary; }

private:
    QString m_summary;
    bool m_marked = true;
};

} // namespace

class TstConfigurationWizardSidePanel : public QObject
{
    Q_OBJECT

    // Pages 0 -> 1 -> 3 -> end; page 2 (after 1 only when chosen) has no summary.
    void build(ConfigurationWizardSidePanel& panel)
    {
        panel.addItem(0, QStringLiteral("Analyzer"), std::make_shared<Page>(1, "A < B & C"));
        panel.addItem(1, QStringLiteral("Scenarios"), m_second);
        panel.addItem(2, QStringLiteral("Schedule"), std::make_shared<Page>(3, "never", false));
        panel.addItem(3, QStringLiteral("Summary"), std::make_shared<Page>(-1, "last"));
        panel.setStartId(0);
        panel.relayout();
    }

    std::shared_ptr<Page> m_second;

private slots:
    void init() { m_second = std::make_shared<Page>(3, QStringLiteral("second")); }

    void column()
    {
        ConfigurationWizardSidePanel panel;
        build(panel);
        // An id keeps its first item.
        panel.addItem(3, QStringLiteral("Other"), std::make_shared<Page>(-1, "other"));
        QCOMPARE(panel.item(3)->titleLabel()->text(), QStringLiteral("Summary"));
        QCOMPARE(panel.shownIds(), (QList<int>{0, 1, 3}));
        for (int id : {0, 1, 2, 3}) {
            QVERIFY(panel.item(id)->arrowLabel()->isHidden());
            QVERIFY(!panel.item(id)->titleLabel()->text().startsWith(QLatin1String("<b>")));
        }
        QCOMPARE(panel.currentId(), -1);

        m_second->addTransition([] { return true; }, 2);
        panel.pageChanged(0);
        QCOMPARE(panel.shownIds(), (QList<int>{0, 1, 2, 3}));
    }

    void forwardAndBack()
    {
        ConfigurationWizardSidePanel panel;
        build(panel);
        ConfigurationWizardSidePanelItem* first = panel.item(0);
        ConfigurationWizardSidePanelItem* second = panel.item(1);
        panel.pageChanged(0);
        QCOMPARE(first->titleLabel()->text(), QStringLiteral("<b>Analyzer</b>"));
        QVERIFY(!first->arrowLabel()->isHidden());

        panel.pageChanged(1);
        QCOMPARE(first->titleLabel()->text(), QStringLiteral("Analyzer"));
        QVERIFY(first->arrowLabel()->isHidden());
        // Text of a settings file shows as it is, never as markup.
        QCOMPARE(first->summaryLabel()->text(), QStringLiteral("A < B & C"));
        QCOMPARE(first->summaryLabel()->textFormat(), Qt::PlainText);
        QVERIFY(!first->summaryLabel()->isHidden());
        QCOMPARE(second->titleLabel()->text(), QStringLiteral("<b>Scenarios</b>"));

        // An id without an item: the column is laid out again, nothing else changes.
        panel.pageChanged(99);
        QCOMPARE(panel.currentId(), 1);
        QCOMPARE(second->titleLabel()->text(), QStringLiteral("<b>Scenarios</b>"));

        panel.pageChanged(3);
        panel.pageChanged(1); // back
        QCOMPARE(panel.item(3)->summaryLabel()->text(), QString());
        QVERIFY(!panel.item(3)->isActive());
        QCOMPARE(first->summaryLabel()->text(), QStringLiteral("A < B & C"));
        QCOMPARE(second->titleLabel()->text(), QStringLiteral("<b>Scenarios</b>"));
        QVERIFY(!second->arrowLabel()->isHidden());
    }

    void pageWithoutSummary()
    {
        ConfigurationWizardSidePanel panel;
        build(panel);
        ConfigurationWizardSidePanelItem* unmarked = panel.item(2);
        panel.pageChanged(2);
        QVERIFY(unmarked->isActive());
        QCOMPARE(unmarked->titleLabel()->text(), QStringLiteral("Schedule"));
        QVERIFY(unmarked->arrowLabel()->isHidden());
        panel.pageChanged(3);
        QVERIFY(unmarked->summaryLabel()->isHidden());
    }
};

VTL_TEST_MAIN(TstConfigurationWizardSidePanel)
#include "tst_configurationwizardsidepanel.moc"
