#pragma once

#include <QtCore/QStringList>
#include <QtWidgets/QDialog>

class QDialogButtonBox;
class QTextBrowser;

namespace Vtl15 {

// The general message dialog: an icon and lines of rich text in a text view, a title and one of
// the button sets below. exec() gives 1 when accepted, 0 when rejected, 2 when the choice set's
// Cancel ends it. GUI thread.
class Vtl15Cdg : public QDialog
{
    Q_OBJECT

public:
    enum ButtonSet {
        ButtonSet_Ok = 0,
        ButtonSet_OkCancel = 1,
        ButtonSet_Close = 2,
        ButtonSet_Choice = 3, // Recordings (accepts), Screenshots (rejects), Cancel (2)
        ButtonSet_ConfirmNo = 4,
        ButtonSet_None = 5
    };

    static constexpr int kCancelledResult = 2;

    explicit Vtl15Cdg(QWidget* parent = nullptr);
    ~Vtl15Cdg() override = default;

    // Installs the buttons of the set (another value logs the debug line "invalid parameter" and
    // installs none), sets the title and fills "@ICON@" and "@TEXT@" of the template: the icon
    // path and the lines, each followed by "<br>". The lines are rich text as they stand.
    void setUp(int buttonSet, const QString& title, const QString& iconPath,
               const QStringList& lines);

    // The filled rich text and the buttons' labels, in order.
    QString html() const { return m_html; }
    QStringList buttonTexts() const;

public slots:
    void cancelWindow();

private:
    void addButton(const QString& text, void (Vtl15Cdg::*slot)());

    QTextBrowser* m_text = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    QString m_html;
};

} // namespace Vtl15
