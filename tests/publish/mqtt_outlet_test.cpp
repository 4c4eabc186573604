// The MQTT outlet against Debian's mosquitto broker, started by each test on a free
// loopback port. The link's calls are made by the test; a subscriber with the same
// client library checks what reaches the broker.
#include "publish/mqtt_outlet.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <set>

#include "common/raw_conversions.h"
#include "link/blocks.h"
#include "support/mosquitto_broker.h"
#include "support/temp_dir.h"
#include "support/wait_for.h"

namespace calvessa {

// The tests' hand on the outlet's queue.
class MqttOutletInspector {
  public:
    // A sweep handed over for `deviceId` whatever the outlet knows of its connection.
    static void HandOverSweep(MqttOutlet& outlet, const std::string& deviceId,
                              const StationData& data) {
        // Goes round SweepFinished, so the event enters the queue even after a drop, with the
        // readings as they are at this moment.
        outlet.Push(MqttOutlet::SweepEvent{deviceId, data.Snapshot()});
    }
};

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using testing::MosquittoBroker;
using testing::MqttSubscriber;
using testing::WaitFor;

constexpr const char* kGarden = "02:00:00:00:00:01";
constexpr const char* kRoof = "02:00:00:00:00:02";

// A sweep without failed blocks. It carries no readings: the outlet takes those from the
// StationData, so a test sets them before reporting the sweep.
SweepReport GoodSweep() {
    SweepReport r;
    r.gateOpened = r.connected = true;
    return r;
}

// What the outlet told the user, for conditions to wait on.
class Lines {
  public:
    // An attention line goes into both lists. All() therefore holds the whole sequence, and All()
    // equal to Attention() means that every line was one for the user to act on.
    void Add(MqttReportKind kind, const std::string& line) {
        std::lock_guard lock(mutex_);
        lines_.push_back(line);
        if (kind == MqttReportKind::Attention) attention_.push_back(line);
    }
    std::vector<std::string> All() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    // Those only the user can put right (the window shows them in a box).
    std::vector<std::string> Attention() const {
        std::lock_guard lock(mutex_);
        return attention_;
    }
    std::size_t Count(const std::string& line) const {
        // Counts in a copy. All() takes the lock itself, and the mutex is not recursive, so
        // locking here as well would deadlock.
        const auto all = All();
        return static_cast<std::size_t>(std::count(all.begin(), all.end(), line));
    }
    // Compares only the start, since the rest of a line may hold a delay or a reason from the
    // system.
    bool Has(const std::string& start) const {
        for (const std::string& l : All())
            if (l.starts_with(start)) return true;
        return false;
    }

  private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    std::vector<std::string> attention_;
};

// Ends each line with a newline, so one comparison checks wording, order and number of lines.
std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) all += l + "\n";
    return all;
}

class MqttOutletTest : public ::testing::Test {
  protected:
    // The about block supplies the model and versions that the configs are expected to carry.
    void SetUp() override { SetAbout("QW8100", "2.1.7", "1.3"); }

    void StartBroker() { StartBroker(MosquittoBroker::Options{}); }
    void StartBroker(MosquittoBroker::Options options) {
        // The address is read after the broker has started and goes into the settings, so this
        // must run before StartOutlet. A test that wants another address, such as the TLS one,
        // overrides it after this call.
        broker = std::make_unique<MosquittoBroker>(std::move(options));
        ASSERT_TRUE(broker->Start());
        settings.url = broker->Url();
    }

    MqttOutletHooks Hooks() {
        MqttOutletHooks hooks;
        // The outlet may ask for a name while the test renames the console, hence the mutex. An
        // unknown id gives an empty name, and the config then shows the id instead.
        hooks.deviceName = [this](const std::string& id) {
            std::lock_guard lock(namesMutex);
            const auto it = names.find(id);
            return it == names.end() ? std::string() : it->second;
        };
        hooks.report = [this](MqttReportKind kind, const std::string& line) {
            lines.Add(kind, line);
        };
        hooks.linkedMac = kGarden;
        // Short delays, so that several retries fit into one test. Some tests expect them
        // literally: 50 ms appears in the lines as "0.05 s".
        hooks.timing.firstRetry = 50ms;
        hooks.timing.longestRetry = 400ms;
        hooks.timing.answerWait = 1s;
        hooks.timing.step = 20ms;
        return hooks;
    }

