// Several watchers of one link: the session takes one observer, and this hands each
// call on to every observer it holds, in the order they were added. The observers must
// outlive it.
#pragma once

#include <vector>

#include "link/session_observer.h"

namespace calvessa {

class SessionObservers final : public SessionObserver {
  public:
    SessionObservers() = default;
    SessionObservers(std::initializer_list<SessionObserver*> observers) {
        for (SessionObserver* o : observers) Add(o);
    }
    // Before the session starts: the list is not guarded against the link's threads.
    void Add(SessionObserver* observer) {
        if (observer) observers_.push_back(observer);
    }

    void ConsoleFound(const std::string& mac, const std::string& ip) override {
        for (SessionObserver* o : observers_) o->ConsoleFound(mac, ip);
    }
    void Linked(const std::string& mac) override {
        for (SessionObserver* o : observers_) o->Linked(mac);
    }
    void Connected(const std::string& mac, const std::string& ip) override {
        for (SessionObserver* o : observers_) o->Connected(mac, ip);
    }
    void Refused(const std::string& ip) override {
        for (SessionObserver* o : observers_) o->Refused(ip);
    }
    // SweepFinished tells each observer's own SweepDone by default.
    void SweepFinished(const SweepReport& report) override {
        for (SessionObserver* o : observers_) o->SweepFinished(report);
    }
    void DownloadDone(bool ok, const DownloadReport& report) override {
        for (SessionObserver* o : observers_) o->DownloadDone(ok, report);
    }
    void DeviceListFull(std::size_t limit) override {
        for (SessionObserver* o : observers_) o->DeviceListFull(limit);
    }
    void Dropped() override {
        for (SessionObserver* o : observers_) o->Dropped();
    }
    void AddressLost() override {
        for (SessionObserver* o : observers_) o->AddressLost();
    }
    void PortUnavailable(std::uint16_t port, PortProtocol protocol, int error) override {
        for (SessionObserver* o : observers_) o->PortUnavailable(port, protocol, error);
    }
    void SearchFailed(int error) override {
        for (SessionObserver* o : observers_) o->SearchFailed(error);
    }
    void RecordsDatabaseUnusable(const std::string& path, const std::string& reason) override {
        for (SessionObserver* o : observers_) o->RecordsDatabaseUnusable(path, reason);
    }

  private:
    std::vector<SessionObserver*> observers_;
};

}  // namespace calvessa
