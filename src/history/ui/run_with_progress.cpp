/*
 * Small jobs run on the calling thread with a callback that does nothing; larger ones run on a
 * worker while a local event loop keeps the window alive.
 */
#include "history/ui/run_with_progress.h"

#include <QEventLoop>
#include <QMetaObject>
#include <QPointer>
#include <QProgressDialog>
#include <thread>

namespace calvessa {

void RunWithProgress(QWidget* parent, const QString& label, std::size_t steps,
                     const ProgressWork& work, std::size_t quickSteps) {
    if (steps < quickSteps) {
        work([](std::size_t) {});
        return;
    }
    QProgressDialog window(label, QString(), 0, static_cast<int>(steps), parent);
    window.setWindowModality(Qt::WindowModal);
    window.setCancelButton(nullptr);
    window.setMinimumDuration(0);
    window.show();
    QEventLoop loop;
    QPointer<QProgressDialog> shown(&window);
    // Declared last, so it is joined before the window and loop it refers to are destroyed.
    std::jthread worker([&] {
        work([&](std::size_t done) {
            QMetaObject::invokeMethod(
                &window,
                [shown, done] {
                    if (shown) shown->setValue(static_cast<int>(done));
                },
                Qt::QueuedConnection);
        });
        // Being queued, a quit sent before exec() starts still ends the loop.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace calvessa
