/*
 * Looks a msgid up in one fixed gettext domain; without a translation the msgid itself comes back.
 */
#include "ReportPlotTexts.h"

#include <libintl.h>

namespace Reports {
namespace {

constexpr char kTextDomain[] = "vantrel";

} // namespace

QString plotText(const char* msgid)
{
    return QString::fromUtf8(dgettext(kTextDomain, msgid));
}

} // namespace Reports
