// A socket pair whose far end plays the console: it reads each request frame and
// answers through a callback, on a thread of its own.
#pragma once

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "common/bytes.h"
#include "link/frame.h"
#include "link/transport.h"
#include "link/unique_fd.h"

namespace calvessa::testing {

using calvessa::UniqueFd;

struct SocketPair {
    UniqueFd ours, theirs;
    SocketPair() {
        int fds[2] = {-1, -1};
        if (::socketpair(AF_UNIX, SOCK_STREAM, 0, fds) == 0) {
            ours = UniqueFd(fds[0]);
            theirs = UniqueFd(fds[1]);
        }
    }
};

inline std::vector<std::uint8_t> ToVector(Bytes b) { return {b.begin(), b.end()}; }

// Blocking helpers for the console's end.
inline bool SendRaw(int fd, Bytes bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

inline bool ReadRaw(int fd, MutableBytes into) {
    std::size_t got = 0;
    while (got < into.size()) {
        const ssize_t n = ::recv(fd, into.data() + got, into.size() - got, 0);
        if (n <= 0) return false;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

// A console reply: tag, status, item, whole length and the payload's checksum.
inline std::vector<std::uint8_t> MakeReply(std::string_view item, Bytes payload,
                                           std::string_view tag = kReplyTag,
                                           std::string_view status = kStatusSuccess) {
    CommandFrame f{std::string(tag), std::string(status), std::string(item),
                   static_cast<std::uint32_t>(kFrameHeaderSize + payload.size()),
                   FrameChecksum(payload)};
    const FrameHeader h = f.Encode();
    std::vector<std::uint8_t> out(kFrameHeaderSize + payload.size());
    std::copy(h.begin(), h.end(), out.begin());
    std::copy(payload.begin(), payload.end(), out.begin() + kFrameHeaderSize);
    return out;
}

class FakeConsole {
  public:
    // Called for each request with the console's socket and the whole request frame.
    using Respond = std::function<void(int fd, const std::vector<std::uint8_t>& request)>;

    FakeConsole(UniqueFd fd, Respond respond)
        : fd_(std::move(fd)), respond_(std::move(respond)), thread_([this] { Run(); }) {}
    ~FakeConsole() { Finish(); }

    // Stops the console and returns every request it received.
    std::vector<std::vector<std::uint8_t>> Finish() {
        if (thread_.joinable()) {
            ::shutdown(fd_.Get(), SHUT_RDWR);
            thread_.join();
        }
        return requests_;
    }

  private:
    void Run() {
        for (;;) {
            std::vector<std::uint8_t> request(kFrameHeaderSize);
            if (!ReadRaw(fd_.Get(), request)) return;
            // A block READ says 440 but is 40 bytes; WRITE and history requests carry
            // their whole length.
            const std::uint32_t length = LoadU32(request, kLengthOffset);
            if (length > kFrameHeaderSize && length != kBlockReadLength) {
                request.resize(length);
                if (!ReadRaw(fd_.Get(), MutableBytes(request).subspan(kFrameHeaderSize))) return;
            }
            requests_.push_back(request);
            respond_(fd_.Get(), request);
        }
    }

    UniqueFd fd_;
    Respond respond_;
    std::vector<std::vector<std::uint8_t>> requests_;
    std::jthread thread_;
};

inline ConsoleChannel ChannelOf(const SocketPair& pair, std::atomic<int>* idle = nullptr) {
    return ConsoleChannel{pair.ours.Get(), std::chrono::milliseconds(100), idle};
}

}  // namespace calvessa::testing
