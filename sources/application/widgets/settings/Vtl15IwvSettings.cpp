/*
 * Runs the cycle of populating, loading and storing that the settings pages fill in with their own
 * functions. An edit reaches slotChanged, either directly or through signalDataChanged where a
 * page connects it, and is then stored and reloaded. The source picks the document and decides
 * whether the page can be edited.
 */
#include "Vtl15IwvSettings.h"

#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15CmgModelDescription.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsMeasurementPoint.h"

#include <QtCore/QDebug>

namespace Vtl15 {

const Vtl15ImgAnalyzerFeatures* Vtl15IwvSettings::analyzerSpecs() const
{
    const Vtl15IpsAnalyzerCapabilities* analyzer =
        document().currentMeasurementPoint().general().analyzer();
    const Vtl15CmgModelDescription* description =
        Vtl15CmgModelCatalogue::instance().descriptionOf(analyzer);
    if (description == nullptr) {
        // A document that names no model yet (the local settings before any analyzer) is no
        // fault; a model the catalogue does not know is.
        if (analyzer)
            qWarning() << "unable to obtain module";
        return nullptr;
    }
    return description->analyzerSpecs();
}

Vtl15IwvSettings::Vtl15IwvSettings(QWidget* parent)
    : Vtl15Iwv(parent)
{
}

void Vtl15IwvSettings::setEditable(SourceType source)
{
    // The source has to be set first, because updateEditable may ask isEditable, which reads it.
    m_source = source;
    updateEditable();
}

bool Vtl15IwvSettings::isEditable() const
{
    switch (m_source) {
    case SourceType_Local: return true;
    case SourceType_Analyzer:
    case SourceType_Recording: return false;
    }
    qWarning() << "Invalid source type";
    return false;
}

void Vtl15IwvSettings::refresh()
{
    // A refresh requested while store is running would overwrite controls that have not been
    // written yet.
    if (m_storing) {
        return;
    }
    blockSignals(true);
    populate();
    load();
    update();
    blockSignals(false);
}

void Vtl15IwvSettings::repopulate()
{
    populate();
}

void Vtl15IwvSettings::storeAndRefresh()
{
    m_storing = true;
    store();
    // The flag must be cleared before the refresh, which would otherwise return at once.
    m_storing = false;
    refresh();
}

Vtl15Cps& Vtl15IwvSettings::document() const
{
    return Vtl15CagPresenterSettings::instance()->settings(int(m_source));
}

void Vtl15IwvSettings::slotChanged()
{
    storeAndRefresh();
}

void Vtl15IwvSettings::slotChanged(bool)
{
    emit signalDataChanged();
}

void Vtl15IwvSettings::slotChanged(int)
{
    emit signalDataChanged();
}

void Vtl15IwvSettings::slotChanged(double)
{
    emit signalDataChanged();
}

} // namespace Vtl15
