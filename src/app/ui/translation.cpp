/*
 * Turns a language name into a table suffix, loads that table from the program's resources and
 * installs it, with Qt's own table for the same language beside it. Install gets the suffix from
 * TranslationFor, takes the old translators out and then loads; LocaleOf goes back from suffix to
 * locale for the toolkit's lookup. Two flags record which translators are installed, so Remove
 * takes out just those.
 */
#include "app/ui/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include "app/language.h"

namespace calvessa {

QString TranslationFor(const std::string& languageName, const QLocale& system) {
    if (const LanguageEntry* entry = FindLanguage(languageName)) {
        return QString::fromUtf8(entry->translation.data(),
                                 static_cast<qsizetype>(entry->translation.size()));
    }
    for (const LanguageEntry& entry : kLanguages) {
        const QLocale locale(
            QString::fromUtf8(entry.locale.data(), static_cast<qsizetype>(entry.locale.size())));
        // Only the language is compared, not the territory, and the first match in kLanguages
        // wins: a system set to es_MX can take the table listed for es_UY.
        if (locale.language() == system.language()) {
            return QString::fromUtf8(entry.translation.data(),
                                     static_cast<qsizetype>(entry.translation.size()));
        }
    }
    return QStringLiteral("en");
}

namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The locale of the table with file suffix `suffix`.
QLocale LocaleOf(const QString& suffix) {
    for (const LanguageEntry& entry : kLanguages)
        if (Text(entry.translation) == suffix) return QLocale(Text(entry.locale));
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

}  // namespace

QString ToolkitTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

ShellTranslation::~ShellTranslation() { Remove(); }

void ShellTranslation::Remove() {
    if (active_) QCoreApplication::removeTranslator(&translator_);
    if (toolkitActive_) QCoreApplication::removeTranslator(&toolkit_);
    active_ = toolkitActive_ = false;
}

bool ShellTranslation::Install(const std::string& languageName, const QLocale& system) {
    const QString suffix = TranslationFor(languageName, system);
    // The translators come out before load() replaces their contents. If the load below then
    // fails, the former table is already gone and the texts have none.
    Remove();
    if (!translator_.load(QStringLiteral(":/translations/calvessa_") + suffix)) return false;
    QCoreApplication::installTranslator(&translator_);
    active_ = true;
    installed_ = suffix;
    // The toolkit's own texts (standard buttons, the file dialog) in the same language,
    // from Qt's translations ("qtbase_de", "qtbase_zh_CN", "qtbase_es" for es_UY). Without
    // them they stay English, and the program's own texts are still translated.
    if (toolkit_.load(LocaleOf(suffix), QStringLiteral("qtbase"), QStringLiteral("_"),
                      ToolkitTranslationsFolder())) {
        QCoreApplication::installTranslator(&toolkit_);
        toolkitActive_ = true;
    }
    // A name that FindLanguage does not know leaves the default locale as it is, even though a
    // table was chosen from `system`.
    if (const LanguageEntry* entry = FindLanguage(languageName)) {
        QLocale::setDefault(QLocale(
            QString::fromUtf8(entry->locale.data(), static_cast<qsizetype>(entry->locale.size()))));
    }
    return true;
}

}  // namespace calvessa
