// calvessa-config FILE SECTION KEY [VALUE]: prints one value of a configuration file, or
// writes it, the way the program itself reads and writes the file, so that a script
// never edits the file by hand.
#include <cstdio>

#include "app/config_file.h"

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        std::fputs("usage: calvessa-config FILE SECTION KEY [VALUE]\n", stderr);
        return 2;
    }
    const calvessa::ConfigFile file(argv[1]);
    if (argc == 4) {
        std::puts(file.Read(argv[2], argv[3]).c_str());
        return 0;
    }
    if (!file.Write(argv[2], argv[3], argv[4])) {
        std::fprintf(stderr, "calvessa-config: cannot write %s/%s to %s\n", argv[2], argv[3],
                     argv[1]);
        return 1;
    }
    return 0;
}
