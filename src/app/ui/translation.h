// The user-interface language: the compiled translation tables are embedded in the
// program, one per language, and looked up by string number (qtTrId("IDS_<number>")).
#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>
#include <string>

namespace calvessa {

// The translation file suffix ("de", ...) for a saved language name. A name outside the
// eight leaves the choice to the system's language, and English stands in for a system
// language that has no table.
QString TranslationFor(const std::string& languageName, const QLocale& system);

// Where Qt's own translations are (Debian's qt6-translations-l10n puts them there).
QString ToolkitTranslationsFolder();

class ShellTranslation {
  public:
    ShellTranslation() = default;
    ~ShellTranslation();
    ShellTranslation(const ShellTranslation&) = delete;
    ShellTranslation& operator=(const ShellTranslation&) = delete;

    // Replaces the installed table with the one for `languageName`, beside Qt's own for
    // the same language, and makes its locale the default one. False when the program's
    // table is missing; Qt's may be missing.
    [[nodiscard]] bool Install(const std::string& languageName,
                               const QLocale& system = QLocale::system());

    const QString& installed() const { return installed_; }
    // The file of Qt's table in use, empty when there is none.
    QString toolkitFile() const { return toolkitActive_ ? toolkit_.filePath() : QString(); }

  private:
    void Remove();

    QTranslator translator_;
    QTranslator toolkit_;
    bool active_ = false;
    bool toolkitActive_ = false;
    QString installed_;
};

}  // namespace calvessa