    void StartOutlet() { outlet = std::make_unique<MqttOutlet>(data, settings, Hooks()); }

    void SetAbout(const std::string& model, const std::string& software,
                  const std::string& hardware) {
        StationInfo info;
        info.model = model;
        info.softwareVersion = software;
        info.hardwareVersion = hardware;
        ASSERT_TRUE(data.ApplyBlock(kAboutIndex, info.Encode()));
    }
    void SetLive(const LiveRecord& live) {
        ASSERT_TRUE(data.ApplyBlock(kLiveIndex, live.Encode()));
    }

    void Rename(const std::string& id, const std::string& name) {
        std::lock_guard lock(namesMutex);
        names[id] = name;
    }

    // Connects a console and sweeps once.
    void Online(const std::string& id) {
        // The order matters: a sweep reported while no console is connected is not published.
        outlet->Connected(id, "127.0.0.2");
        outlet->SweepFinished(GoodSweep());
    }

    MqttSettings Subscribed() const { return settings; }
    std::string State(const std::string& id) const { return StateTopic(settings, id); }
    std::string Availability(const std::string& id) const {
        return AvailabilityTopic(settings, id);
    }
    std::string Config(const std::string& id, SiReadingIndex i) const {
        return DiscoveryTopic(settings, id, kSiReadings[i]);
    }

    // Destroyed in reverse order. The outlet goes first, while the broker can still take its last
    // "offline" and while the data, the lines and the names that its hooks use still exist. Keep
    // the outlet last.
    StationData data;
    MqttSettings settings;
    Lines lines;
    std::mutex namesMutex;
    std::map<std::string, std::string> names{{kGarden, "Garden"}};
    std::unique_ptr<MosquittoBroker> broker;
    std::unique_ptr<MqttOutlet> outlet;
};

TEST_F(MqttOutletTest, EveryReadingHasAConfigWithEveryKeyAndEachConsoleOneDevice) {
    StartBroker();
    MqttSubscriber subscriber(broker->Port());
    ASSERT_TRUE(subscriber.Ready());
    StartOutlet();
    Online(kGarden);
    // The UV index config is taken as the sign that the console's other configs are there, which
    // needs it to be the last one sent.
    ASSERT_TRUE(subscriber.WaitForCount(Config(kGarden, kSiUvIndex), 1));
    // Changed before the second console comes online: each set of configs must keep the model and
    // version of its own console.
    SetAbout("QW8200", "3.0.1", "2.0");
    Online(kRoof);  // the link moves to a second console
    ASSERT_TRUE(subscriber.WaitForCount(Config(kRoof, kSiUvIndex), 1));

    // Outside the loop, so a unique_id used by both consoles counts as a duplicate. The set of
    // devices is made anew for each console and must end with one entry.
    std::set<std::string> uniqueIds;
    for (const auto& [id, model, software, name] :
         {std::tuple{kGarden, "QW8100", "2.1.7", "Garden"},
          std::tuple{kRoof, "QW8200", "3.0.1", kRoof}}) {
        std::set<std::string> devices;
        for (std::size_t i = 0; i < kSiReadingCount; ++i) {
            const SiReadingInfo& reading = kSiReadings[i];
            const auto message = subscriber.Last(Config(id, static_cast<SiReadingIndex>(i)));
            ASSERT_TRUE(message) << reading.key;
            const json c = json::parse(message->payload, nullptr, false);
            ASSERT_FALSE(c.is_discarded()) << message->payload;
            EXPECT_EQ(c["name"], reading.name);
            EXPECT_TRUE(uniqueIds.insert(c["unique_id"].get<std::string>()).second);
            EXPECT_EQ(c["state_topic"], State(id));
            EXPECT_EQ(c["value_template"], "{{ value_json." + std::string(reading.key) + " }}");
            EXPECT_EQ(c["availability_topic"], Availability(id));
            EXPECT_EQ(c["payload_available"], "online");
            EXPECT_EQ(c["payload_not_available"], "offline");
            EXPECT_GT(c["expire_after"].get<int>(), 16);
            EXPECT_EQ(c["state_class"], reading.stateClass);
            EXPECT_EQ(c["unit_of_measurement"], reading.unit);
            // Read with a default, because a reading without a device class has no such key and
            // its table entry is empty.
            EXPECT_EQ(c.value("device_class", ""), reading.deviceClass) << reading.key;
            const json& d = c["device"];
            devices.insert(d["identifiers"].dump());
            EXPECT_EQ(d["name"], name);
            EXPECT_EQ(d["model"], model);
            EXPECT_EQ(d["sw_version"], software);
            EXPECT_EQ(d["connections"][0][1], id);
        }
        EXPECT_EQ(devices.size(), 1u) << id;
    }
    EXPECT_EQ(uniqueIds.size(), 2 * kSiReadingCount);
}

