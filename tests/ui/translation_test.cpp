// The program in every language it speaks: which language a session gets, English exactly as the
// program's own texts, and in every catalogue the rules a fixed dialog's translation must keep:
// every button shows one Alt+letter and a window's letters differ, every text fits the widget it
// stands in, every verdict fits the Result window, and an error still quotes what was typed.
//
// The session's languages come from the environment, which Qt reads once per process: each
// environment row runs this binary again as a child (kChildFlag) that reports what it chose.

#include "ChildRun.h"
#include "CoreText.h"
#include "UiFixture.h"

#include "ErrorBox.h"
#include "InfoWindow.h"
#include "MainWindow.h"
#include "ResultWindow.h"
#include "Translations.h"
#include "VerdictText.h"
#include "decimal4.h"
#include "errors.h"
#include "platform/Platform.h"
#include "verdict.h"

#include <QAbstractButton>
#include <QFile>
#include <QFontInfo>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

using tipplomat::Decimal4;
using tipplomat::VerdictRow;

namespace {

const char kChildFlag[] = "--report-language";

// Every language the program speaks besides English: the build's list (TIPPLOMAT_LANGUAGES).
const QStringList kLanguages =
    QString::fromLatin1(TIPPLOMAT_LANGUAGES).split(QLatin1Char(' '), Qt::SkipEmptyParts);

// The languages the program's catalogues are written for, the build's and those coming: the
// choice of a catalogue is tested against all of them, whichever the build carries.
const QStringList kCatalogueLanguages = {
    QStringLiteral("de"), QStringLiteral("nl"), QStringLiteral("da"), QStringLiteral("sv"),
    QStringLiteral("nb"), QStringLiteral("fi"), QStringLiteral("pl"), QStringLiteral("cs"),
    QStringLiteral("fr"), QStringLiteral("it"), QStringLiteral("es"), QStringLiteral("pt"),
    QStringLiteral("ro"), QStringLiteral("el"), QStringLiteral("hu"), QStringLiteral("sk"),
    QStringLiteral("sl"), QStringLiteral("hr"), QStringLiteral("bg"), QStringLiteral("et"),
    QStringLiteral("lv"), QStringLiteral("lt"), QStringLiteral("ru"), QStringLiteral("uk"),
    QStringLiteral("tr")};

// Every character that a catalogue's translations write, read from the catalogue itself (the
// test carries the .ts files as resources, on every platform).
QList<char32_t> CatalogueCharacters(const QString &language) {
    QFile file(QStringLiteral(":/catalogues/tipplomat_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QSet<char32_t> characters;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || (xml.name() != QLatin1String("translation") &&
                                      xml.name() != QLatin1String("numerusform")))
            continue;
        const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        // Format characters, such as the word joiner that keeps "g/l" on one line, take no
        // glyph: the shaper draws them as nothing, whatever the font.
        for (const char32_t character : text.toUcs4())
            if (character >= 0x20 && character != 0x7f &&
                QChar::category(character) != QChar::Other_Format)
                characters.insert(character);
    }
    QList<char32_t> sorted(characters.begin(), characters.end());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

// The child: what the program would choose in this environment, two texts that show which
// catalogues it installed (the program's and Qt's own), and the decimal symbol it reads.
int ReportLanguage(int argc, char **argv) {
    QCoreApplication application(argc, argv);
    const tipplomat::ProgramTranslations translations(application);
    std::printf(
        "%s|%s|%s|%c\n", translations.language().toUtf8().constData(),
        QCoreApplication::translate("tipplomat::GlyphButton", "&Close").toUtf8().constData(),
        QCoreApplication::translate("QLineEdit", "Select All").toUtf8().constData(),
        tipplomat::UserDecimalSeparator());
    return 0;
}

// The program's catalogue of `language` installed for as long as it lives; none for "en".
class Language {
public:
    explicit Language(const QString &language) {
        if (language == QLatin1String("en"))
            return;
        m_translator = std::make_unique<QTranslator>();
        m_loaded = m_translator->load(QStringLiteral("tipplomat_") + language,
                                      QStringLiteral(":/translations"));
        if (m_loaded)
            QCoreApplication::installTranslator(m_translator.get());
    }
    ~Language() {
        if (m_translator)
            QCoreApplication::removeTranslator(m_translator.get());
    }
    bool loaded() const { return !m_translator || (m_loaded && !m_translator->isEmpty()); }

private:
    std::unique_ptr<QTranslator> m_translator;
    bool m_loaded = false;
};

// The three windows, built after the language was installed, as the program builds them.
struct Windows {
    tipplomat::MainWindow main{'.'};
    tipplomat::ResultWindow result;
    tipplomat::InfoWindow info;

