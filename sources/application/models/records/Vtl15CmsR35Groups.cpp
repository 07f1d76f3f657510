/*
 * Keeps one group object for every identifier and one comparator for every kind in a single
 * storage block, and finds them through tables indexed by position. Callers get plain pointers
 * into that block, which the list owns. Comparators set from outside live in a separate map that
 * is consulted before the block, where a null entry switches a kind off. Equality walks the
 * identifiers and hands each pair of groups to the comparator of the left group's kind. A list
 * that has been moved from has no block and behaves as an empty list.
 */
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
#include <utility>

namespace Vtl15 {

namespace {

using C = Vtl15CmsR35Consts;

// True when T declares clone() itself. The base's clone() gives no copy for a derived kind (it
// cannot copy what it does not know), and an inherited one from another group class would copy
// the wrong class; either would make a clone of the group lose it or change its class.
template <typename T>
constexpr bool declaresOwnClone()
{
    // The type of &T::clone names the class that declares the function, not T. For a class derived
    // from Vtl15CmsR35GroupMax without its own clone(), it is a pointer to member of
    // Vtl15CmsR35GroupMax, so the comparison is false.
    return std::is_same<decltype(&T::clone),
                        std::unique_ptr<Vtl15CmsR35GroupBase> (T::*)() const>::value;
}

// Expands to one copy of the value per index; void(I) discards the index and the comma operator
// yields the value. Indexes 0 to 3 give four copies.
template <typename T, std::size_t... I>
std::array<T, sizeof...(I)> copiesOf(const T& value, std::index_sequence<I...>)
{
    return {{(void(I), value)...}};
}

// N copies of one group.
template <std::size_t N, typename T>
std::array<T, N> copiesOf(const T& value)
{
    return copiesOf(value, std::make_index_sequence<N>());
}

} // namespace

// The groups of a new list by class, and one comparator of every kind. The rows below say which
// member holds the group of each identifier and the comparator of each kind; the block's copy is
// the member-wise copy of all of them.
struct Vtl15CmsR35Groups::Storage
{
    using GroupAt = Vtl15CmsR35GroupBase* (*)(Storage&);
    using ComparatorAt = Vtl15CegcR35GroupBase* (*)(Storage&);

    // The key serves only the compile-time order check; lookups go by the row's position and use
    // the function pointer.
    template <typename At>
    struct Row
    {
        int key;
        At at;
    };

    // The group held by a member, or by one element of an array member.
    template <auto Member>
    static Vtl15CmsR35GroupBase* group(Storage& storage)
    {
        using Group = std::remove_reference_t<decltype(storage.*Member)>;
        // Naming a member in the table instantiates this function, so a group class without its
        // own clone() stops the build.
        static_assert(declaresOwnClone<Group>(), "a group class of the list must override clone()");
        return &(storage.*Member);
    }
    template <auto Member, std::size_t Index>
    static Vtl15CmsR35GroupBase* groupAt(Storage& storage)
    {
        // std::get checks the index at compile time, so a row cannot point past the end of its
        // array.
        auto& held = std::get<Index>(storage.*Member);
        static_assert(declaresOwnClone<std::remove_reference_t<decltype(held)>>(),
                      "a group class of the list must override clone()");
        return &held;
    }
    template <auto Member>
    static Vtl15CegcR35GroupBase* comparator(Storage& storage)
    {
        return &(storage.*Member);
    }
    template <auto Member, std::size_t Index>
    static Vtl15CegcR35GroupBase* comparatorAt(Storage& storage)
    {
        return &std::get<Index>(storage.*Member);
    }

    // The rows are looked up by position, so each sits at its identifier's or kind's place.
    template <typename Rows>
    static constexpr bool inKeyOrder(const Rows& rows)
    {
        // A row left off the end of a table is caught too: it is value-initialized with key 0,
        // which matches no position except 0.
        for (std::size_t index = 0; index < rows.size(); ++index) {
            if (rows[index].key != int(index))
                return false;
        }
        return true;
    }

