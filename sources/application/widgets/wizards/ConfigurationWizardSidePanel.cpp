#include "ConfigurationWizardSidePanel.h"

#include "ConfigurationWizardPage.h"

#include <QtCore/QSet>
#include <QtGui/QPixmap>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>

namespace Vtl {
namespace wizards {

namespace {

constexpr char kArrow[] =
    ":/pixmaps/qssimages/scrollbarhorizontal/scrollbar_horizontal_arrow_right.png";
constexpr int kArrowRightMargin = 5;
constexpr int kMinimumWidth = 250;
constexpr int kMinimumHeight = 520;

} // namespace

ConfigurationWizardSidePanelItem::ConfigurationWizardSidePanelItem(
    const QPixmap& arrow, const QString& title,
    const std::shared_ptr<ConfigurationWizardPage>& page, QWidget* parent)
    : QWidget(parent)
    , m_title(title)
    , m_page(page)
{
    setObjectName(QStringLiteral("ConfigurationWizardSidePanelItem"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    auto* heading = new QHBoxLayout;
    heading->setObjectName(QStringLiteral("horizontalLayout"));
    heading->setAlignment(Qt::AlignLeft);
    m_arrow = new QLabel(this);
    m_arrow->setObjectName(QStringLiteral("arrow"));
    m_arrow->setPixmap(arrow);
    m_arrow->setContentsMargins(0, 0, kArrowRightMargin, 0);
    m_titleLabel = new QLabel(title, this);
    m_titleLabel->setObjectName(QStringLiteral("title"));
    m_titleLabel->setStyleSheet(QStringLiteral("font-size: 10pt;"));
    heading->addWidget(m_arrow);
    heading->addWidget(m_titleLabel);
    layout->addLayout(heading);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("summary"));
    m_summary->setStyleSheet(QStringLiteral("font-size: 8pt;"));
    layout->addWidget(m_summary);
    m_arrow->hide();
    m_summary->hide();
}

ConfigurationWizardSidePanelItem::~ConfigurationWizardSidePanelItem() = default;

void ConfigurationWizardSidePanelItem::activate()
{
    m_active = true;
    if (!m_page || !m_page->hasSummary())
        return;
    m_titleLabel->setText(QStringLiteral("<b>") + m_title + QStringLiteral("</b>"));
    m_arrow->show();
}

void ConfigurationWizardSidePanelItem::deactivate()
{
    if (!m_page || !m_page->hasSummary())
        return;
    m_titleLabel->setText(m_title);
    m_summary->setText(QStringLiteral("<font color=#ffb135>") + m_page->summary()
                       + QStringLiteral("</font color>"));
    m_summary->show();
    m_arrow->hide();
}

void ConfigurationWizardSidePanelItem::clearSummary()
{
    m_summary->setText(QString());
    m_active = false;
}

void ConfigurationWizardSidePanelItem::setSummaryText(const QString& text)
{
    m_summary->setText(text);
    m_summary->show();
}

ConfigurationWizardSidePanel::ConfigurationWizardSidePanel(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ConfigurationWizardSidePanel"));
    auto* layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrollArea"));
    scroll->setMinimumSize(kMinimumWidth, kMinimumHeight);
    scroll->setWidgetResizable(true);
    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    m_itemLayout = new QVBoxLayout(frame);
    m_itemLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_itemLayout->setAlignment(Qt::AlignTop);
    scroll->setWidget(frame);
    layout->addWidget(scroll);
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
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
        m_itemLayout->removeWidget(item.get());
        item->hide();
    }
    // A cycle of next ids would never reach an id without an item; each page is listed once.
    QSet<int> listed;
    int id = m_startId;
    while (ConfigurationWizardSidePanelItem* entry = item(id)) {
        if (listed.contains(id))
            break;
        listed.insert(id);
        m_itemLayout->addWidget(entry, 0, Qt::AlignTop);
        entry->show();
        id = entry->page() ? entry->page()->nextId() : -1;
    }
}

QList<int> ConfigurationWizardSidePanel::shownIds() const
{
    QList<int> ids;
    for (int i = 0; i < m_itemLayout->count(); ++i) {
        QWidget* widget = m_itemLayout->itemAt(i)->widget();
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
