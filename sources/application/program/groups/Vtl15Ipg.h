#pragma once

#include <QtCore/QObject>

namespace Vtl15 {

// Base of every observable settings group. A group reports a change of its own fields with one of
// its two signals; a parent group holds its member groups by value (constructed without a QObject
// parent) and binds each member it observes by connecting the member's signal to its own slot of
// the same kind, so one change is reported once per level, from the changed group up to the root.
// Groups are not thread-safe: all groups of one tree live in one thread.
class Vtl15Ipg : public QObject
{
    Q_OBJECT

public:
    explicit Vtl15Ipg(QObject* parent = nullptr);
    // A new object under the same QObject parent as other. Nothing else is taken over: no values
    // (derived copy constructors copy theirs with their own assignment) and no connections.
    Vtl15Ipg(const Vtl15Ipg& other);
    ~Vtl15Ipg() override = default;

    // Copies nothing. Derived groups define their own value-copying assignment, which keeps the
    // target's QObject identity, parent and connections.
    virtual Vtl15Ipg& operator=(const Vtl15Ipg& other);

signals:
    void signalDataChanged();
    void signalConfigChanged();

public slots:
    // Relays of a member group's change: each emits this group's signal of the same kind.
    virtual void slotDataChanged();
    virtual void slotConfigChanged();
};

} // namespace Vtl15
