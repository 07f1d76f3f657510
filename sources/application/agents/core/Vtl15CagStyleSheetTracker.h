#pragma once

#include "Vtl15IagSingleton.h"
#include "Vtl15IesStyledWidgets.h"

#include <QtCore/QList>
#include <QtCore/QLocale>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>

#include <memory>

class QWidget;

namespace Vtl15 {

class Vtl15IagStyleSheetPathProvider;

// Chooses the application style sheet by the country of the default locale (China and Macau have
// their own), applies it again when the language changes and then applies the own style sheets
// of the widgets the styler has styled, from the folder of the new country. Created on first use
// (it installs itself as the styler's list of styled widgets); lives to the end of the process.
// GUI thread only.
class Vtl15CagStyleSheetTracker : public QObject,
                                  public Vtl15IagSingleton<Vtl15CagStyleSheetTracker>,
                                  public Vtl15IesStyledWidgets
{
    Q_OBJECT

public:
    // Connects itself to the translator's signalTranslationChanged.
    Vtl15CagStyleSheetTracker();
    ~Vtl15CagStyleSheetTracker() override;

    // The style sheet of a country ("file:///…" form, for QApplication::setStyleSheet).
    QString styleSheet(QLocale::Country country) const;
    // The style sheet applied by the last language change or by applyAtStart; empty before.
    QString appliedStyleSheet() const { return m_styleSheet; }
    // The application's style, sheet and the styler's folder for the country, as a language
    // change to it gives them; called before the first window, so that the first language change
    // to the same country finds them in place and restyles nothing.
    void applyAtStart(QLocale::Country country);

    // Drops the entries of widgets that no longer exist, then appends the widget unless it is
    // listed already; a null widget only drops the dead entries.
    void registerWidget(QWidget* widget) override;
    // The registered widgets that still exist, in registration order.
    QList<QWidget*> registeredWidgets() const;

public slots:
    // For the default locale's country: when its style sheet differs from the applied one, sets
    // the styler's folder, gives the application a new style and the sheet, and restyles every
    // registered widget that still exists.
    void slotTranslationChanged();

private:
    void dropDeadWidgets();
    // The country's sheet, the styler's folder and the application's style; false when the
    // country's sheet is the applied one already.
    bool applyCountry(int country);

    QString m_styleSheet;
    QList<QPointer<QWidget>> m_widgets;
    std::unique_ptr<Vtl15IagStyleSheetPathProvider> m_provider;
};

} // namespace Vtl15
