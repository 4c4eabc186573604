// Receives the addresses that the program asks the desktop to open, in place of the
// user's browser.
#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

namespace calvessa::testing {

class UrlCatcher : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> opened;
  public slots:
    void Open(const QUrl& url) { opened << url; }
};

}  // namespace calvessa::testing
