// System → MQTT…: the broker, the login and the topics of the MQTT outlet. Test asks
// the broker on a worker whether it takes the connection and the login; Save keeps the
// settings in the configuration file and the outlet starts anew with them.
#pragma once

#include <QDialog>
#include <memory>

#include "app/background_work.h"
#include "app/mqtt_link.h"

namespace Ui {
class CMqtt;
}

namespace calvessa {

class CMqtt : public QDialog {
    Q_OBJECT
  public:
    CMqtt(MqttLink& link, BackgroundWork& work, QWidget* parent = nullptr);
    ~CMqtt() override;

    // The fields as settings.
    MqttSettings Fields() const;
    // Shows the answer of a Test: empty for a broker that took the login.
    void ShowTestResult(const std::string& problem);

  signals:
    // A Test's answer has been shown.
    void testFinished();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void OnTest();
    void OnSave();
    void ShowFields(const MqttSettings& settings);
    // The problem of the fields, shown; false when there is one.
    bool FieldsUsable();

    std::unique_ptr<Ui::CMqtt> ui_;
    MqttLink& link_;
    BackgroundWork& work_;
};

}  // namespace calvessa
