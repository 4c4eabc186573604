// Random bytes of random lengths through the frame decoder and every receive path.
// Buffers are sized exactly, so the sanitizers catch any read or write past them.
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <random>
#include <vector>

#include "fake_console.h"
#include "link/frame.h"
#include "link/transport.h"

namespace calvessa {
namespace {

using testing::FakeConsole;
using testing::SendRaw;
using testing::SocketPair;

class Noise {
  public:
    std::size_t Size(std::size_t most) {
        return std::uniform_int_distribution<std::size_t>(0, most)(rng_);
    }
    std::vector<std::uint8_t> Bytes(std::size_t most) {
        std::vector<std::uint8_t> b(Size(most));
        for (auto& x : b) x = static_cast<std::uint8_t>(rng_());
        // Often a plausible length field, so the framed paths get past the header.
        if (b.size() >= kFrameHeaderSize && rng_() % 2)
            StoreU32(b, kLengthOffset, static_cast<std::uint32_t>(Size(most + 64)));
        return b;
    }

  private:
    std::mt19937 rng_{20260612};
};

TEST(LinkFuzz, FrameDecoderStaysInsideAnyInput) {
    Noise noise;
    for (int round = 0; round < 5000; ++round) {
        const std::vector<std::uint8_t> raw = noise.Bytes(120);
        const auto frame = CommandFrame::Decode(raw);
        ASSERT_EQ(frame.has_value(), raw.size() >= kFrameHeaderSize);
        if (frame) {
            // Each byte of a field decodes to at most three bytes of UTF-8 (the euro sign is
            // three).
            EXPECT_LE(frame->tag.size(), 3 * kTagWidth);
            EXPECT_LE(frame->verb.size(), 3 * kVerbWidth);
            EXPECT_LE(frame->item.size(), 3 * kItemWidth);
        }
        (void)PayloadChecksumMatches(raw, noise.Size(200));
    }
}

TEST(LinkFuzz, ReceivePathsSurviveAnyBytesFromAClosingPeer) {
    Noise noise;
    for (int round = 0; round < 400; ++round) {
        SocketPair pair;
        const ConsoleChannel channel{pair.ours.Get(), std::chrono::milliseconds(100), nullptr};
        const std::vector<std::uint8_t> sent = noise.Bytes(3000);
        const int path = round % 5;
        if (path < 3) {
            // The bytes are waiting, then the connection ends: no receive has to wait long.
            ASSERT_TRUE(SendRaw(pair.theirs.Get(), sent));
            pair.theirs.Reset();
            std::vector<std::uint8_t> buffer(noise.Size(4000));
            if (path == 0) {
                const long n = ReceiveOnce(channel, buffer);
                EXPECT_LE(n, static_cast<long>(buffer.size()));
            } else if (path == 1) {
                EXPECT_EQ(ReceiveExact(channel, buffer), sent.size() >= buffer.size());
            } else if (ReceiveFramed(channel, buffer)) {
                const std::uint32_t length = LoadU32(buffer, kLengthOffset);
                EXPECT_GE(length, kFrameHeaderSize);
                EXPECT_LE(length, buffer.size());
                (void)PayloadChecksumMatches(Bytes(buffer).first(length), length - 40);
            }
            continue;
        }
        FakeConsole console(std::move(pair.theirs), [&](int fd, const auto&) {
            SendRaw(fd, sent);
            ::shutdown(fd, SHUT_WR);
        });
        const BlockItem& item = kBlockItems[noise.Size(kBlockCount - 1)];
        if (path == 3) {
            std::vector<std::uint8_t> buffer(kFrameHeaderSize + item.size);
            (void)ReadBlock(channel, item.name, item.size, buffer);
        } else {
            (void)WriteBlock(channel, item.name, noise.Bytes(400));
        }
    }
}

}  // namespace
}  // namespace calvessa
