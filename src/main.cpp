#include <cstdio>

int main() {
    std::puts("calvessa " CALVESSA_VERSION);
    return 0;
}
