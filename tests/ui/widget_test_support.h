// Helpers shared by the widget tests.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <functional>
#include <mutex>

#include "app/shell_link.h"
#include "common/notifier.h"
#include "support/recording_notifier.h"

namespace calvessa::testing {

// A link that records what the window asks of it.
class FakeLink final : public ShellLink {
  public:
    LinkStatus Status() override {
        std::lock_guard lock(mutex);
        return status;
    }
    std::vector<DeviceEntry> Devices() override {
        std::lock_guard lock(mutex);
        return devices;
    }
    std::string LinkedMac() override {
        std::lock_guard lock(mutex);
        return linkedMac;
    }
    bool ConnectDevice(const std::string& deviceId) override {
        std::lock_guard lock(mutex);
        connectCalls.push_back(deviceId);
        return connectSucceeds;
    }
    void RequestStop() override {
        std::lock_guard lock(mutex);
        stopRequested = true;
    }

    std::mutex mutex;
    LinkStatus status;
    std::vector<DeviceEntry> devices;
    std::string linkedMac;
    std::vector<std::string> connectCalls;
    bool connectSucceeds = true;  // false: as when the link stays busy past the gate wait
    bool stopRequested = false;
};

// Runs `act` on the modal dialog that the code under test opens next, once it shows.
inline void OnNextModal(std::function<void(QDialog&)> act) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act = std::move(act)] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            if (dialog->isVisible()) {
                timer->stop();
                timer->deleteLater();
                act(*dialog);
            }
        }
    });
    timer->start(10);
}

}  // namespace calvessa::testing
