#include "ConfigurationWizardSidePanel.h"

#include "ConfigurationWizardPage.h"

#include <QtCore/QSet>
#include <QtGui/QPixmap>

namespace Vtl {
namespace wizards {

namespace {

constexpr char kArrow[] =
    ":/pixmaps/qssimages/scrollbarhorizontal/scrollbar_horizontal_arrow_right.png";
constexpr int kArrowRightMargin = 5;
constexpr char kSummaryStyle[] =
    "QLabel { font-size: 8pt; color: #ffb135; background-color: #3a3b40; padding: 1px 3px; }";

} // namespace

ConfigurationWizardSidePanelItem::ConfigurationWizardSidePanelItem(
    const QPixmap& arrow, const QString& title,
    const std::shared_ptr<ConfigurationWizardPage>& page, QWidget* parent)
    : QWidget(parent)
    , m_title(title)
    , m_page(page)
{
    m_ui.setupUi(this);
    m_ui.horizontalLayout->setAlignment(Qt::AlignLeft);
    m_ui.arrow->setPixmap(arrow);
    m_ui.arrow->setContentsMargins(0, 0, kArrowRightMargin, 0);
    m_ui.title->setText(title);
    // A long summary (a trigger's description, a probe's hardware note, a longer language)
    // breaks into lines within the panel's column rather than running past its edge.
    m_ui.summary->setWordWrap(true);
}

ConfigurationWizardSidePanelItem::~ConfigurationWizardSidePanelItem() = default;

void ConfigurationWizardSidePanelItem::activate()
{
    m_active = true;
    if (!m_page || !m_page->hasSummary())
        return;
    m_ui.title->setText(QStringLiteral("<b>") + m_title + QStringLiteral("</b>"));
    m_ui.arrow->show();
}

void ConfigurationWizardSidePanelItem::deactivate()
{
    if (!m_page || !m_page->hasSummary())
        return;
    m_ui.title->setText(m_title);
    // The summary repeats names the user or a settings file gave: shown as text, in orange
    // on a dark band, where it reads at 6:1 (on the panel's grey orange reads at 2.6:1 only).
    m_ui.summary->setTextFormat(Qt::PlainText);
    m_ui.summary->setStyleSheet(QString::fromLatin1(kSummaryStyle));
    m_ui.summary->setText(m_page->summary());
    m_ui.summary->show();
    m_ui.arrow->hide();
}

void ConfigurationWizardSidePanelItem::clearSummary()
{
    m_ui.summary->setText(QString());
    m_active = false;
}

void ConfigurationWizardSidePanelItem::setSummaryText(const QString& text)
{
    m_ui.summary->setText(text);
    m_ui.summary->show();
}

ConfigurationWizardSidePanel::ConfigurationWizardSidePanel(QWidget* parent)
    : QWidget(parent)
{
    m_ui.setupUi(this);
    m_ui.verticalLayout->setAlignment(Qt::AlignTop);
}

ConfigurationWizardSidePanel::~ConfigurationWizardSidePanel()
{
    // The items are held here, not by their Qt parent: take them out of the frame before it goes.
    for (const std::shared_ptr<ConfigurationWizardSidePanelItem>& item : m_items)
        item->setParent(nullptr);
}

void ConfigurationWizardSidePanel::addItem(int id, const QString& title,
                                           const std::shared_ptr<ConfigurationWizardPage>& page)
{
    if (m_items.contains(id))
        return;
    auto item = std::make_shared<ConfigurationWizardSidePanelItem>(
        QPixmap(QString::fromLatin1(kArrow)), title, page);
    item->hide();
    m_items.insert(id, item);
}

ConfigurationWizardSidePanelItem* ConfigurationWizardSidePanel::item(int id) const
{
    const auto found = m_items.constFind(id);
    return found == m_items.constEnd() ? nullptr : found.value().get();
}

void ConfigurationWizardSidePanel::relayout()
{
    for (const std::shared_ptr<ConfigurationWizardSidePanelItem>& item : m_items) {
        m_ui.verticalLayout->removeWidget(item.get());
        item->hide();
    }
    // A cycle of next ids would never reach an id without an item; each page is listed once.
    QSet<int> listed;
    int id = m_startId;
    while (ConfigurationWizardSidePanelItem* entry = item(id)) {
        if (listed.contains(id))
            break;
        listed.insert(id);
        m_ui.verticalLayout->addWidget(entry, 0, Qt::AlignTop);
        entry->show();
        id = entry->page() ? entry->page()->nextId() : -1;
    }
}

QList<int> ConfigurationWizardSidePanel::shownIds() const
{
    QList<int> ids;
    for (int i = 0; i < m_ui.verticalLayout->count(); ++i) {
        QWidget* widget = m_ui.verticalLayout->itemAt(i)->widget();
        for (auto it = m_items.constBegin(); it != m_items.constEnd(); ++it) {
            if (it.value().get() == widget)
                ids << it.key();
        }
    }
    return ids;
}

void ConfigurationWizardSidePanel::pageChanged(int id)
{
    ConfigurationWizardSidePanelItem* newItem = item(id);
    ConfigurationWizardSidePanelItem* oldItem = item(m_currentId);
    relayout();
    if (!newItem)
        return;
    if (oldItem) {
        oldItem->deactivate();
        if (newItem->isActive())
            oldItem->clearSummary();
    }
    newItem->activate();
    m_currentId = id;
}

} // namespace wizards
} // namespace Vtl
