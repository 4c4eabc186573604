#include "app/ui/main_menu.h"

#include <QAction>
#include <QMenu>

namespace calvessa {

MainMenu::MainMenu(QMenuBar& bar, const std::string& languageName) {
    //% "System"
    QMenu* system = bar.addMenu(qtTrId("IDM_SYSTEM"));
    //% "Device Connect"
    Add(*system, MenuCommand::DeviceConnect, qtTrId("IDM_32783"));
    //% "Setup"
    Add(*system, MenuCommand::Setup, qtTrId("IDM_32772"));
    //% "Alarm"
    Add(*system, MenuCommand::Alarm, qtTrId("IDM_32777"));
    //% "Calibration"
    Add(*system, MenuCommand::Calibration, qtTrId("IDM_32778"));
    //% "Factory"
    Add(*system, MenuCommand::Factory, qtTrId("IDM_32779"));

    //% "Data"
    QMenu* data = bar.addMenu(qtTrId("IDM_DATA"));
    const bool english = languageName == "English";
    const bool chinese = languageName == "Chinese";
    if (english) data->addSeparator();
    //% "Max/Min"
    Add(*data, MenuCommand::MaxMin, qtTrId("IDM_32780"));
    //% "History Data"
    Add(*data, MenuCommand::HistoryData, qtTrId("IDM_32781"));
    if (!english && !chinese) {
        //% "Chart"
        Add(*data, MenuCommand::Chart, qtTrId("IDM_32782"));
    }

    // A command on the menu bar itself, not a menu.
    //% "Language"
    QAction* language = bar.addAction(qtTrId("IDM_32875"));
    language->setEnabled(false);
    actions_[MenuCommand::Language] = language;

    //% "Help"
    QMenu* help = bar.addMenu(qtTrId("IDM_HELP"));
    //% "About CalvessaNet"
    Add(*help, MenuCommand::About, qtTrId("IDM_57664"));
}

QAction* MainMenu::Add(QMenu& menu, MenuCommand command, const QString& text) {
    QAction* action = menu.addAction(text);
    action->setEnabled(false);
    actions_[command] = action;
    return action;
}

QAction* MainMenu::action(MenuCommand command) const {
    const auto it = actions_.find(command);
    return it != actions_.end() ? it->second : nullptr;
}

}  // namespace calvessa
