#pragma once

#include <QtCore/QList>
#include <QtCore/QStringList>

#include <functional>

namespace Vtl15 {

class Vtl15IenNormDocuments;

// Converts an analyzer's record into the settings documents of the sources, and again into a
// document whose points name other norms once the analyzer's norm files are read: the statistics
// a norm forces decide which of the record's choices a point's aggregation takes, and the norm
// names arrive with the files, after the record. Runs on the thread of the settings operation.
class PointNormConversion
{
public:
    // convert: fills the document of the source from the record. norms: the documents' norm
    // names, not owned; none leaves the first conversion the only one.
    PointNormConversion(std::function<void(int source)> convert, const QList<int>& sources,
                        const Vtl15IenNormDocuments* norms);

    // The first conversion; remembers the points' norm names it ran under.
    void convert();
    // After the norm files: the conversion again into each document one of whose points now
    // names another norm. Returns how many documents were converted again.
    int convertChangedNorms();

private:
    QStringList normNames(int source) const;

    std::function<void(int)> m_convert;
    const QList<int> m_sources;
    const Vtl15IenNormDocuments* m_norms = nullptr;
    QList<QStringList> m_names;
};

} // namespace Vtl15
