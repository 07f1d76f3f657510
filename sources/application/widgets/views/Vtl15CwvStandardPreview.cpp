#include "Vtl15CwvStandardPreview.h"

#include "Vtl15CwvStandardAdditional.h"
#include "Vtl15CwvStandardBase.h"
#include "Vtl15CwvStandardEvents.h"
#include "Vtl15CwvStandardHarmonics.h"
#include "Vtl15CwvStandardInterharmonics.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QIcon>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

// One tab of the preview's form: page and layout object names, the text (translated in the
// form's context), the icon file under kIconFolder, and the norm page the tab holds with its
// object name.
struct PreviewTab
{
    const char* page;
    const char* layout;
    const char* text;
    const char* icon;
    const char* normPage;
    Vtl15Iwv50160* (*make)(QWidget* parent);
};

namespace {

template <class Page>
Vtl15Iwv50160* makePage(QWidget* parent)
{
    return new Page(parent);
}

constexpr int kFormWidth = 724;
constexpr int kFormHeight = 607;
constexpr int kSpacing = 5;
constexpr char kFormContext[] = "Vtl15CwvStandardPreview";
const QString kIconFolder = QStringLiteral(":/pixmaps/dialogs/configuration/generals/");

constexpr char kBasicIcon[] = "icon_tree_configure_app_norm_settings_basic.png";
constexpr char kHarmonicsIcon[] = "icon_tree_configure_app_norm_settings_harmonics.png";
constexpr char kEventsIcon[] = "icon_tree_configure_app_norm_settings_events.png";

const PreviewTab kGeneralTabs[] = {
    {"basic_settings", "layout_basic_settings",
     QT_TRANSLATE_NOOP("Vtl15CwvStandardPreview", "Basic"), kBasicIcon, "base",
     &makePage<Vtl15CwvStandardBase>},
    {"harmonics_settings", "layout_harmonics_settings",
     QT_TRANSLATE_NOOP("Vtl15CwvStandardPreview", "Harmonics"), kHarmonicsIcon, "harmonics",
     &makePage<Vtl15CwvStandardHarmonics>},
    {"events_settings", "layout_events_settings",
     QT_TRANSLATE_NOOP("Vtl15CwvStandardPreview", "Events"), kEventsIcon, "events",
     &makePage<Vtl15CwvStandardEvents>},
    {"additional_settings", "verticalLayout_6",
     QT_TRANSLATE_NOOP("Vtl15CwvStandardPreview", "Additional"),
     "icon_tree_configure_app_norm_settings_additional.png", "additional",
     &makePage<Vtl15CwvStandardAdditional>},
};

const PreviewTab kGostTabs[] = {
    {"basic_settings_gost", "layout_basic_settings_3",
     QT_TRANSLATE_NOOP("Vtl15CwvStandardPreview", "Basic"), kBasicIcon, "base_gost",
     &makePage<Vtl15CwvStandardBase>},
    {"harmonics_settings_gost", "layout_harmonics_settings_3",
     QT_TRANSLATE_NOOP("Vtl15CwvStandardPreview", "Harmonics"), kHarmonicsIcon, "harmonics_gost",
     &makePage<Vtl15CwvStandardHarmonics>},
    {"interharmonics_settings_gost", "layout_events_settings_3",
     QT_TRANSLATE_NOOP("Vtl15CwvStandardPreview", "Interharmonics"),
     "icon_tree_configure_app_norm_settings_interharmonics.png", "interharmonics_gost",
     &makePage<Vtl15CwvStandardInterharmonics>},
    {"events_settings_gost", "verticalLayout_8",
     QT_TRANSLATE_NOOP("Vtl15CwvStandardPreview", "Events"), kEventsIcon, "events_gost",
     &makePage<Vtl15CwvStandardEvents>},
};

template <std::size_t N>
constexpr int countOf(const PreviewTab (&)[N])
{
    return int(N);
}

void retranslateTabs(QTabWidget* tabs, const PreviewTab* rows, int count)
{
    for (int row = 0; row < count; ++row) {
        const int index = tabs->indexOf(tabs->findChild<QWidget*>(QLatin1String(rows[row].page)));
        if (index >= 0)
            tabs->setTabText(index, QCoreApplication::translate(kFormContext, rows[row].text));
    }
}

} // namespace

