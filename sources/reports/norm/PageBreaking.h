#pragma once

#include <QtCore/QLocale>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace Reports {

// The paragraph that makes the printed report start a new page.
QString pageBreakParagraph();

// The height of a printed page in page-break height units: 1010 for Chinese, 1085 otherwise.
int pageHeightBudget(const QLocale& locale);

// Joins the HTML texts of the blocks of one report and turns, wherever the summed heights of the
// page-break markers outgrow a page, the last LITE marker before the overflowing content into a
// page-break paragraph. HARD markers start the page count again. Only markers are ever
// replaced; a text without well-formed markers is appended unchanged.
QString joinWithPageBreaks(const QStringList& blockTexts, const QLocale& locale);

} // namespace Reports
