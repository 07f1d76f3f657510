#include "CatalogueFiles.h"
#include "CommonRepresentationsClamps.h"
#include "GettextSetup.h"
#include "LongDurationText.h"
#include "Vtl15CagTranslator.h"
#include "Vtl15CegByteSizeFormatter.h"
#include "Vtl15CegMainNamer.h"
#include "Vtl15CegValueTypeNamer.h"
#include "Vtl15CmtDateTimeSpan.h"
#include "Vtl15MeasureUnits.h"
#include "VtlTest.h"

#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QXmlStreamReader>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>

#include <algorithm>

using namespace Vtl15;

namespace {

struct Key
{
    QString context;
    QString source;
    QString comment;
};

// Every translatable text of the code, as lupdate collects it from the sources.
QList<Key> codeKeys(const QString& sources, QString* error)
{
    QTemporaryDir dir;
    const QString ts = dir.path() + QStringLiteral("/all.ts");
    QProcess lupdate;
    lupdate.start(QStringLiteral("lupdate"),
                  {QStringLiteral("-silent"), sources, QStringLiteral("-ts"), ts});
    if (!lupdate.waitForFinished(120000) || lupdate.exitCode() != 0) {
        *error = QString::fromLocal8Bit(lupdate.readAllStandardError());
        return {};
    }
    QFile file(ts);
    file.open(QIODevice::ReadOnly);
    QXmlStreamReader xml(&file);
    QList<Key> keys;
    QString context;
    Key key;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            key = Key{context, QString(), QString()};
        } else if (xml.name() == QLatin1String("source")) {
            key.source = xml.readElementText();
            keys << key;
        } else if (xml.name() == QLatin1String("comment")) {
            keys.last().comment = xml.readElementText();
        }
    }
    return keys;
}

// A text the user would read as a program identifier: words joined by "_", all small or all
// capital letters.
bool isRawKey(const QString& text)
{
    static const QRegularExpression key(
        QStringLiteral("^(?:[a-z]+(?:_[a-z]+)+|[A-Z]+(?:_[A-Z]+)+|__[A-Z_]+__)$"));
    return key.match(text.trimmed()).hasMatch();
}

// Misspellings that once reached the English texts.
const QStringList kMisspellings = {QStringLiteral("funcitions"), QStringLiteral("measurment")};

struct Entry
{
    QString context;
    QString source;
    QStringList translations; // the numerus forms, or the one translation
    bool finished = false;
};

// The messages of a catalogue in the translation tool's format (obsolete ones left out).
QList<Entry> catalogueEntries(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    QList<Entry> entries;
    QString context;
    Entry entry;
    bool numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            entries << entry;
            continue;
        }
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            entry = Entry{context, QString(), QStringList(), false};
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (xml.name() == QLatin1String("source")) {
            entry.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QStringRef type = xml.attributes().value(QLatin1String("type"));
            entry.finished = type.isEmpty();
            if (type == QLatin1String("vanished") || type == QLatin1String("obsolete"))
                entry.source.clear();
            if (numerus)
                continue; // its forms follow as elements of their own
            const QString text =
                xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            if (!text.isEmpty())
                entry.translations << text;
        } else if (xml.name() == QLatin1String("numerusform")) {
            entry.translations << xml.readElementText();
        }
    }
    return entries;
}

// The entries of a catalogue whose shown text (the translation, or the source where there is
// none) is a key or misspelt, one line each.
QStringList unreadableEntries(const QString& path)
{
    QStringList found;
    for (const Entry& entry : catalogueEntries(path)) {
        if (entry.source.isEmpty())
            continue;
        const QStringList shown = entry.finished && !entry.translations.isEmpty()
            ? entry.translations
            : QStringList(entry.source);
        for (const QString& text : shown) {
            bool misspelt = false;
            for (const QString& word : kMisspellings)
                misspelt = misspelt || text.contains(word, Qt::CaseInsensitive);
            if (isRawKey(text) || misspelt)
                found << entry.context + QStringLiteral(": ") + entry.source
                        + QStringLiteral(" -> ") + text;
        }
    }
    return found;
}

// What a pattern's last group matches in a text (its whole match without a group), spaces taken
// out and in small letters, sorted.
QStringList matchesOf(const QRegularExpression& pattern, const QString& text)
{
    QStringList found;
    QRegularExpressionMatchIterator it = pattern.globalMatch(text);
    while (it.hasNext())
        found << it.next().captured(pattern.captureCount()).remove(QLatin1Char(' ')).toLower();
    found.sort();
    return found;
}

// The placeholders ("%1", "%L2", "%n", "##KEY##") of a text.
QStringList placeholdersOf(const QString& text)
{
    static const QRegularExpression place(QStringLiteral("%L?\\d+|%n|##[A-Z0-9_]+##"));
    return matchesOf(place, text);
}

// The names of the markup tags of a text ("b", "/b", "br", ...); a "<" before a blank is a
// comparison ("I < min"), no tag.
QStringList tagsOf(const QString& text)
{
    static const QRegularExpression tag(QStringLiteral("<(/?[A-Za-z][A-Za-z0-9]*)"));
    return matchesOf(tag, text);
}

