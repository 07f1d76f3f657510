// ctest-labels: gui
// The about box's contact labels: a catalogue that carries the maker's details shows them in
// place of the placeholders (the e-mail as a link), a label the catalogue leaves as it is stays
// hidden, and the texts stay as built through a later change of language.
#include "VersionTexts.h"
#include "Vtl15CdaAbout.h"
#include "VtlTest.h"

#include <QtCore/QHash>
#include <QtCore/QRegularExpression>
#include <QtCore/QTranslator>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTextBrowser>

using namespace Vtl15;

namespace {

QString contactHtml(const QString& text)
{
    return QStringLiteral("<html><head/><body><p><span style=\" color:#ffffff;\">%1</span></p>"
                          "</body></html>")
        .arg(text);
}

const QString kEmail =
    QStringLiteral("<a href=\"mailto:office@example.com\">office@example.com</a>");

// The maker's catalogue: the name, the street and the e-mail; no telephone.
class MakerCatalogue final : public QTranslator
{
public:
    MakerCatalogue()
    {
        m_texts.insert(contactHtml(QStringLiteral("@TARVOS@")),
                       contactHtml(QStringLiteral("Vantrel Instruments")));
        m_texts.insert(contactHtml(QStringLiteral("@STREET@")),
                       contactHtml(QStringLiteral("1 Meter Street")));
        m_texts.insert(QStringLiteral("EMAIL"), kEmail);
        m_texts.insert(QStringLiteral("About"), QStringLiteral("Info"));
    }

    QString translate(const char* context, const char* sourceText, const char* = nullptr,
                      int = -1) const override
    {
        if (qstrcmp(context, "Vtl15CdaAbout") != 0)
            return QString();
        return m_texts.value(QString::fromUtf8(sourceText));
    }
    bool isEmpty() const override { return false; }

private:
    QHash<QString, QString> m_texts;
};

} // namespace

class TstVtl15CdaAbout : public QObject
{
    Q_OBJECT

private slots:
    void contactsComeFromTheCatalogue()
    {
        MakerCatalogue catalogue;
        QCoreApplication::installTranslator(&catalogue);
        Vtl15CdaAbout about;
        QCoreApplication::removeTranslator(&catalogue);
        QCOMPARE(about.windowTitle(), QStringLiteral("Info"));

        QLabel* name = about.contactLabel(QStringLiteral("label_TARVOS"));
        QVERIFY(name && name->isVisibleTo(&about));
        QVERIFY(name->text().contains(QLatin1String("Vantrel Instruments")));
        QVERIFY(about.contactLabel(QStringLiteral("label_STREET"))->isVisibleTo(&about));

        QLabel* email = about.contactLabel(QStringLiteral("label_EMAIL"));
        QVERIFY(email && email->isVisibleTo(&about));
        QCOMPARE(email->text(), kEmail);
        QCOMPARE(email->textFormat(), Qt::RichText);
        QVERIFY(email->openExternalLinks());
        QVERIFY(email->textInteractionFlags() & Qt::LinksAccessibleByMouse);

        // Placeholders the catalogue does not replace are not shown.
        for (const char* hidden :
             {"label_PHONE", "label_FAX", "label_CODE", "label_COUNTRY", "label_WEBSITE"})
            QVERIFY2(!about.contactLabel(QLatin1String(hidden))->isVisibleTo(&about), hidden);

        // Built once: a later change of language leaves the texts.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&about, &change);
        QVERIFY(name->text().contains(QLatin1String("Vantrel Instruments")));
        QCOMPARE(about.windowTitle(), QStringLiteral("Info"));
    }

    // The version in the browser, the build description as its tooltip, the build year after
    // the copyright line, and the fixed size, all kept through a change of language.
    void versionBuildAndYear()
    {
        Vtl15CdaAbout about;
        auto* browser = about.findChild<QTextBrowser*>(QStringLiteral("textBrowser_3"));
        auto* copyright = about.findChild<QLabel*>(QStringLiteral("label_COPYRIGHT"));
        QVERIFY(browser && copyright);
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&about, &change);
        QCOMPARE(browser->toPlainText().trimmed(),
                 QStringLiteral("Version ") + applicationVersionText());
        QCOMPARE(browser->toolTip(), applicationBuildInfo());
        QVERIFY2(QRegularExpression(QStringLiteral(" \\d{4}$")).match(copyright->text()).hasMatch(),
                 qPrintable(copyright->text()));
        QVERIFY(copyright->text().endsWith(applicationBuildTimestamp().left(5)));
        QCOMPARE(about.minimumSize(), QSize(380, 212));
        QCOMPARE(about.maximumSize(), QSize(380, 212));
    }
};

VTL_TEST_MAIN(TstVtl15CdaAbout)
#include "tst_vtl15cdaabout.moc"
