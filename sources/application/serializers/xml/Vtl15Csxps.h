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
    // Reads the file into a copy of the document and takes the copy over unless the file is
    // refused; the status says how it went (each problem logged as a warning):
    // - Status_Ok: every part was read.
    // - Status_PartiallyRead: the rest was read and taken over, but a part that is missing or
    //   repeated (the memory or GPS section, the four points, a section of a point, a child of a
    //   section, a recording period) kept its values; the warning names it. A point without
    //   exactly one "General" keeps all its sections, which depend on it.
    // - refused, the document as it was: Status_ReadError for text that is not such a file (a
    //   document type declaration included), Status_NotFound for a point whose analyzer model is
    //   not installed.
    // A number that does not read (beyond its field, signed, with a decimal comma) takes its
    // fallback, 0 (the GPS threshold its low 16 bits), and is read with the rest. Files without a
    // "version" and of every other version text are read alike. Sets the document's loaded flag
    // in any case.
    Status readElement(const QDomElement& element) override;

protected:
    void writeElement(QDomElement& element) override;

private:
    Status readInto(Vtl15Cps* document, const QDomElement& element);

    Vtl15Cps* m_document = nullptr;
    const Vtl15IsxpsAnalyzerModels* m_models = nullptr;
};

} // namespace Vtl15
