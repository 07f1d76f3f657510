#include "Vtl15CdfLiveMode.h"

#include "UserFiles.h"
#include "Vtl15CagConfigurationTracker.h"
#include "Vtl15CdfHarmonics.h"
#include "Vtl15CdfInterharmonics.h"
#include "Vtl15CdfMeasurements.h"
#include "Vtl15CdfPhasor.h"
#include "Vtl15CdfTimeplot.h"
#include "Vtl15CdfWaveforms.h"
#include "Vtl15CsxmApplication.h"
#include "Vtl15CsxplLiveMode.h"

#include <QtCore/QByteArray>
#include <QtCore/QCoreApplication>
#include <QtGui/QFont>
#include <QtGui/QIcon>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTreeWidget>

namespace Vtl15 {

namespace {

constexpr int kTreeMaximumWidthPx = 220;
constexpr int kTreeIconPx = 24;
constexpr int kHeaderFontPoints = 11;

const char kHeaderIcon[] = ":/pixmaps/dialogs/configuration/generals/icon_live_mode_settings.png";

struct ViewRow
{
    const char* text;
    const char* icon;
    const char* page;
    const char* layout;
};

// The live views in tree and stack order.
const ViewRow kViews[Vtl15CdfLiveMode::kViewCount] = {
    {QT_TRANSLATE_NOOP("Vtl15CdfLiveMode", "Waveforms"),
     ":/pixmaps/dialogs/configuration/generals/icon_tree_settings_waveforms.png", "lwaveforms",
     "horizontalLayout_3"},
    {QT_TRANSLATE_NOOP("Vtl15CdfLiveMode", "Time plots"),
     ":/pixmaps/dialogs/configuration/generals/icon_tree_settings_timeplot.png", "ltimeplots",
     "horizontalLayout_4"},
    {QT_TRANSLATE_NOOP("Vtl15CdfLiveMode", "Measurements"),
     ":/pixmaps/dialogs/configuration/generals/icon_tree_settings_measurements.png",
     "lmeasurements", "horizontalLayout_5"},
    {QT_TRANSLATE_NOOP("Vtl15CdfLiveMode", "Phasor"),
     ":/pixmaps/dialogs/configuration/generals/icon_tree_settings_phasor.png", "lphasor",
     "horizontalLayout_6"},
    {QT_TRANSLATE_NOOP("Vtl15CdfLiveMode", "Harmonics"),
     ":/pixmaps/dialogs/configuration/generals/icon_tree_settings_harmonics.png", "lharmonics",
     "horizontalLayout_7"},
    {QT_TRANSLATE_NOOP("Vtl15CdfLiveMode", "Interharmonics"),
     ":/pixmaps/dialogs/configuration/generals/icon_tree_settings_interharmonics.png",
     "linterharmonics", "intergarmonics"},
};

QString translated(const char* text)
{
    return QCoreApplication::translate("Vtl15CdfLiveMode", text);
}

} // namespace

Vtl15CdfLiveMode::Vtl15CdfLiveMode(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
}

template <typename Page>
Page* Vtl15CdfLiveMode::addViewPage(int index, const char* name)
{
    QWidget* holder = m_stack->widget(index);
    auto* page = new Page(holder);
    page->setObjectName(QString::fromLatin1(name));
    page->setStyleSheet(QString());
    holder->layout()->addWidget(page);
    return page;
}

void Vtl15CdfLiveMode::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Vtl15CdfLiveMode"));
    setStyleSheet(QString());
    auto* layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("treeWidget"));
    QTreeWidgetItem* header = m_tree->headerItem();
    header->setIcon(0, QIcon(QString::fromLatin1(kHeaderIcon)));
    header->setFont(0, QFont(QStringLiteral("Liberation Sans"), kHeaderFontPoints));
    header->setTextAlignment(0, Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
    for (const ViewRow& view : kViews)
        (new QTreeWidgetItem(m_tree))->setIcon(0, QIcon(QString::fromLatin1(view.icon)));
    m_tree->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_tree->setMaximumWidth(kTreeMaximumWidthPx);
    m_tree->setIconSize(QSize(kTreeIconPx, kTreeIconPx));
    layout->addWidget(m_tree);

    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stacked"));
    for (const ViewRow& view : kViews) {
        auto* page = new QWidget;
        page->setObjectName(QString::fromLatin1(view.page));
        auto* pageLayout = new QHBoxLayout(page);
        pageLayout->setObjectName(QString::fromLatin1(view.layout));
        pageLayout->setSpacing(0);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        m_stack->addWidget(page);
    }
    m_waveforms = addViewPage<Vtl15CdfWaveforms>(0, "waveforms");
    m_timeplot = addViewPage<Vtl15CdfTimeplot>(1, "timeplot");
    m_measurements = addViewPage<Vtl15CdfMeasurements>(2, "measurements");
    m_phasor = addViewPage<Vtl15CdfPhasor>(3, "phasor");
    m_harmonics = addViewPage<Vtl15CdfHarmonics>(4, "harmonics");
    m_interharmonics = addViewPage<Vtl15CdfInterharmonics>(5, "interharmonics");
    layout->addWidget(m_stack);
    retranslate();

    readWorkingCopy();
    m_tree->setCurrentItem(m_tree->itemAt(0, 0) ? m_tree->itemAt(0, 0) : m_tree->topLevelItem(0));
    m_tree->show();
    m_stack->setCurrentIndex(0);
    // Only a click changes the view page; moving the current item with the keys does not.
    connect(m_tree, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item, int) { slotItemActivated(item); });
}

