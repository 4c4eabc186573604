#include "app/local_address_setting.h"

#include <gtest/gtest.h>

namespace calvessa {
namespace {

using Kind = LocalAddressSetting::Kind;

struct SettingCase {
    const char* text;
    bool accepted;
    Kind kind;
};

void PrintTo(const SettingCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class LocalAddressSettingTest : public ::testing::TestWithParam<SettingCase> {};

TEST_P(LocalAddressSettingTest, TellsAnAddressFromAnInterfaceAndRefusesEverythingElse) {
    const SettingCase& c = GetParam();
    const auto setting = ParseLocalAddressSetting(c.text);
    ASSERT_EQ(setting.has_value(), c.accepted);
    if (!setting) return;
    EXPECT_EQ(setting->kind, c.kind);
    EXPECT_EQ(setting->text, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LocalAddressSettingTest,
    ::testing::Values(
        SettingCase{"192.168.1.20", true, Kind::Address},
        SettingCase{"127.0.0.1", true, Kind::Address}, SettingCase{"eth0", true, Kind::Interface},
        SettingCase{"wlp3s0", true, Kind::Interface},
        SettingCase{"br-lan.10", true, Kind::Interface},
        // A mistyped address is not taken for an interface's name.
        SettingCase{"192.168.1.256", false, Kind::Address},
        SettingCase{"10.0.0", false, Kind::Address}, SettingCase{"", false, Kind::Address},
        SettingCase{"abcdefghijklmnop", false, Kind::Address},  // 16 characters
        SettingCase{"eth 0", false, Kind::Address}, SettingCase{"../eth0", false, Kind::Address},
        SettingCase{"eth0:1", false, Kind::Address}, SettingCase{"..", false, Kind::Address}));

TEST(LookUpInterface, FindsLoopbacksAddressAndNoInterfaceThatIsNotThere) {
    const InterfaceState lo = LookUpInterface("lo");
    EXPECT_TRUE(lo.exists);
    EXPECT_EQ(lo.ipv4, "127.0.0.1");
    const InterfaceState missing = LookUpInterface("nosuch9");
    EXPECT_FALSE(missing.exists);
    EXPECT_EQ(missing.ipv4, "");
}

}  // namespace
}  // namespace calvessa
