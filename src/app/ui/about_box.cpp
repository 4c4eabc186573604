#include "app/ui/about_box.h"

#include <QDesktopServices>
#include <QMouseEvent>

#include <QLabel>
#include <QLayout>

#include "app/command_line.h"
#include "app/ui/app_icon.h"
#include "ui_about_box.h"

namespace calvessa {

QUrl WebAddressFor(const QString& web) {
    const QString text = web.trimmed();
    if (text.isEmpty()) return {};
    const QUrl url = QUrl::fromUserInput(text);
    if (!url.isValid() || url.host().isEmpty()) return {};
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) return {};
    return url;
}

CAboutDlg::CAboutDlg(const std::string& web, const std::string& copyright, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::CAboutDlg>()) {
    ui_->setupUi(this);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setWindowIcon(AppIcon());
    ui_->iconLabel->setPixmap(AppIcon().pixmap(48, 48));
    // The texts come from the configuration file and the tables: never markup, so a
    // "<" in them is shown, and a crafted value cannot pull in pictures or links.
    for (QLabel* label : {ui_->versionLabel, ui_->copyrightLabel, ui_->visitLabel, ui_->webLabel})
        label->setTextFormat(Qt::PlainText);
    //% "About"
    setWindowTitle(qtTrId("IDS_124"));
    //% "CalvessaNet 3.0"
    ui_->versionLabel->setText(qtTrId("IDS_164"));
    // The build's own version, the same line as --version prints.
    ui_->programVersionLabel->setText(QString::fromStdString(VersionText()));
    //% "Please visit:"
    ui_->visitLabel->setText(qtTrId("IDS_163"));
    //% "OK"
    ui_->okButton->setText(qtTrId("IDS_3"));

    ui_->copyrightLabel->setText(QString::fromStdString(copyright));
    ui_->copyrightLabel->setVisible(!copyright.empty());

    const QString webText = QString::fromStdString(web);
    ui_->webLabel->setText(webText);
    ui_->visitLabel->setVisible(!web.empty());
    ui_->webLabel->setVisible(!web.empty());
    url_ = WebAddressFor(webText);
    if (!url_.isEmpty()) {
        // Looks like a link; the label lets the press through to the dialog.
        ui_->webLabel->setStyleSheet(QStringLiteral("color: #1a5fb4; text-decoration: underline;"));
        ui_->webLabel->setCursor(Qt::PointingHandCursor);
    }
}

CAboutDlg::~CAboutDlg() = default;

void CAboutDlg::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && !url_.isEmpty() && ui_->webLabel->isVisible() &&
        ui_->webLabel->geometry().contains(event->position().toPoint(), /*proper=*/true)) {
        QDesktopServices::openUrl(url_);
    }
    QDialog::mousePressEvent(event);
}

}  // namespace calvessa
