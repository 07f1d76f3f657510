#pragma once

#include "ObservableValue.h"
#include "ZulImvValueType.h"

#include <QtCore/QList>
#include <QtGui/QColor>

#include <memory>

namespace Zul {

using ObservableKeys = ObservableValue<ValueTypeKeys>;
using ObservableData = ObservableValue<ValueTypeData>;

// The selection model over three observable values of the embedder: the available keys, the
// selected keys and the present values. Every answer is computed from them at the moment of the
// call. The embedder creates the three values first and destroys the model before them; all
// three subscriptions end with the model. GUI thread.
class ZulCmlValueTypeData : public ZulImvValueType
{
    Q_OBJECT

public:
    ZulCmlValueTypeData(ObservableKeys* available, ObservableKeys* selected, ObservableData* data,
                        QObject* parent = nullptr);
    ~ZulCmlValueTypeData() override;

    int count() const override;
    // An index outside the available keys gives an empty record.
    ValueTypeButtonData buttonData(int index) const override;
    // Adds the key to the selection, or takes it out unless it is the only selected one.
    void toggle(int index) override;

    // The keys sorted by measure type, then channel; value, harmonic order and averaging break
    // ties.
    virtual QList<ValueTypeKey> sortedValueTypes(const ValueTypeKeys& keys) const;
    virtual int checkState(const ValueTypeKey& key) const;

    // The value a button shows for the value type under the data's options (mains system,
    // harmonic reference, absolute or relative harmonics).
    static ValueEntry presentValue(const ValueTypeData& data,
                                   const Vtl15::Vtl15CmgValueType& valueType);

private:
    ObservableKeys* m_available;
    ObservableKeys* m_selected;
    ObservableData* m_data;
    std::unique_ptr<ObservableKeys::Subscription> m_availableSubscription;
    std::unique_ptr<ObservableKeys::Subscription> m_selectedSubscription;
    std::unique_ptr<ObservableData::Subscription> m_dataSubscription;
};

// The colour of a conductor code 0 to 12; an invalid colour for any other code.
QColor conductorColor(int code);

// The eight curve colours of the time plot, from the conductor codes 10, 5, 9, 2, 11, 6, 4, 7.
const QVector<QColor>& timePlotSeriesColors();

} // namespace Zul