Vtl15CwvStandardPreview::Vtl15CwvStandardPreview(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    setObjectName(QLatin1String(kFormContext));
    resize(kFormWidth, kFormHeight);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setWindowTitle(QStringLiteral("Form"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(kSpacing);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tabs = buildTabs("tabWidget", kGeneralTabs, countOf(kGeneralTabs));
    m_tabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::MinimumExpanding);
    layout->addWidget(m_tabs);
    m_gostTabs = buildTabs("tabWidget_gost", kGostTabs, countOf(kGostTabs));
    layout->addWidget(m_gostTabs);
    retranslate();
    setNorm(m_norm);
}

Vtl15CwvStandardPreview::~Vtl15CwvStandardPreview() = default;

QTabWidget* Vtl15CwvStandardPreview::buildTabs(const char* name, const PreviewTab* tabs, int count)
{
    auto* widget = new QTabWidget(this);
    widget->setObjectName(QLatin1String(name));
    for (int row = 0; row < count; ++row) {
        auto* page = new QWidget(widget);
        page->setObjectName(QLatin1String(tabs[row].page));
        auto* pageLayout = new QVBoxLayout(page);
        pageLayout->setObjectName(QLatin1String(tabs[row].layout));
        pageLayout->setSpacing(kSpacing);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        if (tabs[row].make) {
            Vtl15Iwv50160* normPage = tabs[row].make(page);
            normPage->setObjectName(QLatin1String(tabs[row].normPage));
            normPage->setEditable(false);
            pageLayout->addWidget(normPage);
            m_pages.push_back(normPage);
        }
        widget->addTab(page, QIcon(kIconFolder + QLatin1String(tabs[row].icon)), QString());
    }
    widget->setCurrentIndex(0);
    return widget;
}

void Vtl15CwvStandardPreview::setNorm(const Norm& norm)
{
    if (&norm != &m_norm)
        m_norm.setData(norm);
    const bool gost = m_norm.isGost();
    m_tabs->setVisible(!gost);
    m_gostTabs->setVisible(gost);
    m_tabs->setTabEnabled(kTabHarmonics, !m_norm.isNec22087());
    const bool eventsOffered =
        !m_norm.isNec22087() && !m_norm.isEcuadorian() && !m_norm.isIeee519();
    m_tabs->setTabEnabled(kTabEvents, eventsOffered);
    m_tabs->setTabEnabled(kTabAdditional, eventsOffered);
    if (gost)
        setMinimumHeight(kGostMinimumHeightPx);
}

void Vtl15CwvStandardPreview::setNorm(const QString& fileName, const Norm& norm)
{
    setNormName(fileName);
    setNorm(norm);
}

void Vtl15CwvStandardPreview::setBaseInfoVisible(bool visible)
{
    m_baseInfoVisible = visible;
    if (auto* base = m_tabs->findChild<Vtl15CwvStandardBase*>(QStringLiteral("base")))
        base->setAveragingVisible(visible);
}

void Vtl15CwvStandardPreview::setMicroinstallations(bool microinstallations)
{
    m_microinstallations = microinstallations;
}

void Vtl15CwvStandardPreview::reloadPages()
{
    // The basic pages first take the norm's title from its name; the others only the norm.
    for (Vtl15Iwv50160* page : m_pages) {
        page->showNormTitle(m_normName, m_norm);
        page->reload(m_norm);
    }
}

void Vtl15CwvStandardPreview::retranslate()
{
    if (!m_tabs)
        return;
    retranslateTabs(m_tabs, kGeneralTabs, countOf(kGeneralTabs));
    retranslateTabs(m_gostTabs, kGostTabs, countOf(kGostTabs));
    reloadPages();
}

void Vtl15CwvStandardPreview::showEvent(QShowEvent* event)
{
    Vtl15CwgWidget::showEvent(event);
    setFocus(Qt::OtherFocusReason);
}

void Vtl15CwvStandardPreview::installAsChoicePreview()
{
    Vtl15IdrStandardPreview::setFactory([](QWidget* parent) -> Vtl15IdrStandardPreview* {
        return new Vtl15CwvStandardPreview(parent);
    });
}

} // namespace Vtl15