    // Returns a pointer into this block, or null for an unknown identifier. The numbers in the
    // identifier names are not all positions: GroupId_22_THD_Voltage is row 24 and GroupId_37_RVC
    // is row 39, while GroupId_49_Waveshape is row 49 again. Use the constants, not the numbers in
    // their names.
    Vtl15CmsR35GroupBase* groupOf(int id)
    {
        // The group every identifier holds.
        static constexpr std::array<Row<GroupAt>, C::kGroupIdCount> kRows = {{
            {C::GroupId_0_Voltage, group<&Storage::voltage>},
            {C::GroupId_1_Current, group<&Storage::current>},
            {C::GroupId_2_CF_Voltage, groupAt<&Storage::minMax, 0>},
            {C::GroupId_3_CF_Current, groupAt<&Storage::minMax, 1>},
            {C::GroupId_4_Frequency, groupAt<&Storage::minMax, 2>},
            {C::GroupId_5_Power_P, groupAt<&Storage::minMax, 3>},
            {C::GroupId_6_Power_Q, groupAt<&Storage::minMax, 4>},
            {C::GroupId_7_Power_S, groupAt<&Storage::minMax, 5>},
            {C::GroupId_8_Power_D, groupAt<&Storage::minMax, 6>},
            {C::GroupId_9_DPF, groupAt<&Storage::minMax, 7>},
            {C::GroupId_10_PF, groupAt<&Storage::minMax, 8>},
            {C::GroupId_11_tgPhi, groupAt<&Storage::minMax, 9>},
            {C::GroupId_12_Energy_Ep, groupAt<&Storage::energy, 0>},
            {C::GroupId_13_Energy_Eq, groupAt<&Storage::energy, 1>},
            {C::GroupId_14_Energy_Es, groupAt<&Storage::max, 0>},
            {C::GroupId_15_Harmonics_Voltage, groupAt<&Storage::harmonics, 0>},
            {C::GroupId_16_Harmonics_Current, groupAt<&Storage::harmonics, 1>},
            {C::GroupId_17_Harmonics_Angle, groupAt<&Storage::base, 0>},
            {C::GroupId_18_Harmonics_Power_P, groupAt<&Storage::base, 1>},
            {C::GroupId_19_Harmonics_Power_Q, groupAt<&Storage::base, 2>},
            {C::GroupId_20_DC_Voltage, groupAt<&Storage::max, 1>},
            {C::GroupId_21_DC_Current, groupAt<&Storage::max, 2>},
            {C::GroupId_Unnamed22, groupAt<&Storage::minMaxDouble, 0>},
            {C::GroupId_Unnamed23, groupAt<&Storage::minMax, 10>},
            {C::GroupId_22_THD_Voltage, groupAt<&Storage::max, 3>},
            {C::GroupId_23_THD_Current, groupAt<&Storage::max, 4>},
            {C::GroupId_24_K, groupAt<&Storage::max, 5>},
            {C::GroupId_25_Asymmetry_Voltage, groupAt<&Storage::max, 6>},
            {C::GroupId_26_Asymmetry_Current, groupAt<&Storage::max, 7>},
            {C::GroupId_27_Pst, groupAt<&Storage::max, 8>},
            {C::GroupId_28_Plt, groupAt<&Storage::max, 9>},
            {C::GroupId_29_Interharmonics_Voltage, groupAt<&Storage::interharmonics, 0>},
            {C::GroupId_30_Interharmonics_Current, groupAt<&Storage::interharmonics, 1>},
            {C::GroupId_31_TID_Voltage, groupAt<&Storage::max, 10>},
            {C::GroupId_32_TID_Current, groupAt<&Storage::max, 11>},
            {C::GroupId_33_ControlSignal_MS1, groupAt<&Storage::controlSignals, 0>},
            {C::GroupId_34_ControlSignal_MS2, groupAt<&Storage::controlSignals, 1>},
            {C::GroupId_35_Transients, group<&Storage::transients>},
            {C::GroupId_36_Temperature, group<&Storage::temperature>},
            {C::GroupId_37_RVC, group<&Storage::rvc>},
            {C::GroupId_39_Power_P_4Q, groupAt<&Storage::minMaxDouble, 1>},
            {C::GroupId_40_Power_Q_4Q, groupAt<&Storage::minMaxQuadruple, 0>},
            {C::GroupId_41_Power_S_4Q, groupAt<&Storage::minMaxDouble, 2>},
            {C::GroupId_42_Power_D_SN, groupAt<&Storage::minMaxDouble, 3>},
            {C::GroupId_43_DPF_4Q, groupAt<&Storage::minMaxQuadruple, 1>},
            {C::GroupId_44_PF_4Q, groupAt<&Storage::minMaxQuadruple, 2>},
            {C::GroupId_45_tgPhi_4Q, groupAt<&Storage::minMaxQuadruple, 3>},
            {C::GroupId_46_Energy_Eq_4Q, group<&Storage::maxQuadruple>},
            {C::GroupId_47_Energy_Es_4Q, group<&Storage::maxDouble>},
            {C::GroupId_49_Waveshape, group<&Storage::maxTime>},
            {C::GroupId_50_PhaseJump, groupAt<&Storage::max, 12>},
            {C::GroupId_51_TDD, group<&Storage::tdd>},
            {C::GroupId_52_Phasor, groupAt<&Storage::base, 3>},
        }};
        // Checks the order of the keys only. Two rows naming the same array element would still
        // compile and make two identifiers share one group, so a new identifier needs an element
        // of its own.
        static_assert(inKeyOrder(kRows), "a group row out of place");
        // The range is tested before the cast, since a negative identifier would turn into a huge
        // unsigned index.
        return id >= 0 && id < C::kGroupIdCount ? kRows[std::size_t(id)].at(*this) : nullptr;
    }

