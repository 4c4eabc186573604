#include "link/records_trouble.h"

#include <gtest/gtest.h>

#include <vector>

namespace calvessa {
namespace {

struct Told final : SessionObserver {
    void RecordsDatabaseUnusable(const std::string& path, const std::string& reason) override {
        texts.push_back(path + ": " + reason);
    }
    std::vector<std::string> texts;
};

TEST(RecordsTrouble, ABrokenDatabaseIsToldOncePerChangeNotAtEveryDownload) {
    Told told;
    RecordsTrouble trouble(told);
    // The start's name load, then a day of downloads that all fail.
    for (int i = 0; i < 1440; ++i) trouble.Failed("/d/QW8100.db", "file is not a database");
    EXPECT_EQ(told.texts, std::vector<std::string>{"/d/QW8100.db: file is not a database"});
    // Mended, and broken once more: that is a new change, told again.
    trouble.Worked();
    trouble.Worked();
    trouble.Failed("/d/QW8100.db", "disk I/O error");
    trouble.Failed("/d/QW8100.db", "disk I/O error");
    EXPECT_EQ(told.texts, (std::vector<std::string>{"/d/QW8100.db: file is not a database",
                                                    "/d/QW8100.db: disk I/O error"}));
}

}  // namespace
}  // namespace calvessa
