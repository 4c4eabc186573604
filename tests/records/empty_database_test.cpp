/*
 * Builds databases from schema texts in a temporary folder, then checks that a failure leaves the
 * folder empty and that a success leaves one file that opens read-only with the schema's table.
 */
#include "records/empty_database.h"

#include <gtest/gtest.h>

#include "records/sqlite.h"
#include "support/temp_dir.h"

namespace calvessa {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

TEST(MakeEmptyDatabase, BadSchemaLeavesNoFileBehind) {
    TempDir d;
    // The stray semicolon is a syntax error, so the failure comes while the schema runs and any
    // file begun by then must be removed.
    const std::string error = MakeEmptyDatabase(d / "QW8100.db", "CREATE TABLE Devices (;");
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(fs::is_empty(d.path()));
}

TEST(MakeEmptyDatabase, ReplacesAnOldFileWithTheSchemasTables) {
    TempDir d;
    testing::WriteFile(d / "QW8100.db", "stale");
    ASSERT_EQ(MakeEmptyDatabase(d / "QW8100.db", "CREATE TABLE T (A INTEGER);"), "");
    EXPECT_EQ(std::distance(fs::directory_iterator(d.path()), fs::directory_iterator()), 1)
        << "no log or temporary file is shipped";
    sql::Connection c;
    ASSERT_TRUE(c.Open(d / "QW8100.db", sql::OpenMode::ReadOnly));
    auto s = c.Prepare("SELECT count(*) FROM T");
    ASSERT_TRUE(s);
    // An aggregate without GROUP BY gives one row even for an empty table, so this proves that T
    // can be read and not that it holds data.
    EXPECT_EQ(s->Step(), sql::StepResult::Row);
}

}  // namespace
}  // namespace calvessa
