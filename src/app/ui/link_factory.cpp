/*
 * Supplies the three functions with which the program lists addresses, opens the link and builds
 * the dashboard. The link has to come first: makeDashboard takes the link that makeLink returned
 * and ties the view's refresh signal to the frame's status bar.
 */
#include "app/ui/link_factory.h"

#include <QApplication>

#include "app/ui/main_window.h"
#include "app/ui/message_box_notifier.h"
#include "app/ui/station_shell.h"
#include "display/ui/dashboard_view.h"
#include "link/local_addresses.h"

namespace calvessa {

LinkFactory DefaultLinkFactory(std::string mqttUrl) {
    // The link's messages appear as message boxes; the notifier outlives the link.
    auto notifier = std::make_shared<MessageBoxNotifier>(qApp);

    LinkFactory factory;
    factory.listAddresses = [] {
        std::vector<std::string> texts;
        for (const LocalAddress& address : RefreshLocalAddresses()) texts.push_back(address.text);
        return texts;
    };
    // The shell receives only a reference to the notifier; the shared pointer captured here keeps
    // it alive, so this function or a copy must outlast the link.
    factory.makeLink = [notifier, mqttUrl](
                           const DataFolder& folder, const HostChoice& host,
                           const std::string& linkedMac) -> std::unique_ptr<ShellLink> {
        return std::make_unique<StationShell>(folder, host, linkedMac, *notifier, mqttUrl);
    };
    factory.makeDashboard = [](ShellLink& link, CMainFrame& frame) -> QWidget* {
        // The link is the station this factory made.
        auto* view = new CCalvessaView(static_cast<StationShell&>(link).dashboard());
        // With the frame as context, the connection ends when either object is destroyed.
        QObject::connect(view, &CCalvessaView::refreshCycle, &frame,
                         [view, &frame] { frame.UpdateStatusBar(view->notConnectedCycles()); });
        return view;
    };
    return factory;
}

}  // namespace calvessa
