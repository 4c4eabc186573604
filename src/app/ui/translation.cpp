/*
 * Picks an embedded translation table and registers it with the application. Install gets the
 * suffix from TranslationFor, takes out the earlier table and loads the new one; active_ tells
 * whether the translator is registered, so that it is removed only then.
 */
#include "app/ui/translation.h"

#include <QCoreApplication>

#include "app/language.h"

namespace calvessa {

QString TranslationFor(const std::string& languageName, const QLocale& system) {
    if (const LanguageEntry* entry = FindLanguage(languageName)) {
        return QString::fromUtf8(entry->translation.data(),
                                 static_cast<qsizetype>(entry->translation.size()));
    }
    // Only the language is compared, not the country: a de_AT system would match a de_DE entry.
    for (const LanguageEntry& entry : kLanguages) {
        const QLocale locale(
            QString::fromUtf8(entry.locale.data(), static_cast<qsizetype>(entry.locale.size())));
        if (locale.language() == system.language()) {
            return QString::fromUtf8(entry.translation.data(),
                                     static_cast<qsizetype>(entry.translation.size()));
        }
    }
    return QStringLiteral("en");
}

ShellTranslation::~ShellTranslation() {
    if (active_) QCoreApplication::removeTranslator(&translator_);
}

bool ShellTranslation::Install(const std::string& languageName, const QLocale& system) {
    const QString suffix = TranslationFor(languageName, system);
    // Taken out before load() replaces the translator's contents.
    if (active_) {
        QCoreApplication::removeTranslator(&translator_);
        active_ = false;
    }
    if (!translator_.load(QStringLiteral(":/translations/calvessa_") + suffix)) return false;
    QCoreApplication::installTranslator(&translator_);
    active_ = true;
    installed_ = suffix;
    // A name outside the list leaves the default locale as it was.
    if (const LanguageEntry* entry = FindLanguage(languageName)) {
        QLocale::setDefault(QLocale(
            QString::fromUtf8(entry->locale.data(), static_cast<qsizetype>(entry->locale.size()))));
    }
    return true;
}

}  // namespace calvessa
