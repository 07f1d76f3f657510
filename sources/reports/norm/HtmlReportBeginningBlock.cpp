#include "HtmlReportBeginningBlock.h"

#include "ReportsNorm.h"

namespace Reports {
namespace {

const char* const kTemplate =
    "<html><head>"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"
    "<title>##TITLE##</title>"
    "<style type=\"text/css\">"
    // The cells' text in the font and size the row markers count (a line of 14 units), not in
    // whatever default font the platform gives the document that lays the report out.
    "td { font-family: Arial; font-size: 12px; }"
    ".t1 { font-family: Arial; font-size: 16px; font-weight: bold; background-color: #ffcf91; "
    "padding-left: 20px; }"
    ".t2 { font-family: Arial; font-size: 14px; font-weight: normal; background-color: #EEEEEE; "
    "padding-left: 20px; }"
    ".darkbgrow { background-color: #E0E0E0; }"
    ".lightgrayrow { background-color: #EEEEEE; }"
    ".tolerance { font-weight: bold; }"
    ".label { font-weight: bold; }"
    ".param { font-weight: bold; width: 35%; }"
    ".unit { font-weight: bold; width: 35%; }"
    ".value { }"
    ".aligntop { vertical-align: top; }"
    ".clearstyle { margin: 0px; padding: 0px; }"
    "</style>"
    "</head>";

} // namespace

HtmlReportBeginningBlock::HtmlReportBeginningBlock(const ReportsNorm* reportsNorm)
    : HtmlReportBlock(reportsNorm)
{
    fillValues();
}

QString HtmlReportBeginningBlock::htmlTemplate() const
{
    return QString::fromUtf8(kTemplate);
}

void HtmlReportBeginningBlock::fillValues()
{
    mutableValues().insert(QStringLiteral("##TITLE##"),
                           reportsNorm()->reportHeader().trimmed().toHtmlEscaped());
}

} // namespace Reports
