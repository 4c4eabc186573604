// Any bytes as what the console sends during one download: the first 48 bytes are the
// listing, then each page takes one byte (its sample count, and whether its checksum is
// right) and that many 60-byte samples. The harness frames them as the console would,
// so that the fuzzer gets past the headers to the listing's counts and the pages' times;
// the download reads them from a socket pair and stores what it accepts in a records
// database made from the shipped schema.
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz_folder.h"
#include "link/frame.h"
#include "link/history_download.h"
#include "link/transport.h"
#include "records/empty_database.h"
#include "records/records_database.h"

using namespace calvessa;

namespace {

void AppendReply(std::vector<std::uint8_t>& out, std::string_view item, Bytes payload,
                 bool rightSum) {
    CommandFrame header;
    header.tag = std::string(kReplyTag);
    header.verb = std::string(kStatusSuccess);
    header.item = std::string(item);
    header.length = static_cast<std::uint32_t>(kFrameHeaderSize + payload.size());
    header.checksum = static_cast<std::uint8_t>(FrameChecksum(payload) + (rightSum ? 0 : 1));
    const FrameHeader bytes = header.Encode();
    out.insert(out.end(), bytes.begin(), bytes.end());
    out.insert(out.end(), payload.begin(), payload.end());
}

std::vector<std::uint8_t> Replies(Bytes input) {
    std::vector<std::uint8_t> out;
    std::array<std::uint8_t, kHistoryFilePayloadSize> listing{};
    const std::size_t head = std::min(input.size(), listing.size());
    std::copy_n(input.begin(), head, listing.begin());
    AppendReply(out, kHistoryFileItem, listing, true);
    input = input.subspan(head);
    while (!input.empty()) {
        const std::uint8_t control = input[0];
        input = input.subspan(1);
        const std::size_t samples =
            std::min<std::size_t>(control & 0x7F, input.size() / kHistorySampleSize);
        AppendReply(out, kHistoryDataItem, input.first(samples * kHistorySampleSize),
                    (control & 0x80) == 0);
        input = input.subspan(samples * kHistorySampleSize);
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::filesystem::path file;
    static RecordsDatabase db;
    if (file.empty()) {
        file = fuzz::Folder() / "QW8100.db";
        std::stringstream schema;
        schema << std::ifstream(CALVESSA_SCHEMA_SQL).rdbuf();
        if (!MakeEmptyDatabase(file, schema.str()).empty()) std::abort();
    }
    if (!db.Open(file)) std::abort();

    int fds[2] = {-1, -1};
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0) std::abort();
    // Every reply waits in the socket; then the console is gone.
    const std::vector<std::uint8_t> replies = Replies(Bytes(data, size));
    for (std::size_t sent = 0; sent < replies.size();) {
        const ssize_t n =
            ::send(fds[1], replies.data() + sent, replies.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<std::size_t>(n);
    }
    ::shutdown(fds[1], SHUT_WR);
    ConsoleChannel channel;
    channel.fd = fds[0];
    channel.receiveWait = std::chrono::milliseconds(5);
    HistoryBuffer buffer;
    (void)DownloadHistory(channel, db, "02:00:00:00:00:01", buffer);
    ::close(fds[0]);
    ::close(fds[1]);
    return 0;
}
