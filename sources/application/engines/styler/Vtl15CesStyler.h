#pragma once

#include "Vtl15IagSingleton.h"

#include <QtCore/QObject>
#include <QtCore/QString>

class QMetaObject;
class QWidget;

namespace Vtl15 {

class Vtl15IesStyledWidgets;

// Applies the style sheet of its own that a widget class (or a named widget) has as a ".qss"
// file in the style-sheet folder, and carries the "print" and "changedforprint" properties by
// which style sheets give widgets another look while they are printed or copied. One per
// process, created on first use; GUI thread only.
class Vtl15CesStyler : public QObject, public Vtl15IagSingleton<Vtl15CesStyler>
{
    Q_OBJECT

public:
    Vtl15CesStyler() = default;
    ~Vtl15CesStyler() override = default;

    QString styleSheetFolder() const { return m_styleSheetFolder; }
    // Restyles nothing by itself; widgets take the new folder's files at their next
    // applyStyleSheet.
    void setStyleSheetFolder(const QString& folder) { m_styleSheetFolder = folder; }
    bool isBaseClassSearch() const { return m_baseClassSearch; }
    void setBaseClassSearch(bool on) { m_baseClassSearch = on; }

    // Where styled widgets are registered; not owned, may be null (nothing is registered). The
    // registry clears it when it goes before the styler.
    Vtl15IesStyledWidgets* styledWidgets() const { return m_styledWidgets; }
    void setStyledWidgets(Vtl15IesStyledWidgets* registry) { m_styledWidgets = registry; }

    // Registers the widget, then applies the first file that exists of: "__<object name>.qss",
    // "<class stem>__<object name>.qss", "<class stem>.qss" (stem: the class name with every
    // "::" replaced by "___"), and with the base-class search on the same for each base class.
    // Without such a file the widget's style sheet is not touched. Nothing for a null widget.
    void applyStyleSheet(QWidget* widget);

    // The property operations do nothing for a null widget.
    void setPrintProperty(QWidget* widget, bool on) const;
    void setChangedForPrintProperty(QWidget* widget, bool on) const;
    // "print" false and "changedforprint" true.
    void markChangedForPrint(QWidget* widget) const;
    // True only when "changedforprint" reads exactly "true"; false for a null widget.
    bool isChangedForPrint(const QWidget* widget) const;

    // The file stem of a class: "Vtl15::Vtl15CwgWidget" gives "Vtl15___Vtl15CwgWidget".
    static QString classStem(const QMetaObject* metaObject);

private:
    QString candidate(const QString& stem) const;
    static bool exists(const QString& path);
    static void applyFile(QWidget* widget, const QString& path);
    bool applyByClass(QWidget* widget, const QMetaObject* metaObject) const;

    QString m_styleSheetFolder = QStringLiteral(":/styler");
    bool m_baseClassSearch = false;
    Vtl15IesStyledWidgets* m_styledWidgets = nullptr;
};

} // namespace Vtl15
