#pragma once

#include "Vtl15Bank.h"
#include "Vtl15CmgrDoubleRange.h"
#include "Vtl15CmgrVerticalCommonRange.h"
#include "Vtl15CmgrVerticalRange.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QSharedPointer>
#include <QtCore/QVector>

#include <vector>

namespace Vtl15 {

class Vtl15ImgrWaveform;

// The vertical ranges of one graph: one per waveform, one common range per unit present, and
// the range each of the two vertical scales (banks) shows. Regroups the common ranges whenever a
// waveform is added, removed, destroyed or changes its quantity: a unit that stays keeps its
// common range with its settings, a bank keeps the range chosen for it while that exists and
// otherwise shows its default. Tells the graph which interval to paint each waveform with. Owns
// the ranges; the waveforms are not owned. GUI thread.
class Vtl15CmgrVerticalRangeCommander : public QObject
{
    Q_OBJECT

public:
    Vtl15CmgrVerticalRangeCommander();
    ~Vtl15CmgrVerticalRangeCommander() override;

    // Registers the waveform and regroups; warns "waveform is NULL", "waveform info is NULL" or
    // "waveform already added" and changes nothing otherwise. The graph calls updateRanges after.
    void addWaveform(Vtl15ImgrWaveform* waveform);
    // Registers each waveform as addWaveform does and regroups once, to the ranges and banks the
    // waveforms added one at a time in this order give (a graph of many series is built so).
    void addWaveforms(const QVector<Vtl15ImgrWaveform*>& waveforms);
    // Unregisters and regroups; nothing for a waveform that is not registered.
    void removeWaveform(Vtl15ImgrWaveform* waveform);
    // Unregisters each waveform as removeWaveform does and regroups once.
    void removeWaveforms(const QVector<Vtl15ImgrWaveform*>& waveforms);

    // The interval to paint the waveform with: the range a bank shows when it is the waveform's
    // own or the common range of its unit, else its own range; (0, 0) with a debug message for
    // a null, info-less or unregistered waveform.
    Vtl15CmgrDoubleRange verticalRange(Vtl15ImgrWaveform* waveform) const;

    // The per-waveform ranges in order of registration, then the common ranges by unit order.
    const QList<Vtl15CmgrVerticalRange*>& ranges() const { return m_ranges; }
    // The waveform's own range; null when it is not registered.
    Vtl15CmgrVerticalRange* rangeOf(Vtl15ImgrWaveform* waveform) const;
    // The common range of the unit code; null when there is none.
    Vtl15CmgrVerticalCommonRange* commonRange(int unitCode) const;

    Vtl15CmgrVerticalRange* selectedRange(Bank bank) const;
    // The bank's chosen range, kept through regrouping while it exists; null returns the bank
    // to its default. Emits signalRangeSelectionChanged() when the bank's range changes.
    void setSelectedRange(Bank bank, Vtl15CmgrVerticalRange* range);
    // The waveform's own range (null when it is not registered).
    void selectRange(Bank bank, Vtl15ImgrWaveform* waveform);
    // The common range of the unit (null when there is none).
    void selectCommonRange(Bank bank, int unitCode);

    // An integer the graph keeps per bank; -1 when none was stored.
    void setBankValue(Bank bank, int value);
    int bankValue(Bank bank) const;

    // update() on every range: the per-waveform ranges first, then the common ranges.
    void updateRanges();

signals:
    void signalQuantityTypeChanged();
    void signalRangeSelectionChanged();

public slots:
    // Regroups and emits signalQuantityTypeChanged().
    void slotQuantityTypeChanged();

private:
    // True when the waveform was registered (its faults warned otherwise); nothing regrouped.
    bool registerWaveform(Vtl15ImgrWaveform* waveform);
    // True when the waveform was registered and now is not; nothing regrouped.
    bool unregisterWaveform(Vtl15ImgrWaveform* waveform);
    void rebuild();
    // Shows the range on the bank, with the signal when it changes.
    void selectRangeOf(Bank bank, Vtl15CmgrVerticalRange* range);
    // Drops the waveform's range without asking the waveform anything (it may be half
    // destroyed).
    bool unregister(QObject* waveform);

    QList<Vtl15CmgrVerticalRange*> m_ranges;
    std::vector<QSharedPointer<Vtl15CmgrVerticalRange>> m_waveformRanges;
    std::vector<QSharedPointer<Vtl15CmgrVerticalCommonRange>> m_commonRanges;
    QMap<const QObject*, Vtl15CmgrVerticalRange*> m_rangeByWaveform;
    QMap<int, QSharedPointer<Vtl15CmgrVerticalCommonRange>> m_commonRangeByUnit;
    QMap<Bank, Vtl15CmgrVerticalRange*> m_selection;
    QMap<Bank, int> m_bankValues;
    QSet<Bank> m_userChosen; // banks showing a range chosen through setSelectedRange
};

} // namespace Vtl15
