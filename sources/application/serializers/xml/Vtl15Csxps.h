#pragma once

#include "Vtl15IsxElementSerializer.h"

namespace Vtl15 {

class Vtl15Cps;
class Vtl15IsxpsAnalyzerModels;

// Codec of the analyzer configuration file (".settings", root "AnalyzerConfiguration"): the
// memory and GPS sections and measurement points 1 to 4 of an analyzer settings document.
class Vtl15Csxps final : public Vtl15IsxElementSerializer
{
public:
    static constexpr const char* kFileVersion = "3.0";

    // models finds the installed analyzer models (not owned; null: none is installed, so no
    // file can be read). parent is null in every use.
    Vtl15Csxps(Vtl15Cps* document, const Vtl15IsxpsAnalyzerModels* models, QDomElement* parent);

    QString tagName() const override;
    // As readElement, also for text that is not such a file; sets the loaded flag in any case.
    Status deserialize(const QByteArray& text) override;
    // Reads the whole file into a copy of the document and takes it over only when all of it was
    // read; otherwise the document is as it was and the status says why (logged): Status_ReadError
    // for malformed XML or a missing or repeated element, Status_NotSupported for a "version"
    // that is not a number or is later than 3.0, Status_NotFound for a point whose analyzer model
    // is not installed, Status_ArgumentInvalid for a number too wide for its field. Files without
    // a "version" and of earlier versions are read. Sets the document's loaded flag in any case.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Status readInto(Vtl15Cps* document, const QDomElement& element);

    Vtl15Cps* m_document = nullptr;
    const Vtl15IsxpsAnalyzerModels* m_models = nullptr;
};

} // namespace Vtl15
