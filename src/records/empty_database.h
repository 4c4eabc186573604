// Makes the empty records database from the schema text: the file the program ships.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace calvessa {

// Writes a new database at `target` with the tables of `schemaSql`, in WAL mode. The
// file is built beside `target` and renamed into place, so a failed run leaves no
// half-made file. An existing `target` is replaced. Returns the error text, or empty.
std::string MakeEmptyDatabase(const std::filesystem::path& target, const std::string& schemaSql);

}  // namespace calvessa
