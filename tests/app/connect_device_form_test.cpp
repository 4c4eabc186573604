/*
 * Drives ConnectDeviceForm as the dialog would: Open fills the rows from the discovered consoles
 * and the linked id, CheckBoxChanged alters the ticks, and Save gives the id to link. The cases
 * check that the rows are sorted, that at most one tick remains, and that the saved id comes from
 * the ticked row.
 */
#include "app/connect_device_form.h"

#include <gtest/gtest.h>

namespace calvessa {
namespace {

TEST(ConnectDeviceForm, RowsInMacOrderWithTheLinkedOneTickedAndSelected) {
    ConnectDeviceForm form;
    // Given out of order on purpose. BB:00 has no name, so its row shows the id instead.
    form.Open({{"BB:00", "", ""}, {"AA:00", "", "Roof"}, {"CC:00", "", "Shed"}}, "BB:00");
    ASSERT_EQ(form.rows().size(), 3u);
    const char* expected[][3] = {
        {"1", "AA:00", "Roof"}, {"2", "BB:00", "BB:00"}, {"3", "CC:00", "Shed"}};
    for (std::size_t i = 0; i < 3; ++i) {
        // Row numbers count from 1 while the index counts from 0.
        EXPECT_EQ(ConnectDeviceForm::RowNumber(i), expected[i][0]);
        EXPECT_EQ(form.rows()[i].deviceId, expected[i][1]);
        EXPECT_EQ(form.rows()[i].name, expected[i][2]);
        EXPECT_EQ(form.rows()[i].linked, i == 1);
    }
    // The index is that of the sorted rows: BB:00 came first in the input but stands at 1.
    EXPECT_EQ(form.selectedRow(), 1u);
    EXPECT_EQ(form.Save(), "BB:00");
}

TEST(ConnectDeviceForm, TickingASecondRowClearsTheFirstAndSavesTheSecond) {
    ConnectDeviceForm form;
    form.Open({{"AA:00", "", "Roof"}, {"BB:00", "", "Shed"}}, "AA:00");
    // Only row 1 is reported as changed; the form has to clear row 0 by itself.
    form.CheckBoxChanged(1, true);
    EXPECT_FALSE(form.rows()[0].linked);
    EXPECT_TRUE(form.rows()[1].linked);
    EXPECT_EQ(form.Save(), "BB:00");
}

TEST(ConnectDeviceForm, NothingTickedUnlinks) {
    struct Case {
        const char* what;
        std::vector<DeviceEntry> devices;
        const char* linked;
        bool clearLinkedBox;
    };
    // Three ways to end without a tick: no rows, rows without the linked console, and a tick taken
    // away. In each, the empty id means that no console is linked.
    const Case cases[] = {
        {"no console discovered", {}, "AA:00", false},
        {"linked console not among them", {{"BB:00", "", "Shed"}}, "AA:00", false},
        {"only ticked box cleared", {{"AA:00", "", "Roof"}}, "AA:00", true},
    };
    for (const Case& c : cases) {
        ConnectDeviceForm form;
        form.Open(c.devices, c.linked);
        if (c.clearLinkedBox) form.CheckBoxChanged(0, false);
        EXPECT_EQ(form.Save(), "") << c.what;
        EXPECT_EQ(form.savedDeviceId(), "") << c.what;
    }
}

TEST(ConnectDeviceForm, SaveLinksTheTickedRowsConsoleWhateverItsName) {
    struct Case {
        const char* what;
        std::vector<DeviceEntry> devices;
        std::size_t tick;
        const char* expected;
    };
    // The row decides, not its name. In the last case AA:00 is named "BB:00", so a search by the
    // shown name could save the wrong console.
    const Case cases[] = {
        {"name of 25 characters", {{"AA:00", "", "ABCDEFGHIJKLMNOPQRSTUVWXY"}}, 0, "AA:00"},
        {"two consoles of one name, the second",
         {{"AA:00", "", "Roof"}, {"BB:00", "", "Roof"}},
         1,
         "BB:00"},
        {"a name that is another console's id",
         {{"AA:00", "", "BB:00"}, {"BB:00", "", ""}},
         0,
         "AA:00"},
    };
    for (const Case& c : cases) {
        ConnectDeviceForm form;
        form.Open(c.devices, "");
        form.CheckBoxChanged(c.tick, true);
        EXPECT_EQ(form.Save(), c.expected) << c.what;
        EXPECT_EQ(form.savedDeviceId(), c.expected) << c.what;
    }
}

TEST(DeviceDisplayName, NameWhenKnownElseTheId) {
    const std::map<std::string, std::string> names{{"00:0E:C6:01:02:03", "Garden"}};
    EXPECT_EQ(DeviceDisplayName(names, "00:0E:C6:01:02:03"), "Garden");
    EXPECT_EQ(DeviceDisplayName(names, "00:0E:C6:0A:0B:0C"), "00:0E:C6:0A:0B:0C");
}

}  // namespace
}  // namespace calvessa