    // Looks up the block's own comparator only; replacements are handled by
    // Vtl15CmsR35Groups::comparator(). A kind outside the table gives null.
    Vtl15CegcR35GroupBase* comparatorOf(int type)
    {
        // The comparator of every kind.
        static constexpr std::array<Row<ComparatorAt>, C::kGroupTypeCount> kRows = {{
            {C::GroupType_Base, comparator<&Storage::baseComparator>},
            {C::GroupType_Current, comparator<&Storage::currentComparator>},
            {C::GroupType_Energy, comparator<&Storage::energyComparator>},
            {C::GroupType_Harmonics, comparator<&Storage::harmonicsComparator>},
            {C::GroupType_Interharmonics, comparator<&Storage::interharmonicsComparator>},
            {C::GroupType_Max, comparator<&Storage::maxComparator>},
            {C::GroupType_MinMax, comparator<&Storage::minMaxComparator>},
            {C::GroupType_Voltage, comparator<&Storage::voltageComparator>},
            {C::GroupType_ControlSignal, comparator<&Storage::controlSignalComparator>},
            {C::GroupType_Transients, comparator<&Storage::transientsComparator>},
            {C::GroupType_Temperature, comparator<&Storage::temperatureComparator>},
            {C::GroupType_RVC, comparator<&Storage::rvcComparator>},
            {C::GroupType_MinMaxDouble, comparatorAt<&Storage::minMaxMultipleComparators, 0>},
            {C::GroupType_MinMaxQuadruple, comparatorAt<&Storage::minMaxMultipleComparators, 1>},
            {C::GroupType_MaxDouble, comparatorAt<&Storage::maxMultipleComparators, 0>},
            {C::GroupType_MaxQuadruple, comparatorAt<&Storage::maxMultipleComparators, 1>},
            {C::GroupType_MaxTime, comparator<&Storage::maxTimeComparator>},
            {C::GroupType_TDD, comparator<&Storage::tddComparator>},
        }};
        // A new kind needs its row at the position of its value, or the build stops here.
        static_assert(inKeyOrder(kRows), "a comparator row out of place");
        return type >= 0 && type < C::kGroupTypeCount ? kRows[std::size_t(type)].at(*this)
                                                      : nullptr;
    }

