/*
 * Fills a combo box with the offered analyzer models and keeps its row in step with the analyzer
 * type of the edited configuration. A row's number is a position in offeredModules(), which
 * refresh and slotAnalyzerChanged ask for again, so that list must keep its order while the page
 * lives. Showing the page turns the stored type into a row; a changed row is turned back into an
 * identifier and stored.
 */
#include "Vtl15CdfAnalyzer.h"

#include "DialogsLogging.h"
#include "EditedConfigurationSource.h"
#include "ModuleNames.h"
#include "OptionPagePictures.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15Cpc.h"
#include "Vtl15CpcAnalyzer.h"
#include "Vtl15CwgComboBox.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15ImgModuleDescription.h"

namespace Vtl15 {

namespace {

QList<Vtl15IcgMainModule*> offeredModules()
{
    return Vtl15CagModuleFactory::instance()->listedModules();
}

} // namespace

Vtl15CdfAnalyzer::Vtl15CdfAnalyzer(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    registerOptionPagePictures();
    m_ui.setupUi(this);
    m_combo = m_ui.comboBox;
    // One entry per analyzer model the program offers.
    for (const Vtl15IcgMainModule* module : offeredModules()) {
        const Vtl15ImgModuleDescription* description = module->moduleDescription();
        const QIcon icon = description && !description->picture().isEmpty()
            ? QIcon(QPixmap(description->picture()))
            : QIcon();
        m_combo->addItem(icon, moduleIdOf(module));
    }
    // Connected only after the box is filled: the first entry added to an empty QComboBox makes
    // row 0 current and emits currentIndexChanged, which would store the first model as the chosen
    // type.
    connect(m_combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Vtl15CdfAnalyzer::slotAnalyzerChanged);
}

void Vtl15CdfAnalyzer::retranslate()
{
    m_ui.retranslateUi(this);
}

Vtl15CpcAnalyzer* Vtl15CdfAnalyzer::editedAnalyzer()
{
    EditedConfigurationSource* source = EditedConfigurationSource::installed();
    Vtl15Cpc* configuration = source ? source->editedConfiguration() : nullptr;
    if (!configuration) {
        qCDebug(lcWidgetsDialogs) << "got empty CdfApplication pointer";
        return nullptr;
    }
    return &configuration->analyzer();
}

void Vtl15CdfAnalyzer::refresh()
{
    const Vtl15CpcAnalyzer* analyzer = editedAnalyzer();
    if (!analyzer)
        return;
    const QList<Vtl15IcgMainModule*> modules = offeredModules();
    for (int index = 0; index < modules.size(); ++index) {
        if (moduleIdOf(modules.at(index)) == analyzer->type()) {
            // A changed row runs slotAnalyzerChanged, which stores the identifier just matched, so
            // the type keeps its value.
            m_combo->setCurrentIndex(index);
            return;
        }
    }
}

void Vtl15CdfAnalyzer::slotAnalyzerChanged()
{
    Vtl15CpcAnalyzer* analyzer = editedAnalyzer();
    if (!analyzer)
        return;
    const QList<Vtl15IcgMainModule*> modules = offeredModules();
    // -1 while no row is selected; the range check below then leaves the stored type alone.
    const int index = m_combo->currentIndex();
    if (index < 0 || index >= modules.size() || !modules.at(index))
        return;
    analyzer->setType(moduleIdOf(modules.at(index)));
}

void Vtl15CdfAnalyzer::showEvent(QShowEvent* event)
{
    refresh();
    Vtl15CwgWidget::showEvent(event);
}

} // namespace Vtl15
