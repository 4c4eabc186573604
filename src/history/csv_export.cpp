#include "history/csv_export.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <random>
#include <thread>
#include <utility>
#include <vector>

namespace calvessa {
namespace {

std::string ErrnoText(int error) { return std::strerror(error); }

// A file written under a temporary name in the target's folder and renamed onto the
// target by Commit; removed again when anything fails first.
class AtomicFile {
  public:
    explicit AtomicFile(std::filesystem::path target) : target_(std::move(target)) {}
    ~AtomicFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!temp_.empty()) ::unlink(temp_.c_str());
    }
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    bool Create() {
        std::filesystem::path folder = target_.parent_path();
        if (folder.empty()) folder = ".";
        std::random_device random;
        for (int attempt = 0; attempt < 16; ++attempt) {
            std::string leaf(1, '.');
            leaf.append(target_.filename().string()).append(1, '.');
            leaf.append(std::to_string(random() % 1000000)).append(".tmp");
            std::filesystem::path name = folder / leaf;
            fd_ = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ >= 0) {
                temp_ = std::move(name);
                KeepOldMode();
                return true;
            }
            if (errno != EEXIST) break;
        }
        return Fail(errno);
    }

    bool Write(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
            if (n < 0) {
                if (errno == EINTR) continue;
                return Fail(errno);
            }
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    }

    // Every byte written and the file closed without error, then the rename. The rename
    // replaces the old file only now; the file system writes a replacement's data
    // before the rename itself (ext4, XFS and btrfs do so for a rename over a file).
    bool Commit() {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) return Fail(errno);
        if (::rename(temp_.c_str(), target_.c_str()) != 0) return Fail(errno);
        temp_.clear();
        return true;
    }

    const std::string& reason() const { return reason_; }
    int error() const { return error_; }

  private:
    // An export that replaces a file keeps that file's permissions.
    void KeepOldMode() {
        struct stat old {};
        if (::stat(target_.c_str(), &old) == 0 && S_ISREG(old.st_mode))
            (void)::fchmod(fd_, old.st_mode & 07777);
    }
    bool Fail(int error) {
        if (reason_.empty()) {
            reason_ = ErrnoText(error);
            error_ = error;
        }
        return false;
    }

    std::filesystem::path target_;
    std::filesystem::path temp_;
    int fd_ = -1;
    std::string reason_;
    int error_ = 0;
};

void AppendUnit(std::string& out, std::uint32_t unit) {
    out.push_back(static_cast<char>(unit & 0xFF));
    out.push_back(static_cast<char>(unit >> 8));
}

// The rows go out in blocks of this many lines, each block one write (about
// kExportBufferBytes for lines of a year's typical length).
constexpr std::size_t kBlockRows = kExportBufferBytes / 256;
constexpr std::size_t kBlockUnits = kBlockRows * kHistoryLineMax;
constexpr std::size_t kFormatters = 2;
constexpr std::size_t kSlots = 2 * kFormatters;

// Turning cell values into text costs more than writing the text, so two threads format
// blocks of rows while the calling thread writes the finished blocks in their order.
// Block k is formatted by thread k % kFormatters into slot k % kSlots, once block
// k - kSlots has left that slot; the writer takes the blocks in order.
class BlockPipeline {
  public:
    BlockPipeline(AtomicFile& file, std::span<const HistoryListRow> rows)
        : file_(file), rows_(rows), blocks_((rows.size() + kBlockRows - 1) / kBlockRows) {
        for (Slot& slot : slots_)
            slot.units = std::make_unique_for_overwrite<char16_t[]>(kBlockUnits);
    }
    ~BlockPipeline() { Stop(); }
    BlockPipeline(const BlockPipeline&) = delete;
    BlockPipeline& operator=(const BlockPipeline&) = delete;

    // Writes every block; false when a write failed (the file holds the reason).
    bool Run(const std::function<void(std::size_t)>& progress) {
        for (std::size_t t = 0; t < kFormatters && t < blocks_; ++t)
            threads_.emplace_back([this, t] { Format(t); });
        for (std::size_t k = 0; k < blocks_; ++k) {
            Slot& slot = slots_[k % kSlots];
            {
                std::unique_lock lock(mutex_);
                filled_.wait(lock, [&] { return slot.block == k && slot.filled; });
            }
            // The slot is the writer's alone until `written_` moves past it.
            const bool ok = file_.Write(std::string_view(
                reinterpret_cast<const char*>(slot.units.get()), slot.used * sizeof(char16_t)));
            {
                std::lock_guard lock(mutex_);
                slot.filled = false;
                written_ = k + 1;
                if (!ok) stop_ = true;
            }
            freed_.notify_all();
            if (!ok) return false;
            if (progress) progress(std::min(rows_.size(), (k + 1) * kBlockRows));
        }
        return true;
    }

