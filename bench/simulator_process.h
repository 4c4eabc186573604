// The console simulator as a process of its own, serving one console on 127.0.0.2 that
// connects to a listener of this process on 127.0.0.1, and the helpers the download
// benchmarks share.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "link/ipv4_sockets.h"
#include "link/unique_fd.h"
#include "records/empty_database.h"

// POSIX leaves this declaration to the program. It is passed to posix_spawn so that the simulator
// inherits this process's environment.
extern char** environ;

namespace calvessa::bench {

inline constexpr const char* kPc = "127.0.0.1";

// Returns an empty string if the schema file cannot be opened.
inline std::string Schema() {
    std::ifstream in(CALVESSA_SCHEMA_FILE);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The largest resident size this process has had, from the kernel's own count.
inline long PeakResidentBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    // The kernel writes the value in kB after the six-character label. stol skips the blanks and
    // stops at the unit, so 2048 kB becomes 2,097,152 bytes. Without such a line the result is 0.
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6)) * 1024;
    return 0;
}

// The simulator program with `records` history records in files of `perFile`.
class SimulatorProcess {
  public:
    SimulatorProcess(std::uint16_t pcPort, std::size_t records, std::size_t perFile,
                     const char* mac) {
        bool created = false;
        UniqueFd udp = MakeBoundSocket(SOCK_DGRAM, kPc, 0, created);
        const std::string discovery = std::to_string(BoundPort(udp.Get()));
        std::vector<std::string> args{CALVESSA_SIMULATOR, "--address", "127.0.0.2", "--pc", kPc,
                                      "--pc-port", std::to_string(pcPort), "--discovery-port",
                                      discovery, "--history", std::to_string(records),
                                      "--records-per-file", std::to_string(perFile),
                                      // A record a minute, as a console keeps them: at an
                                      // hour apart the oldest would be stamped before 2000,
                                      // which no console writes.
                                      "--interval", "60", "--reconnect", "0.05", "--mac", mac};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~SimulatorProcess() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    SimulatorProcess(const SimulatorProcess&) = delete;
    SimulatorProcess& operator=(const SimulatorProcess&) = delete;
    bool Running() const { return pid_ > 0; }

  private:
    pid_t pid_ = -1;
};

// The PC's end: a listener the simulated console connects to.
struct PcEnd {
    UniqueFd listener;
    std::uint16_t port = 0;
    PcEnd() {
        bool created = false;
        listener = MakeBoundSocket(SOCK_STREAM, kPc, 0, created);
        // If listening fails the descriptor is dropped, the port stays 0 and Accept returns an
        // invalid descriptor at once.
        if (::listen(listener.Get(), 5) != 0) listener = UniqueFd();
        port = listener.Valid() ? BoundPort(listener.Get()) : 0;
    }
    // Waits up to five minutes for a connection; a timeout also yields an invalid descriptor,
    // which the caller has to check for.
    UniqueFd Accept() {
        if (!listener.Valid() || !WaitReadable(listener.Get(), std::chrono::minutes(5)))
            return UniqueFd();
        return UniqueFd(::accept(listener.Get(), nullptr, nullptr));
    }
};

// A temporary folder with fresh databases made from the schema.
class BenchFolder {
  public:
    BenchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "calvessa-bench-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs the writable buffer. If it
        // fails, `path_` stays empty.
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~BenchFolder() {
        std::error_code ec;
        // The error code overload reports a failed removal without throwing out of the destructor.
        std::filesystem::remove_all(path_, ec);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Makes an empty database under `name`, replacing an earlier one, so a connection to the old
    // file should be closed first. Returns an empty path if the database could not be made.
    std::filesystem::path FreshDatabase(const char* name) {
        const auto db = path_ / name;
        std::error_code ec;
        // The log and shared-memory files go too, since SQLite could otherwise take a leftover log
        // for the new database's own.
        for (const char* extra : {"", "-wal", "-shm"})
            std::filesystem::remove(db.string() + extra, ec);
        if (!MakeEmptyDatabase(db, schema_).empty()) return {};
        return db;
    }

  private:
    std::string schema_ = Schema();
    std::filesystem::path path_;
};

}  // namespace calvessa::bench
