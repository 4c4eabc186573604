// Build step: make_database SCHEMA.sql OUT.db writes the empty records database.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "records/empty_database.h"

// Exits with 2 for a wrong argument count and 1 when a file fails, so a build can tell and stop.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_database SCHEMA.sql OUT.db\n");
        return 2;
    }
    // Binary mode hands the schema over byte for byte, without line-ending conversion.
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "make_database: cannot read %s\n", argv[1]);
        return 1;
    }
    std::ostringstream schema;
    schema << in.rdbuf();
    // Empty text means success; otherwise it is the reason, printed with the output path.
    const std::string error = calvessa::MakeEmptyDatabase(argv[2], schema.str());
    if (!error.empty()) {
        std::fprintf(stderr, "make_database: %s: %s\n", argv[2], error.c_str());
        return 1;
    }
    return 0;
}
