#include "history/csv_export.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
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

// Where an export's bytes go until they are complete. Preferably an unnamed file in the
// target's folder, which the kernel removes when the program ends half-way (a signal, a
// crash) and which gets its name only once every byte is written; where the file system
// has no unnamed files, a short hidden name beside the target, removed on failure. A
// symbolic link is written through: the file is made beside the link's target and
// replaces the target, so the link stays. When the folder cannot take a new file but the
// target is a file the user may write, the target is written in place.
class OutputFile {
  public:
    explicit OutputFile(const std::filesystem::path& target) : target_(Resolved(target)) {}
    ~OutputFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!temp_.empty()) ::unlink(temp_.c_str());
    }
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    bool Create() {
        fd_ = ::open(Folder().c_str(), O_WRONLY | O_TMPFILE | O_CLOEXEC, 0666);
        if (fd_ >= 0) {
            unnamed_ = true;
            KeepOldMode();
            return true;
        }
        int error = errno;
        if (error != EACCES && error != EPERM && error != EROFS) {
            // No unnamed files here: a short name of our own, whatever the target's length.
            if (CreateNamed()) return true;
            error = errno;
        }
        if (error == EACCES || error == EPERM) {
            // A folder that takes no new file; a file in it that the user may write.
            struct stat old {};
            if (::stat(target_.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
                fd_ = ::open(target_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
                if (fd_ >= 0) {
                    inPlace_ = true;
                    return true;
                }
            }
        }
        return Fail(error);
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

    // Every byte written, then the file takes the target's place. The old file is
    // replaced only now; the file system writes a replacement's data before the rename
    // itself (ext4, XFS and btrfs do so for a rename over a file).
    bool Commit() {
        if (unnamed_) {
            const std::string self = "/proc/self/fd/" + std::to_string(fd_);
            if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, target_.c_str(), AT_SYMLINK_FOLLOW) !=
                0) {
                if (errno != EEXIST) return Fail(errno);
                // The target exists: a name beside it for an instant, then the rename.
                bool linked = false;
                for (int attempt = 0; attempt < 16 && !linked; ++attempt) {
                    std::filesystem::path name = Folder() / TempLeaf();
                    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(),
                                 AT_SYMLINK_FOLLOW) == 0) {
                        temp_ = std::move(name);
                        linked = true;
                    } else if (errno != EEXIST) {
                        return Fail(errno);
                    }
                }
                if (!linked) return Fail(EEXIST);
            }
        }
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) return Fail(errno);
        if (!temp_.empty()) {
            if (::rename(temp_.c_str(), target_.c_str()) != 0) return Fail(errno);
            temp_.clear();
        }
        return true;
    }

    bool inPlace() const { return inPlace_; }
    const std::string& reason() const { return reason_; }
    int error() const { return error_; }

  private:
    // The file a symbolic link finally names, or the target itself.
    static std::filesystem::path Resolved(const std::filesystem::path& target) {
        std::error_code ec;
        std::filesystem::path path = target;
        for (int hops = 0; hops < 40 && std::filesystem::is_symlink(path, ec); ++hops) {
            const std::filesystem::path next = std::filesystem::read_symlink(path, ec);
            if (ec) break;
            path = next.is_absolute() ? next : path.parent_path() / next;
        }
        return path;
    }
    std::filesystem::path Folder() const {
        const std::filesystem::path folder = target_.parent_path();
        return folder.empty() ? std::filesystem::path(".") : folder;
    }
    // Short, so that a target name near the system's limit still leaves room.
    static std::string TempLeaf() {
        static std::random_device random;
        return ".calvessa-" + std::to_string(random() % 100000000) + ".tmp";
    }
    bool CreateNamed() {
        for (int attempt = 0; attempt < 16; ++attempt) {
            std::filesystem::path name = Folder() / TempLeaf();
            fd_ = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ >= 0) {
                temp_ = std::move(name);
                KeepOldMode();
                return true;
            }
            if (errno != EEXIST) return false;
        }
        return false;
    }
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
    bool unnamed_ = false;
    bool inPlace_ = false;
    std::string reason_;
    int error_ = 0;
};

void AppendUnit(std::string& out, std::uint32_t unit) {
    out.push_back(static_cast<char>(unit & 0xFF));
    out.push_back(static_cast<char>(unit >> 8));
}

// The rows go out in blocks of this many lines, each block one write (about half of
// kExportBufferBytes for lines of typical length). Larger blocks made the export no
// faster and only added to its memory: kSlots blocks are in flight at a time.
constexpr std::size_t kBlockRows = kExportBufferBytes / 512;
constexpr std::size_t kBlockUnits = kBlockRows * kHistoryLineMax;
constexpr std::size_t kFormatters = 2;
constexpr std::size_t kSlots = 2 * kFormatters;

// A stored row as the select gave it, kept until a formatter converts it.
struct RawRow {
    std::array<std::int64_t, kReadingCount> values;
    std::array<char, 20> time;
    std::uint8_t timeLength;
};

