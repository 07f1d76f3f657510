/*
 * Writes the analyzer settings into the R26 settings documents, either plainly or with the norm
 * names kept. Both public calls set m_keepNormNames first and then start m_conversion, which was
 * given convertInto as its callback; convertInto reads the flag to choose the way.
 */
#include "R26PointNormConversion.h"

#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15IcsR26Documents.h"
#include "Vtl15IenNormDocuments.h"

#include <QtCore/QStringList>

namespace Vtl15 {

namespace {

QList<int> documentsOf(bool remote)
{
    if (remote)
        return {Vtl15IcsR26Documents::kAnalyzerDocument};
    return {Vtl15IcsR26Documents::kEditedDocument, Vtl15IcsR26Documents::kAnalyzerDocument};
}

} // namespace

// The callback captures this, so a copied or moved object would still call back into the old one.
R26PointNormConversion::R26PointNormConversion(Vtl15IcsR26Documents& documents,
                                               const Vtl15CmsR26Analyzer& analyzer, bool remote,
                                               Vtl15IenNormDocuments* norms)
    : m_documents(documents)
    , m_analyzer(analyzer)
    , m_norms(norms)
    , m_conversion([this](int document) { convertInto(document); }, documentsOf(remote), norms)
{
}

void R26PointNormConversion::convert()
{
    // Reset on each call, because an earlier convertChangedNorms leaves it true.
    m_keepNormNames = false;
    m_conversion.convert();
}

int R26PointNormConversion::convertChangedNorms()
{
    m_keepNormNames = true;
    return m_conversion.convertChangedNorms();
}

void R26PointNormConversion::convertInto(int document)
{
    if (!m_keepNormNames || m_norms == nullptr) {
        m_documents.writeAnalyzer(document, m_analyzer);
        return;
    }
    const QList<Vtl15CmgMeasurementPointNumber> points = Vtl15CmgMeasurementPointNumber::all();
    QStringList names;
    // Names are read before the document is rewritten and put back afterwards, paired with the
    // points by index.
    for (const Vtl15CmgMeasurementPointNumber& point : points)
        names.append(m_norms->normName(document, point));
    m_documents.writeAnalyzer(document, m_analyzer);
    for (int i = 0; i < points.size(); ++i)
        m_norms->setNormName(document, points.at(i), names.at(i));
}

} // namespace Vtl15