void Vtl15CdfLiveMode::retranslate()
{
    if (!hasChildObjects())
        return;
    setWindowTitle(translated("Live mode"));
    m_tree->headerItem()->setText(0, translated("Live mode settings"));
    const bool sorting = m_tree->isSortingEnabled();
    m_tree->setSortingEnabled(false);
    for (int index = 0; index < kViewCount; ++index)
        m_tree->topLevelItem(index)->setText(0, translated(kViews[index].text));
    m_tree->setSortingEnabled(sorting);
}

void Vtl15CdfLiveMode::refresh()
{
    if (!hasChildObjects())
        return;
    m_waveforms->refresh();
    m_timeplot->refresh();
    m_measurements->refresh();
    m_phasor->refresh();
    m_harmonics->refresh();
    m_interharmonics->refresh();
}

void Vtl15CdfLiveMode::reload()
{
    readWorkingCopy();
    refresh();
}

void Vtl15CdfLiveMode::readWorkingCopy()
{
    if (m_copySource) {
        m_copySource(m_liveMode);
        return;
    }
    QByteArray text;
    // A missing or unreadable file leaves the text empty; the read below then keeps the copy.
    readFile(text, userConfigurationFile(Vtl15CagConfigurationTracker::userName()));
    if (text.isEmpty())
        return;
    Vtl15CsxplLiveMode codec(&m_liveMode, nullptr);
    Vtl15CsxmApplication::readGroup(text, codec);
}

QWidget* Vtl15CdfLiveMode::viewPage(int index) const
{
    return m_stack ? m_stack->widget(index) : nullptr;
}

void Vtl15CdfLiveMode::slotItemActivated(QTreeWidgetItem* item)
{
    if (!item || !hasChildObjects())
        return;
    // A pending sort would move the items under the index looked up below.
    if (m_tree->isSortingEnabled())
        m_tree->sortItems(m_tree->sortColumn(), m_tree->header()->sortIndicatorOrder());
    const int index = m_tree->indexOfTopLevelItem(item);
    if (index >= 0 && index < m_stack->count())
        m_stack->setCurrentIndex(index);
}

void Vtl15CdfLiveMode::showEvent(QShowEvent* event)
{
    Vtl15CwgWidget::showEvent(event);
    if (!hasChildObjects()) {
        buildForm();
        reload();
    }
    m_waveforms->setFocus(Qt::OtherFocusReason);
}

} // namespace Vtl15
