#include <cstdio>

// The program's entry point. It grows into the main window's start-up; for now it only proves that
// the libraries link.
int main() {
    std::puts("kmr6400");
    return 0;
}
