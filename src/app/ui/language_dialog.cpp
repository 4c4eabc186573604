/*
 * Offers the known languages and, on OK, passes the selected text through the form to the caller's
 * string and the configuration file. Both are held by reference and must outlive the dialog.
 */
#include "app/ui/language_dialog.h"

#include <QLayout>
#include "app/language.h"

#include "app/ui/app_icon.h"
#include "ui_language_dialog.h"

namespace calvessa {

CLanguage::CLanguage(const ConfigFile& config, std::string& languageName, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::CLanguage>()),
      config_(config),
      languageName_(languageName) {
    ui_->setupUi(this);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setWindowIcon(AppIcon());
    // The names stay in their English form in every language.
    for (const LanguageEntry& entry : kLanguages) {
        ui_->languageList->addItem(
            QString::fromUtf8(entry.name.data(), static_cast<qsizetype>(entry.name.size())));
    }
    connect(ui_->okButton, &QPushButton::clicked, this, &CLanguage::OnOk);
}

CLanguage::~CLanguage() = default;

void CLanguage::showEvent(QShowEvent* event) {
    //% "Language"
    setWindowTitle(qtTrId("IDS_1"));
    //% "Soft  Language:"
    ui_->languageLabel->setText(qtTrId("IDS_2"));
    //% "OK"
    ui_->okButton->setText(qtTrId("IDS_3"));
    // Showing the dialog overwrites the caller's name with the saved one, so a choice that was
    // never written is lost here.
    languageName_ = config_.Language();
    ui_->languageList->setCurrentIndex(LanguageForm::SelectionFor(languageName_));
    QDialog::showEvent(event);
}

// When the form returns no name, the string and the file stay as they are, but the dialog still
// closes as accepted.
void CLanguage::OnOk() {
    saveFailed_ = false;
    if (auto name = form_.Confirm(ui_->languageList->currentText().toStdString())) {
        languageName_ = *name;
        saveFailed_ = !config_.WriteLanguage(*name);
    }
    accept();
}

}  // namespace calvessa
