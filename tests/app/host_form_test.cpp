#include "app/host_form.h"

#include <gtest/gtest.h>

namespace calvessa {
namespace {

TEST(HostForm, SecondAddressGivesAdapterIndexOne) {
    const HostForm form({"192.168.1.20", "10.0.0.5"});
    EXPECT_EQ(form.initialSelection(), 0);
    EXPECT_FALSE(form.confirmsAtOnce());
    const HostChoice choice = form.Confirm(1);
    EXPECT_EQ(choice.localIp, "10.0.0.5");
    EXPECT_EQ(choice.adapterIndex, 1);
}

TEST(HostForm, NoAddressConfirmsAtOnceWithNothingChosen) {
    const HostForm form({});
    EXPECT_TRUE(form.confirmsAtOnce());
    EXPECT_EQ(form.initialSelection(), -1);
    const HostChoice choice = form.Confirm(form.initialSelection());
    EXPECT_EQ(choice.localIp, "");
    EXPECT_EQ(choice.adapterIndex, -1);
}

TEST(HostForm, SelectionOutsideTheListChoosesNothing) {
    const HostForm form({"127.0.0.1"});
    for (int selected : {-1, 1, 7}) {
        EXPECT_EQ(form.Confirm(selected).adapterIndex, -1) << selected;
        EXPECT_EQ(form.Confirm(selected).localIp, "") << selected;
    }
}

TEST(HostForm, CommandLineAddressMustBeOneOfTheMachines) {
    const HostForm form({"127.0.0.1", "192.168.7.9"});
    const auto choice = form.ChoiceFor("192.168.7.9");
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->adapterIndex, 1);
    EXPECT_FALSE(form.ChoiceFor("192.168.7.1").has_value());
    EXPECT_FALSE(form.ChoiceFor("").has_value());
}

}  // namespace
}  // namespace calvessa
