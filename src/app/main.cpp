#include <cstdio>

int main() {
    std::puts("pogward: the game is being built");
    return 0;
}
