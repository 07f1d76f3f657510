#include "Vtl15CssR35msAnalyzerLanguage_Entire.h"

#include "CodeTables.h"
#include "Vtl15CmsR35AnalyzerLanguage.h"

namespace Vtl15 {

namespace {
const Vtl15CmgMap<QLocale::Country, quint8>& languageCodes()
{
    static const Vtl15CmgMap<QLocale::Country, quint8> codes =
        Vtl15CmgMap<QLocale::Country, quint8>()
        << qMakePair(QLocale::China, quint8(4)) << qMakePair(QLocale::Germany, quint8(3))
        << qMakePair(QLocale::Macau, quint8(5)) << qMakePair(QLocale::Poland, quint8(0))
        << qMakePair(QLocale::Russia, quint8(2)) << qMakePair(QLocale::Ukraine, quint8(7))
        << qMakePair(QLocale::UnitedKingdom, quint8(1))
        << qMakePair(QLocale::UnitedStates, quint8(6));
    return codes;
}
} // namespace

Vtl15CssR35msAnalyzerLanguage_Entire::Vtl15CssR35msAnalyzerLanguage_Entire(
    Vtl15CmsR35AnalyzerLanguage* record)
    : m_record(record)
{
}

Vtl15CssR35msAnalyzerLanguage_Entire::~Vtl15CssR35msAnalyzerLanguage_Entire() = default;

Status Vtl15CssR35msAnalyzerLanguage_Entire::serialize(QByteArray& output)
{
    quint8 code = 0;
    if (m_record == nullptr || !codeOf(languageCodes(), m_record->language(), code))
        return Status_ArgumentInvalid;
    output = QByteArray(kSizeBytes, char(code));
    return Status_Ok;
}

Status Vtl15CssR35msAnalyzerLanguage_Entire::deserialize(const QByteArray& input)
{
    if (input.isEmpty())
        return Status_SizeInvalid;
    QLocale::Country language = QLocale::Poland;
    if (m_record == nullptr || !keyOf(languageCodes(), quint8(input.at(0)), language))
        return Status_ArgumentInvalid;
    m_record->setLanguage(language);
    return Status_Ok;
}

} // namespace Vtl15
