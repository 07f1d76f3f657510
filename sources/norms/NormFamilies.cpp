/*
 * Answers lookups between norm families and their built-in definition files from one constant
 * table. The table is built on first use and then shared by the three public functions, which
 * search it by family, list its keys or scan its file lists. A new family needs both an enum value
 * and a row here, since a value without a row is treated as invalid.
 */
#include "NormFamilies.h"

#include "Vtl15CmgMap.h"

#include <QtCore/QDebug>

namespace Vtl15 {
namespace {

using FamilyFiles = Vtl15CmgMap<int, QStringList>;

// The function-local static is initialised once, even with concurrent first calls, and lives until
// the program ends, so iterators taken from separate calls refer to the same map and can be
// compared.
const FamilyFiles& familyFiles()
{
    static const FamilyFiles files = FamilyFiles()
        << qMakePair(int(NormFamily_En50160Default),
                     QStringList{QStringLiteral("en50160_lv_default.xml"),
                                 QStringLiteral("en50160_mv_default.xml"),
                                 QStringLiteral("en50160_hv_default.xml"),
                                 QStringLiteral("en50160_ehv_default.xml")})
        << qMakePair(int(NormFamily_Gost32144Russia),
                     QStringList{QStringLiteral("gost32144_lv_ru.xml"),
                                 QStringLiteral("gost32144_mv_ru.xml"),
                                 QStringLiteral("gost32144_35kv_ru.xml"),
                                 QStringLiteral("gost32144_hv_ru.xml")})
        << qMakePair(int(NormFamily_En50160Poland),
                     QStringList{
                         QStringLiteral("en50160_lv_pl.xml"), QStringLiteral("en50160_mv_pl.xml"),
                         QStringLiteral("en50160_hv_pl.xml"), QStringLiteral("en50160_ehv_pl.xml")})
        << qMakePair(int(NormFamily_Microinstallations),
                     QStringList{QStringLiteral("microinstallations_50kW.xml")})
        << qMakePair(int(NormFamily_As61000_3_100),
                     QStringList{QStringLiteral("as61000_3_100_230V.xml"),
                                 QStringLiteral("as61000_3_100_400V.xml")})
        << qMakePair(int(NormFamily_Chile),
                     QStringList{QStringLiteral("cl_lv_mhd.xml"), QStringLiteral("cl_lv_ld.xml"),
                                 QStringLiteral("cl_mv_mhd.xml"), QStringLiteral("cl_mv_ld.xml")})
        << qMakePair(int(NormFamily_Nec22087), QStringList{QStringLiteral("nec22087_default.xml")})
        << qMakePair(int(NormFamily_Gost32144Moldova),
                     QStringList{QStringLiteral("gost32144_lv_md.xml"),
                                 QStringLiteral("gost32144_mv_md.xml"),
                                 QStringLiteral("gost32144_35kv_md.xml"),
                                 QStringLiteral("gost32144_hv_md.xml")})
        << qMakePair(int(NormFamily_En50160Ecuador),
                     QStringList{
                         QStringLiteral("en50160_lv_ec.xml"), QStringLiteral("en50160_mv_ec.xml"),
                         QStringLiteral("en50160_hv_ec.xml"), QStringLiteral("en50160_ehv_ec.xml")})
        << qMakePair(int(NormFamily_Ieee519),
                     QStringList{QStringLiteral("ieee519_lv.xml"), QStringLiteral("ieee519_mv.xml"),
                                 QStringLiteral("ieee519_hv_69kV_161kV.xml"),
                                 QStringLiteral("ieee519_hv_161kV.xml")});
    return files;
}

} // namespace

QStringList normFilesOfFamily(int family)
{
    // constFind leaves the shared table unchanged and tells an unknown family apart, so the
    // warning is logged only for a value without a row.
    const auto it = familyFiles().constFind(family);
    if (it == familyFiles().constEnd()) {
        qWarning() << "invalid norm family:" << family;
        return {};
    }
    return it.value();
}

QList<int> normFamilies()
{
    return familyFiles().keys();
}

// Scans the families in key order and returns the first match. The comparison is exact and
// case-sensitive on the bare file name, so "cl_mv_ld.xml" gives 5 but the same name with a
// directory in front gives -1. No file is listed under two families, so the scan order does not
// affect the result.
int normFamilyOfFile(const QString& fileName)
{
    for (auto it = familyFiles().constBegin(); it != familyFiles().constEnd(); ++it) {
        if (it.value().contains(fileName))
            return it.key();
    }
    // Family values start at 0, so -1 cannot be mistaken for one.
    return -1;
}

} // namespace Vtl15
