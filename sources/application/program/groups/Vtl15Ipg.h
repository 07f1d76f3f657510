#pragma once

#include <QtCore/QObject>

#include <vector>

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
    ~Vtl15Ipg() override;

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

// Hands a tree of groups built on one thread to another: collects every group constructed on the
// constructing thread while it lives (and forgets those destroyed meanwhile), then moves them all,
// since member groups have no QObject parent that would take them along. Collectors nest; each
// one sees the groups made while it is the innermost.
class Vtl15IpgThreadHandOver final
{
public:
    Vtl15IpgThreadHandOver();
    Vtl15IpgThreadHandOver(const Vtl15IpgThreadHandOver&) = delete;
    Vtl15IpgThreadHandOver& operator=(const Vtl15IpgThreadHandOver&) = delete;
    ~Vtl15IpgThreadHandOver();

    // Moves every collected group without a QObject parent (a child goes with its parent) to
    // the thread and stops collecting. Call it on the constructing thread.
    void moveToThread(QThread* thread);

private:
    friend class Vtl15Ipg;
    std::vector<Vtl15Ipg*> m_groups;
    Vtl15IpgThreadHandOver* m_outer = nullptr;
    bool m_collecting = true;
};

} // namespace Vtl15
