#pragma once

#include "PointNormConversion.h"

#include <QtCore/QList>

namespace Vtl15 {

class Vtl15CmsR26Analyzer;
class Vtl15IcsR26Documents;
class Vtl15IenNormDocuments;

// Takes an R26 record read from an analyzer into the settings documents, and once the analyzer's
// norm files are read, again into each document one of whose points they gave another norm: the
// statistics a point's norm forces decide which of the record's choices its aggregation keeps.
// The norm names the files gave stay, because the record names no norm file and its conversion
// gives an EN 50160 point the default norm. Runs on the thread of the settings operation; the
// documents, the record and the norms are not owned and outlive it.
class R26PointNormConversion
{
public:
    // remote: only the analyzer's document takes the record. norms may be null: the record is
    // then converted once.
    R26PointNormConversion(Vtl15IcsR26Documents& documents, const Vtl15CmsR26Analyzer& analyzer,
                           bool remote, Vtl15IenNormDocuments* norms);
    R26PointNormConversion(const R26PointNormConversion&) = delete;
    R26PointNormConversion& operator=(const R26PointNormConversion&) = delete;

    // The first conversion, before the norm files.
    void convert();
    // After the norm files; returns how many documents were converted again.
    int convertChangedNorms();

private:
    void convertInto(int document);

    Vtl15IcsR26Documents& m_documents;
    const Vtl15CmsR26Analyzer& m_analyzer;
    Vtl15IenNormDocuments* m_norms = nullptr;
    bool m_keepNormNames = false;
    PointNormConversion m_conversion;
};

} // namespace Vtl15
