#pragma once

#include "Vtl15IeimIDAnalyzer.h"

#include <QtCore/QStringList>

namespace Vtl15 {

class Vtl15CmimSqlImportContex;
class Vtl15IestAnalyzerCatalogue;

// The identity step of an analysis file of the earlier generation: the record in "aucMeterId" of
// the first "measurementpoint" row, decoded (current or earlier record format) and tested like the
// identity file of a card (the model exactly one of the accepted ones, the short version as a
// number against the minimum) before it is stored unchanged as "analyzer".
class Vtl15CeimR26AnalysisAnalyzer final : public Vtl15IeimIDAnalyzer
{
public:
    // context is not owned and must outlive the step. catalogue, when given, refines the R26
    // family's model of an earlier record by its serial number (not owned).
    Vtl15CeimR26AnalysisAnalyzer(Vtl15CmimSqlImportContex* context, const QStringList& models,
                                 const QString& minimumVersion,
                                 const Vtl15IestAnalyzerCatalogue* catalogue = nullptr);

    // Status_Analysis_DataError without a row or with an empty record; otherwise the statuses
    // of the card's identity step.
    Status readIdentity(QByteArray& bytes, bool storing, QString* version) override;

protected:
    Vtl15CeaArchiverTRVAR20* destination() const override;
    const Vtl15ImimImportContex* importContext() const override;

private:
    Vtl15CmimSqlImportContex* m_context = nullptr;
    const QStringList m_models;
    const QString m_minimumVersion;
    const Vtl15IestAnalyzerCatalogue* m_catalogue = nullptr;
};

} // namespace Vtl15
