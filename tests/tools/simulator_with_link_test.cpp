// The PC's own block exchanges against a simulated console over loopback: the READ
// sweep fills the store, and the writes are confirmed and show in the next sweep.
#include <gtest/gtest.h>

#include "console_simulator/console_simulator.h"
#include "link/block_exchange.h"
#include "link/blocks.h"
#include "link/socket_link.h"
#include "tools/pc_stand_in.h"

namespace calvessa::sim {
namespace {

using AcceptedLink = calvessa::testing::SocketLink;

// Gives each test a started simulator with its connection already accepted and wrapped in a link,
// but with an empty store: a test must run ReadSweep before it reads a block.
struct LinkedConsole : ::testing::Test {
    void SetUp() override {
        SimulatorOptions o;
        o.ports.listen = pc.port;
        o.ports.console = 0;
        o.reconnectDelay = std::chrono::milliseconds(50);
        sim = std::make_unique<ConsoleSimulator>(o);
        ASSERT_TRUE(sim->Start());
        conn = pc.Accept().first;
        ASSERT_TRUE(conn.Valid());
        link = std::make_unique<AcceptedLink>(conn.Get(), std::chrono::milliseconds(kWaitMs));
    }

    // Decodes one block of the store as T. The result of Decode is dereferenced unchecked, so the
    // block must have been filled by a successful sweep and T must belong to Index.
    template <class T, std::size_t Index>
    T Read() {
        const auto bytes = data.Get<Index>();
        return *T::Decode(bytes);
    }

    // Members are destroyed in reverse order, so the link goes before the descriptor it uses, and
    // the simulator before the listener it connects to.
    PcListener pc;
    std::unique_ptr<ConsoleSimulator> sim;
    UniqueFd conn;
    std::unique_ptr<AcceptedLink> link;
    StationData data;
};

TEST_F(LinkedConsole, SweepFillsEveryBlockOfTheStore) {
    ASSERT_TRUE(ReadSweep(*link, data));
    // The extra parentheses keep the macro from splitting its argument at the comma between the
    // template arguments.
    EXPECT_EQ((Read<StationInfo, kAboutIndex>().macText), "02:00:00:00:00:01");
    const auto live = Read<LiveRecord, kLiveIndex>();
    EXPECT_NEAR(live.indoorTemperature, 21.0f, 3.0f);
    EXPECT_NE(live.windDirection, kNoWord);
    const auto clock = Read<DateTimeBlock, kDateTimeIndex>();
    EXPECT_GE(clock.year, 2024);
    EXPECT_EQ((Read<ExtremesRecord, kExtremesIndex>().indoorTemperatureMax.time.IsEmpty()), false);
}

TEST_F(LinkedConsole, ConfirmedSetupWriteShowsItsUnitsInTheNextSweep) {
    ASSERT_TRUE(ReadSweep(*link, data));
    // Taken before the unit changes, to be converted by hand below: 21.0 would have to read back
    // as about 69.8.
    const float celsius = Read<LiveRecord, kLiveIndex>().indoorTemperature;
    // A setup write carries five blocks together. Each is first copied from the sweep, so that
    // only the two fields changed below differ from what the console holds.
    SetupWritePayload p;
    p.dateTime = Read<DateTimeBlock, kDateTimeIndex>();
    p.backlight = Read<BacklightBlock, kBacklightIndex>();
    p.position = Read<PositionBlock, kPositionIndex>();
    p.upload = Read<UploadBlock, kUploadIndex>();
    p.setup = Read<SetupBlock, kSetupIndex>();
    p.setup.temperatureUnit = 1;
    p.upload.stationId = "STATION-7";
    const auto bytes = p.Encode();
    ASSERT_TRUE(WriteSetup(*link, std::span<const std::uint8_t, kSetupWriteSize>(bytes)));
    // The store still holds the old values after the write; only a new sweep brings in the
    // console's.
    ASSERT_TRUE(ReadSweep(*link, data));
    EXPECT_EQ(data.Units().temperatureUnit, 1);
    EXPECT_EQ((Read<UploadBlock, kUploadIndex>().stationId), "STATION-7");
    // The tolerance leaves room for rounding and for the temperature drifting between the two
    // sweeps.
    EXPECT_NEAR((Read<LiveRecord, kLiveIndex>().indoorTemperature), celsius * 1.8f + 32.0f, 0.5f);
}

TEST_F(LinkedConsole, FactoryClearMaxMinIsConfirmedAndTheOtherWritesToo) {
    FactoryBlock f;
    f.clearMaxMin = 1;
    f.deviceLanguage = kLanguageFrench;
    const auto factory = f.Encode();
    EXPECT_TRUE(WriteFactory(*link, std::span<const std::uint8_t, kFactorySize>(factory)));
    const auto alarm = AlarmBlock{}.Encode();
    EXPECT_TRUE(WriteAlarm(*link, std::span<const std::uint8_t, kAlarmSize>(alarm)));
    const auto calibration = CalibrationBlock{}.Encode();
    EXPECT_TRUE(
        WriteCalibration(*link, std::span<const std::uint8_t, kCalibrationSize>(calibration)));
    ASSERT_TRUE(ReadSweep(*link, data));
    // The factory block has a decoder of its own for the read form, so the fixture's Read, which
    // calls Decode, is not used.
    const auto read = FactoryBlock::DecodeRead(data.Get<kFactoryIndex>());
    EXPECT_EQ(read->deviceLanguage, kLanguageFrench);
}

}  // namespace
}  // namespace calvessa::sim
