// A copy of the shipped database with a console's rows, and the context the dialogs
// open with.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <string>

#include "app/ui/translation.h"
#include "expect_soon.h"
#include "history/history_context.h"
#include "records/sqlite.h"
#include "widget_test_support.h"

namespace calvessa::testing {

// Gives each test a private copy of the shipped database with two consoles, Garden and Roof, and a
// context that names Garden as the connected one. Tests first shape the data through Raw and
// InsertMinutes, then open a dialog on the context. A message box blocks the call that opens it,
// so AnswerNextMessage has to come before that call; the texts gather in messages in order.
class HistoryUiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(translation.Install("English"));
        ASSERT_TRUE(folder.isValid());
        path = std::filesystem::path(folder.path().toStdString()) / "QW8100.db";
        std::filesystem::copy_file(CALVESSA_SHIPPED_DATABASE, path);
        Raw("INSERT INTO Devices (IP, FILE_NAME, RECORD_COUNT, DEVNAME) VALUES "
            "('AA:BB:CC:DD:EE:FF', 0, 0, 'Garden'), ('11:22:33:44:55:66', 0, 0, 'Roof')");
        context.databasePath = path;
        // The same pairs in both directions; they have to agree with the rows just inserted into
        // Devices.
        context.deviceNames = {{"AA:BB:CC:DD:EE:FF", "Garden"}, {"11:22:33:44:55:66", "Roof"}};
        context.deviceIds = {{"Garden", "AA:BB:CC:DD:EE:FF"}, {"Roof", "11:22:33:44:55:66"}};
        context.currentDeviceId = "AA:BB:CC:DD:EE:FF";
        context.connected = true;
    }

    void Raw(const std::string& text) {
        sql::Connection c;
        ASSERT_TRUE(c.Open(path, sql::OpenMode::ExistingFile)) << c.LastError();
        ASSERT_TRUE(c.Execute(text.c_str())) << c.LastError();
    }

    // `count` rows of the garden console, one a minute from `first`, with the indoor
    // temperature running 200, 201, ... and a few other readings.
    void InsertMinutes(int count, const std::string& first = "2020-01-01 00:00") {
        // The recursion counts i from 0 to count - 1: a count of 3 gives 0, 1 and 2. The
        // temperature wraps after 250, so row 51 holds 200 again.
        Raw("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " +
            std::to_string(count - 1) +
            ") INSERT INTO Records (IP, TIME, IN_TEMP, IN_HUMI, OUT_TEMP, OUT_HUMI, WIND_SPEED, "
            "GUST_SPEED, DEW_POINT, WIND_CHILL, WIND_DIR, ABS_BARO, REL_BARO, RAIN_RATE, DAY_RAIN, "
            "WEEK_RAIN, MONTH_RAIN, YEAR_RAIN, SOLAR, HEAT_INDEX, UVI) SELECT 'AA:BB:CC:DD:EE:FF', "
            "strftime('%Y-%m-%d %H:%M', '" +
            first +
            "', '+' || i || ' minutes'), 200 + i % 51, 45, -32, 88, 12, 34, -50, -61, 270, 10132, "
            "10200, 0, 15, 102, 333, 4444, 123456, 255, 1000 FROM n");
    }

    // Answers the next message box with `button` and keeps its text.
    void AnswerNextMessage(QMessageBox::StandardButton button = QMessageBox::Ok) {
        // The button is captured by value because the handler runs after this function has
        // returned.
        OnNextModal([this, button](QDialog& dialog) {
            auto* box = qobject_cast<QMessageBox*>(&dialog);
            if (!box) return dialog.reject();
            messages.push_back(box->text());
            // Without the wanted button the box is rejected, so the blocked caller still gets
            // control back.
            if (QAbstractButton* b = box->button(button))
                b->click();
            else
                box->reject();
        });
    }

    ShellTranslation translation;
    QTemporaryDir folder;
    std::filesystem::path path;
    HistoryContext context;
    QStringList messages;
};

}  // namespace calvessa::testing
