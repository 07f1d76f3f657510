/*
 * Parses the catalogue XML in one forward pass, with nested loops for countries, their items and
 * the items' titles. Each loop consumes its element up to the end tag before the enclosing loop
 * goes on, and elements with other names are skipped whole. Entries gather in a local list that
 * replaces the caller's list only after the pass ends without an error.
 */
#include "NormCatalogueReader.h"

#include <QtCore/QDebug>
#include <QtCore/QXmlStreamReader>

namespace Norms {
namespace {

const QString kRootElement = QStringLiteral("NormCatalogue");
const QString kCountryElement = QStringLiteral("Country");
const QString kItemElement = QStringLiteral("Item");
const QString kTitleElement = QStringLiteral("Title");
const QString kVersionAttribute = QStringLiteral("version");
const QString kIdAttribute = QStringLiteral("id");
const QString kTitleAttribute = QStringLiteral("title");
const QString kFlagAttribute = QStringLiteral("flag");
const QString kFileAttribute = QStringLiteral("file");
const QString kLocaleAttribute = QStringLiteral("locale");

// Logs the reason and hands the status back, so that a caller can report and return in one
// statement.
Vtl15::Status failure(Vtl15::Status status, const QString& detail, qint64 line)
{
    qWarning() << "couldn't read norm catalogue:" << detail << "line:" << line
               << "status:" << Vtl15::statusToString(status);
    return status;
}

} // namespace

Vtl15::Status
NormCatalogueReader::read(const QByteArray& xml,
                          std::vector<std::unique_ptr<NormCountryDefinition>>& countries)
{
    QXmlStreamReader reader(xml);
    // Empty or malformed input also ends here, because no start element can be read from it.
    if (!reader.readNextStartElement() || reader.name() != kRootElement)
        return failure(Vtl15::Status_NotFound, kRootElement, reader.lineNumber());
    bool ok = false;
    const int version = reader.attributes().value(kVersionAttribute).toInt(&ok);
    // A missing or non-numeric version fails the conversion and is refused like 0; with
    // kFormatVersion at 1, version 2 is well formed but gives Status_NotSupported.
    if (!ok || version < 1)
        return failure(Vtl15::Status_ArgumentInvalid, kVersionAttribute, reader.lineNumber());
    if (version > kFormatVersion)
        return failure(Vtl15::Status_NotSupported, kVersionAttribute, reader.lineNumber());

    std::vector<std::unique_ptr<NormCountryDefinition>> read;
    while (reader.readNextStartElement()) {
        if (reader.name() != kCountryElement) {
            reader.skipCurrentElement();
            continue;
        }
        const QXmlStreamAttributes country = reader.attributes();
        // The flag may be missing and is then an empty string; identifier and title must be
        // present, though they may be empty.
        if (!country.hasAttribute(kIdAttribute) || !country.hasAttribute(kTitleAttribute))
            return failure(Vtl15::Status_NotFound, kCountryElement, reader.lineNumber());
        auto definition = std::make_unique<NormCountryDefinition>(
            country.value(kIdAttribute).toString(), country.value(kTitleAttribute).toString(),
            country.value(kFlagAttribute).toString());
        while (reader.readNextStartElement()) {
            if (reader.name() != kItemElement) {
                reader.skipCurrentElement();
                continue;
            }
            const QXmlStreamAttributes item = reader.attributes();
            const QString file = item.value(kFileAttribute).toString();
            if (file.isEmpty() || !item.hasAttribute(kTitleAttribute))
                return failure(Vtl15::Status_NotFound, kItemElement, reader.lineNumber());
            NormItemDefinition entry(file, item.value(kTitleAttribute).toString());
            while (reader.readNextStartElement()) {
                if (reader.name() == kTitleElement) {
                    const QString locale = reader.attributes().value(kLocaleAttribute).toString();
                    // Reads up to the closing tag, so no skip is needed here; an element nested in
                    // the title puts the reader into its error state.
                    entry.setLocalizedTitle(locale, reader.readElementText());
                } else {
                    reader.skipCurrentElement();
                }
            }
            definition->appendItem(entry);
        }
        read.push_back(std::move(definition));
    }
    // The loops also stop when the XML is broken, which looks like a normal end, so a truncated
    // document is detected only here.
    if (reader.hasError())
        return failure(Vtl15::Status_ReadError, reader.errorString(), reader.lineNumber());
    countries = std::move(read);
    return Vtl15::Status_Ok;
}

} // namespace Norms
