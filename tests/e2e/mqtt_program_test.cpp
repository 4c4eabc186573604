// The real program, headless, against the console simulator and Debian's mosquitto
// broker, with the program's own timing and ports: the test runs in a network namespace
// of its own (see CMakeLists.txt), so that nothing else on the machine shares them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "console_simulator/console_simulator.h"
#include "publish/mqtt_messages.h"
#include "publish/si_readings.h"
#include "support/mosquitto_broker.h"
#include "support/temp_dir.h"
#include "support/wait_for.h"

extern char** environ;

namespace calvessa {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using testing::WaitFor;

constexpr const char* kMac = "02:00:00:00:00:01";

// The headless program as a service manager starts it; killed at the end if still there.
class ProgramProcess {
  public:
    ProgramProcess(const testing::TempDir& dir, const std::string& mqttUrl) {
        std::vector<std::string> argv{
            CALVESSA_EXECUTABLE,     "--headless", "--local-ip", "127.0.0.1", "--data-dir",
            (dir / "data").string(), "--mqtt",     mqttUrl};
        std::vector<std::string> env{"XDG_RUNTIME_DIR=" + (dir / "runtime").string(),
                                     "HOME=" + dir.path().string(), "PATH=/usr/bin:/bin"};
        std::vector<char*> args, envp;
        for (std::string& a : argv) args.push_back(a.data());
        for (std::string& e : env) envp.push_back(e.data());
        args.push_back(nullptr);
        envp.push_back(nullptr);
        out_ = dir / "stdout.txt";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&actions, 2, (dir / "stderr.txt").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), envp.data()) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~ProgramProcess() { End(SIGKILL); }
    bool Running() const { return pid_ > 0; }
    std::string Output() const { return testing::ReadFile(out_); }
    // The exit code after `signal`; -1 when it did not exit by itself.
    int End(int signal) {
        if (pid_ <= 0) return -1;
        ::kill(pid_, signal);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

  private:
    pid_t pid_ = -1;
    std::filesystem::path out_;
};

class MqttProgram : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(dir / "data");
        std::filesystem::create_directories(dir / "runtime");
        testing::WriteFile(
            dir / "data" / "QW8100.ini",
            "[Language]\nLanguage=English\n[Link]\nLink=" + std::string(kMac) + "\n");
        ASSERT_TRUE(broker.Start());
        sim::ConsoleOptions console;
        console.mac = kMac;
        console.historyRecords = 5;
        sim::SimulatorOptions options;
        options.consoles = {console};
        options.reconnectDelay = 200ms;
        simulator.emplace(options);
        std::string error;
        ASSERT_TRUE(simulator->Start(&error)) << error;
    }
    void TearDown() override {
        if (simulator) simulator->Stop();
    }

    // The console's readings now in SI units, when its clock stood still while they were
    // taken; else nothing.
    std::optional<SiReadings> SimulatorReadings() {
        sim::ConsoleState& state = simulator->Console(0).State();
        const auto clock = [&] { return *DateTimeBlock::Decode(*state.ReadBlock("DATETIME")); };
        const DateTimeBlock before = clock();
        const LiveRecord live = state.Live();
        const UnitSettings units = state.Setup().Units();
        const auto calibration = CalibrationBlock::Decode(*state.ReadBlock("CALIBRATION"));
        if (clock() != before) return std::nullopt;
        return ToSiReadings(live, units, calibration->luxPerWm2, before);
    }

    testing::TempDir dir;
    testing::MosquittoBroker broker;
    std::optional<sim::ConsoleSimulator> simulator;
    MqttSettings topics;
};

json ToJson(const SiReadings& si) { return json::parse(StateJson(si)); }

// A minute of the program's state messages, each compared with what the simulated
// console measured at the time the message names.
TEST_F(MqttProgram, AMinuteOfStateMessagesMatchesTheSimulatorsReadings) {
    testing::MqttSubscriber subscriber(broker.Port());
    ASSERT_TRUE(subscriber.Ready());
    ProgramProcess program(dir, broker.Url());
    ASSERT_TRUE(program.Running());
    const std::string state = StateTopic(topics, kMac);
    ASSERT_TRUE(subscriber.WaitForCount(state, 1, 60s)) << program.Output();
    const auto first = std::chrono::steady_clock::now();
    std::size_t seen = 0, compared = 0;
    while (std::chrono::steady_clock::now() - first < 61s) {
        if (!subscriber.WaitForCount(state, seen + 1, 30s)) break;
        const std::optional<SiReadings> expected = SimulatorReadings();
        const json got = json::parse(subscriber.On(state)[seen].payload);
        ++seen;
        if (!expected || ToJson(*expected)["time"] != got["time"]) continue;  // a second later
        EXPECT_EQ(got, ToJson(*expected));
        ++compared;
    }
    RecordProperty("states", static_cast<int>(seen));
    RecordProperty("compared", static_cast<int>(compared));
    EXPECT_GE(seen, 4u);  // a sweep every 16 s
    EXPECT_GE(compared + 1, seen);
    EXPECT_EQ(subscriber.Last(AvailabilityTopic(topics, kMac))->payload, "online");
    EXPECT_TRUE(subscriber.WaitForCount(
        DiscoveryTopic(topics, kMac, kSiReadings[kSiOutdoorTemperature]), 1));
    EXPECT_EQ(program.End(SIGTERM), 0);
    EXPECT_TRUE(subscriber.WaitForPayload(AvailabilityTopic(topics, kMac), "offline"));
    const std::string out = program.Output();
    EXPECT_NE(out.find("\nmqtt: connected\n"), std::string::npos) << out;
}

TEST_F(MqttProgram, AProgramKilledOutrightIsMarkedOfflineByItsLastWill) {
    testing::MqttSubscriber subscriber(broker.Port());
    ASSERT_TRUE(subscriber.Ready());
    ProgramProcess program(dir, broker.Url());
    const std::string availability = AvailabilityTopic(topics, kMac);
    ASSERT_TRUE(subscriber.WaitForPayload(availability, "online", 60s)) << program.Output();
    program.End(SIGKILL);  // no goodbye: only the broker can tell
    EXPECT_TRUE(subscriber.WaitForPayload(availability, "offline"));
    testing::MqttSubscriber late(broker.Port());
    ASSERT_TRUE(late.Ready());
    ASSERT_TRUE(late.WaitForPayload(availability, "offline"));
    EXPECT_TRUE(late.Last(availability)->retained);
}

}  // namespace
}  // namespace calvessa