// The accelerator letters of a text ("&File" has "f"; "&&" and entities such as "&phi;" are
// none).
QString acceleratorsOf(const QString& text)
{
    static const QRegularExpression entity(QStringLiteral("&[A-Za-z]+;|&#\\d+;"));
    QString plain = text;
    plain.remove(entity).remove(QStringLiteral("&&"));
    QString found;
    for (int i = 0; i + 1 < plain.size(); ++i) {
        if (plain.at(i) == QLatin1Char('&') && !plain.at(i + 1).isSpace())
            found += plain.at(i + 1).toLower();
    }
    return found;
}

// The English text of every entry of the British catalogue, by context and source.
QHash<QPair<QString, QString>, QString> englishTexts()
{
    QHash<QPair<QString, QString>, QString> texts;
    const QString path = QFINDTESTDATA("../../../../resources/translations/Vantrel_en_GB.ts");
    for (const Entry& entry : catalogueEntries(path)) {
        if (!entry.source.isEmpty())
            texts.insert(qMakePair(entry.context, entry.source),
                         entry.translations.value(0, entry.source));
    }
    return texts;
}

// The faults of a translation against its English text, one line each.
QStringList translationFaults(const QString& english, const QString& translation)
{
    QStringList faults;
    if (placeholdersOf(english) != placeholdersOf(translation))
        faults << QStringLiteral("placeholders");
    if (tagsOf(english) != tagsOf(translation))
        faults << QStringLiteral("markup");
    if (acceleratorsOf(english).size() != acceleratorsOf(translation).size())
        faults << QStringLiteral("accelerator");
    return faults;
}

// The translated languages: the catalogues of every supported language but English.
const QStringList kTranslatedLanguages = {
    QStringLiteral("de_DE"), QStringLiteral("es_MX"), QStringLiteral("nl_NL"),
    QStringLiteral("pl_PL"), QStringLiteral("ru_RU"), QStringLiteral("tr_TR"),
    QStringLiteral("uk_UA"), QStringLiteral("zh_CN"), QStringLiteral("zh_MO")};

} // namespace

