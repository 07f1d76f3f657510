/*
 * Runs a caller-supplied conversion once for each source, then repeats it only where the points'
 * norm names have changed since. convert() must run first, because convertChangedNorms() compares
 * against the names it recorded in m_names.
 */
#include "PointNormConversion.h"

#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15IenNormDocuments.h"

#include <utility>

namespace Vtl15 {

PointNormConversion::PointNormConversion(std::function<void(int)> convert,
                                         const QList<int>& sources,
                                         const Vtl15IenNormDocuments* norms)
    : m_convert(std::move(convert))
    , m_sources(sources)
    , m_norms(norms)
{
}

void PointNormConversion::convert()
{
    m_names.clear();
    for (const int source : m_sources) {
        m_convert(source);
        // Read after the conversion, so a name the conversion itself writes does not count as a
        // change later.
        m_names.append(normNames(source));
    }
}

int PointNormConversion::convertChangedNorms()
{
    if (m_norms == nullptr)
        return 0;
    int converted = 0;
    // m_names runs parallel to m_sources; before convert() it is empty, so nothing is converted
    // and 0 is returned.
    for (int i = 0; i < m_sources.size() && i < m_names.size(); ++i) {
        const int source = m_sources.at(i);
        if (normNames(source) == m_names.at(i))
            continue;
        m_convert(source);
        m_names[i] = normNames(source);
        ++converted;
    }
    return converted;
}

QStringList PointNormConversion::normNames(int source) const
{
    QStringList names;
    if (m_norms == nullptr)
        return names;
    for (const Vtl15CmgMeasurementPointNumber& point : Vtl15CmgMeasurementPointNumber::all())
        names.append(m_norms->normName(source, point));
    return names;
}

} // namespace Vtl15