// Reading rows, converting them, turning them into text and writing the text overlap:
// the calling thread hands over blocks of rows (the table's, or the select's as they
// come, converted by the formatters), two threads format them, and a writer thread
// writes the finished blocks in their order. Block k lives in slot k % kSlots, rows and
// text, until it is written; so memory stays a few blocks, whatever the range.
class BlockPipeline {
  public:
    // `convert`: blocks of stored rows (NextRawBlock) are converted with it.
    explicit BlockPipeline(OutputFile& file, const HistoryRowConverter* convert = nullptr)
        : file_(file), convert_(convert) {
        for (Slot& slot : slots_) {
            if (convert_) slot.raw = std::make_unique_for_overwrite<RawRow[]>(kBlockRows);
            slot.units = std::make_unique_for_overwrite<char16_t[]>(kBlockUnits);
        }
        for (std::size_t t = 0; t < kFormatters; ++t)
            threads_.emplace_back([this, t] { Format(t); });
        threads_.emplace_back([this] { WriteBlocks(); });
    }
    ~BlockPipeline() { Stop(); }
    BlockPipeline(const BlockPipeline&) = delete;
    BlockPipeline& operator=(const BlockPipeline&) = delete;

    // Waits for a free slot; false once a write failed.
    bool WaitForSlot() {
        std::unique_lock lock(mutex_);
        freed_.wait(lock, [&] { return stop_ || submitted_ < written_ + kSlots; });
        return !stop_;
    }
    // Room for the next block's stored rows (kBlockRows), once WaitForSlot said so.
    RawRow* RawBlock() { return slots_[submitted_ % kSlots].raw.get(); }
    // Hands over `count` rows of the table, held by the caller until Finish; or, with
    // `rows` null, the block's `count` stored rows, numbered from `firstNumber`.
    void Submit(const HistoryListRow* rows, std::size_t count, std::int32_t firstNumber = 1) {
        {
            std::lock_guard lock(mutex_);
            Slot& slot = slots_[submitted_ % kSlots];
            slot.source = rows;
            slot.rowCount = count;
            slot.firstNumber = firstNumber;
            ++submitted_;
        }
        submittedCv_.notify_all();
    }
    // Waits until every block handed over is written; false when a write failed.
    bool Finish() {
        std::unique_lock lock(mutex_);
        ended_ = true;
        submittedCv_.notify_all();
        freed_.wait(lock, [&] { return stop_ || written_ == submitted_; });
        return !failed_;
    }

  private:
    struct Slot {
        std::unique_ptr<RawRow[]> raw;
        std::unique_ptr<char16_t[]> units;
        const HistoryListRow* source = nullptr;  // the table's rows, or null: `raw`
        std::int32_t firstNumber = 1;
        std::size_t rowCount = 0;
        std::size_t used = 0;
        bool formatted = false;
    };

    void Format(std::size_t first) {
        for (std::size_t k = first;; k += kFormatters) {
            Slot& slot = slots_[k % kSlots];
            {
                std::unique_lock lock(mutex_);
                submittedCv_.wait(lock, [&] { return stop_ || ended_ || k < submitted_; });
                if (stop_ || k >= submitted_) return;
            }
            // The slot is this thread's alone until it is marked formatted.
            char16_t* p = slot.units.get();
            if (slot.source) {
                for (std::size_t r = 0; r < slot.rowCount; ++r)
                    p = WriteHistoryLineUtf16(slot.source[r], p);
            } else {
                StoredRow stored;
                for (std::size_t r = 0; r < slot.rowCount; ++r) {
                    const RawRow& raw = slot.raw[r];
                    stored.time = std::string_view(raw.time.data(), raw.timeLength);
                    stored.values = raw.values;
                    p = WriteHistoryLineUtf16(
                        (*convert_)(stored, slot.firstNumber + static_cast<std::int32_t>(r)), p);
                }
            }
            {
                std::lock_guard lock(mutex_);
                slot.used = static_cast<std::size_t>(p - slot.units.get());
                slot.formatted = true;
            }
            formattedCv_.notify_all();
        }
    }

    void WriteBlocks() {
        for (std::size_t k = 0;; ++k) {
            Slot& slot = slots_[k % kSlots];
            {
                std::unique_lock lock(mutex_);
                formattedCv_.wait(lock, [&] {
                    return stop_ || (k < submitted_ && slot.formatted) ||
                           (ended_ && k >= submitted_);
                });
                if (stop_ || k >= submitted_) return;
            }
            // The slot is the writer's alone until `written_` moves past it.
            const bool ok = file_.Write(std::string_view(
                reinterpret_cast<const char*>(slot.units.get()), slot.used * sizeof(char16_t)));
            {
                std::lock_guard lock(mutex_);
                slot.formatted = false;
                written_ = k + 1;
                if (!ok) failed_ = stop_ = true;
            }
            freed_.notify_all();
            if (!ok) {
                submittedCv_.notify_all();
                formattedCv_.notify_all();
                return;
            }
        }
    }