    QList<QWidget *> all() { return {&main, &result, &info}; }
};

// The letter that Alt presses with a caption ("N&ext" -> 'E'), or nothing; "&&" is a plain '&'.
QList<QChar> Mnemonics(const QString &text) {
    QList<QChar> letters;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) != QLatin1Char('&'))
            letters += text.at(i + 1).toUpper();
        ++i;
    }
    return letters;
}

QString WithoutMnemonic(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

// The room a button leaves its caption: its width less the frame, the margins and the glyph.
int CaptionRoom(const QAbstractButton &button) {
    const QStyle *style = button.style();
    QStyleOptionButton option;
    option.initFrom(&button);
    const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &button);
    const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, &option, &button);
    const int glyph = button.icon().isNull() ? 0 : button.iconSize().width() + 4;
    return button.width() - 2 * frame - margin - glyph;
}

bool IsSolid(const QWidget *widget) {
    const auto *text = qobject_cast<const QLabel *>(widget);
    return qobject_cast<const QLineEdit *>(widget) ||
           qobject_cast<const QAbstractButton *>(widget) ||
           qobject_cast<const QGroupBox *>(widget) || (text && !text->text().isEmpty());
}

// The width a label has up to the first field, button, box or text to its right in the same
// row, or up to its parent's edge.
int LabelRoom(const QLabel &label) {
    const QWidget *parent = label.parentWidget();
    const QRect place = label.geometry();
    int room = parent->width() - place.x();
    for (const QWidget *sibling : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QRect other = sibling->geometry();
        if (sibling != &label && IsSolid(sibling) && !sibling->isHidden() &&
            other.x() > place.x() && other.top() <= place.bottom() && other.bottom() >= place.top())
            room = std::min(room, other.x() - place.x());
    }
    return room;
}

// What of `widget`'s text does not fit, or an empty string. `english` is where the widget stands
// in English, which stays as it always was.
QString Overflow(QWidget *widget, const QRect &english) {
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        const QString caption = WithoutMnemonic(button->text());
        const int needed = button->fontMetrics().horizontalAdvance(caption);
        if (needed > CaptionRoom(*button))
            return QStringLiteral("button \"%1\": %2 px in %3")
                .arg(caption)
                .arg(needed)
                .arg(CaptionRoom(*button));
    } else if (auto *box = qobject_cast<QGroupBox *>(widget)) {
        // The caption stands in the frame's top line, between an indent and the frame's end.
        const int needed = box->fontMetrics().horizontalAdvance(box->title()) + 2 * 8;
        if (needed > box->width())
            return QStringLiteral("box \"%1\": %2 px in %3")
                .arg(box->title())
                .arg(needed)
                .arg(box->width());
    } else if (auto *label = qobject_cast<QLabel *>(widget)) {
        if (label->text().isEmpty())
            return {};
        if (label->property("autoSize").toBool()) {
            // The label has sized itself to its text: it must leave room for the field, button
            // or text beside it, or do no worse than the English; a wrapped text must stay
            // within the frames around it and clear of what stands below it.
            const QRect place = label->geometry();
            if (place.width() > LabelRoom(*label) && place.width() > english.width())
                return QStringLiteral("label \"%1\": %2 px in %3")
                    .arg(label->text())
                    .arg(place.width())
                    .arg(LabelRoom(*label));
            for (const QWidget *sibling :
                 label->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                const QRect other = sibling->geometry();
                if (sibling == label || sibling->isHidden())
                    continue;
                if (!IsSolid(sibling) && other.contains(english) && !other.contains(place))
                    return QStringLiteral("label \"%1\" leaves %2")
                        .arg(label->text(), sibling->objectName());
                if (IsSolid(sibling) && other.intersects(place) && !other.intersects(english))
                    return QStringLiteral("label \"%1\" runs into %2")
                        .arg(label->text(), sibling->objectName());
            }
            return {};
        }
        const QRect room = label->contentsRect();
        if (label->wordWrap()) {
            const int needed = label->heightForWidth(label->width());
            if (needed > label->height())
                return QStringLiteral("label \"%1\": %2 px high in %3")
                    .arg(label->text())
                    .arg(needed)
                    .arg(label->height());
        } else {
            const int needed =
                label->fontMetrics().horizontalAdvance(WithoutMnemonic(label->text()));
            if (needed > room.width())
                return QStringLiteral("label \"%1\": %2 px in %3")
                    .arg(label->text())
                    .arg(needed)
                    .arg(room.width());
        }
    }
    return {};
}

