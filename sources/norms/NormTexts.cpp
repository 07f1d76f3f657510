#include "NormTexts.h"

#include <QtCore/QCoreApplication>

#include <libintl.h>

namespace Norms {
namespace {

constexpr char kTextDomain[] = "vantrel";
constexpr char kCatalogueContext[] = "Vtl15::NormTracker";

} // namespace

QString translatedNormText(const QString& text)
{
    if (text.isEmpty())
        return text;
    const QByteArray source = text.toUtf8();
    return QString::fromUtf8(dgettext(kTextDomain, source.constData()));
}

QString translatedCatalogueText(const char* text)
{
    return QCoreApplication::translate(kCatalogueContext, text);
}

} // namespace Norms
