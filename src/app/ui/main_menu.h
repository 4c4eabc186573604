// The main window's menu. Each command keeps the number the console software gives it
// and has one row in the table of main_menu.cpp; it stays disabled until the frame binds
// a handler to it (CMainFrame::BindCommand).
#pragma once

#include <QMenuBar>
#include <map>
#include <string>

class QAction;
class QMenu;
class QString;

namespace calvessa {

enum class MenuCommand : int {
    DeviceConnect = 32783,
    Setup = 32772,
    Alarm = 32777,
    Calibration = 32778,
    Factory = 32779,
    Mqtt = 32990,  // not a command of the console software: the MQTT outlet's dialog
    MaxMin = 32780,
    HistoryData = 32781,
    Chart = 32782,  // listed by some languages; nothing serves it
    Language = 32875,
    About = 57664,
};

class MainMenu {
  public:
    // Fills `bar` with the menus of `languageName`: English opens the data menu with a
    // separator, Chinese lists neither it nor the chart command, the other six end the
    // data menu with the chart command.
    MainMenu(QMenuBar& bar, const std::string& languageName);

    QAction* action(MenuCommand command) const;
    // An item at the end of the System menu, enabled, that no command number names.
    QAction* AddSystemItem(const QString& text);

  private:
    std::map<MenuCommand, QAction*> actions_;
    QMenu* system_ = nullptr;
};

}  // namespace calvessa
