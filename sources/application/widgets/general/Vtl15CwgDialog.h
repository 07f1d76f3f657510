#pragma once

#include <QtCore/QString>
#include <QtWidgets/QDialog>

namespace Vtl15 {

// The base of the program's own dialogs: window-modal, without the context-help button, styled
// by the styler, and retranslated once as soon as the event loop reaches it (a language change
// is posted to it at construction) and again on every later language change. Escape and Return
// are left to the dialog's own buttons: neither closes it by itself. GUI thread.
class Vtl15CwgDialog : public QDialog
{
    Q_OBJECT

public:
    explicit Vtl15CwgDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Vtl15CwgDialog() override = default;

    // An empty address clears the dialog's own page, so that it inherits again.
    virtual void setHelpPage(const QString& page);
    // The own page when set, else that of the nearest ancestor of either base, else empty.
    virtual QString helpPage() const;
    // Re-applies every text of the dialog in the current language.
    virtual void retranslate() = 0;

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString m_helpPage;
};

} // namespace Vtl15
