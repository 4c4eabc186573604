#include "app/ui/main_menu.h"

#include <QAction>
#include <QMenu>
#include <array>

namespace calvessa {

namespace {

enum class Menu { System, Data, Bar, Help };

// Every command of the menu, one row each, in menu order.
struct CommandRow {
    MenuCommand command;
    Menu menu;
    const char* trId;
};

constexpr std::array<CommandRow, 11> kCommands{{
    //% "Device Connect"
    {MenuCommand::DeviceConnect, Menu::System, QT_TRID_NOOP("IDM_32783")},
    //% "Setup"
    {MenuCommand::Setup, Menu::System, QT_TRID_NOOP("IDM_32772")},
    //% "Alarm"
    {MenuCommand::Alarm, Menu::System, QT_TRID_NOOP("IDM_32777")},
    //% "Calibration"
    {MenuCommand::Calibration, Menu::System, QT_TRID_NOOP("IDM_32778")},
    //% "Factory"
    {MenuCommand::Factory, Menu::System, QT_TRID_NOOP("IDM_32779")},
    //% "MQTT..."
    {MenuCommand::Mqtt, Menu::System, QT_TRID_NOOP("IDM_MQTT")},
    //% "Max/Min"
    {MenuCommand::MaxMin, Menu::Data, QT_TRID_NOOP("IDM_32780")},
    //% "History Data"
    {MenuCommand::HistoryData, Menu::Data, QT_TRID_NOOP("IDM_32781")},
    //% "Chart"
    {MenuCommand::Chart, Menu::Data, QT_TRID_NOOP("IDM_32782")},
    // A command on the menu bar itself, not a menu.
    //% "Language"
    {MenuCommand::Language, Menu::Bar, QT_TRID_NOOP("IDM_32875")},
    //% "About CalvessaNet"
    {MenuCommand::About, Menu::Help, QT_TRID_NOOP("IDM_57664")},
}};

}  // namespace

MainMenu::MainMenu(QMenuBar& bar, const std::string& languageName) {
    const bool english = languageName == "English";
    const bool chinese = languageName == "Chinese";
    //% "System"
    QMenu* system = bar.addMenu(qtTrId("IDM_SYSTEM"));
    system_ = system;
    //% "Data"
    QMenu* data = bar.addMenu(qtTrId("IDM_DATA"));
    if (english) data->addSeparator();
    QMenu* help = nullptr;  // after the language command, as the bar lists them

    for (const CommandRow& row : kCommands) {
        // Only the six other languages list the chart command; nothing serves it.
        if (row.command == MenuCommand::Chart && (english || chinese)) continue;
        const QString text = qtTrId(row.trId);
        QAction* action = nullptr;
        switch (row.menu) {
            case Menu::System:
                action = system->addAction(text);
                break;
            case Menu::Data:
                action = data->addAction(text);
                break;
            case Menu::Bar:
                action = bar.addAction(text);
                break;
            case Menu::Help:
                //% "Help"
                if (help == nullptr) help = bar.addMenu(qtTrId("IDM_HELP"));
                action = help->addAction(text);
                break;
        }
        action->setEnabled(false);
        actions_[row.command] = action;
    }
}

QAction* MainMenu::action(MenuCommand command) const {
    const auto it = actions_.find(command);
    return it != actions_.end() ? it->second : nullptr;
}

QAction* MainMenu::AddSystemItem(const QString& text) {
    system_->addSeparator();
    return system_->addAction(text);
}

}  // namespace calvessa