  private:
    struct Slot {
        std::unique_ptr<char16_t[]> units;
        std::size_t used = 0;
        std::size_t block = 0;
        bool filled = false;
    };

    void Format(std::size_t first) {
        for (std::size_t k = first; k < blocks_; k += kFormatters) {
            Slot& slot = slots_[k % kSlots];
            {
                std::unique_lock lock(mutex_);
                freed_.wait(lock, [&] { return stop_ || k < written_ + kSlots; });
                if (stop_) return;
            }
            // The slot is this thread's alone until it is marked filled.
            char16_t* p = slot.units.get();
            const std::size_t end = std::min(rows_.size(), (k + 1) * kBlockRows);
            for (std::size_t r = k * kBlockRows; r < end; ++r)
                p = WriteHistoryLineUtf16(rows_[r], p);
            {
                std::lock_guard lock(mutex_);
                slot.used = static_cast<std::size_t>(p - slot.units.get());
                slot.block = k;
                slot.filled = true;
            }
            filled_.notify_one();
        }
    }

    void Stop() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        freed_.notify_all();
        for (std::thread& t : threads_) t.join();
        threads_.clear();
    }

    AtomicFile& file_;
    std::span<const HistoryListRow> rows_;
    std::size_t blocks_;
    std::array<Slot, kSlots> slots_;
    std::mutex mutex_;
    std::condition_variable filled_;  // the writer waits here for its next block
    std::condition_variable freed_;   // the formatters wait here for a free slot
    std::size_t written_ = 0;
    bool stop_ = false;
    std::vector<std::thread> threads_;
};

constexpr std::string_view kTab{"\t\0", 2};
constexpr std::string_view kLineEnd{"\r\0\n\0", 4};

}  // namespace

void AppendUtf16Le(std::string& out, std::string_view utf8) {
    std::size_t i = 0;
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(utf8[k]); };
    while (i < utf8.size()) {
        const unsigned char b = byte(i);
        std::uint32_t cp = 0xFFFD;
        std::size_t len = 1;
        if (b < 0x80) {
            cp = b;
        } else if ((b >> 5) == 0x6 || (b >> 4) == 0xE || (b >> 3) == 0x1E) {
            len = (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : 4;
            std::uint32_t v = b & (0x7F >> len);
            bool good = i + len <= utf8.size();
            for (std::size_t k = 1; good && k < len; ++k) {
                if ((byte(i + k) & 0xC0) != 0x80)
                    good = false;
                else
                    v = (v << 6) | (byte(i + k) & 0x3F);
            }
            constexpr std::uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
            if (good && v >= kMin[len] && v <= 0x10FFFF && !(v >= 0xD800 && v <= 0xDFFF))
                cp = v;
            else
                len = 1;
        }
        if (cp >= 0x10000) {
            cp -= 0x10000;
            AppendUnit(out, 0xD800 + (cp >> 10));
            AppendUnit(out, 0xDC00 + (cp & 0x3FF));
        } else {
            AppendUnit(out, cp);
        }
        i += len;
    }
}

ExportResult WriteHistoryCsv(const std::filesystem::path& target,
                             std::span<const std::string> captions,
                             std::span<const HistoryListRow> rows,
                             const std::function<void(std::size_t)>& progress) {
    AtomicFile file(target);
    if (!file.Create()) return {false, file.reason(), file.error()};

    std::string buffer;
    buffer.append("\xFF\xFE", 2);
    for (std::size_t c = 0; c < captions.size(); ++c) {
        if (c > 0) buffer.append(kTab);
        AppendUtf16Le(buffer, captions[c]);
    }
    buffer.append(kLineEnd);

    // The rows' cell texts go straight into buffers of UTF-16 units, which are
    // little-endian bytes on this machine's byte order.
    static_assert(std::endian::native == std::endian::little, "the export writes native units");
    if (!file.Write(buffer)) return {false, file.reason(), file.error()};
    if (!BlockPipeline(file, rows).Run(progress)) return {false, file.reason(), file.error()};
    if (!file.Commit()) return {false, file.reason(), file.error()};
    if (progress) progress(rows.size());
    return {true, {}};
}

ExportResult WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
    AtomicFile file(target);
    if (!file.Create() || !file.Write(bytes) || !file.Commit())
        return {false, file.reason(), file.error()};
    return {true, {}};
}

}  // namespace calvessa
