/*
 * Answers norm queries by asking the process-wide tracker on each call, keeping nothing itself.
 */
#include "Vtl15CpsTrackerNormSource.h"

#include "NormTracker.h"

namespace Vtl15 {

const Vtl15CpsTrackerNormSource& Vtl15CpsTrackerNormSource::instance()
{
    static const Vtl15CpsTrackerNormSource source;
    return source;
}

const Norm* Vtl15CpsTrackerNormSource::norm(const QString& fileName) const
{
    // The tracker returns a reference, so the pointer is not null even for a file without a loaded
    // norm.
    return &NormTracker::instance()->normProperties(fileName);
}

QString Vtl15CpsTrackerNormSource::countryOfNorm(const QString& fileName) const
{
    const NormTracker* tracker = NormTracker::instance();
    // Searches country by country, skipping null entries; the first country listing exactly this
    // file name wins, and no match gives an empty string.
    for (int c = 0; c < tracker->countryDefinitionCount(); ++c) {
        const Norms::NormCountryDefinition* country = tracker->countryDefinition(c);
        if (country == nullptr)
            continue;
        for (int i = 0; i < country->itemCount(); ++i) {
            const Norms::NormItemDefinition* item = country->item(i);
            if (item != nullptr && item->file() == fileName)
                return country->localeName();
        }
    }
    return QString();
}

} // namespace Vtl15