void AddLanguageColumn(bool withEnglish) {
    QTest::addColumn<QString>("language");
    if (withEnglish)
        QTest::newRow("en") << QStringLiteral("en");
    for (const QString &language : kLanguages)
        QTest::newRow(qPrintable(language)) << language;
}

// Where the label's word wrap breaks a line inside the figure and the unit that follows it
// ("3,45 g/" at the end of one line, "l." on the next), the lines it makes; empty where the
// figure and its unit, up to the next ordinary space, stand on one line. The label is laid out
// as QLabel draws plain text: the line width of its contents, Qt's word wrap.
QString FigureSplitAcrossLines(const QLabel &label, const QString &figure) {
    const QString text = label.text();
    const qsizetype start = text.indexOf(figure);
    if (start < 0)
        return QStringLiteral("the figure %1 is not in \"%2\"").arg(figure, text);
    qsizetype end = text.indexOf(QLatin1Char(' '), start);
    if (end < 0)
        end = text.size();
    QTextLayout layout(text, label.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    bool split = false;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label.contentsRect().width());
        const qsizetype lineEnd = line.textStart() + line.textLength();
        split = split || (lineEnd > start && lineEnd < end);
        lines += text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return split ? QStringLiteral("the figure and its unit split: \"%1\"")
                       .arg(lines.join(QStringLiteral("\" / \"")))
                 : QString();
}

} // namespace

class TranslationTest : public QObject {
    Q_OBJECT

    uitest::UiFixture fixture;

private slots:
    void init() { fixture.start(); }
    void cleanup() { UI_FIXTURE_CHECK(fixture); }

    void everyLanguageIsBuiltIn() {
        QStringList builtIn = tipplomat::BuiltInLanguages();
        builtIn.sort();
        QStringList expected = kLanguages;
        expected.sort();
        QCOMPARE(builtIn, expected);
    }

