#include "Vtl15CmsR35Groups.h"

#include "GroupMaxTime.h"
#include "GroupMaxTimeComparator.h"
#include "GroupTDD.h"
#include "GroupTDDComparator.h"
#include "RecordsLogging.h"
#include "Vtl15CegcR35GroupControlSignal.h"
#include "Vtl15CegcR35GroupCurrent.h"
#include "Vtl15CegcR35GroupEnergy.h"
#include "Vtl15CegcR35GroupHarmonics.h"
#include "Vtl15CegcR35GroupInterharmonics.h"
#include "Vtl15CegcR35GroupMax.h"
#include "Vtl15CegcR35GroupMaxMultiple.h"
#include "Vtl15CegcR35GroupMinMax.h"
#include "Vtl15CegcR35GroupMinMaxMultiple.h"
#include "Vtl15CegcR35GroupRVC.h"
#include "Vtl15CegcR35GroupTemperature.h"
#include "Vtl15CegcR35GroupTransients.h"
#include "Vtl15CegcR35GroupVoltage.h"

#include <QtCore/QDebug>

#include <array>
#include <type_traits>

namespace Vtl15 {

namespace {

using C = Vtl15CmsR35Consts;
using GroupMaker = std::unique_ptr<Vtl15CmsR35GroupBase> (*)();
using ComparatorMaker = std::unique_ptr<Vtl15CegcR35GroupBase> (*)();

// True when T declares clone() itself. The base's clone() gives no copy for a derived kind (it
// cannot copy what it does not know), and an inherited one from another group class would copy
// the wrong class; either would make a copied list lose or change the group.
template <typename T>
constexpr bool declaresOwnClone()
{
    return std::is_same<decltype(&T::clone),
                        std::unique_ptr<Vtl15CmsR35GroupBase> (T::*)() const>::value;
}

// Every group a list holds is made here (copies are clones of these), so no list can hold a
// group class that fails to clone.
template <typename T>
std::unique_ptr<Vtl15CmsR35GroupBase> makeGroup()
{
    static_assert(declaresOwnClone<T>(), "a group class of the list must override clone()");
    return std::make_unique<T>();
}

template <int Type>
std::unique_ptr<Vtl15CmsR35GroupBase> makeMinMaxMultiple()
{
    static_assert(declaresOwnClone<Vtl15CmsR35GroupMinMaxMultiple>(),
                  "a group class of the list must override clone()");
    return std::make_unique<Vtl15CmsR35GroupMinMaxMultiple>(Type);
}

template <int Type>
std::unique_ptr<Vtl15CmsR35GroupBase> makeMaxMultiple()
{
    static_assert(declaresOwnClone<Vtl15CmsR35GroupMaxMultiple>(),
                  "a group class of the list must override clone()");
    return std::make_unique<Vtl15CmsR35GroupMaxMultiple>(Type);
}

template <typename T>
std::unique_ptr<Vtl15CegcR35GroupBase> makeComparator()
{
    return std::make_unique<T>();
}

struct GroupRow
{
    int id;
    GroupMaker make;
};

struct ComparatorRow
{
    int type;
    ComparatorMaker make;
};

// The group every identifier holds in a new list.
const std::array<GroupRow, C::kGroupIdCount> kDefaultGroups = {{
    {C::GroupId_0_Voltage, makeGroup<Vtl15CmsR35GroupVoltage>},
    {C::GroupId_1_Current, makeGroup<Vtl15CmsR35GroupCurrent>},
    {C::GroupId_2_CF_Voltage, makeGroup<Vtl15CmsR35GroupMinMax>},
    {C::GroupId_3_CF_Current, makeGroup<Vtl15CmsR35GroupMinMax>},
    {C::GroupId_4_Frequency, makeGroup<Vtl15CmsR35GroupMinMax>},
    {C::GroupId_5_Power_P, makeGroup<Vtl15CmsR35GroupMinMax>},
    {C::GroupId_6_Power_Q, makeGroup<Vtl15CmsR35GroupMinMax>},
    {C::GroupId_7_Power_S, makeGroup<Vtl15CmsR35GroupMinMax>},
    {C::GroupId_8_Power_D, makeGroup<Vtl15CmsR35GroupMinMax>},
    {C::GroupId_9_DPF, makeGroup<Vtl15CmsR35GroupMinMax>},
    {C::GroupId_10_PF, makeGroup<Vtl15CmsR35GroupMinMax>},
    {C::GroupId_11_tgPhi, makeGroup<Vtl15CmsR35GroupMinMax>},
    {C::GroupId_12_Energy_Ep, makeGroup<Vtl15CmsR35GroupEnergy>},
    {C::GroupId_13_Energy_Eq, makeGroup<Vtl15CmsR35GroupEnergy>},
    {C::GroupId_14_Energy_Es, makeGroup<Vtl15CmsR35GroupMax>},
    {C::GroupId_15_Harmonics_Voltage, makeGroup<Vtl15CmsR35GroupHarmonics>},
    {C::GroupId_16_Harmonics_Current, makeGroup<Vtl15CmsR35GroupHarmonics>},
    {C::GroupId_17_Harmonics_Angle, makeGroup<Vtl15CmsR35GroupBase>},
    {C::GroupId_18_Harmonics_Power_P, makeGroup<Vtl15CmsR35GroupBase>},
    {C::GroupId_19_Harmonics_Power_Q, makeGroup<Vtl15CmsR35GroupBase>},
    {C::GroupId_20_DC_Voltage, makeGroup<Vtl15CmsR35GroupMax>},
    {C::GroupId_21_DC_Current, makeGroup<Vtl15CmsR35GroupMax>},
    {C::GroupId_Unnamed22, makeMinMaxMultiple<C::GroupType_MinMaxDouble>},
    {C::GroupId_Unnamed23, makeGroup<Vtl15CmsR35GroupMinMax>},
    {C::GroupId_22_THD_Voltage, makeGroup<Vtl15CmsR35GroupMax>},
    {C::GroupId_23_THD_Current, makeGroup<Vtl15CmsR35GroupMax>},
    {C::GroupId_24_K, makeGroup<Vtl15CmsR35GroupMax>},
    {C::GroupId_25_Asymmetry_Voltage, makeGroup<Vtl15CmsR35GroupMax>},
    {C::GroupId_26_Asymmetry_Current, makeGroup<Vtl15CmsR35GroupMax>},
    {C::GroupId_27_Pst, makeGroup<Vtl15CmsR35GroupMax>},
    {C::GroupId_28_Plt, makeGroup<Vtl15CmsR35GroupMax>},
    {C::GroupId_29_Interharmonics_Voltage, makeGroup<Vtl15CmsR35GroupInterharmonics>},
    {C::GroupId_30_Interharmonics_Current, makeGroup<Vtl15CmsR35GroupInterharmonics>},
    {C::GroupId_31_TID_Voltage, makeGroup<Vtl15CmsR35GroupMax>},
    {C::GroupId_32_TID_Current, makeGroup<Vtl15CmsR35GroupMax>},
    {C::GroupId_33_ControlSignal_MS1, makeGroup<Vtl15CmsR35GroupControlSignal>},
    {C::GroupId_34_ControlSignal_MS2, makeGroup<Vtl15CmsR35GroupControlSignal>},
    {C::GroupId_35_Transients, makeGroup<Vtl15CmsR35GroupTransients>},
    {C::GroupId_36_Temperature, makeGroup<Vtl15CmsR35GroupTemperature>},
    {C::GroupId_37_RVC, makeGroup<Vtl15CmsR35GroupRVC>},
    {C::GroupId_39_Power_P_4Q, makeMinMaxMultiple<C::GroupType_MinMaxDouble>},
    {C::GroupId_40_Power_Q_4Q, makeMinMaxMultiple<C::GroupType_MinMaxQuadruple>},
    {C::GroupId_41_Power_S_4Q, makeMinMaxMultiple<C::GroupType_MinMaxDouble>},
    {C::GroupId_42_Power_D_SN, makeMinMaxMultiple<C::GroupType_MinMaxDouble>},
    {C::GroupId_43_DPF_4Q, makeMinMaxMultiple<C::GroupType_MinMaxQuadruple>},
    {C::GroupId_44_PF_4Q, makeMinMaxMultiple<C::GroupType_MinMaxQuadruple>},
    {C::GroupId_45_tgPhi_4Q, makeMinMaxMultiple<C::GroupType_MinMaxQuadruple>},
    {C::GroupId_46_Energy_Eq_4Q, makeMaxMultiple<C::GroupType_MaxQuadruple>},
    {C::GroupId_47_Energy_Es_4Q, makeMaxMultiple<C::GroupType_MaxDouble>},
    {C::GroupId_49_Waveshape, makeGroup<Vtl::GroupMaxTime>},
    {C::GroupId_50_PhaseJump, makeGroup<Vtl15CmsR35GroupMax>},
    {C::GroupId_51_TDD, makeGroup<Vtl::GroupTDD>},
    {C::GroupId_52_Phasor, makeGroup<Vtl15CmsR35GroupBase>},
}};

// The comparator of every group kind.
const std::array<ComparatorRow, C::kGroupTypeCount> kDefaultComparators = {{
    {C::GroupType_Base, makeComparator<Vtl15CegcR35GroupBase>},
    {C::GroupType_Current, makeComparator<Vtl15CegcR35GroupCurrent>},
    {C::GroupType_Energy, makeComparator<Vtl15CegcR35GroupEnergy>},
    {C::GroupType_Harmonics, makeComparator<Vtl15CegcR35GroupHarmonics>},
    {C::GroupType_Interharmonics, makeComparator<Vtl15CegcR35GroupInterharmonics>},
    {C::GroupType_Max, makeComparator<Vtl15CegcR35GroupMax>},
    {C::GroupType_MinMax, makeComparator<Vtl15CegcR35GroupMinMax>},
    {C::GroupType_Voltage, makeComparator<Vtl15CegcR35GroupVoltage>},
    {C::GroupType_ControlSignal, makeComparator<Vtl15CegcR35GroupControlSignal>},
    {C::GroupType_Transients, makeComparator<Vtl15CegcR35GroupTransients>},
    {C::GroupType_Temperature, makeComparator<Vtl15CegcR35GroupTemperature>},
    {C::GroupType_RVC, makeComparator<Vtl15CegcR35GroupRVC>},
    {C::GroupType_MinMaxDouble, makeComparator<Vtl15CegcR35GroupMinMaxMultiple>},
    {C::GroupType_MinMaxQuadruple, makeComparator<Vtl15CegcR35GroupMinMaxMultiple>},
    {C::GroupType_MaxDouble, makeComparator<Vtl15CegcR35GroupMaxMultiple>},
    {C::GroupType_MaxQuadruple, makeComparator<Vtl15CegcR35GroupMaxMultiple>},
    {C::GroupType_MaxTime, makeComparator<Vtl::GroupMaxTimeComparator>},
    {C::GroupType_TDD, makeComparator<Vtl::GroupTDDComparator>},
}};

// Every entry is cloned under its own key: the copy has exactly the source's keys.
template <typename T>
std::map<int, std::unique_ptr<T>> cloneAll(const std::map<int, std::unique_ptr<T>>& source)
{
    std::map<int, std::unique_ptr<T>> copy;
    for (const auto& entry : source)
        copy.emplace(entry.first, entry.second ? entry.second->clone() : nullptr);
    return copy;
}

} // namespace

Vtl15CmsR35Groups::Vtl15CmsR35Groups()
{
    for (const GroupRow& row : kDefaultGroups)
        m_groups.emplace(row.id, row.make());
    for (const ComparatorRow& row : kDefaultComparators)
        m_comparators.emplace(row.type, row.make());
}

Vtl15CmsR35Groups::Vtl15CmsR35Groups(const Vtl15CmsR35Groups& other)
    : m_groups(cloneAll(other.m_groups))
    , m_comparators(cloneAll(other.m_comparators))
{
}

Vtl15CmsR35Groups::Vtl15CmsR35Groups(Vtl15CmsR35Groups&& other) noexcept
{
    swap(other);
}

Vtl15CmsR35Groups& Vtl15CmsR35Groups::operator=(const Vtl15CmsR35Groups& other)
{
    if (this != &other) {
        Vtl15CmsR35Groups copy(other);
        swap(copy);
    }
    return *this;
}

Vtl15CmsR35Groups& Vtl15CmsR35Groups::operator=(Vtl15CmsR35Groups&& other) noexcept
{
    swap(other);
    return *this;
}

Vtl15CmsR35Groups::~Vtl15CmsR35Groups() = default;

Vtl15CmsR35GroupBase* Vtl15CmsR35Groups::group(int id)
{
    const auto found = m_groups.find(id);
    return found == m_groups.end() ? nullptr : found->second.get();
}

const Vtl15CmsR35GroupBase* Vtl15CmsR35Groups::group(int id) const
{
    const auto found = m_groups.find(id);
    return found == m_groups.end() ? nullptr : found->second.get();
}

QList<int> Vtl15CmsR35Groups::groupIds() const
{
    QList<int> ids;
    for (const auto& entry : m_groups)
        ids.append(entry.first);
    return ids;
}

void Vtl15CmsR35Groups::setComparator(int type, std::unique_ptr<Vtl15CegcR35GroupBase> comparator)
{
    if (comparator)
        m_comparators[type] = std::move(comparator);
    else
        m_comparators.erase(type);
}

const Vtl15CegcR35GroupBase* Vtl15CmsR35Groups::comparator(int type) const
{
    const auto found = m_comparators.find(type);
    return found == m_comparators.end() ? nullptr : found->second.get();
}

void Vtl15CmsR35Groups::swap(Vtl15CmsR35Groups& other) noexcept
{
    m_groups.swap(other.m_groups);
    m_comparators.swap(other.m_comparators);
}

bool operator==(const Vtl15CmsR35Groups& a, const Vtl15CmsR35Groups& b)
{
    const QList<int> ids = a.groupIds();
    if (ids != b.groupIds()) {
        qCDebug(lcModelsRecords).noquote() << "group identifiers differ:" << ids << b.groupIds();
        return false;
    }
    for (int id : ids) {
        const Vtl15CmsR35GroupBase* left = a.group(id);
        if (!left)
            return false;
        const Vtl15CegcR35GroupBase* comparator = a.comparator(left->type());
        if (!comparator) {
            qCDebug(lcModelsRecords).noquote()
                << "unsupported group type:" << Vtl15CmsR35Consts::groupTypeToString(left->type());
            return false;
        }
        if (!comparator->isEqual(left, b.group(id))) {
            qCDebug(lcModelsRecords).noquote() << Vtl15CmsR35Consts::groupIdToString(id);
            return false;
        }
    }
    return true;
}

QDebug operator<<(QDebug debug, const Vtl15CmsR35Groups& groups)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "[Vtl15::Vtl15CmsR35Groups]";
    for (int id : groups.groupIds()) {
        const Vtl15CmsR35GroupBase* group = groups.group(id);
        if (!group)
            continue;
        debug << "\ngroup:" << Vtl15CmsR35Consts::groupIdToString(id).toLatin1().constData()
              << *group;
    }
    return debug;
}

} // namespace Vtl15
