#include "Vtl15Cdg.h"

#include "DialogPictures.h"

#include <QtCore/QDebug>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QVBoxLayout>

namespace Vtl15 {

namespace {

const QString kTemplate =
    QStringLiteral("<html><body><table><tr><td valign=\"middle\"><img src=\"@ICON@\"></td>"
                   "<td valign=\"middle\">@TEXT@</td></tr></table></body></html>");

} // namespace

Vtl15Cdg::Vtl15Cdg(QWidget* parent)
    : QDialog(parent)
{
    registerDialogPictures();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(this);
    m_text = new QTextBrowser(this);
    m_text->setFrameShape(QFrame::NoFrame);
    m_text->setOpenLinks(false);
    layout->addWidget(m_text);
    m_buttons = new QDialogButtonBox(Qt::Horizontal, this);
    layout->addWidget(m_buttons);
}

void Vtl15Cdg::addButton(const QString& text, void (Vtl15Cdg::*slot)())
{
    QPushButton* button = m_buttons->addButton(text, QDialogButtonBox::ActionRole);
    connect(button, &QPushButton::clicked, this, slot);
}

void Vtl15Cdg::setUp(int buttonSet, const QString& title, const QString& iconPath,
                     const QStringList& lines)
{
    switch (buttonSet) {
    case ButtonSet_Ok: addButton(tr("OK"), &QDialog::accept); break;
    case ButtonSet_OkCancel:
        addButton(tr("OK"), &QDialog::accept);
        addButton(tr("Cancel"), &QDialog::reject);
        break;
    case ButtonSet_Close: addButton(tr("Close"), &QDialog::accept); break;
    case ButtonSet_Choice:
        addButton(tr("Recordings"), &QDialog::accept);
        addButton(tr("Screenshots"), &QDialog::reject);
        addButton(tr("Cancel"), &Vtl15Cdg::cancelWindow);
        break;
    case ButtonSet_ConfirmNo:
        addButton(tr("Yes"), &QDialog::accept);
        addButton(tr("No"), &QDialog::reject);
        break;
    case ButtonSet_None: break;
    default: qDebug() << "invalid parameter"; break;
    }
    setWindowTitle(title);
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("<br>");
    m_html = QString(kTemplate)
                 .replace(QStringLiteral("@ICON@"), iconPath)
                 .replace(QStringLiteral("@TEXT@"), text);
    m_text->setHtml(m_html);
}

QStringList Vtl15Cdg::buttonTexts() const
{
    QStringList texts;
    for (QAbstractButton* button : m_buttons->buttons())
        texts << button->text();
    return texts;
}

void Vtl15Cdg::cancelWindow()
{
    done(kCancelledResult);
}

} // namespace Vtl15
