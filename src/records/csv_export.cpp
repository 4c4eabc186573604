#include "records/csv_export.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <random>
#include <thread>
#include <utility>
#include <vector>

namespace calvessa {
namespace {

constexpr std::size_t kProgressEvery = 16384;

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

  private:
    // An export that replaces a file keeps that file's permissions.
    void KeepOldMode() {
        struct stat old {};
        if (::stat(target_.c_str(), &old) == 0 && S_ISREG(old.st_mode))
            (void)::fchmod(fd_, old.st_mode & 07777);
    }
    bool Fail(int error) {
        if (reason_.empty()) reason_ = ErrnoText(error);
        return false;
    }

    std::filesystem::path target_;
    std::filesystem::path temp_;
    int fd_ = -1;
    std::string reason_;
};

void AppendUnit(std::string& out, std::uint32_t unit) {
    out.push_back(static_cast<char>(unit & 0xFF));
    out.push_back(static_cast<char>(unit >> 8));
}

constexpr std::size_t kUnits = kExportBufferBytes / 2;

// Two buffers of UTF-16 units and a thread that writes each one handed to it, so that
// the next is filled while the disk takes the last.
class BufferWriter {
  public:
    explicit BufferWriter(AtomicFile& file) : file_(file) {
        for (auto& b : buffers_) b.resize(kUnits + kHistoryLineMax);
        free_ = &buffers_[0];
        thread_ = std::thread([this] { Run(); });
    }
    ~BufferWriter() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }
    BufferWriter(const BufferWriter&) = delete;
    BufferWriter& operator=(const BufferWriter&) = delete;

    std::vector<char16_t>* Free() {
        std::vector<char16_t>* b = free_;
        free_ = nullptr;
        return b;
    }
    // Queues `full` for writing; returns the other buffer once it is written, ready to
    // fill (its size restored), or nothing after a failed write.
    std::vector<char16_t>* Hand(std::vector<char16_t>* full) {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return pending_ == nullptr || failed_; });
        if (failed_) return nullptr;
        pending_ = full;
        wake_.notify_all();
        std::vector<char16_t>* other = full == &buffers_[0] ? &buffers_[1] : &buffers_[0];
        // The other buffer is not pending, so it is free once the thread is not on it.
        wake_.wait(lock, [&] { return writing_ != other || failed_; });
        if (failed_) return nullptr;
        other->resize(kUnits + kHistoryLineMax);
        return other;
    }
    // Waits for the last buffer; false when any write failed.
    bool Finish() {
        std::unique_lock lock(mutex_);
        wake_.wait(lock,
                   [this] { return (pending_ == nullptr && writing_ == nullptr) || failed_; });
        return !failed_;
    }

  private:
    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return pending_ != nullptr || done_; });
            if (pending_ == nullptr) return;
            writing_ = std::exchange(pending_, nullptr);
            wake_.notify_all();
            lock.unlock();
            const bool ok =
                file_.Write(std::string_view(reinterpret_cast<const char*>(writing_->data()),
                                             writing_->size() * sizeof(char16_t)));
            lock.lock();
            writing_ = nullptr;
            if (!ok) failed_ = true;
            wake_.notify_all();
            if (failed_) return;
        }
    }

    AtomicFile& file_;
    std::array<std::vector<char16_t>, 2> buffers_;
    std::vector<char16_t>* free_ = nullptr;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<char16_t>* pending_ = nullptr;
    std::vector<char16_t>* writing_ = nullptr;
    bool failed_ = false;
    bool done_ = false;
    std::thread thread_;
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
    if (!file.Create()) return {false, file.reason()};

    std::string buffer;
    buffer.reserve(kExportBufferBytes + 1024);
    buffer.append("\xFF\xFE", 2);
    for (std::size_t c = 0; c < captions.size(); ++c) {
        if (c > 0) buffer.append(kTab);
        AppendUtf16Le(buffer, captions[c]);
    }
    buffer.append(kLineEnd);

    // The rows' cell texts go straight into buffers of UTF-16 units, which are
    // little-endian bytes on this machine's byte order. A writer thread writes one
    // buffer while the next is filled.
    static_assert(std::endian::native == std::endian::little, "the export writes native units");
    if (!file.Write(buffer)) return {false, file.reason()};
    BufferWriter writer(file);
    std::vector<char16_t>* wide = writer.Free();
    std::size_t used = 0;
    const auto flush = [&] {
        wide->resize(used);
        wide = writer.Hand(wide);
        used = 0;
        return wide != nullptr;
    };
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const char16_t* end = WriteHistoryLineUtf16(rows[r], wide->data() + used);
        used = static_cast<std::size_t>(end - wide->data());
        if (used >= kUnits && !flush()) return {false, file.reason()};
        if (progress && (r + 1) % kProgressEvery == 0) progress(r + 1);
    }
    if (!flush() || !writer.Finish()) return {false, file.reason()};
    if (!file.Commit()) return {false, file.reason()};
    if (progress) progress(rows.size());
    return {true, {}};
}

ExportResult WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
    AtomicFile file(target);
    if (!file.Create() || !file.Write(bytes) || !file.Commit()) return {false, file.reason()};
    return {true, {}};
}

}  // namespace calvessa
