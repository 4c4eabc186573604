#include "app/ui/link_factory.h"

#include <QApplication>

#include "app/ui/main_window.h"
#include "app/ui/message_box_notifier.h"
#include "app/ui/station_shell.h"
#include "display/ui/dashboard_view.h"
#include "link/local_addresses.h"

namespace calvessa {

LinkFactory DefaultLinkFactory() {
    // The link's messages appear as message boxes; the notifier outlives the link.
    auto notifier = std::make_shared<MessageBoxNotifier>(qApp);
    // The factory made the station, so the dashboard knows what the link is.
    auto made = std::make_shared<StationShell*>(nullptr);

    LinkFactory factory;
    factory.listAddresses = [] {
        std::vector<std::string> texts;
        for (const LocalAddress& address : RefreshLocalAddresses()) texts.push_back(address.text);
        return texts;
    };
    factory.makeLink = [notifier, made](const DataFolder& folder, const HostChoice& host,
                                        const std::string& linkedMac) {
        auto station = std::make_unique<StationShell>(folder, host, linkedMac, *notifier);
        *made = station.get();
        return std::unique_ptr<ShellLink>(std::move(station));
    };
    factory.makeDashboard = [made](ShellLink&, CMainFrame& frame) -> QWidget* {
        auto* view = new CCalvessaView(**made);
        QObject::connect(view, &CCalvessaView::refreshCycle, &frame,
                         [view, &frame] { frame.UpdateStatusBar(view->notConnectedCycles()); });
        return view;
    };
    return factory;
}

}  // namespace calvessa
