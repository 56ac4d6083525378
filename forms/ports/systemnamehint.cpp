#include "forms/ports/systemnamehint.h"

std::string SystemNameHint(std::string_view name) {
    constexpr std::size_t kEvery = 80;
    std::string hint(name);
    const std::size_t breaks = name.size() / kEvery;
    for (std::size_t i = 1; i <= breaks; ++i) {
        hint.insert(i * kEvery - 1, 1, '\n');
    }
    return hint;
}
