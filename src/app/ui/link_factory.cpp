#include "app/ui/link_factory.h"

#include <QTimer>
#include <QWidget>

#include "app/shell_link.h"
#include "app/ui/main_window.h"

namespace calvessa {

namespace {

// Stands in until the station session is wired in: never connected, no consoles.
class DetachedLink final : public ShellLink {
public:
    LinkStatus Status() override { return {}; }
    std::vector<DiscoveredDevice> Devices() override { return {}; }
    std::string LinkedMac() override { return {}; }
    void ConnectDevice(const std::string&) override {}
    void RequestStop() override {}
};

// A blank 900 x 600 client area that drives the status bar every two seconds.
class BlankDashboard final : public QWidget {
public:
    explicit BlankDashboard(CMainFrame& frame) {
        setFixedSize(900, 600);
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this, &frame] {
            frame.UpdateStatusBar(cycles_);
            cycles_.CycleEnded();
        });
        timer->start(2000);
        frame.UpdateStatusBar(cycles_);
    }

private:
    NotConnectedCycles cycles_;
};

}  // namespace

LinkFactory DefaultLinkFactory() {
    LinkFactory factory;
    factory.listAddresses = [] { return std::vector<std::string>{}; };
    factory.makeLink = [](const DataFolder&, const HostChoice&, const std::string&) {
        return std::unique_ptr<ShellLink>(new DetachedLink);
    };
    factory.makeDashboard = [](ShellLink&, CMainFrame& frame) -> QWidget* {
        return new BlankDashboard(frame);
    };
    return factory;
}

}  // namespace calvessa