TEST_F(MqttOutletTest, StateHoldsSiValuesOfTheBlocksAndNullForEveryMissingMarker) {
    StartBroker();
    MqttSubscriber subscriber(broker->Port());
    ASSERT_TRUE(subscriber.Ready());
    // The console works in its own units and the state must be in SI. 70.7 °F is (70.7 − 32) × 5/9
    // = 21.5 °C, 29.92 inHg is 1013.21 hPa, 36 km/h is 10 m/s and 1 inch is 25.4 mm.
    SetupBlock setup;
    setup.temperatureUnit = kFahrenheit;
    setup.pressureUnit = kInHg;
    setup.windUnit = kKmPerHour;
    setup.rainUnit = kInches;
    ASSERT_TRUE(data.ApplyBlock(kSetupIndex, setup.Encode()));
    DateTimeBlock clock;
    clock.year = 2026, clock.month = 7, clock.day = 4, clock.hour = 13, clock.minute = 2,
    clock.second = 50;
    ASSERT_TRUE(data.ApplyBlock(kDateTimeIndex, clock.Encode()));
    LiveRecord live;  // every field starts as its marker
    live.outdoorTemperature = 70.7f;
    live.relativePressure = 29.92f;
    live.windSpeed = 36.0f;
    live.dailyRain = 1.0f;
    live.outdoorHumidity = 0;  // a reading, not a marker
    SetLive(live);
    StartOutlet();
    Online(kGarden);
    ASSERT_TRUE(subscriber.WaitForCount(State(kGarden), 1));

    const json state = json::parse(subscriber.Last(State(kGarden))->payload);
    EXPECT_EQ(state["time"], "2026-07-04T13:02:50");
    EXPECT_EQ(state["outdoor_temperature"], 21.5);
    EXPECT_EQ(state["relative_pressure"], 1013.21);
    EXPECT_EQ(state["wind_speed"], 10.0);
    EXPECT_EQ(state["daily_rain"], 25.4);
    EXPECT_EQ(state["outdoor_humidity"], 0);
    for (const char* missing :
         {"indoor_temperature", "indoor_humidity", "dew_point", "wind_chill", "heat_index",
          "absolute_pressure", "gust_speed", "wind_direction", "weekly_rain", "monthly_rain",
          "yearly_rain", "illuminance", "irradiance", "uv_index"}) {
        // Asserted before the access: the JSON object is const, and operator[] on a const object
        // must not be given a key it lacks.
        ASSERT_TRUE(state.contains(missing)) << missing;
        EXPECT_TRUE(state[missing].is_null()) << missing << " = " << state[missing];
    }
    EXPECT_EQ(state.size(), kSiReadingCount + 1);
}

// A subscriber that comes later (Home Assistant after its own restart) must find
// everything: configs, state and availability are all retained.
TEST_F(MqttOutletTest, ALateSubscriberFindsConfigsStateAndAvailabilityRetained) {
    StartBroker();
    {
        MqttSubscriber live(broker->Port());
        ASSERT_TRUE(live.Ready());
        StartOutlet();
        Online(kGarden);
        // The state has been seen by a live subscriber before the late one connects, so the late
        // one can only be served from what the broker kept.
        ASSERT_TRUE(live.WaitForCount(State(kGarden), 1));
    }
    MqttSubscriber late(broker->Port());
    ASSERT_TRUE(late.Ready());
    // All configs plus one state and one availability message.
    ASSERT_TRUE(WaitFor([&] { return late.Messages().size() >= kSiReadingCount + 2; }));
    for (std::size_t i = 0; i < kSiReadingCount; ++i) {
        const auto config = late.Last(Config(kGarden, static_cast<SiReadingIndex>(i)));
        ASSERT_TRUE(config) << kSiReadings[i].key;
        // A broker sets this flag on messages it sends because of a new subscription, not on those
        // it passes on live, so only a late subscriber can check it.
        EXPECT_TRUE(config->retained);
    }
    ASSERT_TRUE(late.Last(State(kGarden)));
    EXPECT_TRUE(late.Last(State(kGarden))->retained);
    ASSERT_TRUE(late.Last(Availability(kGarden)));
    EXPECT_TRUE(late.Last(Availability(kGarden))->retained);
    EXPECT_EQ(late.Last(Availability(kGarden))->payload, "online");
}