    Vtl15CmsR35GroupVoltage voltage;
    Vtl15CmsR35GroupCurrent current;
    // Array sizes match the rows of the table: elements 0 to 10 are each named once there. Adding
    // a row for this class means enlarging the array as well.
    std::array<Vtl15CmsR35GroupMinMax, 11> minMax;
    std::array<Vtl15CmsR35GroupEnergy, 2> energy;
    std::array<Vtl15CmsR35GroupMax, 13> max;
    std::array<Vtl15CmsR35GroupHarmonics, 2> harmonics;
    // These identifiers have no limits of their own, so the base class itself is stored.
    std::array<Vtl15CmsR35GroupBase, 4> base;
    std::array<Vtl15CmsR35GroupInterharmonics, 2> interharmonics;
    std::array<Vtl15CmsR35GroupControlSignal, 2> controlSignals;
    Vtl15CmsR35GroupTransients transients;
    Vtl15CmsR35GroupTemperature temperature;
    Vtl15CmsR35GroupRVC rvc;
    std::array<Vtl15CmsR35GroupMinMaxMultiple, 4> minMaxDouble =
        copiesOf<4>(Vtl15CmsR35GroupMinMaxMultiple(C::GroupType_MinMaxDouble));
    // The kind has to be given: default-constructed elements would be GroupType_MinMaxDouble with
    // two ranges instead of four.
    std::array<Vtl15CmsR35GroupMinMaxMultiple, 4> minMaxQuadruple =
        copiesOf<4>(Vtl15CmsR35GroupMinMaxMultiple(C::GroupType_MinMaxQuadruple));
    // Without the argument this would become GroupType_MaxDouble, the constructor's default.
    Vtl15CmsR35GroupMaxMultiple maxQuadruple{C::GroupType_MaxQuadruple};
    Vtl15CmsR35GroupMaxMultiple maxDouble{C::GroupType_MaxDouble};
    Vtl::GroupMaxTime maxTime;
    Vtl::GroupTDD tdd;

