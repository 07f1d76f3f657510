/*
 * Finds the edited tariffs through the installed source, giving null if there is none, and holds a
 * group of signal blockers.
 */
#include "TariffPages.h"

#include "EditedConfigurationSource.h"

namespace Vtl15 {

Vtl15CpcTariffs* editedTariffs()
{
    EditedConfigurationSource* source = EditedConfigurationSource::installed();
    return source ? source->editedTariffs() : nullptr;
}

EditorsBlocker::EditorsBlocker(const QList<QObject*>& objects)
{
    m_blockers.reserve(std::size_t(objects.size()));
    for (QObject* object : objects) {
        // Null entries are skipped, so a page may list editors it lacks.
        if (object)
            m_blockers.emplace_back(object);
    }
}

} // namespace Vtl15
