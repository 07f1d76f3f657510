/*
 * Finds a widget's own style sheet by file name and sets its text on the widget. applyStyleSheet
 * tries the object name alone, then passes one class at a time to applyByClass, which builds paths
 * from classStem and candidate and tests them before applyFile reads one. The first file found
 * ends the search, so sheets of several classes are not combined.
 */
#include "Vtl15CesStyler.h"

#include "Vtl15IesStyledWidgets.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMetaObject>
#include <QtCore/QResource>
#include <QtCore/QVariant>
#include <QtWidgets/QWidget>

namespace Vtl15 {

namespace {

const char kPrintProperty[] = "print";
const char kChangedForPrintProperty[] = "changedforprint";
const QString kObjectNameSeparator = QStringLiteral("__");
const QString kSuffix = QStringLiteral(".qss");

} // namespace

QString Vtl15CesStyler::classStem(const QMetaObject* metaObject)
{
    return QString::fromLatin1(metaObject->className())
        .replace(QStringLiteral("::"), QStringLiteral("___"));
}

QString Vtl15CesStyler::candidate(const QString& stem) const
{
    return m_styleSheetFolder + QLatin1Char('/') + stem + kSuffix;
}

bool Vtl15CesStyler::exists(const QString& path)
{
    // The default folder ":/styler" takes this branch, into the resources compiled into the
    // program; other paths are looked up on disk.
    if (path.startsWith(QLatin1Char(':')))
        return QResource(path).isValid();
    return QFileInfo(path).isFile();
}

void Vtl15CesStyler::applyFile(QWidget* widget, const QString& path)
{
    QByteArray bytes;
    QFile file(path);
    // A file that cannot be opened leaves the bytes empty, and the widget's style sheet is then
    // set to empty text.
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    // The text ends at the first zero byte, as a C string would.
    const int end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    widget->setStyleSheet(QString::fromUtf8(bytes));
}

bool Vtl15CesStyler::applyByClass(QWidget* widget, const QMetaObject* metaObject) const
{
    const QString stem = classStem(metaObject);
    const QString name = widget->objectName();
    if (!name.isEmpty()) {
        // For a Vtl15::Panel named "ok" this is ":/styler/Vtl15___Panel__ok.qss", tried before
        // ":/styler/Vtl15___Panel.qss".
        const QString named = candidate(stem + kObjectNameSeparator + name);
        if (exists(named)) {
            applyFile(widget, named);
            return true;
        }
    }
    const QString plain = candidate(stem);
    if (!exists(plain))
        return false;
    applyFile(widget, plain);
    return true;
}

void Vtl15CesStyler::applyStyleSheet(QWidget* widget)
{
    if (!widget)
        return;
    // Registered before the lookup, so a widget without a file in the present folder is still
    // known to the registry.
    if (m_styledWidgets)
        m_styledWidgets->registerWidget(widget);

    const QString name = widget->objectName();
    if (!name.isEmpty()) {
        const QString byName = candidate(kObjectNameSeparator + name);
        if (exists(byName)) {
            applyFile(widget, byName);
            return;
        }
    }
    const QMetaObject* metaObject = widget->metaObject();
    if (applyByClass(widget, metaObject) || !m_baseClassSearch)
        return;
    // The widget's own class has already been tried; the walk goes from the nearest base upwards
    // and ends at the null above QObject.
    for (metaObject = metaObject->superClass(); metaObject; metaObject = metaObject->superClass()) {
        if (applyByClass(widget, metaObject))
            return;
    }
}

void Vtl15CesStyler::setPrintProperty(QWidget* widget, bool on) const
{
    if (widget)
        widget->setProperty(kPrintProperty, on);
}

void Vtl15CesStyler::setChangedForPrintProperty(QWidget* widget, bool on) const
{
    if (widget)
        widget->setProperty(kChangedForPrintProperty, on);
}

void Vtl15CesStyler::markChangedForPrint(QWidget* widget) const
{
    setPrintProperty(widget, false);
    setChangedForPrintProperty(widget, true);
}

bool Vtl15CesStyler::isChangedForPrint(const QWidget* widget) const
{
    // A bool true converts to "true", while a property never set gives an empty string and so
    // false.
    return widget && widget->property(kChangedForPrintProperty).toString() == QLatin1String("true");
}

} // namespace Vtl15
