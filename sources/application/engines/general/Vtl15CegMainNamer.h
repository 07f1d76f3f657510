#pragma once

#include "Vtl15AnalyzerType.h"

#include <QtCore/QObject>
#include <QtCore/QString>

namespace Vtl15 {

// Translated names of the mains systems, as the wizard's mains selectors list them; the R57
// analyzers name some systems differently. Its texts have the translation context
// "Vtl15::Vtl15CegMainNamer".
class Vtl15CegMainNamer : public QObject
{
    Q_OBJECT

public:
    explicit Vtl15CegMainNamer(QObject* pParent = nullptr);
    ~Vtl15CegMainNamer() override;

    // Empty for a mains code without a name (0, 13 and above).
    QString name(int iMains, int iAnalyzerType, bool bDc) const;
};

} // namespace Vtl15