TEST_F(MqttOutletTest, AvailabilityIsOnlineWhileConnectedAndOfflineAfterADropAndAtTheEnd) {
    StartBroker();
    MqttSubscriber subscriber(broker->Port());
    ASSERT_TRUE(subscriber.Ready());
    StartOutlet();
    Online(kGarden);
    ASSERT_TRUE(subscriber.WaitForPayload(Availability(kGarden), "online"));
    outlet->Dropped();
    ASSERT_TRUE(subscriber.WaitForPayload(Availability(kGarden), "offline"));
    Online(kGarden);
    ASSERT_TRUE(subscriber.WaitForPayload(Availability(kGarden), "online"));
    // Destroying the outlet must sign the console off by itself; no Dropped() comes before it
    // here.
    outlet.reset();  // the program ends
    EXPECT_TRUE(subscriber.WaitForPayload(Availability(kGarden), "offline"));
}

// A sweep finished just as its console dropped may reach the queue after the drop: it
// must not bring the console back online, nor publish its readings.
TEST_F(MqttOutletTest, ASweepQueuedAfterItsConsolesDropLeavesItOffline) {
    StartBroker();
    MqttSubscriber subscriber(broker->Port());
    ASSERT_TRUE(subscriber.Ready());
    StartOutlet();
    Online(kGarden);
    ASSERT_TRUE(subscriber.WaitForCount(State(kGarden), 1));
    outlet->Dropped();
    MqttOutletInspector::HandOverSweep(*outlet, kGarden, data);
    Online(kRoof);  // published after whatever the late sweep did
    ASSERT_TRUE(subscriber.WaitForPayload(Availability(kRoof), "online"));
    EXPECT_EQ(subscriber.Last(Availability(kGarden))->payload, "offline");
    // Still just the state from before the drop: the readings of the late sweep were not sent.
    EXPECT_EQ(subscriber.On(State(kGarden)).size(), 1u);
}

// A run that follows an interface waits for its next address when the link stops: the
// console must not read "online" meanwhile.
TEST_F(MqttOutletTest, AConsoleIsOfflineOnceTheLinkStopsForALostAddress) {
    StartBroker();
    MqttSubscriber subscriber(broker->Port());
    ASSERT_TRUE(subscriber.Ready());
    StartOutlet();
    Online(kGarden);
    ASSERT_TRUE(subscriber.WaitForPayload(Availability(kGarden), "online"));
    // No Dropped() is reported here, so the outlet has to take the console offline on this report
    // alone.
    outlet->AddressLost();
    ASSERT_TRUE(subscriber.WaitForPayload(Availability(kGarden), "offline"));
    Online(kGarden);  // the link starts again on the next address
    EXPECT_TRUE(subscriber.WaitForPayload(Availability(kGarden), "online"));
}

