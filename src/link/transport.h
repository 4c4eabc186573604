// The exchange procedures on the console connection. They keep no state and take no
// lock: the caller holds the exchange gate around each complete exchange. Every wait
// is one poll() of at most `receiveWait`; nothing is retried.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string_view>

#include "common/bytes.h"

namespace calvessa {

// The connection as one exchange sees it. `idleTicks`, when set, is the session's
// watchdog counter, cleared after each successful receive.
struct ConsoleChannel {
    int fd = -1;
    std::chrono::milliseconds receiveWait{15000};
    std::atomic<int>* idleTicks = nullptr;
    int stopFd = -1;  // readable once the link stops: every wait then ends at once
};

// One wait for readability, then exactly one receive of at most buffer.size() bytes.
// -1 on a timeout or a failed wait or receive; otherwise the count received, 0 when the
// console closed the connection.
long ReceiveOnce(const ConsoleChannel& channel, MutableBytes buffer);

// Discards, without waiting, whatever is still waiting on the connection: the tail of
// a reply that arrived late, so that it is not taken as the start of the next reply.
void DiscardPending(const ConsoleChannel& channel);

// Sends one request: first discards leftovers of earlier replies, then sends until all
// bytes are gone. A failed send or one that reports 0 bytes fails.
bool SendAll(const ConsoleChannel& channel, Bytes bytes);

// Waits and receives until buffer.size() bytes have arrived.
bool ReceiveExact(const ConsoleChannel& channel, MutableBytes buffer);

// Receives one reply that carries its whole length in its header: until the header is
// in, then until `length` bytes are. A `length` below 40 or above buffer.size() fails as
// soon as the header is in. On success the reply starts at offset 0 of the buffer.
bool ReceiveFramed(const ConsoleChannel& channel, MutableBytes buffer);

// Reads one data block. `buffer` is zeroed by the caller and has room for the header and
// `payloadLength`; on success it holds the reply header followed by the payload. The
// reply must bring at least its header; payload bytes that did not arrive count as the
// zeros already in the buffer. Only the checksum of the reply is examined.
bool ReadBlock(const ConsoleChannel& channel, std::string_view item, std::size_t payloadLength,
               MutableBytes buffer);

// Sends one WRITE of `payload` and reads one reply, which must be "QW8100", "SUCCESS"
// and the item written.
bool WriteBlock(const ConsoleChannel& channel, std::string_view item, Bytes payload);

}  // namespace calvessa
