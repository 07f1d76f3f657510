#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QXmlStreamReader>

// Whether the text is well-formed XML whose first element is named root: a quick scan that
// builds no tree, a small part of what a DOM parse costs. The file readers refuse any other text
// before they look at a single element, so a fuzz target needs its expensive checks of a refusal
// only for text that passes.
inline bool isXmlUnderRoot(const QByteArray& text, const QString& root)
{
    QXmlStreamReader reader(text);
    reader.setNamespaceProcessing(false);
    bool rootSeen = false;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && !rootSeen) {
            if (reader.name() != root)
                return false;
            rootSeen = true;
        }
    }
    return rootSeen && !reader.hasError();
}
