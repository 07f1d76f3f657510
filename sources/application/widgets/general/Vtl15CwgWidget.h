#pragma once

#include <QtCore/QString>
#include <QtWidgets/QWidget>

namespace Vtl15 {

// The base of the program's composite widgets, screens, views and pages: styled by the styler
// when built, retranslated on every language change, and given a help page of their own or the
// one of the nearest enclosing program widget or dialog. GUI thread.
class Vtl15CwgWidget : public QWidget
{
    Q_OBJECT

public:
    explicit Vtl15CwgWidget(QWidget* parent = nullptr);
    ~Vtl15CwgWidget() override = default;

    // An empty address clears the widget's own page, so that it inherits again.
    virtual void setHelpPage(const QString& page);
    // The own page when set, else that of the nearest ancestor of either base, else empty.
    virtual QString helpPage() const;
    // Re-applies every text of the widget in the current language.
    virtual void retranslate() = 0;

    // False while the derived form is not built yet; a language change may arrive before it.
    bool hasChildObjects() const { return !children().isEmpty(); }

    // The help page of the nearest ancestor of object that is a program widget or dialog.
    static QString inheritedHelpPage(const QObject* object);

protected:
    void changeEvent(QEvent* event) override;

private:
    QString m_helpPage;
};

} // namespace Vtl15
