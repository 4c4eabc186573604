// Chooses the user-interface language and saves it in the configuration file. The
// choice takes effect at the next start.
#pragma once

#include <QDialog>
#include <memory>
#include <string>

#include "app/config_file.h"
#include "app/language_form.h"

namespace Ui {
class CLanguage;
}

namespace calvessa {

class CLanguage : public QDialog {
    Q_OBJECT
  public:
    // `languageName` is the application's current language name; the dialog reads it
    // from the file on opening and rewrites it on OK.
    CLanguage(const ConfigFile& config, std::string& languageName, QWidget* parent = nullptr);
    ~CLanguage() override;

    // Set once the user confirmed with OK, even without a usable choice.
    bool confirmed() const { return form_.confirmed(); }
    // Set when the last OK chose a language that could not be written to the file; the
    // application's language name holds the choice all the same.
    bool saveFailed() const { return saveFailed_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void OnOk();

    std::unique_ptr<Ui::CLanguage> ui_;
    const ConfigFile& config_;
    std::string& languageName_;
    LanguageForm form_;
    bool saveFailed_ = false;
};

}  // namespace calvessa
