// Writes the dashboard background picture: calvessa-make-background OUTPUT.png
#include <QGuiApplication>
#include <cstdio>

#include "background_art.h"

// Defaults Qt to the offscreen platform unless the environment names one, so painting needs no
// display, then saves the picture as RGB without alpha; exits 2 on wrong usage, 1 on a failed
// write.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    const QImage image = calvessa::DrawDashboardBackground().convertToFormat(QImage::Format_RGB888);
    if (!image.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
