/*
 * Checks how the machine's addresses become the one to listen on. HostForm takes them in adapter
 * order and lists loopback addresses last. Confirm, given a list position, and ChoiceFor, given an
 * address, both return the address with its index in the original adapter order. An empty address
 * with index -1 means that nothing was chosen.
 */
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

TEST(HostForm, LoopbackAddressesComeLastSoPlainOkListensOnTheNetwork) {
    struct Case {
        const char* what;
        std::vector<std::string> adapterOrder;
        std::vector<std::string> listed;
        std::vector<int> adapterIndices;  // of each listed entry
    };
    const Case cases[] = {
        {"loopback first", {"127.0.0.1", "192.168.1.20"}, {"192.168.1.20", "127.0.0.1"}, {1, 0}},
        {"loopbacks among others keep their order",
         {"127.0.0.1", "10.0.0.5", "127.0.0.2", "192.168.1.20"},
         {"10.0.0.5", "192.168.1.20", "127.0.0.1", "127.0.0.2"},
         {1, 3, 0, 2}},
        {"only loopback", {"127.0.0.1", "127.0.0.2"}, {"127.0.0.1", "127.0.0.2"}, {0, 1}},
        {"no loopback", {"192.168.1.20", "10.0.0.5"}, {"192.168.1.20", "10.0.0.5"}, {0, 1}},
        // 128.x and 126.x are ordinary networks; only 127.0.0.0/8 is loopback.
        {"neighbours of 127/8",
         {"127.1.2.3", "128.0.0.1", "126.255.255.255"},
         {"128.0.0.1", "126.255.255.255", "127.1.2.3"},
         {1, 2, 0}},
    };
    for (const Case& c : cases) {
        const HostForm form(c.adapterOrder);
        EXPECT_EQ(form.addresses(), c.listed) << c.what;
        EXPECT_EQ(form.initialSelection(), 0) << c.what;
        for (std::size_t i = 0; i < c.listed.size(); ++i) {
            const HostChoice choice = form.Confirm(static_cast<int>(i));
            EXPECT_EQ(choice.localIp, c.listed[i]) << c.what;
            EXPECT_EQ(choice.adapterIndex, c.adapterIndices[i]) << c.what;
        }
    }
}

TEST(HostForm, CommandLineLoopbackKeepsItsAdapterIndex) {
    const HostForm form({"127.0.0.1", "192.168.7.9"});
    const auto choice = form.ChoiceFor("127.0.0.1");
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->localIp, "127.0.0.1");
    EXPECT_EQ(choice->adapterIndex, 0);
}

TEST(HostForm, NoAddressConfirmsAtOnceWithNothingChosen) {
    const HostForm form({});
    EXPECT_TRUE(form.confirmsAtOnce());
    EXPECT_EQ(form.initialSelection(), -1);
    // The -1 of an empty list goes straight back into Confirm, which must accept it.
    const HostChoice choice = form.Confirm(form.initialSelection());
    EXPECT_EQ(choice.localIp, "");
    EXPECT_EQ(choice.adapterIndex, -1);
}

TEST(HostForm, SelectionOutsideTheListChoosesNothing) {
    const HostForm form({"127.0.0.1"});
    // With one address only 0 is valid, so 1 is the first position past the end.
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
    // An address from the same network is not enough; it must equal a listed one.
    EXPECT_FALSE(form.ChoiceFor("192.168.7.1").has_value());
    EXPECT_FALSE(form.ChoiceFor("").has_value());
}

}  // namespace
}  // namespace calvessa
