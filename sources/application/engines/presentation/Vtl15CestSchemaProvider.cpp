#include "Vtl15CestSchemaProvider.h"

#include "A1SchemaChoice.h"
#include "A1StoredColumns.h"

#include <QtCore/QtDebug>

namespace Vtl15 {

namespace {

// Built before the provider that fills it (members are made in order).
std::unique_ptr<Vtl15CpsMeasurementPoint> newPoint()
{
    return std::make_unique<Vtl15CpsMeasurementPoint>();
}

} // namespace

Vtl15CestSchemaProvider::Vtl15CestSchemaProvider(const Vtl15IeaArchiver& archive, int kind)
    : m_point(newPoint())
    , m_provider(archive, *m_point)
    , m_settings(*m_point)
    , m_a1Schema(createA1Schema(m_settings, kind))
    , m_o1Schema(m_point->oscillogram(), m_point->general())
{
    // Records laid out with other columns would be read in the wrong places: not read at all.
    if (m_a1Schema
        && A1StoredColumns::agreement(archive, m_a1Schema->columns().columns())
            != A1StoredColumns::Agreement::Same) {
        qWarning() << "the archive's records of kind" << kind
                   << "were laid out with other columns: the recording must be imported again";
        m_a1Schema.reset();
        m_columnsAgree = false;
    }
}

bool Vtl15CestSchemaProvider::archiveColumnsAgree(const Vtl15IeaArchiver& archive)
{
    // The kinds an import writes: the user's, the norm's and the fast stream's records.
    for (int kind : {0, 1, 2, 3}) {
        if (!Vtl15CestSchemaProvider(archive, kind).columnsAgree())
            return false;
    }
    return true;
}

Vtl15CestSchemaProvider::~Vtl15CestSchemaProvider() = default;

} // namespace Vtl15
