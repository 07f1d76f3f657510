/*
 * Registers waveforms, groups their ranges by unit into common ranges and decides which range each
 * bank shows. Adding, removing or destroying a waveform first changes the registration, held in
 * m_waveformRanges and m_rangeByWaveform, and then runs rebuild(), which derives the common
 * ranges, m_ranges and m_selection from it. Between these two steps the derived members can still
 * point to a deleted range, so a changed registration must be followed by rebuild() before they
 * are read. A batch makes all its changes first and rebuilds once.
 */
#include "Vtl15CmgrVerticalRangeCommander.h"

#include "Vtl15CegValueTypeUnit.h"
#include "Vtl15CpcWaveformInfo.h"
#include "Vtl15ImgrWaveform.h"
#include "WaveformModelsLogging.h"

#include <QtCore/QDebug>

#include <algorithm>

namespace Vtl15 {

namespace {

constexpr Bank kBanks[] = {Bank_Left, Bank_Right};

} // namespace

Vtl15CmgrVerticalRangeCommander::Vtl15CmgrVerticalRangeCommander() = default;

Vtl15CmgrVerticalRangeCommander::~Vtl15CmgrVerticalRangeCommander() = default;

void Vtl15CmgrVerticalRangeCommander::addWaveform(Vtl15ImgrWaveform* waveform)
{
    if (registerWaveform(waveform))
        rebuild();
}

void Vtl15CmgrVerticalRangeCommander::addWaveforms(const QVector<Vtl15ImgrWaveform*>& waveforms)
{
    // Regrouping after each would cost the square of the count.
    bool added = false;
    // The call must stand left of ||: with added already true, the short circuit would skip it and
    // the waveforms after the first registered one would be left out.
    for (Vtl15ImgrWaveform* waveform : waveforms)
        added = registerWaveform(waveform) || added;
    if (added)
        rebuild();
}

bool Vtl15CmgrVerticalRangeCommander::registerWaveform(Vtl15ImgrWaveform* waveform)
{
    if (!waveform) {
        qWarning() << "waveform is NULL";
        return false;
    }
    if (!waveform->waveformInfo()) {
        qWarning() << "waveform info is NULL";
        return false;
    }
    // Registering twice would connect the signals twice, so that one quantity change regroups
    // twice, and would replace the map entry while the older range stays in the vector.
    if (m_rangeByWaveform.contains(waveform)) {
        qWarning() << "waveform already added";
        return false;
    }
    // The vector shares ownership of the range; the map keeps only a plain pointer for lookup, so
    // both entries must be added and dropped together.
    const QSharedPointer<Vtl15CmgrVerticalRange> range(new Vtl15CmgrVerticalRange(waveform));
    m_waveformRanges.push_back(range);
    m_rangeByWaveform.insert(waveform, range.data());
    connect(waveform, &Vtl15ImgrWaveform::signalQuantityTypeChanged, this,
            &Vtl15CmgrVerticalRangeCommander::slotQuantityTypeChanged);
    // A waveform destroyed while registered leaves no dangling range behind.
    connect(waveform, &QObject::destroyed, this, [this](QObject* gone) {
        if (unregister(gone))
            rebuild();
    });
    return true;
}

void Vtl15CmgrVerticalRangeCommander::removeWaveform(Vtl15ImgrWaveform* waveform)
{
    if (unregisterWaveform(waveform))
        rebuild();
}

void Vtl15CmgrVerticalRangeCommander::removeWaveforms(const QVector<Vtl15ImgrWaveform*>& waveforms)
{
    bool removed = false;
    // A waveform listed twice is unregistered the first time and gives false the second; as in
    // addWaveforms(), the call stands first so that it is not short-circuited.
    for (Vtl15ImgrWaveform* waveform : waveforms)
        removed = unregisterWaveform(waveform) || removed;
    if (removed)
        rebuild();
}

bool Vtl15CmgrVerticalRangeCommander::unregisterWaveform(Vtl15ImgrWaveform* waveform)
{
    if (!waveform || !m_rangeByWaveform.contains(waveform))
        return false;
    // Drops both connections made at registration. Left in place, they would let a removed
    // waveform still trigger regrouping, and adding it again would double them.
    disconnect(waveform, nullptr, this, nullptr);
    return unregister(waveform);
}

bool Vtl15CmgrVerticalRangeCommander::unregister(QObject* waveform)
{
    // take() removes the entry and gives null for an unknown key. The key is a plain QObject
    // pointer, so the lookup also works from the destroyed signal, when the waveform's own class
    // part is already gone.
    Vtl15CmgrVerticalRange* range = m_rangeByWaveform.take(waveform);
    if (!range)
        return false;
    // Erasing gives up the vector's reference, which may delete the range; the pointer serves only
    // as an address to compare.
    m_waveformRanges.erase(std::remove_if(m_waveformRanges.begin(), m_waveformRanges.end(),
                                          [range](const QSharedPointer<Vtl15CmgrVerticalRange>& r) {
                                              return r.data() == range;
                                          }),
                           m_waveformRanges.end());
    return true;
}

void Vtl15CmgrVerticalRangeCommander::rebuild()
{
    // These plain pointers may belong to ranges that unregister() has already deleted, so they
    // must not be dereferenced before a lookup in m_ranges has found them.
    const QMap<Bank, Vtl15CmgrVerticalRange*> previous = m_selection;
    // The common range of a unit that stays keeps its settings (a range fixed by hand, zero
    // based) and stays what a bank shows.
    const QMap<int, QSharedPointer<Vtl15CmgrVerticalCommonRange>> previousCommon =
        m_commonRangeByUnit;
    // previousCommon shares ownership of the old common ranges, so clearing the members does not
    // delete them; those of vanished units are released when this method returns.
    m_ranges.clear();
    m_selection.clear();
    m_commonRangeByUnit.clear();
    m_commonRanges.clear();

    // QMap keeps the unit codes ascending.
    for (const QSharedPointer<Vtl15CmgrVerticalRange>& range : m_waveformRanges) {
        const MeasureUnitKey key = range->unitKey();
        // operator[] inserts an empty pointer for a unit not met yet, and the reference lets the
        // code below fill that slot in the map.
        QSharedPointer<Vtl15CmgrVerticalCommonRange>& common = m_commonRangeByUnit[key.code()];
        if (!common) {
            common = previousCommon.value(key.code());
            if (common) {
                // A reused common range still lists the members of the last grouping. It is
                // emptied only when its unit is first met, because the slot is filled from then
                // on.
                while (common->rangeCount() > 0)
                    common->removeRange(common->rangeAt(0));
            } else {
                common.reset(new Vtl15CmgrVerticalCommonRange(key));
            }
        }
        common->addRange(range.data());
    }
    for (const QSharedPointer<Vtl15CmgrVerticalCommonRange>& common : m_commonRangeByUnit)
        m_commonRanges.push_back(common);
    // Being stable, the sort leaves units of equal sortOrder() in ascending order of their codes.
    std::stable_sort(m_commonRanges.begin(), m_commonRanges.end(),
                     [](const QSharedPointer<Vtl15CmgrVerticalCommonRange>& a,
                        const QSharedPointer<Vtl15CmgrVerticalCommonRange>& b) {
                         return a->sortOrder() < b->sortOrder();
                     });

    // m_ranges has to be complete before the banks are handled, as the check of a chosen range
    // searches it.
    for (const QSharedPointer<Vtl15CmgrVerticalRange>& range : m_waveformRanges)
        m_ranges.append(range.data());
    for (const QSharedPointer<Vtl15CmgrVerticalCommonRange>& common : m_commonRanges)
        m_ranges.append(common.data());

    QMap<Bank, Vtl15CmgrVerticalRange*> defaults;
    // With units sorted as A, B, C the left bank gets A, the right bank B, and C is shown by
    // neither. With a single unit the right bank gets the first waveform range outside the common
    // range, or the common range too when there is none.
    if (m_commonRanges.size() >= 2) {
        defaults.insert(Bank_Left, m_commonRanges.at(0).data());
        defaults.insert(Bank_Right, m_commonRanges.at(1).data());
    } else if (m_commonRanges.size() == 1) {
        Vtl15CmgrVerticalCommonRange* common = m_commonRanges.front().data();
        defaults.insert(Bank_Left, common);
        Vtl15CmgrVerticalRange* right = common;
        for (const QSharedPointer<Vtl15CmgrVerticalRange>& range : m_waveformRanges) {
            if (!common->contains(range.data())) {
                right = range.data();
                break;
            }
        }
        defaults.insert(Bank_Right, right);
    }
    // A range the user chose for a bank stays there while it exists.
    for (const Bank bank : kBanks) {
        // selectRangeOf() is used here rather than setSelectedRange(), which would record a
        // default as the user's choice. As m_selection was cleared, selecting a range emits the
        // signal even if the bank showed the same one before.
        Vtl15CmgrVerticalRange* chosen =
            m_userChosen.contains(bank) ? previous.value(bank) : nullptr;
        if (chosen && m_ranges.contains(chosen)) {
            selectRangeOf(bank, chosen);
            continue;
        }
        // The choice is forgotten once its range is gone, so a later regrouping does not bring it
        // back.
        m_userChosen.remove(bank);
        if (Vtl15CmgrVerticalRange* range = defaults.value(bank, nullptr))
            selectRangeOf(bank, range);
    }
    // A bank that showed a range and shows none now is a change too, so that its scale is
    // cleared.
    for (const Bank bank : kBanks) {
        if (previous.value(bank, nullptr) && !m_selection.value(bank, nullptr))
            emit signalRangeSelectionChanged();
    }
}

Vtl15CmgrDoubleRange
Vtl15CmgrVerticalRangeCommander::verticalRange(Vtl15ImgrWaveform* waveform) const
{
    if (!waveform) {
        qCDebug(lcWaveformModels) << "no waveform";
        return {};
    }
    const QSharedPointer<Vtl15CpcWaveformInfo> info = waveform->waveformInfo();
    if (!info) {
        qCDebug(lcWaveformModels) << "no waveform info";
        return {};
    }
    // The waveform's own range on either bank goes before a common range. If the left bank shows
    // the common range of a unit and the right bank the own range of one of its waveforms, that
    // waveform is painted with the right bank's range and the others of the unit with the left's.
    for (const Bank bank : kBanks) {
        const Vtl15CmgrVerticalRange* selected = m_selection.value(bank, nullptr);
        if (selected && selected->waveform() == waveform)
            return selected->range();
    }
    const int unitCode = Vtl15CegValueTypeUnit::makeValueTypeUnit(info->valueTypeWithUnit()).code();
    for (const Bank bank : kBanks) {
        const Vtl15CmgrVerticalRange* selected = m_selection.value(bank, nullptr);
        // A range without a waveform is a common one; the test keeps another waveform's own range
        // of the same unit from matching.
        if (selected && !selected->waveform() && selected->unitKey().code() == unitCode)
            return selected->range();
    }
    if (const Vtl15CmgrVerticalRange* own = m_rangeByWaveform.value(waveform, nullptr))
        return own->range();
    qCDebug(lcWaveformModels) << "vertical range not found";
    return {};
}

Vtl15CmgrVerticalRange* Vtl15CmgrVerticalRangeCommander::rangeOf(Vtl15ImgrWaveform* waveform) const
{
    return m_rangeByWaveform.value(waveform, nullptr);
}

Vtl15CmgrVerticalCommonRange* Vtl15CmgrVerticalRangeCommander::commonRange(int unitCode) const
{
    // value() returns a temporary shared pointer, but the map's reference keeps the object alive.
    // The pointer stays good across regroupings while the unit is present.
    return m_commonRangeByUnit.value(unitCode).data();
}

Vtl15CmgrVerticalRange* Vtl15CmgrVerticalRangeCommander::selectedRange(Bank bank) const
{
    return m_selection.value(bank, nullptr);
}

void Vtl15CmgrVerticalRangeCommander::setSelectedRange(Bank bank, Vtl15CmgrVerticalRange* range)
{
    // Null only forgets the choice and leaves the bank without a range; the default is assigned by
    // the next rebuild().
    if (range)
        m_userChosen.insert(bank);
    else
        m_userChosen.remove(bank);
    selectRangeOf(bank, range);
}

void Vtl15CmgrVerticalRangeCommander::selectRangeOf(Bank bank, Vtl15CmgrVerticalRange* range)
{
    Vtl15CmgrVerticalRange* before = m_selection.value(bank, nullptr);
    m_selection.insert(bank, range);
    if (before != range)
        emit signalRangeSelectionChanged();
}

void Vtl15CmgrVerticalRangeCommander::selectRange(Bank bank, Vtl15ImgrWaveform* waveform)
{
    setSelectedRange(bank, rangeOf(waveform));
}

void Vtl15CmgrVerticalRangeCommander::selectCommonRange(Bank bank, int unitCode)
{
    setSelectedRange(bank, commonRange(unitCode));
}

void Vtl15CmgrVerticalRangeCommander::setBankValue(Bank bank, int value)
{
    m_bankValues.insert(bank, value);
}

int Vtl15CmgrVerticalRangeCommander::bankValue(Bank bank) const
{
    return m_bankValues.value(bank, -1);
}

void Vtl15CmgrVerticalRangeCommander::updateRanges()
{
    for (const QSharedPointer<Vtl15CmgrVerticalRange>& range : m_waveformRanges)
        range->update();
    for (const QSharedPointer<Vtl15CmgrVerticalCommonRange>& common : m_commonRanges)
        common->update();
}

void Vtl15CmgrVerticalRangeCommander::slotQuantityTypeChanged()
{
    // Regrouping comes first so that receivers of the signal already find the new common ranges
    // and selection.
    rebuild();
    emit signalQuantityTypeChanged();
}

} // namespace Vtl15