    void theFirstLanguageWithACatalogueWins_data() {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("chosen");
        const auto row = [](const char *name, const char *languages, const char *chosen) {
            QTest::newRow(name) << QString::fromLatin1(languages).split(QLatin1Char(','),
                                                                        Qt::SkipEmptyParts)
                                << QString::fromLatin1(chosen);
        };
        row("German", "de-DE,de-Latn-DE,de", "de");
        row("Austrian German", "de-AT,de-Latn-AT", "de");
        row("Swiss German, POSIX form", "de_CH.UTF-8", "de");
        row("English before German", "en-GB,en-Latn-GB,de,de-Latn-DE", "");
        row("German before English", "de,en-GB", "de");
        row("C locale", "C", "");
        row("nothing", "", "");
        row("Japanese alone", "ja-JP,ja-Jpan-JP,ja", "");
        row("Japanese, then Polish", "ja,ja-Jpan-JP,pl,pl-Latn-PL", "pl");
        row("Bokmål", "nb-NO", "nb");
        row("Nynorsk", "nn,nn-Latn-NO,nn-NO", "nb");
        row("Norwegian", "no,nb-Latn-NO", "nb");
        row("Windows display language", "cs-CZ", "cs");
        row("every other language", "sv-SE,nl-BE,da-DK,fi-FI", "sv");
        // Regional variants, as Windows (BCP 47) and as POSIX locales name them.
        row("Belgian French", "fr-BE,fr-Latn-BE", "fr");
        row("Swiss French", "fr_CH.UTF-8", "fr");
        row("Canadian French", "fr-CA", "fr");
        row("Swiss Italian", "it-CH", "it");
        row("Portuguese", "pt-PT,pt-Latn-PT", "pt");
        // The catalogue is Portuguese as written in Portugal, which Brazilians read well.
        row("Brazilian Portuguese", "pt-BR,pt-Latn-BR", "pt");
        row("Brazilian Portuguese, POSIX form", "pt_BR.UTF-8", "pt");
        row("Mexican Spanish", "es-MX", "es");
        row("Latin American Spanish", "es-419", "es");
        row("Austrian German, POSIX form", "de_AT.UTF-8@euro", "de");
        row("Belgian Dutch", "nl_BE.UTF-8", "nl");
        row("Finland Swedish", "sv-FI", "sv");
        row("Cypriot Greek", "el-CY", "el");
        row("Russian in Ukraine", "ru-UA", "ru");
        row("Ukrainian", "uk_UA.UTF-8", "uk");
        row("Russian, Cyrillic named", "ru-Cyrl-RU", "ru");
        row("Moldovan Romanian", "ro-MD", "ro");
        row("Bosnian Croatian", "hr-BA", "hr");
        row("Cypriot Turkish", "tr-CY", "tr");
        row("Estonian, Latvian, Lithuanian", "et-EE,lv-LV,lt-LT", "et");
        row("Bulgarian, Slovenian, Slovak, Hungarian", "bg-BG,sl-SI,sk-SK,hu-HU", "bg");
        row("Serbian, then Croatian", "sr-Latn-RS,hr-HR", "hr");
        row("Catalan, then Spanish", "ca-ES,es-ES", "es");
        row("Irish English before Greek", "en-IE,el-GR", "");
    }
    void theFirstLanguageWithACatalogueWins() {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, chosen);
        QCOMPARE(tipplomat::ChooseLanguage(uiLanguages, kCatalogueLanguages), chosen);
    }

    // Every language of the build: a regional variant of it, in either form, finds it.
    void everyBuiltLanguageIsFoundFromARegion_data() { AddLanguageColumn(false); }
    void everyBuiltLanguageIsFoundFromARegion() {
        QFETCH(QString, language);
        for (const QString &form : {QStringLiteral("%1-ZZ"), QStringLiteral("%1_ZZ.UTF-8@euro"),
                                    QStringLiteral("%1-Latn-ZZ")})
            QCOMPARE(
                tipplomat::ChooseLanguage({QStringLiteral("ja"), form.arg(language)}, kLanguages),
                language);
    }

    // Qt's own texts (the fields' context menu, the error box's OK): in the language where Qt
    // has a catalogue for it, and for Bokmål, Qt's Nynorsk where Qt has no Bokmål catalogue.
    void qtsOwnTextsFollowTheLanguage_data() { AddLanguageColumn(false); }
    void qtsOwnTextsFollowTheLanguage() {
        QFETCH(QString, language);
        QTranslator qt;
        const bool loaded = tipplomat::LoadQtCatalogue(qt, language);
        const bool own = QFile::exists(tipplomat::QtTranslationsFolder() +
                                       QStringLiteral("/qtbase_%1.qm").arg(language));
        if (language == QLatin1String("nb") && !own) {
            QVERIFY(loaded);
            QCOMPARE(qt.translate("QLineEdit", "Select All"), QStringLiteral("Merk alt"));
        } else {
            QCOMPARE(loaded, own);
        }
        if (!loaded) {
            qInfo("Qt has no catalogue for %s: its own few texts stay English",
                  qPrintable(language));
            return;
        }
        QVERIFY(!qt.translate("QLineEdit", "Select All").isEmpty());
        QVERIFY(qt.translate("QLineEdit", "Select All") != QLatin1String("Select All"));
    }

    void theSessionsEnvironmentChoosesTheLanguage_data() {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("language");
        const auto row = [](const char *name, const char *environment, const char *language) {
            QTest::newRow(name) << QString::fromUtf8(environment).split(QLatin1Char(' '))
                                << QString::fromUtf8(language);
        };
        row("LANG=C", "LANG=C", "");
        row("LANG German", "LANG=de_DE.UTF-8", "de");
        row("LANG Austrian", "LANG=de_AT.UTF-8", "de");
        row("LANG Swiss", "LANG=de_CH.UTF-8", "de");
        row("LANG English", "LANG=en_US.UTF-8", "");
        row("LANG Japanese", "LANG=ja_JP.UTF-8", "");
        row("LANG Danish", "LANG=da_DK.UTF-8", "da");
        row("LC_MESSAGES over LANG", "LANG=de_DE.UTF-8 LC_MESSAGES=pl_PL.UTF-8", "pl");
        row("LC_ALL over LC_MESSAGES", "LC_MESSAGES=pl_PL.UTF-8 LC_ALL=cs_CZ.UTF-8", "cs");
        row("LANGUAGE over LC_ALL", "LC_ALL=de_DE.UTF-8 LANGUAGE=fi", "fi");
        row("LANGUAGE English first", "LANG=de_DE.UTF-8 LANGUAGE=en_GB:de", "");
        row("LANGUAGE Japanese, then Dutch", "LANG=C LANGUAGE=ja:nl", "nl");
        row("LANGUAGE Swedish", "LANGUAGE=sv", "sv");
        row("LANGUAGE Bokmål", "LANGUAGE=nb_NO", "nb");
        row("LANGUAGE Nynorsk", "LANGUAGE=nn", "nb");
        row("LANGUAGE Norwegian", "LANGUAGE=no", "nb");
    }
    void theSessionsEnvironmentChoosesTheLanguage() {
#ifdef Q_OS_WIN
        QSKIP("Windows takes the language from the user's display language, not the environment");
#else
        QFETCH(QStringList, environment);
        QFETCH(QString, language);
        QStringList command{
            QStringLiteral("env"),         QStringLiteral("-u"),     QStringLiteral("LANGUAGE"),
            QStringLiteral("-u"),          QStringLiteral("LC_ALL"), QStringLiteral("-u"),
            QStringLiteral("LC_MESSAGES"), QStringLiteral("-u"),     QStringLiteral("LANG")};
        command += environment;
        const QString emulator = qEnvironmentVariable("TIPPLOMAT_TEST_EMULATOR");
        if (!emulator.isEmpty())
            command += emulator.split(QLatin1Char(' '));
        command << QCoreApplication::applicationFilePath() << QString::fromLatin1(kChildFlag);
        const ChildRun run = RunChild(command, 60000);
        QVERIFY(run.ended && run.exited);
        QCOMPARE(run.exitCode, 0);

        // What the child must have installed: the language's catalogue, and Qt's where Qt has
        // one for it (qtsOwnTextsFollowTheLanguage checks which that is).
        const Language program(language.isEmpty() ? QStringLiteral("en") : language);
        QTranslator qt;
        if (!language.isEmpty() && tipplomat::LoadQtCatalogue(qt, language))
            QCoreApplication::installTranslator(&qt);
        const QString expected = language + QLatin1Char('|') +
                                 QCoreApplication::translate("tipplomat::GlyphButton", "&Close") +
                                 QLatin1Char('|') +
                                 QCoreApplication::translate("QLineEdit", "Select All");
        QCoreApplication::removeTranslator(&qt);
        if (!language.isEmpty())
            QVERIFY(expected.section(QLatin1Char('|'), 1, 1) != QLatin1String("&Close"));
        // The decimal symbol depends on which locales the machine has compiled: not compared here.
        QCOMPARE(run.output.trimmed().section(QLatin1Char('|'), 0, 2), expected);
#endif
    }

    void englishIsTheProgramsOwnText_data() {
        QTest::addColumn<qint64>("count");
        for (const qint64 count :
             {qint64(980), qint64(0), qint64(-3911), qint64(4999), qint64(5000), qint64(8001),
              qint64(20000), qint64(34500), qint64(35001), qint64(50001), qint64(999999999)})
            QTest::newRow(qPrintable(QString::number(count))) << count;
    }
    void englishIsTheProgramsOwnText() {
        QFETCH(qint64, count);
        for (const char separator : {'.', ','}) {
            const tipplomat::Verdict core = tipplomat::ChooseVerdict(Decimal4{count}, separator);
            const tipplomat::Verdict shown =
                tipplomat::TranslatedVerdict(Decimal4{count}, separator);
            QCOMPARE(QString::fromStdString(shown.text), QString::fromStdString(core.text));
            QVERIFY(shown.picture == core.picture);
        }
    }

    void englishErrorsAreTheCoresOwn() {
        const tipplomat::EConvertError convert("a%1 &<b>x</b>\xc3\xa4");
        const tipplomat::EInvalidOp invalid;
        const tipplomat::EZeroDivide zeroDivide;
        const tipplomat::EOverflow overflow;
        for (const tipplomat::Exception *error :
             {static_cast<const tipplomat::Exception *>(&convert),
              static_cast<const tipplomat::Exception *>(&invalid),
              static_cast<const tipplomat::Exception *>(&zeroDivide),
              static_cast<const tipplomat::Exception *>(&overflow)})
            QCOMPARE(QString::fromStdString(tipplomat::MessageOf(*error)),
                     QString::fromStdString(error->message()));
    }

    void theCatalogueIsInstalledAndUsed_data() {
        AddLanguageColumn(false);
    }
    void theCatalogueIsInstalledAndUsed() {
        QFETCH(QString, language);
        const Language installed(language);
        QVERIFY(installed.loaded());
        Windows windows;
        // Every window shows its title in the language (the main window's is the program's name).
        QVERIFY(windows.result.windowTitle() != QLatin1String("Result"));
        auto *prompt = windows.main.findChild<QLabel *>(QStringLiteral("weightLabel"));
        QVERIFY(prompt);
        QVERIFY(prompt->text() != QLatin1String("Please enter your weight:"));
        // Each verdict, each error: translated, with the figure or the typed text written in.
        QSet<QString> verdicts;
        for (int row = 0; row <= int(VerdictRow::Drinker); ++row) {
            const QString text = tipplomat::VerdictText(VerdictRow(row), QStringLiteral("0,098"));
            QVERIFY2(text.contains(QLatin1String("0,098")), qPrintable(text));
            QVERIFY2(!text.contains(QLatin1String("for thousand")), qPrintable(text));
            verdicts.insert(text);
        }
        QCOMPARE(verdicts.size(), int(VerdictRow::Drinker) + 1);
        const QString typed = QStringLiteral("a%1 &<b>x</b>\u00e4");
        const QString message = QString::fromStdString(
            tipplomat::MessageOf(tipplomat::EConvertError(typed.toStdString())));
        QVERIFY2(message.contains(typed), qPrintable(message));
        QVERIFY2(!message.contains(QLatin1String("is not a valid")), qPrintable(message));
        QVERIFY(tipplomat::MessageOf(tipplomat::EInvalidOp()) != tipplomat::EInvalidOp().message());
        QVERIFY(tipplomat::MessageOf(tipplomat::EZeroDivide()) !=
                tipplomat::EZeroDivide().message());
        QVERIFY(tipplomat::MessageOf(tipplomat::EOverflow()) != tipplomat::EOverflow().message());
    }

    void everyButtonShowsItsOwnAltLetter_data() {
        AddLanguageColumn(true);
    }
    void everyButtonShowsItsOwnAltLetter() {
        QFETCH(QString, language);
        const Language installed(language);
        QVERIFY(installed.loaded());
        Windows windows;
        for (QWidget *window : windows.all()) {
            QSet<QChar> taken;
            for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
                const QList<QChar> letters = Mnemonics(button->text());
                QVERIFY2(
                    letters.size() == 1,
                    qPrintable(
                        QStringLiteral("%1: \"%2\"").arg(window->objectName(), button->text())));
                QVERIFY2(!taken.contains(letters.first()),
                         qPrintable(QStringLiteral("%1: Alt+%2 twice")
                                        .arg(window->objectName(), letters.first())));
                taken.insert(letters.first());
            }
            QVERIFY(!taken.isEmpty());
        }
    }

    void everyTextFitsItsWidget_data() {
        AddLanguageColumn(true);
    }
    void everyTextFitsItsWidget() {
        QFETCH(QString, language);
        // The English windows, as they stand: their sizes, and what each widget takes.
        QList<QSize> sizes;
        QHash<QString, QRect> englishPlaces;
        {
            Windows english;
            for (QWidget *window : english.all()) {
                sizes += window->size();
                for (QWidget *widget : window->findChildren<QWidget *>())
                    englishPlaces.insert(window->objectName() + widget->objectName(),
                                         widget->geometry());
            }
        }
        const Language installed(language);
        QVERIFY(installed.loaded());
        Windows windows;
        QStringList overflows;
        for (QWidget *window : windows.all()) {
            for (QWidget *widget : window->findChildren<QWidget *>()) {
                const QString overflow = Overflow(
                    widget, englishPlaces.value(window->objectName() + widget->objectName()));
                if (!overflow.isEmpty())
                    overflows += window->objectName() + QStringLiteral(": ") + overflow;
            }
        }
        QVERIFY2(overflows.isEmpty(), qPrintable(overflows.join(QLatin1Char('\n'))));
        // The windows keep the sizes of their forms in every language.
        const QList<QWidget *> all = windows.all();
        for (int i = 0; i < all.size(); ++i)
            QCOMPARE(all.at(i)->size(), sizes[i]);
    }

    void everyVerdictFitsTheResultWindow_data() {
        AddLanguageColumn(true);
    }
    void everyVerdictFitsTheResultWindow() {
        QFETCH(QString, language);
        const Language installed(language);
        QVERIFY(installed.loaded());
        tipplomat::ResultWindow window;
        auto *label = window.findChild<QLabel *>(QStringLiteral("verdictLabel"));
        QVERIFY(label);
        const QSize size = label->size();
        // The widest figure of each row, up to 10 characters, written with a comma.
        const qint64 widest[] = {-99999999, 7999, 19999, 34999, 49999, 999999999};
        for (int row = 0; row <= int(VerdictRow::Drinker); ++row) {
            const Decimal4 figure{widest[row]};
            QCOMPARE(int(tipplomat::ChooseVerdictRow(figure)), row);
            window.showVerdict(tipplomat::TranslatedVerdict(figure, ','));
            const int needed = label->heightForWidth(label->width());
            QVERIFY2(needed <= size.height(), qPrintable(QStringLiteral("needs %1 px of %2: %3")
                                                             .arg(needed)
                                                             .arg(size.height())
                                                             .arg(label->text())));
            QCOMPARE(label->size(), size);
        }
        // The figure and its unit on one line, for the widest figures and for figures of every
        // width in between: where a line breaks depends on the figure's width.
        QStringList splits;
        for (const qint64 units : {-99999999LL, 0LL, 5000LL, 8000LL, 12345LL, 20000LL, 34500LL,
                                   40000LL, 50000LL, 75000LL, 123456LL, 999999999LL}) {
            const Decimal4 figure{units};
            window.showVerdict(tipplomat::TranslatedVerdict(figure, ','));
            const QString split = FigureSplitAcrossLines(
                *label, tipplomat::FromCoreText(tipplomat::FormatDecimal4(figure, ',')));
            if (!split.isEmpty())
                splits += split;
        }
        QVERIFY2(splits.isEmpty(), qPrintable(splits.join(QLatin1Char('\n'))));
    }

    // Every character of the catalogue is in the font that each window's widgets resolve to, as
    // Qt found it on this machine: no box where a letter should be, in Greek and Cyrillic too.
    // The error box stands in the application's font (on Windows it is the system's own box).
    void everyLetterIsInTheWindowsFont_data() {
        AddLanguageColumn(false);
    }
    void everyLetterIsInTheWindowsFont() {
        QFETCH(QString, language);
        const QList<char32_t> characters = CatalogueCharacters(language);
        QVERIFY2(!characters.isEmpty(), "the catalogue is not built into the test");
        const Language installed(language);
        Windows windows;
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Tipplomat 2000"),
                        QStringLiteral("x"), QMessageBox::Ok);
        QHash<QString, QFont> fonts;
        QList<QWidget *> all = windows.all();
        all += &box;
        for (QWidget *window : all) {
            QList<QWidget *> widgets = window->findChildren<QWidget *>();
            widgets += window;
            for (QWidget *widget : widgets)
                fonts.insert(window->metaObject()->className() + QStringLiteral(": ") +
                                 QFontInfo(widget->font()).family(),
                             widget->font());
        }
        QStringList missing;
        for (auto font = fonts.cbegin(); font != fonts.cend(); ++font) {
            const QRawFont raw = QRawFont::fromFont(font.value());
            QVERIFY2(raw.isValid(), qPrintable(font.key()));
            QString lacking;
            for (const char32_t character : characters)
                if (!raw.supportsCharacter(character))
                    lacking += QString::fromUcs4(&character, 1);
            if (!lacking.isEmpty())
                missing += QStringLiteral("%1 (%2 resolved as %3) lacks \"%4\"")
                               .arg(font.key(), font.value().family(), raw.familyName(), lacking);
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
        qInfo("%s: %lld characters, in %s", qPrintable(language), qint64(characters.size()),
              qPrintable(QStringList(fonts.keys()).join(QStringLiteral(", "))));
    }

    // Alt with a letter of the language's own script clicks its button as a user's keyboard
    // delivers it: the key event of a Russian layout for Alt+д carries the text "д" and the key
    // code that Qt's XKB support gives the keysym Cyrillic_de, its upper case letter's code
    // point (Qt::Key 0x414); of a Greek layout for Alt+ε, "ε" and 0x395.
    void altWithALetterOfTheScriptClicksItsButton_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("key");
        QTest::newRow("Cyrillic") << QStringLiteral("&\u0414\u0430\u043b\u0435\u0435")
                                  << QStringLiteral("\u0434") << 0x0414;
        QTest::newRow("Cyrillic, not first")
            << QStringLiteral("\u041d\u043e\u0432\u044b\u0439 &\u0442\u0435\u0441\u0442")
            << QStringLiteral("\u0442") << 0x0422;
        QTest::newRow("Greek") << QStringLiteral("&\u0395\u03bd\u03c4\u03ac\u03be\u03b5\u03b9")
                               << QStringLiteral("\u03b5") << 0x0395;
        QTest::newRow("Latin with a diacritic")
            << QStringLiteral("&\u00c9tat") << QStringLiteral("\u00e9") << 0x00c9;
    }
    void altWithALetterOfTheScriptClicksItsButton() {
        QFETCH(QString, caption);
        QFETCH(QString, text);
        QFETCH(int, key);
        tipplomat::ResultWindow window;
        auto *button = window.findChild<QAbstractButton *>();
        QVERIFY(button);
        button->setText(caption);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QSignalSpy clicked(button, &QAbstractButton::clicked);
        QWidget *target = window.focusWidget() ? window.focusWidget() : &window;
        // Through Qt's own path for a keyboard's key: the shortcut override, then the press.
        // Another letter of the script clicks nothing; the button's own does.
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key(0x0416), QStringLiteral("\u0436"),
                            Qt::AltModifier);
        QCOMPARE(clicked.count(), 0);
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key(key), text, Qt::AltModifier);
        QCOMPARE(clicked.count(), 1);
    }
};

int main(int argc, char **argv) {
    if (argc >= 2 && std::strcmp(argv[1], kChildFlag) == 0)
        return ReportLanguage(argc, argv);
    QApplication application(argc, argv);
    TranslationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "translation_test.moc"
