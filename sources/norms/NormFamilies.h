#pragma once

#include <QtCore/QList>
#include <QtCore/QStringList>

namespace Vtl15 {

// Families of built-in norms. The values are stored in the analyzer features (the norm
// families a model supports) and never change.
enum NormFamily : int {
    NormFamily_En50160Default = 0,
    NormFamily_Gost32144Russia = 1,
    NormFamily_En50160Poland = 2,
    NormFamily_Microinstallations = 3,
    NormFamily_As61000_3_100 = 4,
    NormFamily_Chile = 5,
    NormFamily_Nec22087 = 6,
    NormFamily_Gost32144Moldova = 7,
    NormFamily_En50160Ecuador = 8,
    NormFamily_Ieee519 = 9
};

// The built-in norm files of a family, in their fixed order; an unknown family gives the warning
// "invalid norm family:" and an empty list.
QStringList normFilesOfFamily(int family);

// Every family, ascending.
QList<int> normFamilies();

// The family whose files include the file name; -1 when none does.
int normFamilyOfFile(const QString& fileName);

} // namespace Vtl15