    void Stop() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        submittedCv_.notify_all();
        formattedCv_.notify_all();
        freed_.notify_all();
        for (std::thread& t : threads_) t.join();
        threads_.clear();
    }

    OutputFile& file_;
    const HistoryRowConverter* convert_;
    std::array<Slot, kSlots> slots_;
    std::mutex mutex_;
    std::condition_variable submittedCv_;  // the formatters wait here for rows
    std::condition_variable formattedCv_;  // the writer waits here for text
    std::condition_variable freed_;        // the reader and Finish wait here for the writer
    std::size_t submitted_ = 0;
    std::size_t written_ = 0;
    bool ended_ = false;
    bool stop_ = false;
    bool failed_ = false;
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

std::string HistoryCsvHeader(std::span<const std::string> captions) {
    std::string buffer;
    buffer.append("\xFF\xFE", 2);
    for (std::size_t c = 0; c < captions.size(); ++c) {
        if (c > 0) buffer.append(kTab);
        AppendUtf16Le(buffer, captions[c]);
    }
    buffer.append(kLineEnd);
    return buffer;
}

namespace {

// The rows' cell texts go straight into buffers of UTF-16 units, which are
// little-endian bytes on this machine's byte order.
static_assert(std::endian::native == std::endian::little, "the export writes native units");

// What became of `file`: written over in place, a failure too has cut the old file short.
ExportResult Outcome(const OutputFile& file, bool ok) {
    ExportResult result{ok, ok ? std::string() : file.reason(), ok ? 0 : file.error()};
    result.inPlace = file.inPlace();
    return result;
}

// Header, then the rows `fill` hands over block by block, then the file in place.
// `fill(pipeline)` returns false with a reason when its rows could not be read.
template <class Fill>
ExportResult Export(const std::filesystem::path& target, std::span<const std::string> captions,
                    const HistoryRowConverter* convert, Fill&& fill) {
    OutputFile file(target);
    if (!file.Create()) return Outcome(file, false);
    if (!file.Write(HistoryCsvHeader(captions))) return Outcome(file, false);
    std::string readFailure;
    {
        BlockPipeline pipeline(file, convert);
        const bool read = fill(pipeline, readFailure);
        if (!pipeline.Finish()) return Outcome(file, false);
        if (!read) {
            ExportResult result = Outcome(file, false);
            result.reason = std::move(readFailure);
            result.error = 0;
            return result;
        }
    }
    return Outcome(file, file.Commit());
}

}  // namespace

ExportResult WriteHistoryCsv(const std::filesystem::path& target,
                             std::span<const std::string> captions,
                             std::span<const HistoryListRow> rows,
                             const std::function<void(std::size_t)>& progress) {
    ExportResult result =
        Export(target, captions, nullptr, [&](BlockPipeline& pipeline, std::string&) {
            for (std::size_t at = 0; at < rows.size(); at += kBlockRows) {
                if (!pipeline.WaitForSlot()) return true;  // the write failed; Finish tells
                const std::size_t n = std::min(kBlockRows, rows.size() - at);
                pipeline.Submit(rows.data() + at, n);
                if (progress) progress(at + n);
            }
            return true;
        });
    if (result.ok && progress) progress(rows.size());
    return result;
}

ExportResult ExportHistoryCsv(RecordsQuery& query, const TimeRange& range,
                              std::string_view deviceId, const HistoryUnits& units,
                              const std::filesystem::path& target,
                              std::span<const std::string> captions,
                              const std::function<void(std::size_t)>& progress) {
    std::size_t rowsRead = 0;
    const HistoryRowConverter convert(units);
    ExportResult result =
        Export(target, captions, &convert, [&](BlockPipeline& pipeline, std::string& failure) {
            // The select's rows as they come; the formatters convert them.
            RawRow* block = nullptr;
            std::size_t inBlock = 0;
            std::int32_t number = 0;
            std::int32_t first = 1;
            const ReadEnd end = query.ForEachRecord(range, deviceId, [&](const StoredRow& row) {
                if (!block) {
                    if (!pipeline.WaitForSlot()) return false;
                    block = pipeline.RawBlock();
                    first = number + 1;
                }
                RawRow& raw = block[inBlock++];
                raw.values = row.values;
                raw.timeLength =
                    static_cast<std::uint8_t>(std::min(row.time.size(), raw.time.size()));
                std::memcpy(raw.time.data(), row.time.data(), raw.timeLength);
                ++number;
                if (inBlock == kBlockRows) {
                    pipeline.Submit(nullptr, inBlock, first);
                    block = nullptr;
                    inBlock = 0;
                    if (progress) progress(static_cast<std::size_t>(number));
                }
                return true;
            });
            if (block) pipeline.Submit(nullptr, inBlock, first);
            rowsRead = static_cast<std::size_t>(number);
            if (end == ReadEnd::Failed) {
                failure = query.LastError();
                return false;
            }
            return true;  // Stopped: a write failed, and Finish tells
        });
    result.rows = rowsRead;
    if (result.ok && progress) progress(rowsRead);
    return result;
}

ExportResult WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
    OutputFile file(target);
    return Outcome(file, file.Create() && file.Write(bytes) && file.Commit());
}

}  // namespace calvessa
