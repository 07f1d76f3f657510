/*
 * Looks report texts up in one gettext domain, with UTF-8 both ways.
 */
#include "ReportTexts.h"

#include <QtCore/QByteArray>

#include <libintl.h>

namespace Reports {
namespace {

constexpr char kTextDomain[] = "vantrel";

} // namespace

QString reportText(const char* msgid)
{
    return QString::fromUtf8(dgettext(kTextDomain, msgid));
}

QString reportText(const QString& msgid)
{
    // gettext answers an empty msgid with the catalogue's header, so it is not looked up.
    if (msgid.isEmpty())
        return msgid;
    const QByteArray source = msgid.toUtf8();
    return QString::fromUtf8(dgettext(kTextDomain, source.constData()));
}

QString reportNoValueText()
{
    return QStringLiteral("---");
}

} // namespace Reports
