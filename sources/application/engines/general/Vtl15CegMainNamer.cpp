/*
 * Finds a mains code in a constant table of translation keys, picks the key by analyzer type and
 * DC flag, and translates it. The table is built once, on first use, and holds only source texts;
 * translation happens in each name() call, so a newly installed translator takes effect with the
 * next call.
 */
#include "Vtl15CegMainNamer.h"

#include "Vtl15CmgMap.h"

#include <QtCore/QCoreApplication>

namespace Vtl15 {

namespace {

// Must stay equal to the context literal in VTL_MAINS. The texts are collected for translation
// under that literal and looked up under this constant, so a mismatch would leave the names
// untranslated.
constexpr const char* kContext = "Vtl15::Vtl15CegMainNamer";

// Translation keys of one mains code: for the R57 analyzers (with its DC variant) and for the
// others. A null DC key means the DC flag changes nothing.
struct MainsNames
{
    const char* r57 = nullptr;
    const char* r57Dc = nullptr;
    const char* other = nullptr;
};

// Marks a text for the translation tools and yields it unchanged. The context is a literal because
// those tools read the source and do not evaluate constants.
#define VTL_MAINS(text) QT_TRANSLATE_NOOP("Vtl15::Vtl15CegMainNamer", text)

const Vtl15CmgMap<int, MainsNames>& mainsNames()
{
    static const Vtl15CmgMap<int, MainsNames> table =
        Vtl15CmgMap<int, MainsNames>()
        << qMakePair(1,
                     MainsNames{VTL_MAINS("1-phase"), VTL_MAINS("DC"), VTL_MAINS("1-phase with N")})
        << qMakePair(
               2,
               MainsNames{VTL_MAINS("Split-phase"), VTL_MAINS("DC + M"), VTL_MAINS("Split-phase")})
        << qMakePair(
               3, MainsNames{VTL_MAINS("3-phase 4-wire"), nullptr, VTL_MAINS("3-phase 4-wire Wye")})
        << qMakePair(
               4,
               MainsNames{VTL_MAINS("3-phase 3-wire"), nullptr, VTL_MAINS("3-phase 3-wire Delta")})
        << qMakePair(5,
                     MainsNames{VTL_MAINS("3-phase 3-wire Wye"), nullptr,
                                VTL_MAINS("3-phase 3-wire Wye")})
        << qMakePair(6,
                     MainsNames{VTL_MAINS("2-elements"), nullptr,
                                VTL_MAINS("3-phase 3-wire Delta (Aron)")})
        << qMakePair(7,
                     MainsNames{VTL_MAINS("3-phase 3-wire Aron"), nullptr,
                                VTL_MAINS("3-phase 3-wire Wye (Aron)")})
        << qMakePair(8,
                     MainsNames{VTL_MAINS("2\u00bd element (no V L2)"), nullptr,
                                VTL_MAINS("2\u00bd element (no V L2)")})
        << qMakePair(9,
                     MainsNames{VTL_MAINS("3-phase open delta"), nullptr,
                                VTL_MAINS("3-phase open delta")})
        << qMakePair(10,
                     MainsNames{VTL_MAINS("Transducers: 3-phase 4-wire"), nullptr,
                                VTL_MAINS("Transducers: 3-phase 4-wire")})
        << qMakePair(11,
                     MainsNames{VTL_MAINS("Transducers: 3-phase 3-wire"), nullptr,
                                VTL_MAINS("Transducers: 3-phase 3-wire")})
        << qMakePair(12,
                     MainsNames{VTL_MAINS("Transducers: 3-phase (2 PT's, 2-elements)"), nullptr,
                                VTL_MAINS("Transducers: 3-phase (2 PT's, 2-elements)")});
    return table;
}

#undef VTL_MAINS

} // namespace

Vtl15CegMainNamer::Vtl15CegMainNamer(QObject* pParent)
    : QObject(pParent)
{
}

Vtl15CegMainNamer::~Vtl15CegMainNamer() = default;

QString Vtl15CegMainNamer::name(int iMains, int iAnalyzerType, bool bDc) const
{
    const auto row = mainsNames().constFind(iMains);
    // Both calls return the same static table, so the two iterators may be compared.
    if (row == mainsNames().constEnd())
        return QString();
    const bool r57 = iAnalyzerType == AnalyzerType_R57 || iAnalyzerType == AnalyzerType_HqzR57;
    // Code 1 gives an R57 analyzer "DC" with the flag and "1-phase" without it; other types get
    // "1-phase with N" either way. Code 3 has no DC key, so an R57 analyzer keeps "3-phase 4-wire"
    // even with the flag set.
    const char* key = row->other;
    if (r57)
        key = (bDc && row->r57Dc) ? row->r57Dc : row->r57;
    // The keys are UTF-8 (the ½ of code 8).
    return QCoreApplication::translate(kContext, key);
}

} // namespace Vtl15
