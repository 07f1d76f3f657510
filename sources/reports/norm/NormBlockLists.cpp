#include "NormBlockLists.h"

#include "Vtl15CmgMap.h"

#include <QtCore/QtGlobal>

namespace Reports {
namespace {

using Types = QVector<int>;

// The lists of the norm kinds, as block types in report order.
const Types kListA = {1, 42, 10, 33, 8, 44, 46, 6, 0, 28, 45, 2, 5, 4, 38, 3};
const Types kListB = {1, 42, 10, 33, 8, 44, 46, 6, 0, 28, 5, 4, 40, 39, 35, 36, 3};
const Types kListD = {1, 42, 10, 33, 18, 14, 22, 17, 15, 16, 13, 12, 21, 19, 20, 3};
const Types kListE = {1, 42, 10, 33, 8, 47, 6, 0, 28, 2, 5, 4, 38, 3};
const Types kListF = {1, 42, 10, 33, 9, 44, 0, 7, 6, 28, 27, 5, 4, 37, 48, 3};
const Types kListG = {1, 42, 10, 33, 9, 44, 0, 7, 6, 28, 27, 41, 5, 4, 37, 48, 3};
const Types kListH = {1, 42, 43, 11, 3};
const Types kListI = {1, 42, 10, 33, 44, 7, 0, 28, 3};
const Types kListJ = {1, 42, 10, 33, 28, 27, 41, 3};
const Types kListM0 = {1, 42, 10, 33, 8, 44, 25, 23, 28, 26, 5, 4, 38, 39, 29, 3, 34};
const Types kListM1 = {1, 42, 10, 33, 8, 44, 25, 23, 28, 5, 4, 38, 3, 34};
const Types kListM2 = {1, 42, 10, 33, 8, 44, 25, 23, 28, 26, 5, 4, 38, 39, 30, 32, 31, 3};

// Norm kind -> its list.
const Vtl15::Vtl15CmgMap<int, const Types*>& kindTable()
{
    static const Vtl15::Vtl15CmgMap<int, const Types*> table =
        Vtl15::Vtl15CmgMap<int, const Types*>()
        << qMakePair(0, &kListA) << qMakePair(1, &kListA) << qMakePair(2, &kListD)
        << qMakePair(3, &kListB) << qMakePair(4, &kListB) << qMakePair(5, &kListE)
        << qMakePair(6, &kListF) << qMakePair(7, &kListG) << qMakePair(8, &kListH)
        << qMakePair(9, &kListD) << qMakePair(10, &kListI) << qMakePair(12, &kListJ);
    return table;
}

const Vtl15::Vtl15CmgMap<int, const Types*>& microinstallationTable()
{
    static const Vtl15::Vtl15CmgMap<int, const Types*> table =
        Vtl15::Vtl15CmgMap<int, const Types*>()
        << qMakePair(0, &kListM0) << qMakePair(1, &kListM1) << qMakePair(2, &kListM2);
    return table;
}

// The block types whose entries carry options other than {0}.
const Vtl15::Vtl15CmgMap<int, QList<quint8>>& optionTable()
{
    static const Vtl15::Vtl15CmgMap<int, QList<quint8>> table =
        Vtl15::Vtl15CmgMap<int, QList<quint8>>()
        << qMakePair(26, QList<quint8>{0, 0, 1, 0}) << qMakePair(27, QList<quint8>{0, 0, 1, 0})
        << qMakePair(28, QList<quint8>{0, 0, 1, 0, 1, 0, 1, 0});
    return table;
}

BlockList entries(const Types* types)
{
    BlockList list;
    if (!types)
        return list;
    for (const int type : *types)
        list << BlockListEntry(type, optionTable().value(type, QList<quint8>{0}));
    return list;
}

} // namespace

BlockList normBlockList(int kind)
{
    return entries(kindTable().value(kind, nullptr));
}

BlockList microinstallationBlockList(int powerClass)
{
    return entries(microinstallationTable().value(powerClass, nullptr));
}

int indexOfBlock(const BlockList& list, int blockType)
{
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).first == blockType)
            return i;
    }
    return -1;
}

bool removeBlock(BlockList& list, int blockType)
{
    const int index = indexOfBlock(list, blockType);
    if (index < 0)
        return false;
    list.remove(index);
    return true;
}

} // namespace Reports
