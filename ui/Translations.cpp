#include "Translations.h"

#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

namespace tipplomat {

namespace {

const QString kCatalogueFolder = QStringLiteral(":/translations");
const QString kCataloguePrefix = QStringLiteral("tipplomat_");
const QString kCatalogueSuffix = QStringLiteral(".qm");

// "de_AT.UTF-8@euro", "de-AT" -> "de_AT"; the language in lower case.
QString Normalised(QString language) {
    language = language.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    language.replace(QLatin1Char('-'), QLatin1Char('_'));
    const qsizetype separator = language.indexOf(QLatin1Char('_'));
    if (separator < 0)
        return language.toLower();
    return language.left(separator).toLower() + language.mid(separator);
}

bool IsEnglish(const QString &language) {
    return language == QLatin1String("en") || language == QLatin1String("c") ||
           language == QLatin1String("posix");
}

} // namespace

QString ChooseLanguage(const QStringList &uiLanguages, const QStringList &catalogues) {
    for (const QString &entry : uiLanguages) {
        const QString full = Normalised(entry);
        QString language = full.section(QLatin1Char('_'), 0, 0);
        if (language.isEmpty())
            continue;
        if (IsEnglish(language))
            return {};
        // Nynorsk and plain "Norwegian" readers read Bokmål far more easily than English.
        if (language == QLatin1String("no") || language == QLatin1String("nn"))
            language = QStringLiteral("nb");
        if (catalogues.contains(full))
            return full;
        if (catalogues.contains(language))
            return language;
    }
    return {};
}

QStringList QtCatalogueLanguages(const QString &language) {
    // Qt has no Bokmål catalogue; its Nynorsk one ("Merk alt", "Angra") reads to a Bokmål
    // reader as the right language, where English would not.
    if (language == QLatin1String("nb"))
        return {language, QStringLiteral("nn")};
    return {language};
}

bool LoadQtCatalogue(QTranslator &translator, const QString &language) {
    for (const QString &candidate : QtCatalogueLanguages(language)) {
        if (translator.load(QStringLiteral("qtbase_") + candidate, QtTranslationsFolder()))
            return true;
    }
    return false;
}

QStringList BuiltInLanguages() {
    QStringList languages;
    // The catalogues are resources in the program itself: no file system is read.
    const QStringList files =
        QDir(kCatalogueFolder).entryList({kCataloguePrefix + QLatin1Char('*')});
    for (const QString &file : files)
        languages += file.mid(kCataloguePrefix.size()).chopped(kCatalogueSuffix.size());
    return languages;
}

ProgramTranslations::ProgramTranslations(QCoreApplication &application)
    : m_language(ChooseLanguage(QLocale::system().uiLanguages(), BuiltInLanguages())) {
    if (m_language.isEmpty())
        return;
    if (m_program.load(kCataloguePrefix + m_language, kCatalogueFolder))
        application.installTranslator(&m_program);
    // Qt has no catalogue for some languages; its few texts then stay English.
    if (LoadQtCatalogue(m_qt, m_language))
        application.installTranslator(&m_qt);
}

} // namespace tipplomat