class TstVtl15CagTranslator : public QObject
{
    Q_OBJECT

private slots:
    void languageTable_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<bool>("supported");
        QTest::addColumn<QByteArray>("gettextCode");
        QTest::newRow("0") << 0 << "Vantrel_en_US" << true << QByteArray("en_US");
        QTest::newRow("3 as 1") << 3 << "Vantrel_en_GB" << true << QByteArray("en_GB");
        QTest::newRow("4 Greek") << 4 << "Vantrel_en_GB" << false << QByteArray("el_GR");
        QTest::newRow("9") << 9 << "Vantrel_ru_RU" << true << QByteArray("ru_RU");
        QTest::newRow("15") << 15 << "Vantrel_zh_MO" << true << QByteArray("zh_MO");
        QTest::newRow("16") << 16 << "Vantrel_en_GB" << false << QByteArray("hu_HU");
        QTest::newRow("17") << 17 << "Vantrel_en_GB" << false << QByteArray("undefined_undefined");
    }
    void languageTable()
    {
        QFETCH(int, language);
        QFETCH(QString, catalogue);
        QFETCH(bool, supported);
        QFETCH(QByteArray, gettextCode);
        QCOMPARE(Vtl15CagTranslator::catalogueName(language), catalogue);
        QCOMPARE(Vtl15CagTranslator::isSupported(language), supported);
        QCOMPARE(gettextLocaleCode(language), gettextCode);
        QVERIFY(QFile::exists(QStringLiteral(":/translations/") + catalogue + ".qm"));
    }

    void switchingLanguage()
    {
        Vtl15CagTranslator& translator = *Vtl15CagTranslator::instance();
        QSignalSpy changed(&translator, &Vtl15CagTranslator::signalTranslationChanged);
        QVERIFY(translator.setLanguage(15));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(translator.country(), QLocale::Macau);
        QCOMPARE(QLocale().language(), QLocale::Chinese);
        QCOMPARE(translationsPath(), (QCoreApplication::applicationDirPath() + "/tr").toUtf8());
        QCOMPARE(qgetenv("LANGUAGE"), QByteArray("zh_MO.utf8"));

        // A language without a catalogue of its own: British English, locale and country kept.
        QTest::ignoreMessage(QtWarningMsg, " Language not supported ");
        QVERIFY(translator.setLanguage(4));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(translator.country(), QLocale::Macau);
        QCOMPARE(qgetenv("LANGUAGE"), QByteArray("el_GR.utf8"));
        QVERIFY(translator.setLanguage(1));
        QCOMPARE(translator.country(), QLocale::UnitedKingdom);
    }

    // The toolkit's own texts (the file dialog's) follow the chosen language, and English again
    // once English is chosen; each Chinese entry shows the script its name gives ("中文 （繁體字）"
    // the traditional, "中文 （简体字）" the simplified) in the program's texts and the toolkit's.
    void toolkitTextsFollowTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("lookIn");
        QTest::addColumn<QString>("help");
        QTest::newRow("German") << 8 << QStringLiteral("Suchen in:") << QStringLiteral("Hilfe");
        QTest::newRow("Russian") << 9 << QStringLiteral("Перейти к:") << QString();
        QTest::newRow("Chinese (traditional)")
            << 14 << QStringLiteral("尋找於：") << QStringLiteral("說明");
        QTest::newRow("Chinese (simplified)")
            << 15 << QStringLiteral("查找范围：") << QStringLiteral("帮助");
        QTest::newRow("British after the others")
            << 1 << QStringLiteral("Look in:") << QStringLiteral("Help");
    }
    void toolkitTextsFollowTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, lookIn);
        QFETCH(QString, help);
        QVERIFY(Vtl15CagTranslator::instance()->setLanguage(language));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), lookIn);
        if (!help.isEmpty())
            QCOMPARE(QCoreApplication::translate("Vtl15::Vtl15CwsMain", "Help"), help);
    }

    // The texts the code passes to its own text functions (the mains names, the event names, the
    // trigger modes, the harmonics axis) are in the catalogues: a mains system reads as the
    // report catalogue writes it, and none stays English.
    void textsOfTheCodesTablesAreTranslated_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("mains");
        QTest::addColumn<QString>("noClamp");
        QTest::addColumn<QString>("autoClamp");
        QTest::newRow("German") << 8 << QStringLiteral("3-phasig 4-Leiter Stern")
                                << QStringLiteral("Keine") << QStringLiteral("Auto");
        QTest::newRow("Russian") << 9 << QStringLiteral("3 фазы, 4 провода, звезда")
                                 << QStringLiteral("Нет") << QStringLiteral("Авто");
    }
    void textsOfTheCodesTablesAreTranslated()
    {
        QFETCH(int, language);
        QFETCH(QString, mains);
        QVERIFY(Vtl15CagTranslator::instance()->setLanguage(language));
        QCOMPARE(Vtl15CegMainNamer().name(3, 5, false), mains);
        // The clamp names "None" (codes 0 and 255) and "Auto" come from the report catalogue.
        QFETCH(QString, noClamp);
        QFETCH(QString, autoClamp);
        QCOMPARE(QString::fromStdString(CommonRepresentations::clampDisplayName(0)), noClamp);
        QCOMPARE(QString::fromStdString(CommonRepresentations::clampDisplayName(255)), noClamp);
        QCOMPARE(QString::fromStdString(CommonRepresentations::clampDisplayName(16)), autoClamp);
        const QList<QPair<const char*, const char*>> texts = {
            {"QObject", "V dip"},
            {"QObject", "V swell"},
            {"QObject", "V interruption"},
            {"Vtl15::Vtl15CegValueTypeNamer", "Polyphase Swell"},
            {"Vtl15::Vtl15CegValueTypeNamer", "Polyphase Dip"},
            {"QObject", "Immediate"},
            {"QObject", "Scheduled"},
            {"Vtl15::Vtl15CegrHorizontalScalePainter", "[harmonic order]"},
            {"DataMode", "Standard"},
            {"DataMode", "User"},
            {"Vtl15::Vtl15CwiReportUser", "toolBar"},
            {"Vtl15::Vtl15CwiAnalyzerBase", "toolBar"}};
        for (const auto& text : texts) {
            const QString shown = QCoreApplication::translate(text.first, text.second);
            QVERIFY2(shown != QLatin1String(text.second), text.second);
        }
        QVERIFY(Vtl15CagTranslator::instance()->setLanguage(1));
    }

    // A text that counts (the timeline's "Events %n" over a dot of two events) reads in the
    // chosen language for every count, whatever plural form the language gives that count: one
    // catalogued for a single form showed the English "Events 2" in Polish, German and Russian.
    void countedTextsAreTranslatedForEveryCount_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Polish, one") << 5 << 1 << QStringLiteral("Zdarzenia 1");
        QTest::newRow("Polish, two") << 5 << 2 << QStringLiteral("Zdarzenia 2");
        QTest::newRow("Polish, five") << 5 << 5 << QStringLiteral("Zdarzenia 5");
        QTest::newRow("German, two") << 8 << 2 << QStringLiteral("Ereignisse 2");
        QTest::newRow("Russian, twenty-two") << 9 << 22 << QStringLiteral("События 22");
        QTest::newRow("Spanish, three") << 7 << 3 << QStringLiteral("Eventos 3");
        QTest::newRow("Ukrainian, eleven") << 12 << 11 << QStringLiteral("Події 11");
        QTest::newRow("Dutch, two") << 2 << 2 << QStringLiteral("Gebeurtenissen 2");
        QTest::newRow("Turkish, two") << 13 << 2 << QStringLiteral("Olaylar 2");
        QTest::newRow("Chinese (traditional), two") << 14 << 2 << QStringLiteral("事件 2");
        QTest::newRow("Chinese (simplified), two") << 15 << 2 << QStringLiteral("事件 2");
        QTest::newRow("British, two") << 1 << 2 << QStringLiteral("Events 2");
    }
    void countedTextsAreTranslatedForEveryCount()
    {
        QFETCH(int, language);
        QFETCH(int, count);
        QFETCH(QString, expected);
        QVERIFY(Vtl15CagTranslator::instance()->setLanguage(language));
        const char* context = "Vtl15::Vtl15CmaHistoryProjectionGeneral";
        QCOMPARE(QCoreApplication::translate(context, "Events %n", nullptr, count), expected);
        // Every counted text of the catalogues likewise, for counts of each plural form.
        const QString path = QFINDTESTDATA("../../../../resources/translations/Vantrel_en_GB.ts");
        QStringList english;
        for (const Entry& entry : catalogueEntries(path)) {
            if (!entry.source.contains(QLatin1String("%n")))
                continue;
            for (int n : {1, 2, 5, 22}) {
                const QByteArray source = entry.source.toUtf8();
                const QString shown =
                    QCoreApplication::translate(qPrintable(entry.context), source, nullptr, n);
                if (language != 1
                    && shown == QString(entry.source).replace("%n", QString::number(n)))
                    english << QStringLiteral("%1 (%2)").arg(entry.source).arg(n);
            }
        }
        QVERIFY2(english.isEmpty(), qPrintable(english.join(QLatin1String(", "))));
        QVERIFY(Vtl15CagTranslator::instance()->setLanguage(1));
    }

    // Russian durations and sizes are written with the Russian unit abbreviations throughout:
    // the day "сут", hours, minutes and seconds as "ч", "мин", "с", the byte "Б" beside "МБ".
    void russianUnits()
    {
        QVERIFY(Vtl15CagTranslator::instance()->setLanguage(9));
        constexpr quint64 second = 1000000000ull;
        constexpr quint64 day = 24ull * 3600 * second;
        const QString span = Vtl15CmtDateTimeSpan(day + 5 * second)
                                 .toString(Vtl15CmtDateTimeSpan::SpanFormat_Default);
        QCOMPARE(span, QStringLiteral("1сут 0ч 0мин 5с"));
        QCOMPARE(Vtl15CmtDateTimeSpan(2 * day + 5000000ull).toShortString(),
                 QStringLiteral("2сут 0ч 0мин 0с 5мс"));
        QCOMPARE(Vtl15CegByteSizeFormatter::unit(0), QStringLiteral("Б"));
        QCOMPARE(Vtl15CegByteSizeFormatter::unit(15000000), QStringLiteral("МБ"));
        QVERIFY(Vtl15CagTranslator::instance()->setLanguage(1));
    }

    // A duration writes its parts in one style in each language, whichever way it is composed:
    // the minute as the language abbreviates it ("min", not the metre's "m"), each number
    // joined to its unit the same way, and in the script of the language's own units (the
    // Ukrainian hours, minutes and seconds were Latin beside "тиж" and "д"). The plot window
    // showed "1tydz. 0d 0h 0m 0 ns" and "2d 2h 16m 0s" in Polish.
    void durationsKeepOneStyle_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("format"); // -1: the short form, -2: the long form of the seconds
        QTest::addColumn<quint64>("ns");
        QTest::addColumn<QString>("expected");
        constexpr quint64 second = 1000000000ull;
        constexpr quint64 minute = 60 * second;
        constexpr quint64 hour = 60 * minute;
        constexpr quint64 day = 24 * hour;
        constexpr quint64 week = 7 * day;
        const int units = Vtl15CmtDateTimeSpan::SpanFormat_Units;
        const int plain = Vtl15CmtDateTimeSpan::SpanFormat_Default;
        const quint64 markers = 2 * day + 2 * hour + 16 * minute;
        QTest::newRow("Polish, a week") << 5 << units << week << "1tydz. 0d 0h 0min 0ns";
        QTest::newRow("Polish, between markers") << 5 << plain << markers << "2d 2h 16min 0s";
        QTest::newRow("Polish, short") << 5 << -1 << markers << "2d 2h 16min";
        QTest::newRow("Polish, seconds and microseconds")
            << 5 << -1 << 5 * second + 5000ull << QStringLiteral("5s 0ms 5µs");
        // Years and months before the weeks, as the wizard's estimate writes them.
        const quint64 long_ = (31536000ull + 2 * 2592000ull + 604800ull + 5) * second;
        QTest::newRow("Polish, long") << 5 << -2 << long_ << "1r. 2mies. 1tydz. 0d 0h 0min 5s";
        QTest::newRow("German, between markers") << 8 << plain << markers << "2d 2h 16min 0s";
        QTest::newRow("German, long") << 8 << -2 << long_ << "1J 2Mon 1Wo 0d 0h 0min 5s";
        QTest::newRow("Dutch, between markers") << 2 << plain << markers << "2d 2h 16min 0s";
        QTest::newRow("Spanish, a week") << 7 << units << week << "1sem 0d 0h 0min 0ns";
        QTest::newRow("Spanish, between markers") << 7 << plain << markers << "2d 2h 16min 0s";
        QTest::newRow("Ukrainian, a day and seconds")
            << 12 << plain << day + 5 * second << QStringLiteral("1д 0год 0хв 5с");
        QTest::newRow("Ukrainian, short")
            << 12 << -1 << 2 * day + 5000000ull << QStringLiteral("2д 0год 0хв 0с 5мс");
        QTest::newRow("Ukrainian, a week")
            << 12 << units << week << QStringLiteral("1тиж 0д 0год 0хв 0нс");
        // The wizard's estimate read "6个月 3周 3天 14h 2m 34s" in Chinese.
        QTest::newRow("Chinese (simplified), long")
            << 15 << -2 << long_ << QStringLiteral("1年 2个月 1周 0天 0小时 0分钟 5秒");
        QTest::newRow("Chinese (simplified), between markers")
            << 15 << plain << markers << QStringLiteral("2天 2小时 16分钟 0秒");
        QTest::newRow("Chinese (simplified), a week")
            << 15 << units << week << QStringLiteral("1周 0天 0小时 0分钟 0纳秒");
        QTest::newRow("Chinese (simplified), short")
            << 15 << -1 << 5 * second + 5000ull << QStringLiteral("5秒 0毫秒 5微秒");
        QTest::newRow("Chinese (traditional), between markers")
            << 14 << plain << markers << QStringLiteral("2天 2小時 16分鐘 0秒");
        QTest::newRow("Chinese (traditional), a week")
            << 14 << units << week << QStringLiteral("1週 0天 0小時 0分鐘 0納秒");
        QTest::newRow("Chinese (traditional), short")
            << 14 << -1 << 5 * second + 5000ull << QStringLiteral("5秒 0毫秒 5微秒");
    }
    void durationsKeepOneStyle()
    {
        QFETCH(int, language);
        QFETCH(int, format);
        QFETCH(quint64, ns);
        QFETCH(QString, expected);
        QVERIFY(Vtl15CagTranslator::instance()->setLanguage(language));
        const Vtl15CmtDateTimeSpan span(ns);
        const QString text = format == -2 ? longDurationText(ns / 1000000000ull)
            : format < 0                  ? span.toShortString()
                                          : span.toString(Vtl15CmtDateTimeSpan::SpanFormat(format));
        QVERIFY(Vtl15CagTranslator::instance()->setLanguage(1));
        QCOMPARE(text, expected);
    }

    // A duration's seconds are the language's word, while the unit of seconds that takes a
    // prefix stays the SI symbol as the electrical units do: the curve editor's tooltips wrote
    // the Russian and Ukrainian milliseconds "mс", a Latin prefix on a Cyrillic unit.
    void secondsOfDurationsAndOfUnits_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("duration");
        QTest::addRow("English") << 1 << "1m 5s";
        QTest::addRow("German") << 8 << "1min 5s";
        QTest::addRow("Russian") << 9 << QStringLiteral("1мин 5с");
        QTest::addRow("Ukrainian") << 12 << QStringLiteral("1хв 5с");
        QTest::addRow("Chinese (simplified)") << 15 << QStringLiteral("1分钟 5秒");
        QTest::addRow("Chinese (traditional)") << 14 << QStringLiteral("1分鐘 5秒");
    }
    void secondsOfDurationsAndOfUnits()
    {
        QFETCH(int, language);
        QVERIFY(Vtl15CagTranslator::instance()->setLanguage(language));
        const MeasureUnitKey seconds(MeasureUnitKey::Unit_Second);
        const QString milli = unitSymbolWithAutoPrefix(seconds, 0.005);
        const QString whole = unitSymbolWithAutoPrefix(seconds, 5.0);
        const QString duration = Vtl15CmtDateTimeSpan::fromSeconds(65).toString(
            Vtl15CmtDateTimeSpan::SpanFormat_WholeSeconds);
        QVERIFY(Vtl15CagTranslator::instance()->setLanguage(1));
        QCOMPARE(milli, QStringLiteral("ms"));
        QCOMPARE(whole, QStringLiteral("s"));
        QTEST(duration, "duration");
    }

    // Terms a reader took wrongly: the battery state is charging, not loading; a date pattern
    // stays the pattern the code reads; the synchronous-connection choice is no earthing system;
    // the menu names the analyzer database whole.
    void termsReadAsMeant_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("expected");
        const QString r26 = QStringLiteral("Vtl15::Vtl15CalR26AnalyzerStatus");
        const QString r35 = QStringLiteral("Vtl15::Vtl15CalR35AnalyzerStatus");
        const QString dates = QStringLiteral("Vtl15::Vtl15CegDateTimeFormater");
        QTest::newRow("German charging") << 8 << r26 << "Charging"
                                         << "Wird aufgeladen";
        QTest::newRow("Spanish charging") << 7 << r35 << "Charging"
                                          << "En carga";
        QTest::newRow("Polish charging") << 5 << r26 << "Charging"
                                         << "Ładowanie akumulatora";
        QTest::newRow("Spanish date pattern") << 7 << dates << "MM/dd/yyyy"
                                              << "MM/dd/yyyy";
        QTest::newRow("Spanish date-time pattern") << 7 << dates << "MM/dd/yyyy hh:mm:ss"
                                                   << "MM/dd/yyyy hh:mm:ss";
        QTest::newRow("Spanish day pattern") << 7 << dates << "MM/dd"
                                             << "MM/dd";
        QTest::newRow("Spanish day pattern's label") << 7 << dates << "[month/day]"
                                                     << "[mes/día]";
        QTest::newRow("German catastrophic interruption")
            << 8 << "Vtl15CwvStandardEvents"
            << "Catastrophic interruption threshold"
            << "Schwelle für katastrophale Unterbrechungen";
        QTest::newRow("Russian catastrophic interruption") << 9 << "Vtl15CwvStandardEvents"
                                                           << "Catastrophic interruption threshold"
                                                           << "Порог катастрофического прерывания";
        QTest::newRow("German synchronous connection choice")
            << 8 << "Vtl15::Vtl15CdrStandardChoice"
            << "Mains type"
            << "Netzanbindung";
        QTest::newRow("Chinese (traditional) probes' qualifier")
            << 14 << "Vtl::ClampsTypeSettingsController"
            << " (min. hardware HWg required)"
            << " (需要最低硬體版本 HWg)";
        QTest::newRow("Chinese (traditional) software version") << 14 << "Vtl15CwiStatus"
                                                                << "Software version"
                                                                << "軟體版本";
        const QString axis = QStringLiteral("Vtl15::Vtl15CegrHorizontalScalePainter");
        QTest::newRow("Ukrainian axis hours") << 12 << axis << "HOUR" << QStringLiteral("год");
        QTest::newRow("Ukrainian axis minutes") << 12 << axis << "MINUTE" << QStringLiteral("хв");
        QTest::newRow("Ukrainian axis seconds") << 12 << axis << "SECOND" << QStringLiteral("с");
        QTest::newRow("Ukrainian axis milliseconds")
            << 12 << axis << "MILLI_SECOND" << QStringLiteral("мс");
        // The axes' day is the day of the month, as the dates' own labels name it ("[月-日]",
        // "[міс.-день]"), not a span of days.
        QTest::newRow("Chinese (simplified) axis day")
            << 15 << axis << "DAY" << QStringLiteral("日");
        QTest::newRow("Chinese (traditional) axis day")
            << 14 << axis << "DAY" << QStringLiteral("日");
        QTest::newRow("Ukrainian axis day") << 12 << axis << "DAY" << QStringLiteral("день");
        QTest::newRow("German analyzer database menu") << 8 << "Vtl15CwsMain"
                                                       << "Analyzer database"
                                                       << "Analysator-Datenbank";
        QTest::newRow("Russian analyzer database menu") << 9 << "Vtl15CwsMain"
                                                        << "Analyzer database"
                                                        << "База анализаторов";
    }
    void termsReadAsMeant()
    {
        QFETCH(int, language);
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, expected);
        QVERIFY(Vtl15CagTranslator::instance());
        QTranslator translator;
        QVERIFY(translator.load(Vtl15CagTranslator::catalogueName(language),
                                QStringLiteral(":/translations/")));
        QCOMPARE(translator.translate(qPrintable(context), qPrintable(source)), expected);
    }

    // The Chinese (traditional) catalogues write hardware, software and firmware in the words of
    // their script (硬體, 軟體, 韌體), not in the simplified script's words or forms.
    void traditionalChineseKeepsItsOwnWords_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("form");
        const QStringList catalogues = {QStringLiteral("Vantrel_zh_CN.ts"),
                                        QStringLiteral("gettext/zh_CN.po")};
        for (const QString& catalogue : catalogues) {
            for (const char* form : {"硬件", "软件", "軟件", "软体", "軟体", "固件"})
                QTest::addRow("%s, %s", qPrintable(catalogue), form)
                    << catalogue << QString::fromUtf8(form);
        }
    }
    void traditionalChineseKeepsItsOwnWords()
    {
        QFETCH(QString, catalogue);
        QFETCH(QString, form);
        const QString path = QFINDTESTDATA("../../../../resources/translations/" + catalogue);
        QVERIFY(!path.isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QStringList lines;
        int number = 0;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            ++number;
            if (line.contains(form))
                lines << QStringLiteral("%1: %2").arg(number).arg(line.trimmed());
        }
        QVERIFY2(lines.isEmpty(), qPrintable(lines.join(QLatin1Char('\n'))));
    }

    void englishTextsInsteadOfKeys()
    {
        QVERIFY(Vtl15CagTranslator::instance()->setLanguage(1));
        const quint64 ns = ((26ull * 60 + 3) * 60 + 4) * 1000000000ull + 5000000ull;
        const QString span =
            Vtl15CmtDateTimeSpan(ns).toString(Vtl15CmtDateTimeSpan::SpanFormat_Default);
        QVERIFY2(!span.contains(QStringLiteral("short_minute")), qPrintable(span));
        QVERIFY2(span.contains(QStringLiteral("3m ")), qPrintable(span));
        QCOMPARE(QCoreApplication::translate("QObject", "%1TRANSLATE_micro_s "),
                 QStringLiteral("%1µs "));
    }

    // Every text the code translates has an English text in the built catalogues.
    void englishCataloguesCoverEveryKey_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::newRow("en_GB") << "Vantrel_en_GB";
        QTest::newRow("en_US") << "Vantrel_en_US";
    }
    void englishCataloguesCoverEveryKey()
    {
        QFETCH(QString, catalogue);
        const QString sources = QFINDTESTDATA("../../../../sources/application");
        QVERIFY(!sources.isEmpty());
        QString error;
        QList<Key> keys = codeKeys(QFileInfo(sources).absolutePath(), &error);
        QVERIFY2(!keys.isEmpty(), qPrintable(error));
        QTranslator translator;
        QVERIFY(translator.load(catalogue, QStringLiteral(":/translations/")));
        QStringList missing;
        for (const Key& key : keys) {
            const QString text = translator.translate(
                key.context.toUtf8().constData(), key.source.toUtf8().constData(),
                key.comment.isEmpty() ? nullptr : key.comment.toUtf8().constData());
            if (text.isEmpty())
                missing << key.context + QStringLiteral(": ") + key.source;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
        // Keys read as their English text, not as themselves.
        QCOMPARE(translator.translate("QObject", "short_minute"), QStringLiteral("m "));
        QCOMPARE(translator.translate("QObject", "short_micro"), QStringLiteral("µ"));
    }

    // No English entry reads as a key or misspelt, and the texts the namer composes from keys
    // (the value kinds' suffixes of table headers and legends) read as words.
    void englishCataloguesShowNoKeys_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("voltageRms");
        QTest::newRow("en_GB") << 1 << "Vantrel_en_GB"
                               << "U<sub>RMS</sub>";
        QTest::newRow("en_US") << 0 << "Vantrel_en_US"
                               << "V<sub>RMS</sub>";
    }
    void englishCataloguesShowNoKeys()
    {
        QFETCH(int, language);
        QFETCH(QString, catalogue);
        QFETCH(QString, voltageRms);
        const QString path =
            QFINDTESTDATA("../../../../resources/translations/" + catalogue + ".ts");
        QVERIFY(!path.isEmpty());
        QVERIFY(catalogueEntries(path).size() > 1000);
        const QStringList found = unreadableEntries(path);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));

        QVERIFY(Vtl15CagTranslator::instance()->setLanguage(language));
        const QList<QPair<qint32, QString>> suffixes = {
            {128, "min."}, {129, "max."}, {130, "avg."}, {131, "instant."}};
        for (const auto& suffix : suffixes)
            QCOMPARE(Vtl15CegValueTypeNamer::aggregateSuffix(0, suffix.first), suffix.second);
        QCOMPARE(QCoreApplication::translate("Vtl15::Vtl15CwvPhasor", "VOLTAGE_RMS"), voltageRms);
        QCOMPARE(QCoreApplication::translate("Vtl15::Vtl15CwvPhasor", "NOT_AVAILABLE"),
                 QStringLiteral("Not available"));
        // A source text misspelt in the code reads right in English.
        QCOMPARE(QCoreApplication::translate("Vtl15::Vtl15CagDialogFactory",
                                             "Configuration succesfully sent to the analyzer."),
                 QStringLiteral("Configuration successfully sent to the analyzer."));
    }

    // Every catalogue of a language other than English is finished: no entry left untranslated,
    // each translation keeps the placeholders, markup and accelerator of its English text, and
    // within a dialog or menu two entries whose English accelerators differ get different ones.
    void cataloguesAreFinished_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : kTranslatedLanguages)
            QTest::newRow(qPrintable(language)) << language;
    }
    void cataloguesAreFinished()
    {
        QFETCH(QString, language);
        const QString path =
            QFINDTESTDATA("../../../../resources/translations/Vantrel_" + language + ".ts");
        QVERIFY(!path.isEmpty());
        const QHash<QPair<QString, QString>, QString> english = englishTexts();
        QVERIFY(english.size() > 1000);
        QStringList faults;
        // Per context: accelerator letter of the translation -> the English letter.
        QHash<QString, QHash<QChar, QChar>> accelerators;
        int entries = 0;
        for (const Entry& entry : catalogueEntries(path)) {
            if (entry.source.isEmpty())
                continue;
            ++entries;
            const QString where = entry.context + QStringLiteral(": ") + entry.source;
            if (!entry.finished || entry.translations.isEmpty()) {
                faults << where + QStringLiteral(": untranslated");
                continue;
            }
            const QString source = english.value(qMakePair(entry.context, entry.source));
            if (source.isNull()) {
                faults << where + QStringLiteral(": not in the English catalogue");
                continue;
            }
            for (const QString& translation : entry.translations) {
                const QStringList found = translationFaults(source, translation);
                if (!found.isEmpty())
                    faults << where + QStringLiteral(" -> ") + translation + QStringLiteral(": ")
                            + found.join(QStringLiteral(", "));
            }
            const QString theirs = acceleratorsOf(entry.translations.first());
            const QString ours = acceleratorsOf(source);
            if (theirs.size() == 1 && ours.size() == 1) {
                QHash<QChar, QChar>& taken = accelerators[entry.context];
                const auto other = taken.constFind(theirs.at(0));
                if (other != taken.constEnd() && *other != ours.at(0))
                    faults << where + QStringLiteral(" -> ") + entry.translations.first()
                            + QStringLiteral(": accelerator taken in its dialog or menu");
                taken.insert(theirs.at(0), ours.at(0));
            }
        }
        QVERIFY(entries > 1000);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The report and norm texts of every language other than English: each msgid of the template
    // is translated, not fuzzy, with the placeholders and markup of its English text.
    void reportCataloguesAreFinished_data() { cataloguesAreFinished_data(); }
    void reportCataloguesAreFinished()
    {
        QFETCH(QString, language);
        const QString folder = QFINDTESTDATA("../../../../resources/translations/gettext");
        QVERIFY(!folder.isEmpty());
        const QList<VtlTest::PoEntry> ids =
            VtlTest::poEntries(folder + QStringLiteral("/vantrel.pot"));
        QVERIFY(ids.size() > 300);
        QHash<QString, QString> englishTexts;
        for (const VtlTest::PoEntry& entry :
             VtlTest::poEntries(folder + QStringLiteral("/en_US.po")))
            englishTexts.insert(entry.msgid, entry.msgstr);
        QHash<QString, VtlTest::PoEntry> translated;
        for (const VtlTest::PoEntry& entry :
             VtlTest::poEntries(folder + QLatin1Char('/') + language + QStringLiteral(".po")))
            translated.insert(entry.msgid, entry);
        QStringList faults;
        for (const VtlTest::PoEntry& id : ids) {
            const VtlTest::PoEntry entry = translated.value(id.msgid);
            const QString english = englishTexts.value(id.msgid, id.msgid);
            if (entry.msgstr.isEmpty() || entry.fuzzy || entry.obsolete) {
                faults << id.msgid + QStringLiteral(": untranslated");
                continue;
            }
            const QStringList found = translationFaults(english, entry.msgstr);
            if (!found.isEmpty())
                faults << id.msgid + QStringLiteral(" -> ") + entry.msgstr + QStringLiteral(": ")
                        + found.join(QStringLiteral(", "));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The catalogue script gives every key its English text: a new key (unfinished) and a key
    // copied as its own translation alike, so a run of the script keeps the catalogues readable.
    void scriptGivesKeysEnglishTexts_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::newRow("en_GB") << "Vantrel_en_GB";
        QTest::newRow("en_US") << "Vantrel_en_US";
        QTest::newRow("de_DE") << "Vantrel_de_DE";
    }
    void scriptGivesKeysEnglishTexts()
    {
        QFETCH(QString, catalogue);
        const QString script = QFINDTESTDATA("../../../../scripts/update-translations");
        const QString path =
            QFINDTESTDATA("../../../../resources/translations/" + catalogue + ".ts");
        QVERIFY(!script.isEmpty() && !path.isEmpty());
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath("resources/translations"));
        const QString copy = root.path() + "/resources/translations/" + catalogue + ".ts";
        QFile original(path);
        QVERIFY(original.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(original.readAll());
        // Every key in turn as lupdate gives a new text (unfinished) and as a copy of itself.
        const QRegularExpression keyed(
            QStringLiteral("<source>([A-Za-z]+_[A-Za-z_]+)</source>\\s*<translation[^>]*?(?:/"
                           ">|>[^<]*</translation>)"));
        QString changed;
        int last = 0;
        int count = 0;
        QRegularExpressionMatchIterator it = keyed.globalMatch(text);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            const QString key = match.captured(1);
            changed += text.mid(last, match.capturedStart() - last);
            changed += count++ % 2 == 0
                ? QStringLiteral("<source>%1</source><translation type=\"unfinished\"/>").arg(key)
                : QStringLiteral("<source>%1</source><translation>%1</translation>").arg(key);
            last = match.capturedEnd();
        }
        changed += text.mid(last);
        QVERIFY(count > 20);
        QFile file(copy);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(changed.toUtf8());
        file.close();
        QVERIFY(!unreadableEntries(copy).isEmpty());

        QProcess run;
        run.start(QStringLiteral("python3"), {script, QStringLiteral("--no-lupdate"), root.path()});
        QVERIFY(run.waitForFinished(60000));
        QVERIFY2(run.exitCode() == 0, run.readAllStandardError().constData());
        const QStringList found = unreadableEntries(copy);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CagTranslator)
#include "tst_vtl15cagtranslator.moc"
