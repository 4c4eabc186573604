#include "app/session_observers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace calvessa {
namespace {

class Recorder final : public SessionObserver {
  public:
    void ConsoleFound(const std::string& mac, const std::string&) override { Add("found " + mac); }
    void Linked(const std::string& mac) override { Add("linked " + mac); }
    void Connected(const std::string& mac, const std::string&) override { Add("connected " + mac); }
    void Refused(const std::string& ip) override { Add("refused " + ip); }
    void SweepFinished(const SweepReport& r) override { Add(r.ok() ? "sweep ok" : "sweep failed"); }
    void DownloadDone(bool ok, const DownloadReport&) override { Add(ok ? "download" : "no"); }
    void DeviceListFull(std::size_t limit) override { Add("full " + std::to_string(limit)); }
    void Dropped() override { Add("dropped"); }
    void AddressLost() override { Add("address lost"); }
    void PortUnavailable(std::uint16_t port, PortProtocol, int) override {
        Add("port " + std::to_string(port));
    }
    void SearchFailed(int error) override { Add("search " + std::to_string(error)); }
    void RecordsDatabaseUnusable(const std::string& path, const std::string&) override {
        Add("database " + path);
    }
    std::vector<std::string> calls;

  private:
    void Add(std::string call) { calls.push_back(std::move(call)); }
};

// The headless lines and the MQTT outlet both hang on the list: a call it failed to hand
// on would silently drop a line or a state.
TEST(SessionObservers, EveryCallReachesEveryObserverInOrder) {
    Recorder first, second;
    SessionObservers list{&first, nullptr, &second};
    SessionObserver& o = list;
    SweepReport ok;
    ok.gateOpened = ok.connected = true;
    o.ConsoleFound("m", "i");
    o.Linked("m");
    o.Connected("m", "i");
    o.Refused("r");
    o.SweepFinished(ok);
    o.DownloadDone(true, {});
    o.DeviceListFull(256);
    o.Dropped();
    o.AddressLost();
    o.PortUnavailable(6500, PortProtocol::Tcp, 98);
    o.SearchFailed(101);
    o.RecordsDatabaseUnusable("/db", "no tables");
    const std::vector<std::string> expected{
        "found m",  "linked m", "connected m",  "refused r", "sweep ok",   "download",
        "full 256", "dropped",  "address lost", "port 6500", "search 101", "database /db"};
    EXPECT_EQ(first.calls, expected);
    EXPECT_EQ(second.calls, expected);
}

}  // namespace
}  // namespace calvessa
