#include "Vtl15CdaAbout.h"

#include "VersionTexts.h"

#include <QtCore/QCoreApplication>

namespace Vtl15 {

namespace {

constexpr char kFormContext[] = "Vtl15CdaAbout";

// The contact labels: object name and source text (the catalogues carry the maker's details
// in place of the placeholders). The texts stand written out, so that the catalogue tools find
// them.
struct ContactRow
{
    const char* objectName;
    const char* text;
};

const ContactRow kContacts[] = {
    {"label_TARVOS",
     QT_TRANSLATE_NOOP("Vtl15CdaAbout",
                       "<html><head/><body><p><span style=\" color:#ffffff;\">"
                       "@TARVOS@</span></p></body></html>")},
    {"label_WEBSITE", QT_TRANSLATE_NOOP("Vtl15CdaAbout", "WEBSITE")},
    {"label_STREET",
     QT_TRANSLATE_NOOP("Vtl15CdaAbout",
                       "<html><head/><body><p><span style=\" color:#ffffff;\">"
                       "@STREET@</span></p></body></html>")},
    {"label_EMAIL", QT_TRANSLATE_NOOP("Vtl15CdaAbout", "EMAIL")},
    {"label_CODE",
     QT_TRANSLATE_NOOP("Vtl15CdaAbout",
                       "<html><head/><body><p><span style=\" color:#ffffff;\">"
                       "@CODE@</span></p></body></html>")},
    {"label_PHONE",
     QT_TRANSLATE_NOOP("Vtl15CdaAbout",
                       "<html><head/><body><p><span style=\" color:#ffffff;\">"
                       "@PHONE@</span></p></body></html>")},
    {"label_COUNTRY",
     QT_TRANSLATE_NOOP("Vtl15CdaAbout",
                       "<html><head/><body><p><span style=\" color:#ffffff;\">"
                       "@COUNTRY@</span></p></body></html>")},
    {"label_FAX",
     QT_TRANSLATE_NOOP("Vtl15CdaAbout",
                       "<html><head/><body><p><span style=\" color:#ffffff;\">"
                       "@FAX@</span></p></body></html>")},
};

QString formText(const char* text)
{
    return QCoreApplication::translate(kFormContext, text);
}

} // namespace

Vtl15CdaAbout::Vtl15CdaAbout(QWidget* parent)
    : Vtl15CwgDialog(parent)
{
    m_ui.setupUi(this);
    for (const ContactRow& row : kContacts) {
        const QString text = formText(row.text);
        QLabel* label = contactLabel(QString::fromLatin1(row.objectName));
        label->setText(text);
        // The maker's details come from the catalogues: a label still holding its placeholder
        // has none to show.
        label->setVisible(text != QLatin1String(row.text));
    }

    // The texts of the moment the box is built.
    m_htmlTemplate = m_ui.textBrowser_3->toHtml();
    QString html = m_htmlTemplate;
    const QString placeholder = QStringLiteral("@TEXT1@");
    const int at = html.indexOf(placeholder);
    if (at >= 0)
        html.replace(at, placeholder.size(),
                     tr("Version") + QLatin1Char(' ') + applicationVersionText());
    m_ui.textBrowser_3->setHtml(html);
    m_ui.textBrowser_3->setToolTip(applicationBuildInfo());
    m_ui.label_COPYRIGHT->setText(m_ui.label_COPYRIGHT->text() + applicationBuildYear());
}

QLabel* Vtl15CdaAbout::contactLabel(const QString& objectName) const
{
    return findChild<QLabel*>(objectName);
}

void Vtl15CdaAbout::retranslate()
{
    // Every text is set once at construction.
}

} // namespace Vtl15
