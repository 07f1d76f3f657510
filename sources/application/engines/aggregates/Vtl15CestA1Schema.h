#pragma once

#include "Vtl15CestMinimumCurrentRule.h"
#include "Vtl15IestA1SchemaSettings.h"
#include "Vtl15IestASchema.h"

#include "ValueTypeBuilder.h"

#include <QtCore/QList>

namespace Vtl15 {

// Schema of archives whose rows hold the user's averaging only, and the machinery every separate
// schema reuses: for each listed measure type, channel and value kind the settings record, one
// column per harmonic order with its stored data type and averaging. The settings are not owned,
// must outlive the schema and are read once by the constructor where the schema keeps values.
class Vtl15CestA1Schema : public Vtl15IestASchema
{
public:
    // (recorded flag, averaging kind)
    using Aggregation = QPair<bool, int>;

    Vtl15CestA1Schema(const Vtl15IestA1SchemaSettings& settings, int kind = 0);

    Vtl15CmstAggregateColumnDescriptionRecord columns() const override;
    Vtl15CmstAggregateColumnDescriptionRecord presentationColumns() const override;
    ValueTypes valueTypes() const override;
    ValueTypes presentationValueTypes() const override;
    bool isAvailable(quint8 measureType) const override;

    virtual QList<Aggregation> aggregations(quint8 measureType, quint8 channel,
                                            qint32 valueKind) const;
    virtual QVector<quint8> measureTypes() const;
    virtual QVector<quint8> presentationMeasureTypes() const;
    virtual QVector<quint8> channels() const;
    virtual QVector<qint32> valueKinds() const;

    int kind() const { return m_kind; }
    const Vtl15CestMinimumCurrentRule& minimumCurrentRule() const { return m_minimumCurrent; }

    // Stored data type of a measure type under a measure-set code and nominal frequency code;
    // following: the column repeats the value of the column before it (200 ms rows).
    static quint8 storedDataType(int measureSetCode, quint8 frequencyCode, quint8 measureType,
                                 bool following);

protected:
    const Vtl15IestA1SchemaSettings& settings() const { return m_settings; }

private:
    Vtl15CmstAggregateColumnDescriptionRecord build(const QVector<quint8>& measureTypes) const;
    bool firmwareAtLeast(Vtl15IestA1SchemaSettings::FirmwareFeature feature) const;

    const Vtl15IestA1SchemaSettings& m_settings;
    int m_kind = 0;
    ValueTypeBuilder m_builder;
    Vtl15CestMinimumCurrentRule m_minimumCurrent;
    quint8 m_averaging = 0;
    bool m_keepsExtremes = false;
};

} // namespace Vtl15
