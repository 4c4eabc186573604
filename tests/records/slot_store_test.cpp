#include "records/records_database.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "records_fixture.h"

namespace calvessa {
namespace {

using testing::RecordsDatabaseTest;

std::vector<HistoryRecord> Slot(int count, std::uint8_t day = 1) {
    std::vector<HistoryRecord> rows;
    for (int i = 0; i < count; ++i) {
        HistoryRecord r;
        r.year = 2020;
        r.month = 3;
        r.day = day;
        r.hour = static_cast<std::uint8_t>(i / 60);
        r.minute = static_cast<std::uint8_t>(i % 60);
        r.inTemp = static_cast<std::int16_t>(i);
        rows.push_back(r);
    }
    return rows;
}

TEST_F(RecordsDatabaseTest, SlotStoreWritesRecordsAndProgressAndMakesTheRowNamedById) {
    ASSERT_TRUE(db.StoreDownloadedSlot("AA:BB", Slot(5), 7, 5));
    EXPECT_EQ(StoredCount("AA:BB"), 5);
    const ProgressLookupResult p = db.LookUpDownloadProgress("AA:BB");
    EXPECT_EQ(p.status, ProgressLookup::Found);
    EXPECT_EQ(p.progress, (DownloadProgress{7, 5}));
    ASSERT_EQ(db.SelectDevice("AA:BB"), 0);
    EXPECT_EQ(db.Field<std::string>("DEVNAME").value, "AA:BB");

    // A later slot moves the pair on and keeps the user's name; the kept insert
    // statement serves every call, also across a reopen of the same file.
    ASSERT_EQ(db.RenameDevice("AA:BB", "Shed"), 1);
    ASSERT_EQ(db.Open(path), 0);
    ASSERT_TRUE(db.StoreDownloadedSlot("AA:BB", Slot(3, 2), 8, 3));
    ASSERT_TRUE(db.StoreDownloadedSlot("AA:BB", {}, 9, 0));  // a new empty file still counts
    EXPECT_EQ(StoredCount("AA:BB"), 8);
    EXPECT_EQ(db.LookUpDownloadProgress("AA:BB").progress, (DownloadProgress{9, 0}));
    ASSERT_EQ(db.SelectDevice("AA:BB"), 0);
    EXPECT_EQ(db.Field<std::string>("DEVNAME").value, "Shed");
    EXPECT_TRUE(notes.texts().empty());
}

struct FailingStep {
    const char* name;
    const char* trigger;  // makes one step of the store fail
    bool rowExists;       // a Devices row is there before the store
    bool notified;        // the progress step's failure is shown, the insert's is not
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const FailingStep& c, std::ostream* os) { *os << c.name; }

class SlotStoreFailure : public RecordsDatabaseTest,
                         public ::testing::WithParamInterface<FailingStep> {};

TEST_P(SlotStoreFailure, StoresNothingWhenAnyStepFails) {
    const FailingStep& c = GetParam();
    if (c.rowExists) {
        ASSERT_TRUE(db.StoreDownloadedSlot("id", Slot(2), 3, 2));
    }
    Raw(c.trigger);
    notes.clear();

    EXPECT_FALSE(db.StoreDownloadedSlot("id", Slot(50, 9), 4, 50));
    EXPECT_EQ(StoredCount("id"), c.rowExists ? 2 : 0);
    const ProgressLookupResult p = db.LookUpDownloadProgress("id");
    if (c.rowExists) {
        EXPECT_EQ(p.progress, (DownloadProgress{3, 2}));
    } else {
        EXPECT_EQ(p.status, ProgressLookup::NoRow);
    }
    ASSERT_EQ(notes.texts().size(), c.notified ? 1u : 0u);
    if (c.notified) {
        EXPECT_EQ(notes.texts()[0], " INSERT\xEF\xBC\x9Arefused    ");
    }

    // Nothing is left half-open: once the fault is gone the same slot stores whole.
    Raw("DROP TRIGGER refuse");
    notes.clear();
    ASSERT_TRUE(db.StoreDownloadedSlot("id", Slot(50, 9), 4, 50))
        << ::testing::PrintToString(notes.texts());
    EXPECT_EQ(StoredCount("id"), c.rowExists ? 52 : 50);
}

const FailingStep kFailures[] = {
    {"new_row_refused",
     "CREATE TRIGGER refuse BEFORE INSERT ON Devices BEGIN SELECT RAISE(ABORT, 'refused'); END",
     false, true},
    {"progress_update_refused",
     "CREATE TRIGGER refuse BEFORE UPDATE ON Devices BEGIN SELECT RAISE(ABORT, 'refused'); END",
     true, true},
    {"record_in_the_middle_refused",
     "CREATE TRIGGER refuse BEFORE INSERT ON Records WHEN NEW.IN_TEMP = 25 "
     "BEGIN SELECT RAISE(ABORT, 'refused'); END",
     false, false},
};

INSTANTIATE_TEST_SUITE_P(Steps, SlotStoreFailure, ::testing::ValuesIn(kFailures),
                         [](const ::testing::TestParamInfo<FailingStep>& p) {
                             return std::string(p.param.name);
                         });

TEST_F(RecordsDatabaseTest, InsertRecordsFailingMidwayLeavesNoneOfItsRows) {
    Raw("CREATE TRIGGER refuse BEFORE INSERT ON Records WHEN NEW.IN_TEMP = 3 "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_EQ(db.InsertRecords("id", Slot(10)), RecordsDatabase::kFailed);
    EXPECT_EQ(StoredCount("id"), 0);
    EXPECT_TRUE(notes.texts().empty());
}

TEST_F(RecordsDatabaseTest, SaveDownloadProgressFailureShowsTheInsertMessage) {
    Raw("CREATE TRIGGER refuse BEFORE INSERT ON Devices BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_EQ(db.SaveDownloadProgress("id", 1, 2, "id"), RecordsDatabase::kFailed);
    ASSERT_EQ(notes.texts().size(), 1u);
    EXPECT_EQ(notes.texts()[0], " INSERT\xEF\xBC\x9Arefused    ");
}

TEST_F(RecordsDatabaseTest, ProgressThatTheDownloadNeverWritesIsAFailedLookUp) {
    const struct {
        const char* fileName;
        const char* recordCount;
        ProgressLookup status;
    } cases[] = {
        {"65535", "4294967295", ProgressLookup::Found},
        {"65536", "0", ProgressLookup::Failed},
        {"-1", "0", ProgressLookup::Failed},
        {"1", "4294967296", ProgressLookup::Failed},
        {"'seven'", "0", ProgressLookup::Failed},
    };
    for (const auto& c : cases) {
        Raw("DELETE FROM Devices");
        Raw(std::string("INSERT INTO Devices VALUES ('id', ") + c.fileName + ", " + c.recordCount +
            ", 'id')");
        EXPECT_EQ(db.LookUpDownloadProgress("id").status, c.status)
            << c.fileName << " " << c.recordCount;
    }
}

// A dialog counting on its own thread while the download stores a large slot sees the
// slot either not at all or whole, and is never refused.
TEST_F(RecordsDatabaseTest, ConcurrentReaderSeesASlotNoneOrWhole) {
    constexpr int kRows = 20000;
    const std::vector<HistoryRecord> rows = Slot(kRows);
    std::atomic<bool> stored{false};
    std::vector<std::int64_t> counts;
    bool readFailed = false;
    {
        std::jthread reader([&] {
            RecordsDatabase dialog;
            if (dialog.Open(path) < 0) {
                readFailed = true;
                return;
            }
            // One more count after the store is known to be done.
            for (bool last = false; !last;) {
                last = stored.load();
                if (dialog.CountRecords("0000", "9999", "id") < 0) {
                    readFailed = true;
                    return;
                }
                counts.push_back(dialog.Field<std::uint32_t>("Count").value_or(0xFFFFFFFF));
            }
        });
        EXPECT_TRUE(db.StoreDownloadedSlot("id", rows, 1, kRows));
        stored = true;
    }
    EXPECT_FALSE(readFailed);
    ASSERT_FALSE(counts.empty());
    for (std::int64_t c : counts) EXPECT_TRUE(c == 0 || c == kRows) << c;
    EXPECT_EQ(counts.back(), kRows);
}

}  // namespace
}  // namespace calvessa
