#include "Vtl15CestSchemaProvider.h"

#include "A1SchemaChoice.h"
#include "A1StoredColumns.h"

#include <QtCore/QtDebug>

#include <optional>

namespace Vtl15 {

namespace {

// Built before the provider that fills it (members are made in order).
std::unique_ptr<Vtl15CpsMeasurementPoint> newPoint()
{
    return std::make_unique<Vtl15CpsMeasurementPoint>();
}

// A schema over the provider's point, which no longer changes once read: its lists are built
// once, when first asked (building the columns of a point took about a millisecond, asked at
// every plot and table a view opens).
class KeptSchema final : public Vtl15IestASchema
{
public:
    explicit KeptSchema(std::unique_ptr<Vtl15IestASchema> schema)
        : m_schema(std::move(schema))
    {
    }

    Vtl15CmstAggregateColumnDescriptionRecord columns() const override
    {
        return kept(m_columns, [this] { return m_schema->columns(); });
    }
    Vtl15CmstAggregateColumnDescriptionRecord presentationColumns() const override
    {
        return kept(m_presentationColumns, [this] { return m_schema->presentationColumns(); });
    }
    ValueTypes valueTypes() const override
    {
        return kept(m_valueTypes, [this] { return m_schema->valueTypes(); });
    }
    ValueTypes presentationValueTypes() const override
    {
        return kept(m_presentationValueTypes,
                    [this] { return m_schema->presentationValueTypes(); });
    }
    bool isAvailable(quint8 measureType) const override
    {
        return m_schema->isAvailable(measureType);
    }

private:
    template <typename T, typename Build>
    static const T& kept(std::optional<T>& slot, Build build)
    {
        if (!slot)
            slot = build();
        return *slot;
    }

    std::unique_ptr<Vtl15IestASchema> m_schema;
    mutable std::optional<Vtl15CmstAggregateColumnDescriptionRecord> m_columns;
    mutable std::optional<Vtl15CmstAggregateColumnDescriptionRecord> m_presentationColumns;
    mutable std::optional<ValueTypes> m_valueTypes;
    mutable std::optional<ValueTypes> m_presentationValueTypes;
};

std::unique_ptr<Vtl15IestASchema> keptSchema(std::unique_ptr<Vtl15IestASchema> schema)
{
    if (!schema)
        return nullptr;
    return std::make_unique<KeptSchema>(std::move(schema));
}

} // namespace

Vtl15CestSchemaProvider::Vtl15CestSchemaProvider(const Vtl15IeaArchiver& archive, int kind)
    : m_point(newPoint())
    , m_provider(archive, *m_point)
    , m_settings(*m_point)
    , m_a1Schema(keptSchema(createA1Schema(m_settings, kind)))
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