// New settings in the dialog: what the old broker holds under the old topics goes
// offline before the outlet moves, or it would read "online" for ever.
struct MoveCase {
    const char* name;
    bool otherBroker;  // else the same broker under another topic prefix
};
// GoogleTest finds this by its name and prints the case in words; without it a failure would show
// the raw bytes of the struct.
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class MqttMove : public MqttOutletTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MqttMove, TheOldPlaceIsToldOfflineBeforeTheOutletMoves) {
    StartBroker();
    MosquittoBroker other;
    ASSERT_TRUE(other.Start());
    MqttSubscriber subscriber(broker->Port());
    ASSERT_TRUE(subscriber.Ready());
    MqttSubscriber otherSubscriber(other.Port());
    ASSERT_TRUE(otherSubscriber.Ready());
    StartOutlet();
    Online(kGarden);
    ASSERT_TRUE(subscriber.WaitForPayload(Availability(kGarden), "online"));

    // Keeps the old prefix, because the old topics are still needed after the move.
    const MqttSettings old = settings;
    MqttSettings moved = settings;
    if (GetParam().otherBroker)
        moved.url = other.Url();
    else
        moved.topicPrefix = "calvessa/moved";
    // Given to a running outlet with a console online. The outlet has to say "offline" at the old
    // place, then connect or switch and say "online" at the new one without a new sweep from the
    // test.
    outlet->Configure(moved);
    // With only the prefix changed, old and new place share a broker, so the same subscriber
    // serves and the topic alone tells them apart.
    MqttSubscriber& there = GetParam().otherBroker ? otherSubscriber : subscriber;
    ASSERT_TRUE(there.WaitForPayload(AvailabilityTopic(moved, kGarden), "online"));

    // A new subscriber gets only what the broker retained, that is, what the move left behind for
    // good.
    MqttSubscriber late(broker->Port());  // finds what the old broker retained
    ASSERT_TRUE(late.Ready());
    ASSERT_TRUE(late.WaitForCount(AvailabilityTopic(old, kGarden), 1));
    EXPECT_EQ(late.Last(AvailabilityTopic(old, kGarden))->payload, "offline");
    // The sign-off went to the old place only.
    for (const auto& m : there.On(AvailabilityTopic(moved, kGarden)))
        EXPECT_EQ(m.payload, "online");
}