    Vtl15CegcR35GroupBase baseComparator;
    Vtl15CegcR35GroupCurrent currentComparator;
    Vtl15CegcR35GroupEnergy energyComparator;
    Vtl15CegcR35GroupHarmonics harmonicsComparator;
    Vtl15CegcR35GroupInterharmonics interharmonicsComparator;
    Vtl15CegcR35GroupMax maxComparator;
    Vtl15CegcR35GroupMinMax minMaxComparator;
    Vtl15CegcR35GroupVoltage voltageComparator;
    Vtl15CegcR35GroupControlSignal controlSignalComparator;
    Vtl15CegcR35GroupTransients transientsComparator;
    Vtl15CegcR35GroupTemperature temperatureComparator;
    Vtl15CegcR35GroupRVC rvcComparator;
    // The double and quadruple kinds share a comparator class, but each has its own object.
    std::array<Vtl15CegcR35GroupMinMaxMultiple, 2> minMaxMultipleComparators;
    std::array<Vtl15CegcR35GroupMaxMultiple, 2> maxMultipleComparators;
    Vtl::GroupMaxTimeComparator maxTimeComparator;
    Vtl::GroupTDDComparator tddComparator;
};

Vtl15CmsR35Groups::Vtl15CmsR35Groups()
    : m_storage(std::make_unique<Storage>())
{
}

// Copies the groups by value, so the new list shares none with the source, and clones the replaced
// comparators. Null entries are kept because they mark kinds that were switched off. Copying a
// moved-from list gives another list without a block.
Vtl15CmsR35Groups::Vtl15CmsR35Groups(const Vtl15CmsR35Groups& other)
    : m_storage(other.m_storage ? std::make_unique<Storage>(*other.m_storage) : nullptr)
{
    for (const auto& entry : other.m_replacedComparators)
        m_replacedComparators.emplace(entry.first, entry.second ? entry.second->clone() : nullptr);
}

// Swapping with the empty members of the new object leaves the source without a block, so its
// groupCount() becomes 0 and its lookups give null.
Vtl15CmsR35Groups::Vtl15CmsR35Groups(Vtl15CmsR35Groups&& other) noexcept
{
    swap(other);
}

Vtl15CmsR35Groups& Vtl15CmsR35Groups::operator=(const Vtl15CmsR35Groups& other)
{
    if (this != &other) {
        // The copy is finished before anything changes, so an exception while copying leaves this
        // list intact. After the swap the old block dies with the local copy, and pointers
        // obtained earlier from group() become invalid.
        Vtl15CmsR35Groups copy(other);
        swap(copy);
    }
    return *this;
}

Vtl15CmsR35Groups& Vtl15CmsR35Groups::operator=(Vtl15CmsR35Groups&& other) noexcept
{
    // The source receives this list's former content instead of being emptied. Pointers into
    // either block stay valid but now belong to the other list.
    swap(other);
    return *this;
}

// Defaulted here because destroying the block needs the complete Storage type.
Vtl15CmsR35Groups::~Vtl15CmsR35Groups() = default;

// The pointer stays owned by the list; changes made through it alter the stored group directly.
Vtl15CmsR35GroupBase* Vtl15CmsR35Groups::group(int id)
{
    return m_storage ? m_storage->groupOf(id) : nullptr;
}

const Vtl15CmsR35GroupBase* Vtl15CmsR35Groups::group(int id) const
{
    return m_storage ? m_storage->groupOf(id) : nullptr;
}

QList<int> Vtl15CmsR35Groups::groupIds() const
{
    QList<int> ids;
    // Identifiers run without gaps from 0, so the count alone determines the list; without a block
    // it is empty.
    for (int id = 0; id < groupCount(); ++id)
        ids.append(id);
    return ids;
}

int Vtl15CmsR35Groups::groupCount() const
{
    return m_storage ? C::kGroupIdCount : 0;
}

void Vtl15CmsR35Groups::setComparator(int type, std::unique_ptr<Vtl15CegcR35GroupBase> comparator)
{
    // A null comparator for a kind that the block supports is stored as null, which hides the
    // built-in one. For a kind unknown to the block there is nothing to hide, so null just removes
    // an earlier replacement.
    if (comparator || (m_storage && m_storage->comparatorOf(type)))
        m_replacedComparators[type] = std::move(comparator);
    else
        m_replacedComparators.erase(type);
}

const Vtl15CegcR35GroupBase* Vtl15CmsR35Groups::comparator(int type) const
{
    const auto replaced = m_replacedComparators.find(type);
    // A found entry decides even when it holds null; falling through to the block would bring back
    // a comparator that was switched off.
    if (replaced != m_replacedComparators.end())
        return replaced->second.get();
    return m_storage ? m_storage->comparatorOf(type) : nullptr;
}

int Vtl15CmsR35Groups::comparatorCount() const
{
    int count = 0;
    // Going through comparator() takes replacements and switched-off kinds into account. A new
    // list counts 18; switching one kind off gives 17.
    for (int type = 0; type < C::kGroupTypeCount; ++type) {
        if (comparator(type))
            ++count;
    }
    // Adds only replacements for kinds outside the table, as those inside it were counted above.
    for (const auto& entry : m_replacedComparators) {
        if (entry.second && (entry.first < 0 || entry.first >= C::kGroupTypeCount))
            ++count;
    }
    return count;
}

void Vtl15CmsR35Groups::swap(Vtl15CmsR35Groups& other) noexcept
{
    // Block and replacements move together, since a null replacement has meaning only beside the
    // block whose comparator it hides.
    m_storage.swap(other.m_storage);
    m_replacedComparators.swap(other.m_replacedComparators);
}

// The comparators come from a alone; those of b are neither used nor compared. The walk stops at
// the first difference and logs its identifier.
bool operator==(const Vtl15CmsR35Groups& a, const Vtl15CmsR35Groups& b)
{
    const QList<int> ids = a.groupIds();
    // Identifier lists differ when just one side has lost its block. Two lists without blocks pass
    // this test, skip the loop and are equal.
    if (ids != b.groupIds()) {
        qCDebug(lcModelsRecords).noquote() << "group identifiers differ:" << ids << b.groupIds();
        return false;
    }
    for (int id : ids) {
        const Vtl15CmsR35GroupBase* left = a.group(id);
        if (!left)
            return false;
        // The kind is read from the left group, and the right one is handed to that kind's
        // comparator as it is.
        const Vtl15CegcR35GroupBase* comparator = a.comparator(left->type());
        // A kind that was switched off makes the lists unequal, even when the groups hold the same
        // values.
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
    // Restores the caller's stream settings on return, so nospace() does not leak into later
    // output.
    QDebugStateSaver saver(debug);
    debug.nospace() << "[Vtl15::Vtl15CmsR35Groups]";
    for (int id : groups.groupIds()) {
        const Vtl15CmsR35GroupBase* group = groups.group(id);
        if (!group)
            continue;
        // Passing a C string avoids the quotes that QDebug puts around a QString. The temporary
        // byte array lives until the end of the statement, so the pointer stays valid while it is
        // printed.
        debug << "\ngroup:" << Vtl15CmsR35Consts::groupIdToString(id).toLatin1().constData()
              << *group;
    }
    return debug;
}

} // namespace Vtl15
