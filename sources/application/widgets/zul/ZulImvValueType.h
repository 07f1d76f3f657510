#pragma once

#include "ValueTypeKey.h"

#include <QtCore/QObject>

namespace Zul {

// The selection model of the live-plot component: which value types the buttons offer, which
// are selected and what value each has now. The buttons data view and the live plot follow its
// signals. GUI thread.
class ZulImvValueType : public QObject
{
    Q_OBJECT

public:
    explicit ZulImvValueType(QObject* parent = nullptr);
    ~ZulImvValueType() override;

    virtual int count() const = 0;
    // The caller asks only for indexes below count().
    virtual ValueTypeButtonData buttonData(int index) const = 0;
    virtual void toggle(int index) = 0;
    virtual bool hasRoundedButtons() const;

signals:
    // The name is kept as the embedders connect to it.
    void signalAvailableValueTypesChagned();
    void signalSelectedValueTypesChanged();
    void signalDataChanged();
};

} // namespace Zul