// The case names become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Settings, MqttMove,
                         ::testing::Values(MoveCase{"ToAnotherBroker", true},
                                           MoveCase{"ToAnotherPrefix", false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(MqttOutletTest, NoStateIsPublishedForAConsoleThatIsNotConnected) {
    StartBroker();
    MqttSubscriber subscriber(broker->Port());
    ASSERT_TRUE(subscriber.Ready());
    StartOutlet();
    // The first of three sweeps that must not show: before any connection, after the drop, and
    // with the readings' block failed. Only the one inside Online() counts.
    outlet->SweepFinished(GoodSweep());  // no console connected yet
    Online(kGarden);
    ASSERT_TRUE(subscriber.WaitForCount(State(kGarden), 1));
    outlet->Dropped();
    ASSERT_TRUE(subscriber.WaitForPayload(Availability(kGarden), "offline"));
    outlet->SweepFinished(GoodSweep());  // a late report after the drop
    SweepReport failed = GoodSweep();
    failed.failedBlocks = {"NOWRECORD"};
    outlet->Connected(kGarden, "127.0.0.2");
    outlet->SweepFinished(failed);  // the readings did not arrive in this one
    // A connected console is online even though its sweep failed; only its readings are held back.
    ASSERT_TRUE(subscriber.WaitForPayload(Availability(kGarden), "online"));
    // The sign-off comes at the end of everything, so once it has arrived no further state can
    // follow and the count below is final.
    outlet.reset();
    ASSERT_TRUE(subscriber.WaitForPayload(Availability(kGarden), "offline"));
    EXPECT_EQ(subscriber.On(State(kGarden)).size(), 1u);
    // An empty id would turn into the topic level "_", so this finds a message sent without any
    // console.
    for (const auto& m : subscriber.Messages()) EXPECT_EQ(m.topic.find("/_/"), std::string::npos);
}

TEST_F(MqttOutletTest, ARestartedBrokerGetsTheConfigsAndTheStateAgain) {
    StartBroker();
    StartOutlet();
    Online(kGarden);
    {
        MqttSubscriber subscriber(broker->Port());
        ASSERT_TRUE(subscriber.Ready());
        // The outlet must have published before the kill; otherwise the messages found later could
        // be first ones and not repeated ones.
        ASSERT_TRUE(subscriber.WaitForCount(State(kGarden), 1));
    }
    broker->Kill();  // and with it every retained message
    ASSERT_TRUE(WaitFor([&] { return lines.Has("mqtt: lost, retrying in "); }));
    ASSERT_TRUE(broker->Start());
    // The second such line marks the new session with the restarted broker.
    ASSERT_TRUE(WaitFor([&] { return lines.Count("mqtt: connected") == 2; }));
    MqttSubscriber late(broker->Port());
    ASSERT_TRUE(late.Ready());
    // No sweep has been reported since the restart, so these messages can only come from the
    // outlet sending again what it remembers.
    EXPECT_TRUE(late.WaitForCount(Config(kGarden, kSiOutdoorTemperature), 1));
    EXPECT_TRUE(late.WaitForCount(State(kGarden), 1));
    EXPECT_TRUE(late.WaitForPayload(Availability(kGarden), "online"));
    // New sweeps go on being published in the new session.
    outlet->SweepFinished(GoodSweep());
    // The repeated state and the one from the new sweep.
    EXPECT_TRUE(late.WaitForCount(State(kGarden), 2));
    EXPECT_EQ(Joined(lines.All()),
              "mqtt: connected\nmqtt: lost, retrying in 0.05 s\nmqtt: connected\n");
}

TEST_F(MqttOutletTest, ARenamedConsoleIsDescribedAgainUnderItsNewName) {
    StartBroker();
    MqttSubscriber subscriber(broker->Port());
    ASSERT_TRUE(subscriber.Ready());
    StartOutlet();
    Online(kGarden);
    ASSERT_TRUE(subscriber.WaitForCount(Config(kGarden, kSiUvIndex), 1));
    outlet->SweepFinished(GoodSweep());
    // The second state shows that the second sweep has been dealt with. Only then does a config
    // count of one mean that nothing was sent again, and not that it is still on its way.
    ASSERT_TRUE(subscriber.WaitForCount(State(kGarden), 2));
    EXPECT_EQ(subscriber.On(Config(kGarden, kSiUvIndex)).size(), 1u);  // nothing changed
    Rename(kGarden, "Back garden");
    outlet->SweepFinished(GoodSweep());
    ASSERT_TRUE(subscriber.WaitForCount(Config(kGarden, kSiUvIndex), 2));
    const json config =
        json::parse(subscriber.Last(Config(kGarden, kSiOutdoorTemperature))->payload);
    EXPECT_EQ(config["device"]["name"], "Back garden");
    // The identity stays although the name changes: Home Assistant knows an entity by its
    // unique_id, so a new one would appear as another sensor.
    EXPECT_EQ(config["unique_id"], "calvessa_020000000001_outdoor_temperature");
}

struct TlsCase {
    const char* name;
    bool useTestCa;      // else the system's CA store, which does not know the test CA
    bool otherHostCert;  // the broker shows a certificate made out to another address
    bool accepted;
};
void PrintTo(const TlsCase& c, std::ostream* os) { *os << c.name; }

class MqttTls : public MqttOutletTest, public ::testing::WithParamInterface<TlsCase> {};

TEST_P(MqttTls, OnlyABrokerWhoseCertificateVerifiesIsUsed) {
    // The certificates lie in a directory of their own, declared before the broker's options that
    // point into it.
    testing::TempDir certs;
    testing::TestCertificates made;
    ASSERT_TRUE(made.Make(certs.path()));
    MosquittoBroker::Options options;
    options.tlsCa = made.ca;
    // Certificate and key are chosen by the same condition because they belong together as a pair.
    options.tlsCert = GetParam().otherHostCert ? made.otherHostCert : made.cert;
    options.tlsKey = GetParam().otherHostCert ? made.otherHostKey : made.key;
    StartBroker(options);
    // Listens without TLS, so it can show that nothing was published even when the outlet's own
    // connection is refused.
    MqttSubscriber subscriber(broker->Port());  // on the plain listener
    ASSERT_TRUE(subscriber.Ready());
    // Replaces the plain address that StartBroker put into the settings, so it must stand between
    // StartBroker and StartOutlet.
    settings.url = broker->TlsUrl();
    if (GetParam().useTestCa) settings.caFile = made.ca.string();
    StartOutlet();
    Online(kGarden);
    if (GetParam().accepted) {
        EXPECT_TRUE(subscriber.WaitForCount(State(kGarden), 1));
        EXPECT_EQ(Joined(lines.All()), "mqtt: connected\n");
    } else {
        ASSERT_TRUE(WaitFor([&] { return lines.Has("mqtt: TLS: "); }));
        ASSERT_TRUE(WaitFor([&] { return broker->Connections() >= 3; }));  // it tries again
        EXPECT_TRUE(subscriber.On(State(kGarden)).empty());
        EXPECT_FALSE(lines.Has("mqtt: connected"));
        // Several attempts, one line: repeats of the same trouble are not told again. It must also
        // be an attention line, since trying again cannot mend a certificate.
        EXPECT_EQ(lines.All().size(), 1u) << Joined(lines.All());
        EXPECT_EQ(lines.Attention(), lines.All());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Certificates, MqttTls,
    ::testing::Values(TlsCase{"TestCaFileVerifiesTheBroker", true, false, true},
                      TlsCase{"SystemStoreRefusesAnUnknownCa", false, false, false},
                      TlsCase{"CertificateForAnotherAddressIsRefused", true, true, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(MqttOutletTest, AUserOfThePasswordFileLogsInAndPublishes) {
    testing::TempDir dir;
    ASSERT_TRUE(testing::MakePasswordFile(dir / "passwords", "station", "s3cret pass"));
    MosquittoBroker::Options options;
    // Without anonymous access, a state that arrives proves that the login was sent and accepted.
    // The subscriber has to log in for the same reason.
    options.anonymous = false;
    options.passwordFile = dir / "passwords";
    StartBroker(options);
    MqttSubscriber subscriber(broker->Port(), "station", "s3cret pass");
    ASSERT_TRUE(subscriber.Ready());
    settings.user = "station";
    settings.password = "s3cret pass";
    StartOutlet();
    Online(kGarden);
    EXPECT_TRUE(subscriber.WaitForCount(State(kGarden), 1));
    EXPECT_EQ(Joined(lines.All()), "mqtt: connected\n");
}

// One clear message, not one per attempt; the attempts go on, further and further apart,
// and the password appears nowhere.
TEST_F(MqttOutletTest, AWrongPasswordIsToldOnceAndTriedAgainWithBackOff) {
    testing::TempDir dir;
    ASSERT_TRUE(testing::MakePasswordFile(dir / "passwords", "station", "right"));
    MosquittoBroker::Options options;
    options.anonymous = false;
    options.passwordFile = dir / "passwords";
    StartBroker(options);
    settings.user = "station";
    // A distinctive text, so that the search in the lines below cannot hit by chance.
    settings.password = "wrong-Pa55";
    StartOutlet();
    // Five connections mean that the login was refused and tried again several times before the
    // single line is checked.
    ASSERT_TRUE(WaitFor([&] { return broker->Connections() >= 5; }));
    EXPECT_EQ(Joined(lines.All()), "mqtt: refused: not authorised\n");
    EXPECT_EQ(lines.Attention(), lines.All());
    EXPECT_EQ(Joined(lines.All()).find("wrong-Pa55"), std::string::npos);
}

TEST_F(MqttOutletTest, ABrokerThatIsDownIsToldOnceAndTheLatestStateWaitsForIt) {
    StartBroker();
    // Started and stopped again, so the settings hold an address where nobody listens and where
    // the broker can come back later.
    broker->Stop();
    StartOutlet();
    Online(kGarden);
    ASSERT_TRUE(WaitFor([&] { return lines.Has("mqtt: cannot reach the broker ("); }));
    LiveRecord live;
    for (int i = 0; i < 20; ++i) {  // sweeps while the broker is away
        live.outdoorTemperature = static_cast<float>(i);
        SetLive(live);
        outlet->SweepFinished(GoodSweep());
    }
    // Twenty sweeps went in, yet the queue stays within its bound: older ones give way instead of
    // piling up.
    EXPECT_LE(outlet->Backlog(), MqttOutlet::kQueuedSweeps + 2);
    ASSERT_TRUE(broker->Start());
    MqttSubscriber subscriber(broker->Port());
    ASSERT_TRUE(subscriber.Ready());
    ASSERT_TRUE(subscriber.WaitForCount(State(kGarden), 1));
    // Only the latest readings, not the twenty.
    EXPECT_EQ(json::parse(subscriber.Last(State(kGarden))->payload)["outdoor_temperature"], 19.0);
    // The last sweep carried i = 19, and it is the only state sent; the nineteen before it are not
    // delivered late.
    EXPECT_EQ(subscriber.On(State(kGarden)).size(), 1u);
    EXPECT_EQ(lines.Count("mqtt: connected"), 1u);
    // One line for the failure and one for the success. Neither asks for attention, since a broker
    // that is down may come back by itself.
    EXPECT_EQ(lines.All().size(), 2u) << Joined(lines.All());
    EXPECT_TRUE(lines.Attention().empty()) << Joined(lines.Attention());
}

TEST_F(MqttOutletTest, ABrokerThatNeverAnswersIsToldAndTheHandoverNeverWaits) {
    StartBroker();
    broker->Pause();  // takes the connection, answers nothing
    StartOutlet();
    Online(kGarden);
    ASSERT_TRUE(WaitFor([&] { return lines.Has("mqtt: cannot reach the broker (no answer"); }));
    // Called from the test thread as the link would do it. A handover that waited for the broker
    // would block here, because nothing is answered until Resume.
    for (int i = 0; i < 1000; ++i) outlet->SweepFinished(GoodSweep());
    EXPECT_LE(outlet->Backlog(), MqttOutlet::kQueuedSweeps + 2);
    broker->Resume();
    MqttSubscriber subscriber(broker->Port());
    ASSERT_TRUE(subscriber.Ready());
    EXPECT_TRUE(subscriber.WaitForCount(State(kGarden), 1));
}

// The goodbye waits for the acknowledgement of the last "offline": a state message of
// QoS 0 written after it must not count as that acknowledgement.
TEST(MqttConnection, IsNotIdleWhileAQos1MessageWaitsForItsAcknowledgement) {
    MosquittoBroker broker;
    ASSERT_TRUE(broker.Start());
    MqttSettings settings;
    settings.url = broker.Url();
    MqttConnection connection;
    ASSERT_TRUE(connection.Start(settings, std::nullopt, 30));
    // The connection moves only while Run is called, so every wait here calls it in its condition.
    ASSERT_TRUE(WaitFor([&] { return connection.Run(10ms) && connection.Accepted(); }));
    broker.Pause();  // takes the bytes, acknowledges nothing
    ASSERT_TRUE(connection.Publish("calvessa/test/availability", "offline", 1, true));
    ASSERT_TRUE(connection.Publish("calvessa/test/state", "{}", 0, true));
    // All bytes are out of the client's hands at this point, so what keeps the connection from
    // being idle below is the missing acknowledgement and not unsent data.
    ASSERT_TRUE(WaitFor([&] { return connection.Run(10ms) && !connection.WantsWrite(); }));
    EXPECT_FALSE(connection.Idle());
    broker.Resume();
    // After Resume the broker acknowledges the QoS 1 message, and only that makes the connection
    // idle.
    EXPECT_TRUE(WaitFor([&] { return connection.Run(10ms) && connection.Idle(); }));
}

struct LoginCase {
    const char* name;
    const char* password;
    bool brokerUp;
    bool paused;
    const char* expected;  // the start of Test's answer; empty: taken
};
void PrintTo(const LoginCase& c, std::ostream* os) { *os << c.name; }

class MqttLoginTest : public ::testing::TestWithParam<LoginCase> {};

TEST_P(MqttLoginTest, TestSaysWhetherTheBrokerTookTheConnectionAndTheLogin) {
    const LoginCase& c = GetParam();
    testing::TempDir dir;
    ASSERT_TRUE(testing::MakePasswordFile(dir / "passwords", "station", "right"));
    MosquittoBroker::Options options;
    options.anonymous = false;
    options.passwordFile = dir / "passwords";
    MosquittoBroker broker(options);
    ASSERT_TRUE(broker.Start());
    // Stopped after it was started, so the address is a real one with nobody listening. The paused
    // broker, in contrast, takes the connection and stays silent until the one-second limit ends
    // the attempt.
    if (!c.brokerUp) broker.Stop();
    if (c.paused) broker.Pause();
    MqttSettings settings;
    settings.url = broker.Url();
    settings.user = "station";
    settings.password = c.password;
    const std::string answer = TestBrokerLogin(settings, 1s);
    // Every string starts with the empty one, so an expected success needs its own branch, or any
    // error text would pass.
    EXPECT_TRUE(std::string(c.expected).empty() ? answer.empty() : answer.starts_with(c.expected))
        << answer;
    // Whatever the outcome, the answer is meant to be shown to the user and must not repeat the
    // password.
    EXPECT_EQ(answer.find(c.password), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Logins, MqttLoginTest,
    ::testing::Values(
        LoginCase{"RightPasswordIsTaken", "right", true, false, ""},
        LoginCase{"WrongPasswordIsRefused", "wrong", true, false, "refused: not authorised"},
        LoginCase{"NoBrokerIsNamed", "right", false, false, "Connection refused"},
        LoginCase{"SilentBrokerIsNamed", "right", true, true, "no answer from the broker"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace calvessa
