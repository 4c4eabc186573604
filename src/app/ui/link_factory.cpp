#include "app/ui/link_factory.h"

#include <atomic>

#include "app/shell_link.h"
#include "app/ui/main_window.h"
#include "display/ui/dashboard_source.h"
#include "display/ui/dashboard_view.h"

namespace calvessa {

namespace {

// Stands in until the station session is wired in: never connected, no consoles.
class DetachedStation final : public ShellLink, public DashboardSource {
  public:
    LinkStatus Status() override { return {}; }
    std::vector<DiscoveredDevice> Devices() override { return {}; }
    std::string LinkedMac() override { return {}; }
    void ConnectDevice(const std::string&) override {}
    void RequestStop() override { stop_ = true; }

    void StartLink() override {}
    bool StopRequested() const override { return stop_; }
    void Rebuild(DashboardSnapshot&) override {}

  private:
    std::atomic<bool> stop_{false};
};

}  // namespace

LinkFactory DefaultLinkFactory() {
    LinkFactory factory;
    factory.listAddresses = [] { return std::vector<std::string>{}; };
    factory.makeLink = [](const DataFolder&, const HostChoice&, const std::string&) {
        return std::unique_ptr<ShellLink>(new DetachedStation);
    };
    factory.makeDashboard = [](ShellLink& link, CMainFrame& frame) -> QWidget* {
        // The factory made the link, so it knows what it is.
        auto* view = new CCalvessaView(static_cast<DetachedStation&>(link));
        QObject::connect(view, &CCalvessaView::refreshCycle, &frame,
                         [view, &frame] { frame.UpdateStatusBar(view->notConnectedCycles()); });
        return view;
    };
    return factory;
}

}  // namespace calvessa
