#include "Vtl15CaiR57.h"

#include "ImportPresentationModel.h"
#include "Vtl15Cpi.h"

namespace Vtl15 {

namespace {

Vtl15CpiRegistrationsInfoContainer* recordings()
{
    Vtl15Cpi* model = importPresentationModel();
    return model == nullptr ? nullptr : &model->registrations();
}

Vtl15CpiScreanInfoContainer* screens()
{
    Vtl15Cpi* model = importPresentationModel();
    return model == nullptr ? nullptr : &model->screens();
}

} // namespace

Vtl15CpiRegistrationsInfoContainer* Vtl15CaiR57::beginRecordings()
{
    Vtl15CpiRegistrationsInfoContainer* list = recordings();
    if (list != nullptr)
        list->beginMerge();
    return list;
}

void Vtl15CaiR57::addRecording(const Vtl15CpiRegistrationRecord& record)
{
    if (Vtl15CpiRegistrationsInfoContainer* list = recordings())
        list->merge(record);
}

void Vtl15CaiR57::endRecordings()
{
    if (Vtl15CpiRegistrationsInfoContainer* list = recordings())
        list->endMerge();
}

Vtl15CpiScreanInfoContainer* Vtl15CaiR57::beginScreens()
{
    Vtl15CpiScreanInfoContainer* list = screens();
    if (list != nullptr)
        list->beginMerge();
    return list;
}

void Vtl15CaiR57::addScreen(const Vtl15CpiScreanRecord& record)
{
    if (Vtl15CpiScreanInfoContainer* list = screens())
        list->merge(record);
}

void Vtl15CaiR57::endScreens()
{
    if (Vtl15CpiScreanInfoContainer* list = screens())
        list->endMerge();
}

} // namespace Vtl15
